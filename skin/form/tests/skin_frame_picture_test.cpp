// Saves the composed frame of a 600 x 400 form with every part of the frame (skin picture, gloss, border,
// title, the five kinds of caption button, one of them hovered, status items with a picture and glow
// text) as skin_frame.png in the working folder, for a person to look at. Nothing is asserted on it.
#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_button_draw.h"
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

TEST_F(SkinFramePictureTest, SavesTheComposedFrameOfA600x400Form)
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
}
} // namespace
