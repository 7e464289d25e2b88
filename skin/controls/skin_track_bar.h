#pragma once
// Track-bar skin. GUI thread only.
#include <windows.h>

// Skins every direct "msctls_trackbar32" child of `parent` (list trackBars). Nothing while
// g_skinChildControls is 0.
void SkinTrackBar_AttachAll(int formIndex, HWND parent);
// The procedure of skinned track bars. For now it passes every message on.
LRESULT CALLBACK SkinTrackBar_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
