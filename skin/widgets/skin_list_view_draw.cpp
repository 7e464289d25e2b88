/*
 * Paints highlights and captions for list cells onto a graphics context the caller has already
 * created. A highlight is built from back to front, white underlay, theme gradient, then outline,
 * with every alpha passed through the clamp. Nothing is kept between calls, and the theme colour
 * is read from its global each time, so a changed theme shows at the next redraw.
 */
#include "skin/widgets/skin_list_view_draw.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/draw/skin_draw.h"
#include "skin/manager/skin_settings.h"

namespace
{
constexpr int kTrimmingEllipsisCharacter = 3;
constexpr float kFontSize = 12.0f;
} // namespace

int SkinListView_ClampAlpha(int alpha)
{
    // Callers may add and subtract offsets freely: 240 + 30 gives 255 and 20 - 30 gives 0.
    return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

void SkinListView_DrawHighlight(GfxGraphics &graphics, const GfxRectF &shape, float gradientTop, float gradientBottom,
                                int underlayAlpha, int fromAlpha, int toAlpha, int outlineAlpha)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, shape.x, shape.y, shape.width, shape.height, 5);
    GfxSolidBrush underlay;
    underlay.Create(SkinDraw_RgbToArgb(0xFFFFFF, SkinListView_ClampAlpha(underlayAlpha)));
    graphics.FillPath(underlay, path);
    GfxLinearGradientBrush gradient;
    // Both points share shape.x, so the colour changes only from top to bottom; the span comes
    // from the caller and need not match the shape's height.
    gradient.Create(GfxPointF{shape.x, gradientTop}, GfxPointF{shape.x, gradientBottom},
                    SkinDraw_RgbToArgb(g_themeColour, SkinListView_ClampAlpha(fromAlpha)),
                    SkinDraw_RgbToArgb(g_themeColour, SkinListView_ClampAlpha(toAlpha)));
    graphics.FillPath(gradient, path);
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(g_themeColour, SkinListView_ClampAlpha(outlineAlpha)), 1.0f);
    graphics.DrawPath(outline, path);
}

void SkinListView_DrawText(GfxGraphics &graphics, const std::string &text, const GfxRectF &box, COLORREF colour,
                           int alignment, int lineAlignment)
{
    GfxFont font;
    font.CreateFromName(kSkinDefaultFontName, kFontSize);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(colour, 255));
    GfxStringFormat format;
    format.Create();
    format.SetAlign(alignment);
    format.SetLineAlign(lineAlignment);
    format.SetTrimming(kTrimmingEllipsisCharacter);
    graphics.DrawString(text, font, brush, box, format);
}
