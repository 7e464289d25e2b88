/*
 * Gives the control skins their common painting steps: answers to paint messages, bar frames,
 * state borders and an off-screen canvas. A skin builds a canvas for its control, checks Ok(),
 * draws through Graphics() and finishes with one of the copy methods, which all end in CopyTo.
 * That copy deletes the graphics context, so drawing and pixel access belong before it. The hot
 * and focused borders take their colour from the shared g_themeColour.
 */
#include "skin/controls/skin_control_paint.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_settings.h"

// A window from (300, 200) to (420, 230) on the screen gives {0, 0, 120, 30}. If GetWindowRect
// fails, the result is an empty rectangle.
RECT SkinControl_WindowArea(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    return RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

RECT SkinControl_ClientArea(HWND control)
{
    RECT rect{};
    GetClientRect(control, &rect);
    return rect;
}

std::optional<LRESULT> SkinControl_OnSelfPaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                      void (*paint)(HWND window))
{
    switch (message)
    {
    case WM_MOVE:
        paint(window);
        return std::nullopt;
    // The callback gets only the window, not ps.hdc, so it draws through a DC of its own.
    // BeginPaint has validated the update region by the time DefWindowProcA sees the message, so
    // the default handling finds nothing left to paint.
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        BeginPaint(window, &ps);
        paint(window);
        EndPaint(window, &ps);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    // Answering here keeps the message from the previous procedure, which could otherwise draw the
    // standard frame over the skin's.
    case WM_NCPAINT:
        paint(window);
        return 1;
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    default:
        return std::nullopt;
    }
}

void SkinControl_DrawBarFrame(GfxGraphics &graphics, float w, float h, bool vertical, int outlineAlpha, int innerCorner)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, 0.0f, 0.0f, w - 1.0f, h - 1.0f, 5);
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(RGB(0, 0, 0), outlineAlpha), 1.0f);
    graphics.DrawPath(outline, path);

    // Without the reset the outline's figure would stay in the path and be filled along with the
    // inner one.
    path.Reset();
    SkinDraw_AddRoundRectPath(path, 1.0f, 1.0f, w - 2.0f, h - 2.0f, innerCorner);
    GfxLinearGradientBrush fill;
    // The gradient runs across the short way of the bar: for a vertical bar 20 wide from x = 0 to
    // 19, for a horizontal one 20 high from y = 0 to 19.
    fill.Create(GfxPointF{0.0f, 0.0f}, vertical ? GfxPointF{w - 1.0f, 0.0f} : GfxPointF{0.0f, h - 1.0f},
                SkinDraw_RgbToArgb(RGB(255, 255, 255), 160), SkinDraw_RgbToArgb(RGB(0, 0, 0), 30));
    graphics.FillPath(fill, path);
}

void SkinControl_DrawStateBorder(GfxGraphics &graphics, float w, float h, bool hot, bool focused, int themeAlpha,
                                 int plainAlpha)
{
    GfxPen pen;
    if (hot)
    {
        // A 2 pixel pen reaches one pixel to each side of its line, so the inset keeps the stroke
        // within the control: at w = 100 the right line lies at 99 and covers 98 to 100.
        pen.Create(SkinDraw_RgbToArgb(g_themeColour, themeAlpha), 2.0f);
        graphics.DrawRectangle(pen, 1.0f, 1.0f, w - 2.0f, h - 2.0f);
        return;
    }
    pen.Create(focused ? SkinDraw_RgbToArgb(g_themeColour, themeAlpha) : SkinDraw_RgbToArgb(RGB(0, 0, 0), plainAlpha),
               1.0f);
    graphics.DrawRectangle(pen, 0.0f, 0.0f, w - 1.0f, h - 1.0f);
}

SkinControlCanvas::SkinControlCanvas(HWND control, const RECT &area)
    : control_(control), buffer_(Skin_CreateBackgroundDC(control, area)), width_(area.right - area.left),
      height_(area.bottom - area.top)
{
    if (buffer_ != nullptr)
        graphics_.CreateFromHdc(buffer_);
}

// The context goes before the DC it draws on. After a copy it has already been deleted, and Delete
// runs a second time here.
SkinControlCanvas::~SkinControlCanvas()
{
    graphics_.Delete();
    Skin_ReleaseBackBufferDC(buffer_);
}

namespace
{
// The 32-bit bits of the DIB selected into dc when they hold exactly width x height pixels; else nullptr.
uint32_t *DibBits(HDC dc, int width, int height)
{
    DIBSECTION dib{};
    HGDIOBJ bitmap = dc == nullptr ? nullptr : GetCurrentObject(dc, OBJ_BITMAP);
    // GetObjectA fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap
    // returns a smaller size and is refused. The stride test ensures rows without padding, so
    // callers can treat the bits as one array.
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof dib, &dib) != sizeof dib || dib.dsBm.bmBits == nullptr ||
        dib.dsBm.bmBitsPixel != 32 || dib.dsBm.bmWidth != width || std::abs(dib.dsBm.bmHeight) != height ||
        dib.dsBm.bmWidthBytes != width * 4)
        return nullptr;
    return static_cast<uint32_t *>(dib.dsBm.bmBits);
}
} // namespace

std::vector<uint32_t> SkinControlCanvas::Pixels()
{
    // Drawing still queued in GDI+ or GDI would be missing from the memory, so both are flushed
    // before the bits are touched.
    graphics_.Flush(1);
    GdiFlush();
    const uint32_t *bits = DibBits(buffer_, width_, height_);
    if (bits == nullptr)
        return {};
    return std::vector<uint32_t>(bits, bits + static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

void SkinControlCanvas::SetPixels(const std::vector<uint32_t> &pixels)
{
    graphics_.Flush(1);
    GdiFlush();
    uint32_t *bits = DibBits(buffer_, width_, height_);
    // A vector of another size is ignored, including the empty one that Pixels() returns on
    // failure.
    if (bits != nullptr && pixels.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_))
        std::copy(pixels.begin(), pixels.end(), bits);
}

void SkinControlCanvas::CopyTo(HDC target, POINT at, bool keyed)
{
    // Ends the GDI+ drawing before GDI reads the buffer. The buffer itself survives, so it can be
    // copied again but not drawn on.
    graphics_.Delete();
    if (buffer_ == nullptr || target == nullptr)
        return;
    if (keyed)
        TransparentBlt(target, at.x, at.y, width_, height_, buffer_, 0, 0, width_, height_, kSkinKeyColour);
    else
        BitBlt(target, at.x, at.y, width_, height_, buffer_, 0, 0, SRCCOPY);
}

void SkinControlCanvas::CopyToWindow(bool keyed, const RECT *excluded, POINT at)
{
    HDC dc = GetWindowDC(control_);
    if (excluded != nullptr)
        ExcludeClipRect(dc, excluded->left, excluded->top, excluded->right, excluded->bottom);
    CopyTo(dc, at, keyed);
    ReleaseDC(control_, dc);
}

void SkinControlCanvas::CopyToClient()
{
    HDC dc = GetDC(control_);
    CopyTo(dc);
    ReleaseDC(control_, dc);
}
