#pragma once
// The painting pipeline of a skinned form: the full redraw that composes the whole client area into
// composedDc (background, border, clean caption and status bands, title, caption buttons, status items),
// the copy of the composed frame to the window, the rounded window region, and the invalidation of the
// form's own skinned controls. A DC handed in stays the caller's. GUI thread only.
#include <windows.h>

// Recomposes the form into a new 32-bit frame of the client size (the first frame pushes out
// composedDc's initial bitmap, kept in Ck_Ycjdx; later ones delete the previous frame; Ck_wtjbdx names the
// frame in the DC) and rebuilds both clean bands. With present, copies the frame to the window (visible
// children left out) and, once the first size has been seen, invalidates the skinned controls sitting
// directly on the form. Clears fullRedraw. A form whose client area is empty (minimized) is only marked
// for a full redraw. `hdc` is not drawn into.
void SkinManager_PaintForm(int formIndex, HDC hdc, bool present);
// Copies the composed frame to the window through `hdc` (visible children excluded from its clip). A form
// without a frame, or whose frame is not of the client size, is recomposed first (PaintForm, present).
void SkinManager_PresentForm(int formIndex, HDC hdc);
// Gives the window its rounded shape: a region one pixel larger than the client area in each direction,
// corners 5 x 5; the window owns the region.
void Skin_ApplyFormRegion(HWND window);
// Invalidates the skinned controls whose parent is the form itself (list-type controls with their
// visible children, combo boxes and edits erased; buttons, track bars, progress bars, up-downs not).
void Skin_InvalidateFormControls(int formIndex);
// InvalidateRect(window, whole, erase) and, withChildren, the same on every visible direct child.
void Skin_InvalidateWindowAndChildren(HWND window, bool withChildren);

// Test hook: the number of frames composed in this process.
int Skin_FullRedrawCount();
