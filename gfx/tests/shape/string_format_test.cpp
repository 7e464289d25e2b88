// String formats: every setting read back, and a "宋体" text measured and drawn with each horizontal
// and vertical alignment on a memory bitmap.
#include <gtest/gtest.h>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_string_format.h"
#include "gfx/tests/canvas.h"

namespace
{

// Checks GfxStringFormat in two ways: by reading settings back, and by the layout they produce.
// The SongTiLayout tests measure and draw one text for each pair of alignments, then compare the
// measured box with the ink found on the bitmap. The font and brush come from SetUp, while Lay
// builds a new format and canvas on each call, so no alignment or ink carries over from one pair
// to the next.
TEST(GfxStringFormat, SettingsRoundTrip)
{
    GfxStringFormat format;
    ASSERT_TRUE(format.Create());
    // A new format has no flags and near alignment both ways, so the rows below that set these
    // must really change them.
    EXPECT_EQ(format.GetFlags(), 0);
    EXPECT_EQ(format.GetAlign(), kGfxAlignNear);
    EXPECT_EQ(format.GetLineAlign(), kGfxAlignNear);
    struct Row
    {
        const char *name;
        bool (GfxStringFormat::*set)(int);
        int (GfxStringFormat::*get)() const;
        int value;
    } rows[] = {
        {"flags: no wrap, no clip", &GfxStringFormat::SetFlags, &GfxStringFormat::GetFlags, 0x1000 | 0x4000},
        {"align centre", &GfxStringFormat::SetAlign, &GfxStringFormat::GetAlign, kGfxAlignCentre},
        {"line align far", &GfxStringFormat::SetLineAlign, &GfxStringFormat::GetLineAlign, kGfxAlignFar},
        {"trimming ellipsis character", &GfxStringFormat::SetTrimming, &GfxStringFormat::GetTrimming, 3},
        {"hot-key prefix show", &GfxStringFormat::SetHotkeyPrefix, &GfxStringFormat::GetHotkeyPrefix, 1},
    };
    // The rows share one format and their values stay set; the clone is later checked against the
    // line alignment and trimming left here.
    for (const Row &row : rows)
    {
        ASSERT_TRUE((format.*row.set)(row.value)) << row.name;
        EXPECT_EQ((format.*row.get)(), row.value) << row.name;
    }

    ASSERT_TRUE(format.SetTabStops(5.0f, {10.0f, 20.0f}));
    float first = 0;
    std::vector<float> stops;
    // The first offset is returned apart from the stops and is not counted, so the result is 2 and
    // not 3.
    EXPECT_EQ(format.GetTabStops(first, stops), 2);
    EXPECT_EQ(first, 5.0f);
    EXPECT_EQ(stops, (std::vector<float>{10.0f, 20.0f}));

    ASSERT_TRUE(format.SetDigitSubstitution(2, 0x0401)); // national digits, Arabic
    // -1 matches neither expected value, so a read that fills in nothing is noticed.
    int method = -1, language = -1;
    ASSERT_TRUE(format.GetDigitSubstitution(method, language));
    EXPECT_EQ(method, 2);
    EXPECT_EQ(language, 0x0401);

    // Each pair is a first character and a length: character 0, characters 1 and 2, then character
    // 3. Only the number of ranges is read back.
    ASSERT_TRUE(format.SetMeasurableCharacterRanges({{0, 1}, {1, 2}, {3, 1}}));
    EXPECT_EQ(format.GetMeasurableCharacterRangeCount(), 3);

    GfxStringFormat copy;
    ASSERT_TRUE(format.Clone(copy));
    EXPECT_NE(copy.GetNativeHandle(), format.GetNativeHandle());
    EXPECT_EQ(copy.GetLineAlign(), kGfxAlignFar);
    EXPECT_EQ(copy.GetTrimming(), 3);

    GfxStringFormat uncreated;
    // Markers: a read from a format that was not created must return 0 and leave both outputs as
    // they were.
    first = 9.0f;
    stops = {1.0f};
    EXPECT_EQ(uncreated.GetTabStops(first, stops), 0);
    EXPECT_EQ(first, 9.0f);
    EXPECT_EQ(stops, std::vector<float>{1.0f});
    EXPECT_FALSE(uncreated.SetAlign(1));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxStringFormat, GenericFormats)
{
    GfxStringFormat typographic;
    ASSERT_TRUE(typographic.GetGenericTypographic());
    // The no-clip flag, 0x4000, is what tells the two generic formats apart here: it is set in the
    // typographic one and clear in the default one.
    EXPECT_NE(typographic.GetFlags() & 0x4000, 0) << "typographic layout does not clip";
    GfxStringFormat standard;
    ASSERT_TRUE(standard.GetGenericDefault());
    EXPECT_EQ(standard.GetAlign(), kGfxAlignNear);
    EXPECT_EQ(standard.GetFlags() & 0x4000, 0);
}

// A "中文" text in "宋体" laid out in a 200 x 100 box with each pair of alignments: what it measures and
// where its ink lies.
class SongTiLayout : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the font and
    // the brush.
    void SetUp() override
    {
        ASSERT_TRUE(font.CreateFromName(kSongTi, 20, kGfxFontStyleRegular, kGfxUnitPixel));
        ASSERT_TRUE(black.Create(Canvas::kBlack));
    }

    // Measures and draws with the alignments; false when a step fails.
    bool Lay(int align, int lineAlign, GfxRectF &bounds, GfxRect &ink)
    {
        GfxStringFormat format;
        Canvas canvas(200, 100);
        // The chain stops at the first failure, so nothing is measured or drawn with a format that
        // lacks its alignments. bounds is filled by MeasureString, and the same layout box goes to
        // both calls so that the box and the ink can be compared.
        bool ok = format.Create() && format.SetAlign(align) && format.SetLineAlign(lineAlign) &&
                  canvas.graphics.MeasureString(kText, font, kLayout, format, bounds) &&
                  canvas.graphics.DrawString(kText, font, black, kLayout, format);
        ink = canvas.InkBounds();
        return ok;
    }

    static std::string What(int align, int lineAlign)
    {
        return "align " + std::to_string(align) + ", line align " + std::to_string(lineAlign);
    }

    static constexpr const char *kText = "中文";
    static constexpr GfxRectF kLayout{0, 0, 200, 100};
    // The tests also use these values as numbers: near, centre and far are 0, 1 and 2, which serve
    // as the expected third of the box and as an index into the expected positions.
    static constexpr int kAlignments[] = {kGfxAlignNear, kGfxAlignCentre, kGfxAlignFar};
    GfxFont font;
    GfxSolidBrush black;
};

TEST_F(SongTiLayout, InkFollowsEachAlignmentAndFitsTheMeasuredSize)
{
    for (int align : kAlignments)
    {
        for (int lineAlign : kAlignments)
        {
            const std::string what = What(align, lineAlign);
            GfxRectF bounds;
            GfxRect ink;
            ASSERT_TRUE(Lay(align, lineAlign, bounds, ink)) << what;
            // Two characters of 20 pixels, with the layout's padding.
            EXPECT_GT(bounds.width, 36.0f) << what;
            EXPECT_LT(bounds.width, 60.0f) << what;
            EXPECT_GT(bounds.height, 18.0f) << what;
            EXPECT_LT(bounds.height, 32.0f) << what;
            // Fatal, because without ink the position checks below would have nothing to locate.
            ASSERT_GT(ink.width, 0) << what;
            // Ink is counted in whole pixels and the measured size is fractional, hence the slack
            // of one pixel.
            EXPECT_LE(ink.width, bounds.width + 1) << what;
            EXPECT_LE(ink.height, bounds.height + 1) << what;
            // Near, centre and far put the ink in the first, middle and last third of the box.
            EXPECT_EQ((ink.x + ink.width / 2) * 3 / 200, align) << what << ", ink at x " << ink.x;
            // Integer division turns the ink's middle into a third: y 0 to 33 gives 0, 34 to 66
            // gives 1 and 67 to 99 gives 2. A middle at y 50 gives 150 / 100 = 1, which is centre.
            EXPECT_EQ((ink.y + ink.height / 2) * 3 / 100, lineAlign) << what << ", ink at y " << ink.y;
        }
    }
}

TEST_F(SongTiLayout, MeasuredBoxSitsWhereTheInkIs)
{
    // Only the position of the box is skipped on Wine; its size and the ink are still covered by
    // the test above.
    if (Test_IsWine())
        GTEST_SKIP() << "Wine 8.0's GdipMeasureString puts the box at the layout's origin whatever the alignment";
    for (int align : kAlignments)
    {
        for (int lineAlign : kAlignments)
        {
            const std::string what = What(align, lineAlign);
            GfxRectF bounds;
            GfxRect ink;
            ASSERT_TRUE(Lay(align, lineAlign, bounds, ink)) << what;
            // Indexed by the alignment. A measured width of 50 in the box of 200 gives left edges
            // of 0, 75 and 150.
            const float expectedX[] = {0.0f, (200 - bounds.width) / 2, 200 - bounds.width};
            const float expectedY[] = {0.0f, (100 - bounds.height) / 2, 100 - bounds.height};
            EXPECT_NEAR(bounds.x, expectedX[align], 1.5) << what;
            EXPECT_NEAR(bounds.y, expectedY[lineAlign], 1.5) << what;
            // The ink must lie inside the measured box on all four sides, with one pixel of slack
            // for whole-pixel ink bounds.
            EXPECT_GE(ink.x, bounds.x - 1) << what;
            EXPECT_LE(ink.x + ink.width, bounds.x + bounds.width + 1) << what;
            EXPECT_GE(ink.y, bounds.y - 1) << what;
            EXPECT_LE(ink.y + ink.height, bounds.y + bounds.height + 1) << what;
        }
    }
}

TEST(GfxStringFormat, DeleteReleasesOnce)
{
    GfxStringFormat format;
    // Delete answers false both before creation and after a first Delete; it is true only when
    // there was a format to release.
    EXPECT_FALSE(format.Delete());
    ASSERT_TRUE(format.Create(0x1000, 0));
    EXPECT_EQ(format.GetFlags(), 0x1000);
    EXPECT_TRUE(format.Delete());
    EXPECT_FALSE(format.Delete());
}

} // namespace
