// The drawing helpers on memory bitmaps: colour conversion, the clamped rounded rectangle, the open tab
// outline, the halo's fixed alpha, the glow's placement, and text measuring.
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/tests/skin_test_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_pen.h"

namespace
{

int Alpha(GfxArgb colour)
{
    return static_cast<int>(colour >> 24);
}

GfxArgb Rgb(GfxArgb colour)
{
    return colour & 0xFFFFFF;
}

// A 32-bit ARGB bitmap cleared to `background`, with a graphics context on it.
struct Canvas
{
    Canvas(int width, int height, GfxArgb background) : width(width), height(height)
    {
        StartSkinOnce();
        EXPECT_TRUE(bitmap.Create(width, height));
        EXPECT_TRUE(graphics.CreateFromImage(bitmap));
        EXPECT_TRUE(graphics.Clear(background));
    }
    GfxArgb Pixel(int x, int y) const
    {
        return bitmap.GetPixel(x, y);
    }
    std::vector<GfxArgb> Pixels() const
    {
        std::vector<GfxArgb> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // The smallest rectangle {left, top, right, bottom} holding every pixel with red in it.
    RECT RedBounds() const
    {
        RECT ink{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (((Pixel(x, y) >> 16) & 0xFF) != 0)
                {
                    ink.left = std::min<LONG>(ink.left, x);
                    ink.top = std::min<LONG>(ink.top, y);
                    ink.right = std::max<LONG>(ink.right, x);
                    ink.bottom = std::max<LONG>(ink.bottom, y);
                }
        return ink;
    }

    int width;
    int height;
    GfxBitmap bitmap;
    GfxGraphics graphics;
};

TEST(SkinDrawColour, RgbToArgbSwapsRedAndBlueAndTakesTheAlphaByte)
{
    const struct
    {
        COLORREF colour;
        int alpha;
        GfxArgb argb;
    } cases[] = {
        {0x0000FF, 255, 0xFFFF0000},   {0xDDCA22, 120, 0x7822CADD},   {0x00FF00, 0, 0x0000FF00},
        {0xFF123456, 255, 0xFF563412}, {0x123456, 0x1A0, 0xA0563412},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SkinDraw_RgbToArgb(c.colour, c.alpha), c.argb) << std::hex << c.colour << " alpha " << c.alpha;
    EXPECT_EQ(SkinDraw_RgbToArgb(0x0000FF), 0xFFFF0000u);
}

TEST(SkinDrawPaths, RoundRectCornerIsHeldWithinOneAndAHundred)
{
    // The figure starts where the top-right arc starts: half a corner left of the right edge.
    const struct
    {
        int corner;
        float firstX;
    } cases[] = {{0, 199.5f}, {-5, 199.5f}, {1, 199.5f}, {40, 180.0f}, {100, 150.0f}, {250, 150.0f}};
    StartSkinOnce();
    for (const auto &c : cases)
    {
        GfxPath path;
        ASSERT_TRUE(path.Create());
        SkinDraw_AddRoundRectPath(path, 0.0f, 0.0f, 200.0f, 120.0f, c.corner);
        std::vector<GfxPointF> points;
        ASSERT_TRUE(path.GetPathPoints(points));
        EXPECT_NEAR(points.front().x, c.firstX, 0.01f) << "corner " << c.corner;
        EXPECT_NEAR(points.front().y, 0.0f, 0.01f) << "corner " << c.corner;
        std::vector<uint8_t> types;
        ASSERT_TRUE(path.GetPathTypes(types));
        EXPECT_NE(types.back() & 0x80, 0) << "closed, corner " << c.corner;
    }
}

TEST(SkinDrawPaths, RoundRectOfCorner250FillsLikeCorner100)
{
    Canvas clamped(200, 120, 0);
    Canvas hundred(200, 120, 0);
    GfxSolidBrush black;
    ASSERT_TRUE(black.Create(0xFF000000));
    for (auto [canvas, corner] : {std::pair{&clamped, 250}, std::pair{&hundred, 100}})
    {
        GfxPath path;
        ASSERT_TRUE(path.Create());
        SkinDraw_AddRoundRectPath(path, 0.0f, 0.0f, 200.0f, 120.0f, corner);
        ASSERT_TRUE(canvas->graphics.FillPath(black, path));
    }
    EXPECT_EQ(clamped.Pixels(), hundred.Pixels());
    // A visible radius of 50: (10, 10) lies outside the top-left arc, (20, 20) inside.
    EXPECT_EQ(Alpha(clamped.Pixel(10, 10)), 0);
    EXPECT_EQ(Alpha(clamped.Pixel(20, 20)), 255);
}

// Whether any pixel within one of (x, y) is inked.
bool InkNear(const Canvas &canvas, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Alpha(canvas.Pixel(x + dx, y + dy)) != 0)
                return true;
    return false;
}

TEST(SkinDrawPaths, StrokedTabHasNoBottomEdgeAndAFillClosesIt)
{
    Canvas stroked(100, 60, 0);
    Canvas filled(100, 60, 0);
    GfxPen pen;
    ASSERT_TRUE(pen.Create(0xFF000000, 1.0f));
    GfxSolidBrush brush;
    ASSERT_TRUE(brush.Create(0xFF000000));
    GfxPath path;
    ASSERT_TRUE(path.Create());
    SkinDraw_AddTabPath(path, 10, 10, 80, 40, 10);
    ASSERT_TRUE(stroked.graphics.DrawPath(pen, path));
    ASSERT_TRUE(filled.graphics.FillPath(brush, path));

    EXPECT_TRUE(InkNear(stroked, 10, 40)) << "left side";
    EXPECT_TRUE(InkNear(stroked, 90, 40)) << "right side";
    EXPECT_TRUE(InkNear(stroked, 50, 10)) << "top";
    for (int x = 20; x <= 80; x += 10)
        EXPECT_FALSE(InkNear(stroked, x, 50)) << "bottom at x " << x;
    EXPECT_EQ(Alpha(filled.Pixel(50, 48)), 255);
    // Corner 0 is not clamped: the corner arcs vanish and the top corner is square.
    GfxPath square;
    ASSERT_TRUE(square.Create());
    SkinDraw_AddTabPath(square, 10, 10, 80, 40, 0);
    std::vector<GfxPointF> points;
    ASSERT_TRUE(square.GetPathPoints(points));
    EXPECT_NEAR(points.front().x, 10.0f, 0.01f);
    EXPECT_NEAR(points.front().y, 50.0f, 0.01f);
    EXPECT_NEAR(points.back().x, 90.0f, 0.01f);
    EXPECT_NEAR(points.back().y, 50.0f, 0.01f);
}

TEST(SkinDrawText, HaloIsDrawnAtAlpha150WhateverTheHaloColourCarries)
{
    const COLORREF haloColours[] = {0x00C08040, 0xFFC08040, 0x10C08040};
    for (COLORREF halo : haloColours)
    {
        Canvas canvas(160, 120, 0);
        // The halo copies lie 40 pixels off the text, apart from it and from each other.
        SkinDraw_DrawHaloText(canvas.graphics, "W", GfxRectF{60, 40, 40, 40}, 0x000000, halo, 40, kSkinDefaultFontName,
                              0, 16.0f);
        int haloPixels = 0;
        int strongest = 0;
        for (GfxArgb pixel : canvas.Pixels())
        {
            if (Alpha(pixel) == 0 || Rgb(pixel) != Rgb(SkinDraw_RgbToArgb(halo)))
                continue;
            ++haloPixels;
            strongest = std::max(strongest, Alpha(pixel));
        }
        EXPECT_GT(haloPixels, 0) << std::hex << halo;
        EXPECT_NEAR(strongest, 150, 2) << std::hex << halo;
    }
}

TEST(SkinDrawText, GlowPictureStartsHalfAFactorLeftOfAndSixTenthsAboveTheLayout)
{
    // At factor 20 the softened glow of a text too large for its layout reaches every edge of the glow
    // picture (the enlargement may leave the first row and column clear). The text is pure blue and the
    // glow pure red, so every pixel with red in it belongs to the glow picture.
    const GfxRectF layout{50, 60, 120, 50};
    const int factor = 20;
    Canvas canvas(240, 160, 0);
    SkinDraw_DrawGlowText(canvas.graphics, "WWWWWWWW", layout, 0xFF0000, 0x0000FF, factor, kSkinDefaultFontName, 0,
                          24.0f);
    const RECT glow = canvas.RedBounds();
    const LONG left = 40; // 50 - 0.5 * 20
    const LONG top = 48;  // 60 - 0.6 * 20
    EXPECT_GE(glow.left, left);
    EXPECT_LE(glow.left, left + 1);
    EXPECT_GE(glow.top, top);
    EXPECT_LE(glow.top, top + 1);
    EXPECT_NEAR(glow.right, left + 120 - 1, 1);
    EXPECT_NEAR(glow.bottom, top + 50 - 1, 1);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), 4);
}

TEST(SkinDrawText, GlowReductionFactorBelowOneIsTakenAsOne)
{
    Canvas one(120, 60, 0);
    SkinDraw_DrawGlowText(one.graphics, "Glow", GfxRectF{10, 10, 100, 40}, 0x000000, 0xFFFFFF, 1);
    const std::vector<GfxArgb> expected = one.Pixels();
    for (int factor : {0, -3})
    {
        Canvas below(120, 60, 0);
        SkinDraw_DrawGlowText(below.graphics, "Glow", GfxRectF{10, 10, 100, 40}, 0x000000, 0xFFFFFF, factor);
        EXPECT_EQ(below.Pixels(), expected) << "factor " << factor;
    }
}

// Glow pictures and text styles are kept from one draw to the next: a draw after another must look as it
// does when nothing is kept, whichever part of the text or its look changed.
TEST(SkinDrawText, KeptGlowPictureIsUsedOnlyForTheSameTextAndLook)
{
    struct Glow
    {
        std::string text = "Glow";
        COLORREF glowColour = 0xFFFFFF;
        int factor = 4;
        int fontStyle = 0;
        float fontSize = 12.0f;
        GfxRectF layout{10, 10, 100, 40};
    };
    auto draw = [](const Glow &glow) {
        Canvas canvas(130, 60, 0);
        SkinDraw_DrawGlowText(canvas.graphics, glow.text, glow.layout, 0x000000, glow.glowColour, glow.factor,
                              kSkinDefaultFontName, glow.fontStyle, glow.fontSize);
        return canvas.Pixels();
    };
    const Glow base;
    const struct
    {
        const char *change;
        Glow glow;
    } cases[] = {
        {"text",
         [] {
             Glow g;
             g.text = "Halo";
             return g;
         }()},
        {"glow colour",
         [] {
             Glow g;
             g.glowColour = 0x00FF00;
             return g;
         }()},
        {"factor",
         [] {
             Glow g;
             g.factor = 2;
             return g;
         }()},
        {"font style",
         [] {
             Glow g;
             g.fontStyle = 1;
             return g;
         }()},
        {"font size",
         [] {
             Glow g;
             g.fontSize = 16.0f;
             return g;
         }()},
        {"layout size",
         [] {
             Glow g;
             g.layout.width = 24;
             return g;
         }()},
        {"layout place",
         [] {
             Glow g;
             g.layout.x = 20;
             return g;
         }()},
    };
    SkinDraw_ReleaseCache();
    const std::vector<GfxArgb> baseAlone = draw(base);
    for (const auto &c : cases)
    {
        SkinDraw_ReleaseCache();
        const std::vector<GfxArgb> alone = draw(c.glow);
        ASSERT_NE(alone, baseAlone) << c.change << " changes the picture";
        SkinDraw_ReleaseCache();
        draw(base);
        EXPECT_EQ(draw(c.glow), alone) << c.change << " after the base text";
        EXPECT_EQ(draw(base), baseAlone) << "the base text again after a change of " << c.change;
    }
    EXPECT_GT(SkinDraw_CachedCount(), 0);
    SkinDraw_ReleaseCache();
    EXPECT_EQ(SkinDraw_CachedCount(), 0);
}

TEST(SkinDrawText, MeasuredWidthIsOneMoreThanTheWholePixels)
{
    StartSkinOnce();
    EXPECT_EQ(Skin_MeasureTextWidth("", kSkinDefaultFontName, 12), 1);
    const int one = Skin_MeasureTextWidth("W", kSkinDefaultFontName, 12);
    const int four = Skin_MeasureTextWidth("WWWW", kSkinDefaultFontName, 12);
    EXPECT_GT(one, 1);
    EXPECT_GT(four, 3 * one - 3);
    EXPECT_GE(Skin_MeasureTextWidth("WWWW", kSkinDefaultFontName, 12, 1), four);
    EXPECT_GT(Skin_MeasureTextWidth("WWWW", kSkinDefaultFontName, 24), four);
}

} // namespace
