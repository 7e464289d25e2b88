// Texts through the graphics context: drawn inside their layout, measured, split into character
// ranges and placed glyph by glyph.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_font_family.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_region.h"
#include "gfx/gfx_string_format.h"
#include "gfx/tests/canvas.h"

namespace
{

// Draws and measures short Latin and Chinese texts with one font and judges the result by counted
// pixels or by comparing measured rectangles. The fixture makes the font and brush, and CountInk
// tells how much was painted inside and outside a box. Narrow and wide forms of a call are given
// the same text where their results are compared, so they must agree. Refused calls are checked
// for their status and for leaving the output or the surface untouched.
const GfxArgb kWhite = 0xFFFFFFFF;

class Text : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The size is given in pixels, so the glyphs do not grow with the screen's resolution and
        // the fixed layouts below hold them.
        ASSERT_TRUE(font.CreateFromName(kSongTi, 16.0f, kGfxFontStyleRegular, kGfxUnitPixel));
        ASSERT_TRUE(black.Create(0xFF000000));
    }

    // Counts the painted pixels inside and outside a rectangle.
    static void CountInk(const Canvas &canvas, const GfxRect &box, int &inside, int &outside)
    {
        inside = 0;
        outside = 0;
        // The loops cover a fixed 120 x 40 area, so the canvas passed in must be that large.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
            {
                // Whatever differs from pure white counts as ink, including the pale edge pixels
                // of smoothed glyphs.
                if (canvas.Pixel(x, y) == kWhite)
                    continue;
                // The right and bottom edges are excluded: a box at 10 with width 80 holds x from
                // 10 to 89.
                bool in = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                ++(in ? inside : outside);
            }
    }

    GfxFont font;
    GfxSolidBrush black;
};

TEST_F(Text, DrawnInsideTheLayoutWithOrWithoutAFormat)
{
    // Left without a native format on purpose. Drawing with it must work just as drawing with no
    // format does.
    GfxStringFormat uncreated;
    GfxStringFormat centred;
    ASSERT_TRUE(centred.Create());
    // In GDI+ alignment 1 is centred, 0 is near and 2 is far.
    ASSERT_TRUE(centred.SetAlign(1));
    const GfxRectF layout{10, 10, 80, 20};
    const std::string text = "宋体文字";
    struct Case
    {
        const char *name;
        std::function<bool(GfxGraphics &)> draw;
    } cases[] = {
        {"no format",
         [&](GfxGraphics &g) {
             return g.DrawString(text, font, black, layout);
         }},
        {"uncreated format",
         [&](GfxGraphics &g) {
             return g.DrawString(text, font, black, layout, uncreated);
         }},
        {"centred",
         [&](GfxGraphics &g) {
             return g.DrawString(text, font, black, layout, centred);
         }},
        {"wide",
         [&](GfxGraphics &g) {
             return g.DrawStringW(Gfx_AnsiToWideBytes(text), font, black, layout);
         }},
        {"wide centred",
         [&](GfxGraphics &g) {
             return g.DrawStringW(Gfx_AnsiToWideBytes(text), font, black, layout, centred);
         }},
    };
    for (const Case &c : cases)
    {
        // A new canvas for each row keeps the ink of one call out of the count of the next.
        Canvas canvas(120, 40, kWhite);
        EXPECT_TRUE(c.draw(canvas.graphics)) << c.name;
        int inside = 0;
        int outside = 0;
        CountInk(canvas, GfxRect{10, 10, 80, 20}, inside, outside);
        // Asking for more than 20 pixels rules out a few stray dots passing for text.
        EXPECT_GT(inside, 20) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
    }

    Canvas canvas(120, 40, kWhite);
    GfxFont noFont;
    EXPECT_FALSE(canvas.graphics.DrawString(text, noFont, black, layout));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST_F(Text, TypographicWidthDoublesWithTheText)
{
    Canvas canvas(4, 4);
    GfxStringFormat typographic;
    // The typographic format adds no margin around the text, so the width grows in proportion to
    // the number of characters.
    ASSERT_TRUE(typographic.GetGenericTypographic());
    // Wide enough for both texts to stay on one line, which the equal heights below depend on.
    const GfxRectF wide{0, 0, 1000, 100};
    GfxRectF half;
    GfxRectF whole;
    ASSERT_TRUE(canvas.graphics.MeasureString("测试文字", font, wide, typographic, half));
    ASSERT_TRUE(
        canvas.graphics.MeasureStringW(Gfx_AnsiToWideBytes("测试文字测试文字"), font, wide, typographic, whole));
    ASSERT_GT(half.width, 0.0f);
    EXPECT_NEAR(whole.width / half.width, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(whole.height, half.height);

    GfxRectF plain;
    ASSERT_TRUE(canvas.graphics.MeasureString("测试文字", font, wide, plain));
    EXPECT_GE(plain.width, half.width); // the default format adds a margin
    GfxRectF plainWide;
    // The escapes spell the same four characters as the narrow text above, so both forms must
    // measure the same width.
    ASSERT_TRUE(canvas.graphics.MeasureStringW(L"\u6D4B\u8BD5\u6587\u5B57", font, wide, plainWide));
    EXPECT_FLOAT_EQ(plainWide.width, plain.width);

    GfxFont noFont;
    // Filled with distinct values, so that a failed measurement that wrote to its result would
    // show.
    GfxRectF untouched{1, 2, 3, 4};
    EXPECT_FALSE(canvas.graphics.MeasureString("测试", noFont, wide, untouched));
    EXPECT_FLOAT_EQ(untouched.x, 1.0f);
    EXPECT_FLOAT_EQ(untouched.height, 4.0f);
}

TEST_F(Text, FamilyNameSurvivesTheRoundTrip)
{
    GfxFontFamily family;
    ASSERT_TRUE(font.GetFamily(family));
    std::string name = family.GetName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Gfx_WideToText(family.GetNameW()), name);
    GfxFontFamily again;
    // The name read from the font must also be good enough to find a family again.
    ASSERT_TRUE(again.CreateFromName(name));
    EXPECT_EQ(again.GetName(), name);
    EXPECT_TRUE(family.Delete());
    EXPECT_TRUE(again.Delete());
}

TEST_F(Text, CharacterRangesBecomeRegions)
{
    Canvas canvas(120, 40);
    GfxStringFormat format;
    ASSERT_TRUE(format.Create());
    // Pairs of first character and length: the first covers AB and the second CD.
    ASSERT_TRUE(format.SetMeasurableCharacterRanges({{0, 2}, {2, 2}}));
    const GfxRectF layout{0, 0, 120, 40};

    std::vector<GfxRegion> regions(1);
    ASSERT_TRUE(regions[0].Create());
    // The refused calls below must neither resize the array nor replace this region, which its
    // size and handle reveal.
    void *held = regions[0].GetNativeHandle();
    EXPECT_FALSE(canvas.graphics.MeasureCharacterRanges("ABCD", font, layout, format, 0, regions));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    GfxFont noFont;
    EXPECT_FALSE(canvas.graphics.MeasureCharacterRanges("ABCD", noFont, layout, format, 2, regions));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].GetNativeHandle(), held);

    // The count matches the two ranges set on the format, and the array grows from one region to
    // two.
    ASSERT_TRUE(canvas.graphics.MeasureCharacterRanges("ABCD", font, layout, format, 2, regions));
    ASSERT_EQ(regions.size(), 2u);
    GfxRectF first = regions[0].GetBounds(canvas.graphics);
    GfxRectF second = regions[1].GetBounds(canvas.graphics);
    EXPECT_GT(first.width, 0.0f);
    // CD starts where AB ends or later, with half a pixel allowed for rounding.
    EXPECT_GE(second.x, first.x + first.width - 0.5f);

    std::vector<GfxRegion> wide;
    ASSERT_TRUE(canvas.graphics.MeasureCharacterRangesW(L"ABCD", font, layout, format, 2, wide));
    EXPECT_FLOAT_EQ(wide[1].GetBounds(canvas.graphics).x, second.x);
}

TEST_F(Text, DriverStringNeedsAPositionPerCharacter)
{
    // With the lookup option the values are characters to be mapped to glyphs. Without it they
    // would be taken as glyph indexes. With realized advance one position places the first glyph
    // and the rest follow by their widths.
    const int lookUpGlyphs = 1;
    const int realizedAdvance = 4;
    Canvas canvas(120, 40, kWhite);
    GfxGraphics &g = canvas.graphics;
    g_gfxLastStatus = 0;
    // Two characters with one position, and then two with none. Both must be refused before
    // anything is drawn, which the ink count of 0 confirms.
    EXPECT_FALSE(g.DrawDriverString("AB", font, black, {{10, 20}}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(g.DrawDriverStringW(L"\u5B8B\u4F53", font, black, {}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    int inside = 0;
    int outside = 0;
    CountInk(canvas, GfxRect{0, 0, 120, 40}, inside, outside);
    EXPECT_EQ(inside, 0);

    GfxMatrix identity;
    ASSERT_TRUE(identity.Create());
    EXPECT_TRUE(g.DrawDriverString("AB", font, black, {{10, 20}, {30, 20}}));
    // Two characters need just one position here because realized advance is set.
    EXPECT_TRUE(
        g.DrawDriverStringW(L"\u5B8B\u4F53", font, black, {{60, 30}}, lookUpGlyphs | realizedAdvance, &identity));
    CountInk(canvas, GfxRect{0, 0, 120, 40}, inside, outside);
    EXPECT_GT(inside, 20);
}

} // namespace
