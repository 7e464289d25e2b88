// Colour conversion, the rounded-rectangle and tab outlines, and the layout rectangle.
#include <algorithm>

#include "gfx/gfx_brush.h"
#include "skin/draw/skin_draw.h"

// Helpers that convert colours, lay a white veil and append outlines to a path. The path helpers
// only add figures; creating, filling or stroking the path is left to the caller. GDI+ joins
// consecutive pieces of a figure with straight lines, which supplies the sides not added
// explicitly.
const char *const kSkinDefaultFontName = "宋体";

// Only the low byte of alpha counts and the colour's top byte is dropped: 0x123456 with alpha
// 0x1A0 gives 0xA0563412.
GfxArgb SkinDraw_RgbToArgb(COLORREF colour, int alpha)
{
    const GfxArgb red = colour & 0xFF;
    const GfxArgb green = (colour >> 8) & 0xFF;
    const GfxArgb blue = (colour >> 16) & 0xFF;
    const GfxArgb a = static_cast<GfxArgb>(alpha) & 0xFF;
    return (a << 24) | (red << 16) | (green << 8) | blue;
}

void SkinDraw_FillWhiteVeil(GfxGraphics &graphics, float x, float y, float width, float height, int alpha)
{
    if ((alpha & 0xFF) == 0)
        return;
    GfxSolidBrush veil;
    veil.Create(SkinDraw_RgbToArgb(RGB(255, 255, 255), alpha));
    graphics.FillRectangle(veil, x, y, width, height);
}

void SkinDraw_AddRoundRectPath(GfxPath &path, float x, float y, float width, float height, int corner)
{
    // The corner is the arc's full box, so the visible radius is half of it: 250 is held at 100
    // and rounds by 50.
    const float r = static_cast<float>(std::clamp(corner, 1, 100));
    const float right = x + width;
    const float bottom = y + height;
    path.AddArc(right - r, y, r, r, 270.0f, 90.0f);
    // One pixel larger but also begun one pixel earlier, so the arc still ends on right and
    // bottom.
    path.AddArc(right - r - 1.0f, bottom - r - 1.0f, r + 1.0f, r + 1.0f, 0.0f, 90.0f);
    path.AddArc(x, bottom - r, r, r, 90.0f, 90.0f);
    path.AddArc(x, y, r, r, 180.0f, 90.0f);
    path.CloseFigure();
}

// Runs from bottom left over the top to bottom right and stays open: a pen draws no bottom edge,
// while a fill closes it.
void SkinDraw_AddTabPath(GfxPath &path, int x, int y, int width, int height, int corner)
{
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float right = static_cast<float>(x + width);
    const float bottom = static_cast<float>(y + height);
    const float c = static_cast<float>(corner);
    path.AddLine(left, bottom, left, top + c);
    path.AddArc(left, top, c, c, 180.0f, 90.0f);
    path.AddLine(left + c, top, right - c, top);
    path.AddArc(right - c, top, c, c, 270.0f, 90.0f);
    path.AddLine(right, top + c, right, bottom);
}

GfxRectF SkinDraw_NewRectF(float x, float y, float width, float height)
{
    return GfxRectF{x, y, width, height};
}
