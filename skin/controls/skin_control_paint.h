#pragma once
// The painting pipeline of the control skins: one back buffer per paint that already holds what lies
// under the control, a graphics context on it, and one blit of the whole buffer to the screen. GUI thread
// only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/gfx_graphics.h"

// The key colour of buffer pixels that leave the screen under them unchanged (0x00BBGGRR).
constexpr COLORREF kSkinKeyColour = RGB(255, 0, 255);

// The control's window rectangle moved to (0, 0).
RECT SkinControl_WindowArea(HWND control);
// The control's client rectangle.
RECT SkinControl_ClientArea(HWND control);

// The paint messages of the kinds that draw their whole window, frame included (progress and track bars;
// combo boxes answer WM_NCPAINT their own way):
// WM_MOVE paints and goes on; WM_PAINT validates and paints, then ends in DefWindowProcA; WM_NCPAINT paints
// and returns 1; WM_ERASEBKGND erases nothing and returns 1. Returns the answer, or nullopt for a message
// that goes on to the previous procedure.
std::optional<LRESULT> SkinControl_OnSelfPaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                      void (*paint)(HWND window));

// The two-layer frame of progress and track bars in a w x h buffer: a rounded outline (corner 5) in black at
// `outlineAlpha`, and inside it a rounded fill whose gradient runs across the bar, white at alpha 160 to
// black at alpha 30.
void SkinControl_DrawBarFrame(GfxGraphics &graphics, float w, float h, bool vertical, int outlineAlpha,
                              int innerCorner);

// The border of a w x h control by its state: hot, 2 pixels of the theme at `themeAlpha` inset by one
// (whatever the focus); focused, 1 pixel of the theme at `themeAlpha`; else 1 pixel of black at
// `plainAlpha`, both at the edge.
void SkinControl_DrawStateBorder(GfxGraphics &graphics, float w, float h, bool hot, bool focused, int themeAlpha,
                                 int plainAlpha);

class SkinControlCanvas
{
public:
    // A buffer of `area` (the control's own coordinates; its size is the buffer's) holding what lies under
    // that part of the control. For a control that no skinned form owns there is none: Ok() is false.
    SkinControlCanvas(HWND control, const RECT &area);
    // Releases the buffer.
    ~SkinControlCanvas();
    SkinControlCanvas(const SkinControlCanvas &) = delete;
    SkinControlCanvas &operator=(const SkinControlCanvas &) = delete;

    bool Ok() const
    {
        return buffer_ != nullptr;
    }
    GfxGraphics &Graphics()
    {
        return graphics_;
    }
    float Width() const
    {
        return static_cast<float>(width_);
    }
    float Height() const
    {
        return static_cast<float>(height_);
    }

    // The buffer's pixels as drawn so far, row by row; empty when its bitmap cannot be read directly.
    std::vector<uint32_t> Pixels();
    // Puts back pixels that Pixels() read from a buffer of this size.
    void SetPixels(const std::vector<uint32_t> &pixels);
    // Ends the drawing (the graphics context is deleted) and copies the whole buffer to `at` in the target:
    // SRCCOPY, or keyed with TransparentBlt so that pixels left in kSkinKeyColour show the target. The DC
    // stays the caller's.
    void CopyTo(HDC target, POINT at = POINT{}, bool keyed = false);
    // The same into GetWindowDC(control), with `excluded` (window coordinates) left out when given.
    void CopyToWindow(bool keyed = false, const RECT *excluded = nullptr, POINT at = POINT{});
    // The same into GetDC(control).
    void CopyToClient();

private:
    HWND control_ = nullptr;
    HDC buffer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    GfxGraphics graphics_;
};
