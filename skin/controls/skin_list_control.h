#pragma once
// List-type control skin: list boxes, the list of a simple combo box, list views, tree views, IP
// address and date-time controls. GUI thread only.
#include <windows.h>

// Skins the direct list-type children of `parent` (list listControls), class by class: every "ListBox";
// the "ComboLBox" of each "ComboBox" unless it has LBS_OWNERDRAWFIXED; every "SysListView32" without
// LVS_SORTASCENDING; every "SysTreeView32", "SysIPAddress32" and "SysDateTimePick32". Nothing while
// g_skinChildControls is 0.
void SkinList_AttachAll(int formIndex, HWND parent);
// The procedure of skinned list-type controls. For now it passes every message on.
LRESULT CALLBACK SkinList_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
