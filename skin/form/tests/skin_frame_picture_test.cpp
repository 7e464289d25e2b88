// The composed frame of a 600 x 400 form with every part of the frame (skin picture, gloss, border, title,
// the five kinds of caption button, one of them hovered, status items with a picture and glow text), saved as
// skin_frame.png in the working folder for a person to look at. The test checks the parts it can name: no
// pixel in the key colour, the skin picture mirrored across the width over the base colour, the hovered
// button apart from its neighbours, the status item's picture and the dark border.
#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_button_draw.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
constexpr int kPixelFormat24bppRgb = 0x21808;

class SkinFramePictureTest : public SkinFormTest
{
};

TEST_F(SkinFramePictureTest, TheComposedFrameOfA600x400FormShowsEachPart)
{
    g_skinImageBytes = Test_PicturePng(260, 150, RGB(70, 130, 200),
                                       {{0, 0, 260, 40, RGB(40, 90, 170)},
                                        {30, 70, 90, 50, RGB(240, 200, 90)},
                                        {150, 100, 110, 50, RGB(60, 160, 90)}});
    g_skinImageMode = SkinImageMode::MirrorTiled;
    g_baseColour = RGB(214, 228, 240);

    StatusItemRecord version{150, "版本 1.0", Test_PicturePng(16, 16, RGB(230, 80, 40)), 0};
    StatusItemRecord notice{-1, "今日课程：第一课", {}, RGB(20, 40, 120)};
    StatusItemRecord clock{120, "12:00", {}, 0};
    TestFormOptions options;
    options.attach.captionHeight = 60;
    options.attach.captionGloss = true;
    options.attach.helpButton = true;
    options.attach.menuButton = true;
    options.attach.statusHeight = 25;
    options.attach.statusItems = std::vector<StatusItemRecord>{version, clock, notice};
    const int formIndex = AddSkinnedForm(60, 60, 600, 400, options);
    SkinFormRecord &form = *Skin_FormRecord(formIndex);
    SetWindowTextA(form.window, "日语学习 - 蒙面的标题");
    form.statusGlow = true;

    SkinManager_PaintForm(formIndex, nullptr, true);
    GfxGraphics hover;
    SkinManager_DrawCaptionButton(formIndex, 2, hover, false, std::nullopt, 240);
    form.statusGlow = false;

    GfxBitmap picture;
    ASSERT_TRUE(picture.Create(600, 400, kPixelFormat24bppRgb));
    {
        GfxGraphics graphics;
        graphics.CreateFromImage(picture);
        HDC dc = graphics.GetHdc();
        BitBlt(dc, 0, 0, 600, 400, form.composedDc, 0, 0, SRCCOPY);
        graphics.ReleaseHdc(dc);
    }
    picture.SaveToFile("skin_frame.png", std::string(kGfxImageFormatPng));

    TestMemoryDc frame(600, 400);
    BitBlt(frame.Dc(), 0, 0, 600, 400, form.composedDc, 0, 0, SRCCOPY);
    // Only the corners outside the rounded client shape (3 x 3 pixels each) keep the key colour of the clear.
    const auto inCorner = [](int x, int y) {
        return (x < 3 || x >= 597) && (y < 3 || y >= 397);
    };
    int keyed = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            keyed += frame.Pixel(x, y) == kSkinKeyColour && !inCorner(x, y) ? 1 : 0;
    EXPECT_EQ(keyed, 0) << "pixels in the key colour";

    const struct
    {
        const char *part;
        POINT at;
        COLORREF colour;
    } points[] = {
        {"the picture's yellow block", {60, 95}, RGB(240, 200, 90)},
        {"its mirror image", {445, 95}, RGB(240, 200, 90)},
        {"the green block", {200, 125}, RGB(60, 160, 90)},
        {"the picture's ground", {240, 70}, RGB(70, 130, 200)},
        {"the base colour below the picture", {300, 250}, RGB(214, 228, 240)},
        {"the status item's picture", {12, 384}, RGB(230, 80, 40)},
    };
    for (const auto &p : points)
        EXPECT_TRUE(Test_NearColour(frame.Pixel(p.at.x, p.at.y), p.colour, 6))
            << p.part << ": " << std::hex << frame.Pixel(p.at.x, p.at.y);

    const auto buttonFace = [&](int button) {
        const GfxRectF &r = form.captionButtons.At(button)->rect;
        return frame.Pixel(static_cast<int>(r.x) + 3, static_cast<int>(r.y) + 3);
    };
    EXPECT_TRUE(Test_NearColour(buttonFace(1), buttonFace(3), 6)) << "two buttons that are not hovered";
    EXPECT_FALSE(Test_NearColour(buttonFace(2), buttonFace(3), 30)) << "the hovered button";
    const COLORREF border = frame.Pixel(0, 200);
    const COLORREF inside = frame.Pixel(2, 200);
    EXPECT_LT(GetRValue(border) + GetGValue(border) + GetBValue(border),
              GetRValue(inside) + GetGValue(inside) + GetBValue(inside) - 200)
        << "the border";
}
} // namespace
