// The six built-in caption-button glyphs the build draws: 32-bit RGBA PNGs of their sizes, white symbols
// with a dark shadow on a transparent ground, and their light edge lines; and which kind shows which.
#include "gfx/gfx_bitmap.h"
#include "skin/caption/skin_caption_glyphs.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// Copies the embedded bytes into a vector, the form that CreateFromBytes takes and that the second
// test can compare by content.
std::vector<uint8_t> BytesOf(const SkinEmbeddedBytes &glyph)
{
    return std::vector<uint8_t>(glyph.data, glyph.data + glyph.size);
}

TEST(SkinCaptionGlyphsTest, GlyphsAreWhiteSymbolsWithShadowAndEdgeLines)
{
    StartSkinOnce();
    struct Case
    {
        const char *name;
        // A reference, so the table points at the embedded glyphs without copying their bytes.
        const SkinEmbeddedBytes &glyph;
        int width;
        bool leftLine;
        bool rightLine;
    };
    const Case cases[] = {
        {"help", kSkinHelpGlyph, 26, false, false},        {"main menu", kSkinMainMenuGlyph, 26, false, false},
        {"minimize", kSkinMinimizeGlyph, 26, true, false}, {"maximize", kSkinMaximizeGlyph, 26, true, false},
        {"restore", kSkinRestoreGlyph, 26, true, false},   {"close", kSkinCloseGlyph, 38, true, true},
    };
    for (const Case &c : cases)
    {
        GfxBitmap glyph;
        ASSERT_TRUE(glyph.CreateFromBytes(BytesOf(c.glyph))) << c.name;
        EXPECT_EQ(glyph.GetRawFormat(), std::string(kGfxImageFormatPng)) << c.name;
        EXPECT_EQ(glyph.GetPixelFormat(), kGfxPixelFormat32bppArgb) << c.name;
        EXPECT_EQ(glyph.GetWidth(), static_cast<unsigned>(c.width)) << c.name;
        EXPECT_EQ(glyph.GetHeight(), 18u) << c.name;
        // A pixel is ARGB with alpha in the top byte, so the shift leaves 0 for fully transparent
        // up to 255 for opaque.
        auto alpha = [&](int x, int y) {
            return glyph.GetPixel(x, y) >> 24;
        };
        EXPECT_GT(alpha(c.width / 2, 0), 0u) << c.name << ": light line along the top";
        // Row 9 is halfway down the 18 rows, clear of the top line. Comparing with the flag also
        // fails a glyph that has a line where none is expected.
        EXPECT_EQ(alpha(0, 9) > 0, c.leftLine) << c.name << ": line along the left";
        EXPECT_EQ(alpha(c.width - 1, 9) > 0, c.rightLine) << c.name << ": line along the right";
        EXPECT_EQ(alpha(3, 16), 0u) << c.name << ": transparent ground";
        int white = 0, shadow = 0;
        // Row 0 and the outer columns are left out so that edge lines can't count as symbol
        // pixels. A 26-wide glyph is searched in columns 1 to 24 and rows 1 to 17.
        for (int y = 1; y < 18; ++y)
            for (int x = 1; x < c.width - 1; ++x)
            {
                const GfxArgb pixel = glyph.GetPixel(x, y);
                white += pixel == 0xFFFFFFFF;
                // Shadow is pure black at any alpha above 0, while white must be fully opaque.
                // Half-transparent white therefore counts as neither.
                shadow += (pixel >> 24) > 0 && (pixel & 0xFFFFFF) == 0;
            }
        EXPECT_GT(white, 6) << c.name;
        EXPECT_GT(shadow, 6) << c.name;
    }
}

TEST(SkinCaptionGlyphsTest, EachBuiltInKindShowsItsGlyph)
{
    EXPECT_EQ(Skin_CaptionGlyph(CaptionButtonKind::Close), BytesOf(kSkinCloseGlyph));
    EXPECT_EQ(Skin_CaptionGlyph(CaptionButtonKind::MaximizeRestore), BytesOf(kSkinMaximizeGlyph));
    EXPECT_EQ(Skin_CaptionGlyph(CaptionButtonKind::Minimize), BytesOf(kSkinMinimizeGlyph));
    EXPECT_EQ(Skin_CaptionGlyph(CaptionButtonKind::MainMenu), BytesOf(kSkinMainMenuGlyph));
    EXPECT_EQ(Skin_CaptionGlyph(CaptionButtonKind::Help), BytesOf(kSkinHelpGlyph));
    // A custom button has no built-in picture, which is reported as an empty vector.
    EXPECT_TRUE(Skin_CaptionGlyph(CaptionButtonKind::Custom).empty());
    // The MaximizeRestore kind gives the maximize glyph, so the restore glyph has a function of
    // its own.
    EXPECT_EQ(Skin_RestoreGlyph(), BytesOf(kSkinRestoreGlyph));
}
} // namespace
