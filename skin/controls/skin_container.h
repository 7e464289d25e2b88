#pragma once
// Registered containers: group boxes, frames, picture boxes and panel hosts whose children are skinned
// and whose background the skin paints. `formIndex` is the owning form's index in g_skinFormTable,
// `containerIndex` the container's position in that form's containers list. GUI thread only.
#include <windows.h>

// Registers a window that lies on a skinned form; a window the form already lists, or one on no
// skinned form, is left alone. Fills a SkinChildRecord by the placeholder rule (a group box also gets
// its caption font), runs the eight installers on the container's children, marks it dirty, subclasses
// it with SkinContainer_WindowProc and sets Hw_hProc, Hw_lbID, Hw_FuID and Mb_zpf.
void SkinContainer_Register(HWND container, int paintsSelf, COLORREF fillColour, int fillAlpha = 255,
                            int frameStyle = 0);
// A "Button" window (class name exactly) whose style has the group-box bit 0x4.
bool SkinContainer_IsGroupBox(HWND window);
// The nearest ancestor whose Wxk_Zpf is 1; 0 for none.
HWND SkinContainer_FindPanelAncestor(HWND window);

// The procedure of registered containers: paints a container that paints itself, answers its children's
// WM_CTLCOLOR* and repaint notifications as the skinned form does, paints the skinned owner-drawn buttons
// among them (such a WM_DRAWITEM is consumed, so that a form the message is passed on to does not paint
// the button again) and lays out its docked windows on WM_SIZE.
LRESULT CALLBACK SkinContainer_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Composes the container (background, fill, frame or group box) and copies it to `dc`, or without one to
// the container's DC with its opaque children left out; clears dirty. A DC handed in stays the caller's.
void SkinContainer_Render(int formIndex, int containerIndex, HDC dc = nullptr);
// Composes the container again, ends the paint cycle of `paint`, copies the picture round the opaque
// children and invalidates the see-through ones; dirty keeps its value.
void SkinContainer_Repaint(int formIndex, int containerIndex, HWND window, const PAINTSTRUCT &paint);
// The group box's two outlines and its caption, with the frame cleared under the caption, into a
// client-sized back buffer.
void SkinContainer_DrawGroupBox(int formIndex, int containerIndex, HDC dc);
// Left edge of a group-box caption `textWidth` wide in a client area `clientWidth` wide, by the BS_CENTER
// and BS_LEFT bits of the style: centred, 10 from the left, or else 10 from the right.
float SkinContainer_CaptionX(LONG style, int clientWidth, int textWidth);
// Invalidates, without erasing, every direct child with WS_EX_TRANSPARENT.
void SkinContainer_InvalidateTransparentChildren(HWND window);
// Moves each docked window (window 0 skipped) to x 2 at its top, the client width less 4 wide, down to
// the client bottom.
void SkinContainer_LayoutDockedChildren(int formIndex, int containerIndex);
