/*
 * Strokes a rounded outline through a temporary path and pen, and blits a buffer area to a given
 * DC or to one borrowed from the host.
 */
#include "skin/widgets/skin_widget_draw.h"

#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_draw.h"

void SkinWidget_StrokeRoundRect(GfxGraphics &graphics, float x, float y, float width, float height, int corner,
                                GfxArgb colour)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, x, y, width, height, corner);
    GfxPen pen;
    pen.Create(colour, 1.0f, kGfxUnitPixel);
    graphics.DrawPath(pen, path);
}

void SkinWidget_CopyToHost(HWND host, HDC dc, int x, int y, int width, int height, HDC buffer, int sourceX, int sourceY)
{
    HDC target = dc != nullptr ? dc : GetDC(host);
    BitBlt(target, x, y, width, height, buffer, sourceX, sourceY, SRCCOPY);
    // Only the DC fetched above is released; the caller's is left alone.
    if (dc == nullptr)
        ReleaseDC(host, target);
}
