#pragma once
// Header skin: every item painted by the skin over the veiled background, with the theme gradient, hover
// and pressed looks for clickable headers, a divider, the item's image and its text trimmed with an
// ellipsis. In a list view the last item reaches the list's right edge. GUI thread only.
#include <windows.h>

// Skins the direct "SysHeader32" children of `parent`, then the header of each "SysListView32" child
// (list headers), keeping each one's HDS_BUTTONS, font and image list. Nothing while g_skinChildControls
// is 0.
void SkinHeader_AttachAll(int formIndex, HWND parent);
LRESULT CALLBACK SkinHeader_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The 1-based first item whose rectangle holds the signed x of lParam at least 5 pixels inside its left
// and right edges; 0 for none, and for indices that name no record.
int SkinHeader_HitTest(int formIndex, int headerIndex, LPARAM lParam);
// Paints every item of the header into `target` (the header's client DC when null; that one is released
// here). An item of no width paints nothing. Nothing for indices that name no record.
void SkinHeader_Paint(int formIndex, int headerIndex, HDC target = nullptr);
