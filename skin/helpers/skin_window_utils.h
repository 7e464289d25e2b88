#pragma once
// Window helpers of the skin engine and the control skins: rectangles of one window relative to another,
// the client area inside the window rectangle, message-parameter halves, class name and text, style
// tests, a DC with the children clipped out. They keep no state; rectangles and texts returned are new
// values.
#include <windows.h>

#include <string>

// The window rectangle of `window` less the reference window's left and top.
RECT Skin_GetRectRelativeTo(HWND reference, HWND window);
// The same relative to the window's root window (GetAncestor GA_ROOT).
RECT Skin_GetRectInRootWindow(HWND window);
// The window rectangle in its parent's client coordinates; {0, 0, 0, 0} for a skinned form.
RECT Skin_GetRectInParentClient(HWND window);
// The client area placed centred in the window rectangle, in window coordinates, counting 17 pixels for
// each visible scroll bar style; an odd remainder goes to the right or the bottom.
RECT Skin_ClientRectInWindow(HWND window);
// Makes a window a child of newParent: a pop-up loses WS_POPUP and WS_CLIPCHILDREN, WS_CHILD is added.
void Skin_MakeChildWindow(HWND window, HWND newParent);

// The low 16 bits, 0..65535.
int Skin_LoWord(LPARAM value);
// The next 16 bits, 0..65535 (no sign kept): callers sign-extend each half of a mouse point.
int Skin_HiWord(LPARAM value);

// The class name, at most 254 characters.
std::string Skin_GetClassName(HWND window);
// The window text; empty for a window without text.
std::string Skin_GetWindowText(HWND window);
// Class exactly "ListBox" with LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE.
bool Skin_IsOwnerDrawListBox(HWND window);
// The style's button type is BS_AUTORADIOBUTTON; the class is not looked at.
bool Skin_IsAutoRadioButton(HWND window);
bool Skin_IsTransparentExStyle(HWND window);

// `dc` (or, when it is null, GetDC(window)) with the rectangles of the visible direct children that
// lack WS_EX_TRANSPARENT excluded from its clip region. A DC obtained here is the caller's to ReleaseDC.
HDC Skin_GetDcExcludingChildren(HWND window, HDC dc = nullptr);
// InvalidateRect(child, NULL, TRUE) on every visible direct child.
void Skin_InvalidateVisibleChildren(HWND window);
