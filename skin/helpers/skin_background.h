#pragma once
// What lies under a control: the window that supplies its background (a skinned form's composed
// picture, a panel host's rendered picture, or a registered container over the form's picture), copied
// into a back buffer or into a DC, with the fill of the enclosing container laid over it. Areas are in
// the control's own window coordinates. GUI thread only.
#include <windows.h>

// Finds the window that supplies the background, starting at the control itself. Returns true when a
// skinned form supplies it directly (formIndex set). Otherwise it may have set formIndex and
// containerIndex (a registered container), or panelHost (with stopAtPanels: a panel host, or the host
// of a container inside a panel); callers set all three to 0 first.
bool Skin_LocateBackgroundSource(HWND control, int &formIndex, int &containerIndex, HWND &panelHost, bool stopAtPanels);
// Index in the form's containers of the nearest ancestor container that paints itself below
// stopWindow; 0 for none.
int Skin_FindFillingContainer(int formIndex, HWND control, HWND stopWindow);
// The control's window rectangle relative to its owning form's; {0, 0, 0, 0} for a skinned form.
RECT Skin_GetRectInOwnerForm(HWND control);
// A new registered back buffer of the area's size holding what lies under that area of the control;
// the caller releases it with Skin_ReleaseBackBufferDC. 0 for a control that no skinned form owns.
HDC Skin_CreateBackgroundDC(HWND control, const RECT &area);
// Paints what lies under the area into hdc at (area.left, area.top); the DC stays the caller's.
void Skin_PaintParentBackground(HWND control, HDC hdc, const RECT &area);
// The background under the control's client area with the white veil of g_veilAlpha over it.
// Caller owns the bitmap; 0 for a control that no skinned form owns.
HBITMAP Skin_MakeChildBackgroundBitmap(HWND control);
