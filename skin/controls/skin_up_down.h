#pragma once
// Up-down skin. GUI thread only.
#include <windows.h>

// Skins every direct "msctls_updown32" child of `parent` (list upDowns). Nothing while
// g_skinChildControls is 0.
void SkinUpDown_AttachAll(int formIndex, HWND parent);
// The procedure of skinned up-down controls. For now it passes every message on.
LRESULT CALLBACK SkinUpDown_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
