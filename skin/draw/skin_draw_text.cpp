// Halo text and text measuring.
#include <cmath>

#include "gfx/gfx_brush.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{

// The halo's alpha, whatever the halo colour carries.
constexpr int kHaloAlpha = 150;

} // namespace

// Draws four translucent copies of the text, shifted right, left, down and up by the offset, and
// the face last so that it covers them. Only the style is cached, so each call draws five strings.
void SkinDraw_DrawHaloText(GfxGraphics &graphics, const std::string &text, const GfxRectF &layout, COLORREF textColour,
                           COLORREF haloColour, int haloOffset, const std::string &fontName, int fontStyle,
                           float fontSize, int alignment, int lineAlignment)
{
    const SkinTextStyle &style = SkinDraw_CachedTextStyle(fontName, fontSize, fontStyle, alignment, lineAlignment);
    const float d = static_cast<float>(haloOffset);

    GfxSolidBrush halo;
    halo.Create(SkinDraw_RgbToArgb(haloColour, kHaloAlpha));
    const GfxRectF shifted[] = {{layout.x + d, layout.y, layout.width, layout.height},
                                {layout.x - d, layout.y, layout.width, layout.height},
                                {layout.x, layout.y + d, layout.width, layout.height},
                                {layout.x, layout.y - d, layout.width, layout.height}};
    for (const GfxRectF &rect : shifted)
        graphics.DrawString(text, style.font, halo, rect, style.format);

    GfxSolidBrush face;
    face.Create(SkinDraw_RgbToArgb(textColour));
    graphics.DrawString(text, style.font, face, layout, style.format);
}

// Rounds the measured width down and adds one: 23.4 gives 24, 23.0 also gives 24, and an empty
// text gives 1.
int Skin_MeasureTextWidth(const std::string &text, const std::string &fontName, int fontSize, int fontStyle)
{
    // The font belongs to the cached style, so it must be used before another style is asked for.
    const GfxFont &font = SkinDraw_CachedTextStyle(fontName, static_cast<float>(fontSize), fontStyle).font;
    GfxRectF bounds;
    // GDI+ takes the empty layout rectangle as unbounded, so the text is measured without being
    // wrapped to a width.
    SkinDraw_MeasuringGraphics().MeasureString(text, font, GfxRectF{}, bounds);
    return static_cast<int>(std::floor(bounds.width)) + 1;
}
