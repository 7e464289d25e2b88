#pragma once
// Registered containers: group boxes, frames, picture boxes and panel hosts whose children are skinned
// and whose background the skin paints. GUI thread only.
#include <windows.h>

// Registers a window that lies on a skinned form; a window the form already lists, or one on no
// skinned form, is left alone. Fills a SkinChildRecord by the placeholder rule (a group box also gets
// its caption font), runs the eight installers on the container's children, marks it dirty, subclasses
// it with SkinContainer_WindowProc and sets Hw_hProc, Hw_lbID, Hw_FuID and Mb_zpf.
void SkinContainer_Register(HWND container, int drawsBackground, COLORREF fillColour, int fillAlpha = 255,
                            int framed = 0);
// A "Button" window (class name exactly) whose style has the group-box bit 0x4.
bool SkinContainer_IsGroupBox(HWND window);
// The nearest ancestor whose Wxk_Zpf is 1; 0 for none.
HWND SkinContainer_FindPanelAncestor(HWND window);
// The procedure of registered containers. It paints the skinned buttons among the children on
// WM_DRAWITEM and consumes that message; everything else it passes on for now.
LRESULT CALLBACK SkinContainer_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
