// Form background and border in the composed frame: the placement modes of a generated red and blue
// picture, the magenta outside the rounded clip, the caption gloss, the border and the separators.
#include "skin/form/skin_form_background.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kBlue = RGB(30, 40, 210);
constexpr COLORREF kBase = RGB(0, 150, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The form must have been painted before, because composedDc is null until the first composition.
// GdiFlush finishes batched drawing, so that the pixel read is the final one.
COLORREF Composed(int formIndex, int x, int y)
{
    GdiFlush();
    return GetPixel(Skin_FormRecord(formIndex)->composedDc, x, y);
}

class SkinFormBackgroundTest : public SkinFormTest
{
protected:
    // A 700 x 300 form without caption or status bar: its composed frame is the background alone.
    int BareForm(int width = 700, int height = 300)
    {
        TestFormOptions options;
        options.attach.hasCaption = false;
        return AddSkinnedForm(40, 40, width, height, options);
    }
};

TEST_F(SkinFormBackgroundTest, PlacementModesPutThePictureWhereTheModeSays)
{
    // 300 x 100: the left half red, the right half blue.
    g_skinImageBytes = Test_PicturePng(300, 100, kRed, {{150, 0, 150, 100, kBlue}});
    g_baseColour = kBase;
    struct Sample
    {
        int x, y;
        COLORREF colour;
    };
    struct Case
    {
        int mode;
        std::vector<Sample> samples;
    };
    // The form is 700 x 300 and the picture 300 x 100. Mode 0 puts it at the top left, so x = 200
    // is blue and 400 is base. Mode 1 starts it at 700 - 300 = 400, with blue from 550. Mode 2
    // centres it over x 200 to 500 and y 100 to 200, so y = 50 is above it. Mode 3 stretches it
    // over the form, the halves meeting at 350 between the samples 340 and 360. Mode 9 draws no
    // picture at all.
    const Case cases[] = {
        {0, {{10, 50, kRed}, {200, 50, kBlue}, {400, 50, kBase}, {10, 150, kBase}}},
        {1, {{410, 50, kRed}, {690, 50, kBlue}, {100, 50, kBase}, {690, 150, kBase}}},
        {2, {{210, 150, kRed}, {490, 150, kBlue}, {100, 150, kBase}, {300, 50, kBase}}},
        {3, {{10, 150, kRed}, {340, 290, kRed}, {360, 10, kBlue}, {690, 150, kBlue}}},
        // Upright at 0, mirrored at 300, upright again at 600 and cut at 700.
        {4, {{10, 50, kRed}, {290, 50, kBlue}, {310, 50, kBlue}, {590, 50, kRed}, {610, 50, kRed}, {10, 150, kBase}}},
        {9, {{10, 50, kBase}, {400, 50, kBase}, {690, 150, kBase}}},
    };
    for (const Case &c : cases)
    {
        g_skinImageMode = static_cast<SkinImageMode>(c.mode);
        // A new form for each mode, so no frame composed under the mode before can be read by
        // mistake.
        const int form = BareForm();
        // With false as the last argument the frame is composed but not copied to the window,
        // which is enough for reading composedDc.
        SkinManager_PaintForm(form, nullptr, false);
        EXPECT_EQ(Composed(form, 0, 0), kMagenta) << "mode " << c.mode;
        for (const Sample &s : c.samples)
        {
            const COLORREF pixel = Composed(form, s.x, s.y);
            EXPECT_TRUE(Test_NearColour(pixel, s.colour, 8))
                << "mode " << c.mode << " at " << s.x << ", " << s.y << ": " << std::hex << pixel;
        }
    }
}

TEST_F(SkinFormBackgroundTest, FormPictureWinsOverTheSkinPictureWithItsAverageColour)
{
    // Stretched over the whole form this red would show at every sampled point if the skin picture
    // were used, so blue can come only from the form's own picture.
    g_skinImageBytes = Test_PicturePng(300, 100, kRed);
    g_skinImageMode = SkinImageMode::Stretched;
    g_baseColour = kBase;
    TestFormOptions options;
    options.attach.hasCaption = false;
    options.attach.image = Test_PicturePng(100, 50, kBlue);
    // Centred in 400 x 300, the 100 x 50 picture covers x 150 to 250 and y 125 to 175. The point
    // (200, 150) is inside it, (20, 20) is in the fill around it. The picture has one colour, so
    // its average is that same blue.
    options.attach.imageMode = SkinImageMode::Centred;
    const int form = AddSkinnedForm(40, 40, 400, 300, options);
    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_TRUE(Test_NearColour(Composed(form, 200, 150), kBlue, 8));
    EXPECT_TRUE(Test_NearColour(Composed(form, 20, 20), kBlue, 8)) << "the fill is the picture's average, not the base";

    // Changed in the record after attachment: the next paint takes the mode from there, with no
    // need to attach again.
    Skin_FormRecord(form)->formImageMode = static_cast<SkinImageMode>(7);
    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_TRUE(Test_NearColour(Composed(form, 200, 150), kBlue, 8)) << "only the average colour shows";
}

TEST_F(SkinFormBackgroundTest, PictureThatDoesNotDecodeLeavesTheBaseColour)
{
    // Four bytes that are no picture in any format. Painting must still finish and leave a plain
    // fill.
    g_skinImageBytes = {1, 2, 3, 4};
    g_baseColour = kBase;
    for (const int mode : {0, 4})
    {
        g_skinImageMode = static_cast<SkinImageMode>(mode);
        const int form = BareForm(200, 150);
        SkinManager_PaintForm(form, nullptr, false);
        // Exact equality, not nearness, because a flat fill involves no decoding or scaling.
        EXPECT_EQ(Composed(form, 100, 50), kBase) << "mode " << mode;
    }
}

TEST_F(SkinFormBackgroundTest, GlossBrightensTheCaptionBandOnly)
{
    // The base has no red, so any red in the band must come from the gloss laid over it.
    g_baseColour = RGB(0, 80, 0);
    TestFormOptions options;
    options.attach.hasCaption = false;
    options.attach.captionHeight = 110;
    options.attach.captionGloss = true;
    const int form = AddSkinnedForm(40, 40, 400, 300, options);
    SkinManager_PaintForm(form, nullptr, false);
    // Row 5 is near the top of the band of 110 rows. Green must rise from 80 to above 140, and red
    // from 0 to above 60.
    EXPECT_GT(GetGValue(Composed(form, 200, 5)), 80 + 60);
    EXPECT_GT(GetRValue(Composed(form, 200, 5)), 60);
    // Row 120 is below the band and must keep the exact base colour.
    EXPECT_EQ(Composed(form, 200, 120), RGB(0, 80, 0));
}

TEST_F(SkinFormBackgroundTest, BorderAndSeparatorsDarkenTheirLines)
{
    // A middle grey leaves room in both directions, so darker and lighter lines can both be told
    // from it.
    g_baseColour = RGB(150, 150, 150);
    const int form = AddSkinnedForm(40, 40, 400, 300);
    SkinManager_PaintForm(form, nullptr, false);
    const COLORREF base = Composed(form, 200, 150);
    EXPECT_EQ(base, RGB(150, 150, 150));
    // Row 299 is the last row of a form 300 high.
    EXPECT_LT(GetRValue(Composed(form, 200, 299)), 150) << "outer line at the bottom";
    EXPECT_GT(GetRValue(Composed(form, 200, 1)), 150) << "inner white line at the top";

    // Button 1 starts at 308: its separator at 306 is stronger than the one of button 2 at 333.
    const int first = GetRValue(Composed(form, 306, 4));
    const int second = GetRValue(Composed(form, 333, 4));
    EXPECT_LT(first, second);
    // The + 1 turns "less than" into "not greater than". Column 320 lies inside button 1, between
    // its start at 308 and the next separator at 333.
    EXPECT_LT(second, GetRValue(Composed(form, 320, 4)) + 1) << "a separator is no lighter than its button";
}

TEST_F(SkinFormBackgroundTest, RestoresCopyFromTheCleanBands)
{
    g_baseColour = RGB(90, 90, 90);
    TestFormOptions options;
    options.attach.statusHeight = 25;
    const int form = AddSkinnedForm(40, 40, 400, 300, options);
    SkinManager_PaintForm(form, nullptr, false);
    SkinFormRecord &record = *Skin_FormRecord(form);
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // These rectangles lie within the caption band and within the 25 rows of the status bar near
    // the bottom of a form 300 high.
    const RECT caption{20, 10, 60, 20};
    const RECT status{20, 280, 60, 290};
    // The white goes into the composed frame only. The clean bands have their own DCs and stay
    // untouched, which is why the background can be copied back from them.
    FillRect(record.composedDc, &caption, white);
    FillRect(record.composedDc, &status, white);
    SkinManager_RestoreFromBackground(form, caption);
    SkinManager_RestoreFromStatusBackground(form, status);
    // Points in the middle of the two rectangles. The exact base colour returns, so a restore
    // brings back bare background and nothing that was composed on top of it.
    EXPECT_EQ(Composed(form, 40, 15), RGB(90, 90, 90));
    EXPECT_EQ(Composed(form, 40, 285), RGB(90, 90, 90));
}
} // namespace
