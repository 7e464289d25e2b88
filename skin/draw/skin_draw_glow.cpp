// Glow text: the text over a soft glow made by shrinking and enlarging a sharp picture of it.
#include <algorithm>
#include <memory>
#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{

// Draws a text over a blurred glow of itself. The blur comes from scaling alone: the glow colour's
// text is drawn sharp, reduced by the factor, then stretched back to full size, so a larger factor
// gives a softer glow. The finished picture goes into the shared cache under a key made of its
// inputs, and a repeated draw only copies it and draws the face on top. Style and picture are
// references into that cache, so each is used before another of its kind is asked for.
constexpr int kSmoothingAntiAlias = 4;
constexpr int kCompositingHighQuality = 2;
constexpr int kCompositingGammaCorrected = 3;
constexpr int kInterpolationHighQualityBicubic = 7;
constexpr int kPixelOffsetNone = 3;
constexpr int kRingAlpha = 60;

// The glow colour's text drawn sharp into a w x h picture, moved by half the factor.
void DrawSharpPass(GfxBitmap &sharp, const std::string &text, const SkinTextStyle &style, COLORREF glowColour, float s,
                   int w, int h)
{
    GfxGraphics graphics;
    graphics.CreateFromImage(sharp);
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    graphics.SetCompositingQuality(kCompositingGammaCorrected);
    graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
    graphics.SetPixelOffsetMode(kPixelOffsetNone);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(glowColour));
    graphics.DrawString(text, style.font, brush, GfxRectF{s / 2, s / 2, w + s / 2, h + s / 2}, style.format);
}

// Shrinks the whole sharp picture by the factor; the detail lost here is what turns into softness
// when DrawEnlargedWithRing stretches the result.
void DrawReduced(GfxBitmap &reduced, const GfxBitmap &sharp, float s, int w, int h)
{
    GfxGraphics graphics;
    graphics.CreateFromImage(reduced);
    graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
    graphics.SetCompositingQuality(kCompositingHighQuality);
    graphics.SetPixelOffsetMode(kPixelOffsetNone);
    graphics.DrawImageRect(sharp, 0.0f, 0.0f, w / s, h / s);
}

// The reduced picture enlarged back to w x h, with a faint ring of the text round it.
void DrawEnlargedWithRing(GfxBitmap &glow, const GfxBitmap &reduced, const std::string &text,
                          const SkinTextStyle &style, COLORREF glowColour, float s, int w, int h)
{
    GfxGraphics graphics;
    graphics.CreateFromImage(glow);
    graphics.SetCompositingQuality(kCompositingGammaCorrected);
    graphics.SetInterpolationMode(kInterpolationHighQualityBicubic);
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    // The stretched glow goes down first so that the ring's strings lie over it.
    graphics.DrawImageRect(reduced, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));

    GfxSolidBrush ring;
    ring.Create(SkinDraw_RgbToArgb(glowColour, kRingAlpha));
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    // One pixel left, right, above and below the point (s / 2, 0.7 * s). The copies are faint and
    // overlap, so the ring is strongest where they coincide.
    const GfxRectF places[] = {{s / 2 - 1, 0.7f * s, fw, fh},
                               {s / 2 + 1, 0.7f * s, fw, fh},
                               {s / 2, 0.7f * s - 1, fw, fh},
                               {s / 2, 0.7f * s + 1, fw, fh}};
    for (const GfxRectF &rect : places)
        graphics.DrawString(text, style.font, ring, rect, style.format);
}

// Everything the glow picture is drawn from, as the key it is kept under.
std::string GlowKey(const std::string &text, COLORREF glowColour, float s, const std::string &fontName, int fontStyle,
                    float fontSize, int alignment, int lineAlignment, int w, int h)
{
    // The zero bytes keep text "ab" in font "c" apart from text "a" in font "bc", and the commas
    // do the same for the numbers. An input added to the drawing passes must be added here too, or
    // a stale picture would be found.
    std::string key = text;
    key += '\0';
    key += fontName;
    key += '\0';
    for (const std::string &number :
         {std::to_string(glowColour), std::to_string(s), std::to_string(fontStyle), std::to_string(fontSize),
          std::to_string(alignment), std::to_string(lineAlignment), std::to_string(w), std::to_string(h)})
        key += number + ',';
    return key;
}

// Returns the kept picture, or runs the three passes and keeps their result. The reference stays
// valid only until the next SkinDraw_CachePicture.
const GfxBitmap &GlowPicture(const std::string &text, const SkinTextStyle &style, COLORREF glowColour, float s, int w,
                             int h, const std::string &key)
{
    if (const GfxBitmap *kept = SkinDraw_FindCachedPicture(key))
        return *kept;
    auto glow = std::make_unique<GfxBitmap>();
    {
        GfxBitmap sharp;
        sharp.Create(w, h);
        DrawSharpPass(sharp, text, style, glowColour, s, w, h);
        GfxBitmap reduced;
        // Whole pixels, fraction dropped: 120 x 50 at factor 20 becomes 6 x 2.
        reduced.Create(static_cast<int>(w / s), static_cast<int>(h / s));
        DrawReduced(reduced, sharp, s, w, h);
        // The reduced copy is all the last pass needs, so the sharp picture goes before another of
        // the same size is made.
        sharp.Dispose();
        glow->Create(w, h);
        DrawEnlargedWithRing(*glow, reduced, text, style, glowColour, s, w, h);
    }
    return SkinDraw_CachePicture(key, std::move(glow));
}
} // namespace

void SkinDraw_DrawGlowText(GfxGraphics &graphics, const std::string &text, const GfxRectF &layout, COLORREF textColour,
                           COLORREF glowColour, int reductionFactor, const std::string &fontName, int fontStyle,
                           float fontSize, int alignment, int lineAlignment)
{
    // At least 1, as the passes divide by it; factors 0, -3 and 1 therefore share one key and one
    // picture.
    const float s = static_cast<float>(std::max(reductionFactor, 1));
    const int w = static_cast<int>(layout.width);
    const int h = static_cast<int>(layout.height);
    const SkinTextStyle &style = SkinDraw_CachedTextStyle(fontName, fontSize, fontStyle, alignment, lineAlignment);
    const GfxBitmap &glow =
        GlowPicture(text, style, glowColour, s, w, h,
                    GlowKey(text, glowColour, s, fontName, fontStyle, fontSize, alignment, lineAlignment, w, h));

    // The caller's context keeps this mode after the call.
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    // The offsets answer those inside the picture. At factor 20 the sharp text sits at 10, 10 in
    // it and the picture at -10, -12 from the layout, so the blurred text lands 2 pixels above the
    // face and the ring, at 14, 2 below it.
    graphics.DrawImageRect(glow, layout.x - s / 2, layout.y - 0.6f * s, static_cast<float>(w), static_cast<float>(h));
    GfxSolidBrush face;
    // The text colour and the layout's position are not in the key: the face is drawn anew each
    // time, and a moved text reuses its glow.
    face.Create(SkinDraw_RgbToArgb(textColour));
    graphics.DrawString(text, style.font, face,
                        GfxRectF{layout.x, layout.y, static_cast<float>(w), static_cast<float>(h)}, style.format);
}
