#pragma once
// Progress-bar skin. GUI thread only.
#include <windows.h>

// Skins every direct "msctls_progress32" child of `parent` (list progressBars). Nothing while
// g_skinChildControls is 0.
void SkinProgress_AttachAll(int formIndex, HWND parent);
// The procedure of skinned progress bars. For now it passes every message on.
LRESULT CALLBACK SkinProgress_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
