#pragma once
// Header skin. GUI thread only.
#include <windows.h>

// Skins the direct "SysHeader32" children of `parent`, then the header of each "SysListView32" child
// (list headers). Nothing while g_skinChildControls is 0.
void SkinHeader_AttachAll(int formIndex, HWND parent);
// The procedure of skinned headers. For now it passes every message on.
LRESULT CALLBACK SkinHeader_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
