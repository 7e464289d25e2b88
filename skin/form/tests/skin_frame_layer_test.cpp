// The background and border kept between full redraws: after any of their inputs changes, the next full
// redraw shows the new background, the same as one drawn afresh.
#include <functional>
#include <string>

#include "gfx/gfx_graphics.h"
#include "skin/form/skin_form_background.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
// Changes one input of the form's background at a time, repaints the form, and compares a few
// probe pixels with a frame drawn from scratch under the same settings. FreshFrame calls the
// drawing functions directly into its own memory DC, so it cannot pick up anything kept from an
// earlier redraw. The changes build on one another, and their order matters, because a later input
// can cover an earlier one.
constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Clear of the title (left) and the caption buttons (right): the picture, the caption gloss, the border.
const POINT kProbes[] = {{200, 150}, {200, 6}, {1, 150}, {kWidth / 2, kHeight - 2}};

// The background and border of the form drawn into a frame of their own, with no layer kept.
class FreshFrame
{
public:
    // The client size is needed before frame_ exists, so Client is static and is called in the
    // initializer.
    explicit FreshFrame(int formIndex) : frame_(Client(formIndex).right, Client(formIndex).bottom)
    {
        GfxGraphics graphics;
        graphics.CreateFromHdc(frame_.Dc());
        SkinManager_DrawFormBackground(graphics, formIndex);
        // The border is drawn under the same condition as the caption, after the background, so
        // that it lies on top.
        if (Skin_FormRecord(formIndex)->hasCaption)
            SkinManager_DrawFormBorder(formIndex, graphics);
        // Finishes pending drawing before Pixel reads the DC.
        graphics.Flush(1);
    }

    COLORREF Pixel(POINT p) const
    {
        return frame_.Pixel(p.x, p.y);
    }

private:
    static RECT Client(int formIndex)
    {
        RECT client{};
        GetClientRect(Skin_FormRecord(formIndex)->window, &client);
        return client;
    }

    TestMemoryDc frame_;
};

class SkinFrameLayerTest : public SkinFormTest
{
protected:
    int Form()
    {
        TestFormOptions options;
        options.attach.statusHeight = 25;
        const int form = AddSkinnedForm(30, 30, kWidth, kHeight, options);
        // The title is cleared because FreshFrame draws background and border without any text.
        SetWindowTextA(Skin_FormRecord(form)->window, "");
        return form;
    }

    static void ExpectLikeAFreshFrame(int formIndex, const std::string &change)
    {
        SkinManager_PaintForm(formIndex, nullptr, false);
        // GDI may batch calls; the flush completes them before pixels are read.
        GdiFlush();
        // Built after the repaint and from the current settings, so a stale layer in the composed
        // frame shows up as a difference.
        const FreshFrame fresh(formIndex);
        HDC composed = Skin_FormRecord(formIndex)->composedDc;
        for (const POINT p : kProbes)
            EXPECT_EQ(GetPixel(composed, p.x, p.y), fresh.Pixel(p)) << change << " at " << p.x << ", " << p.y;
    }
};

TEST_F(SkinFrameLayerTest, EveryInputOfTheBackgroundRedrawsIt)
{
    g_baseColour = RGB(100, 110, 120);
    g_skinImageBytes.clear();
    const int form = Form();
    SkinFormRecord &record = *Skin_FormRecord(form);
    ExpectLikeAFreshFrame(form, "first frame");
    // Makes sure the probe does not already show the colour of the first change, or that row would
    // prove nothing.
    ASSERT_NE(GetPixel(record.composedDc, 200, 150), RGB(30, 160, 40));

    // Each row keeps what the earlier ones set. The base colour comes first, while the skin
    // picture is still empty and cannot hide it.
    const struct
    {
        const char *change;
        std::function<void()> apply;
    } changes[] = {
        {"base colour",
         [] {
             g_baseColour = RGB(30, 160, 40);
         }},
        {"skin picture",
         [] {
             g_skinImageBytes = Test_PicturePng(kWidth, kHeight, RGB(200, 40, 40));
         }},
        {"skin picture of the same size",
         [] {
             // Size and placement stay the same and just the bytes differ, so a check by
             // dimensions would miss this change.
             g_skinImageBytes = Test_PicturePng(kWidth, kHeight, RGB(40, 40, 200));
         }},
        {"smaller skin picture",
         [] {
             g_skinImageBytes = Test_PicturePng(100, 80, RGB(240, 200, 0));
         }},
        {"placement",
         [] {
             g_skinImageMode = SkinImageMode::Stretched;
         }},
        {"form's own picture",
         [&] {
             record.formImage = Test_PicturePng(kWidth, kHeight, RGB(0, 90, 90));
             record.averageColour = RGB(0, 90, 90);
         }},
        {"average colour",
         [&] {
             // A picture of 50 x 50 at the top left leaves most of the form uncovered. That state
             // is compared first, so the row's own comparison is about the average colour alone.
             record.formImage = Test_PicturePng(50, 50, RGB(0, 90, 90));
             record.formImageMode = SkinImageMode::TopLeft;
             ExpectLikeAFreshFrame(form, "small own picture");
             record.averageColour = RGB(250, 130, 0);
         }},
        {"caption gloss",
         [&] {
             record.captionGloss = !record.captionGloss;
         }},
        {"caption height",
         [&] {
             record.captionHeight += 10;
         }},
        {"size",
         [&] {
             // Grows the form from 400 x 300 to 460 x 320, so a layer kept at the old size would
             // be too small.
             SetWindowPos(record.window, nullptr, 0, 0, kWidth + 60, kHeight + 20,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
    };
    for (const auto &row : changes)
    {
        row.apply();
        ExpectLikeAFreshFrame(form, row.change);
    }
    RECT client{};
    GetClientRect(record.window, &client);
    // Three pixels from the new right edge, in the strip added by the last row, which the fixed
    // probes do not reach.
    EXPECT_EQ(GetPixel(record.composedDc, client.right - 3, 150), FreshFrame(form).Pixel(POINT{client.right - 3, 150}))
        << "the part the old size did not cover";
}
} // namespace
