// Skin changes: theme and base colour rules, the stored skin picture by placement, what is repainted,
// the per-form title font and picture, and custom caption buttons.
#include <windows.h>
#include <commctrl.h>

#include "skin/caption/skin_caption_buttons.h"
#include "skin/draw/skin_image_analysis.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_changes.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
const std::vector<uint8_t> kPngSignature = {0x89, 'P', 'N', 'G'};

bool IsPng(const std::vector<uint8_t> &bytes)
{
    return bytes.size() > 4 && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// The routine takes no arguments, so it can report its calls only through a global.
int g_customClicks = 0;

// Handed over as an integer address when the button is added and called when that button is
// clicked.
INT_PTR CALLBACK CustomButtonRoutine()
{
    ++g_customClicks;
    return 0;
}

class SkinChangesTest : public SkinAttachedFormTest
{
protected:
    // Mostly one colour, so that its average is near it; a blue right edge that a fade changes.
    const std::vector<uint8_t> picture_ = Test_PicturePng(60, 40, RGB(200, 100, 50), {{57, 0, 3, 40, RGB(0, 0, 255)}});
};

TEST_F(SkinChangesTest, ThemeMinusOneFollowsTheBaseColour)
{
    // With no base colour given, the base becomes the picture's average, and a theme of -1 copies
    // whatever the base ends up as.
    SkinManager_SetSkin("", picture_, std::nullopt, -1);
    EXPECT_TRUE(Test_NearColour(g_baseColour & 0xFFFFFF, RGB(200, 100, 50), 20));
    EXPECT_EQ(g_themeColour, g_baseColour) << "the picture's average colour";
    // A given base colour takes precedence over the average of the picture passed with it, and the
    // theme follows the given one.
    SkinManager_SetSkin("", picture_, RGB(1, 2, 3), -1);
    EXPECT_EQ(g_baseColour, RGB(1, 2, 3));
    EXPECT_EQ(g_themeColour, RGB(1, 2, 3));
    SkinManager_SetSkin("", {}, RGB(4, 5, 6), -1);
    EXPECT_EQ(g_themeColour, RGB(4, 5, 6)) << "a base colour alone";
}

TEST_F(SkinChangesTest, NeitherPictureNorBaseColourChangesOnlyTheTheme)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200);
    (void)form;
    // Sets a picture, base colour and placement that differ from the defaults, so that a later
    // call which resets any of them is noticed.
    SkinManager_SetSkin("", picture_, RGB(9, 9, 9), 0x123456, SkinImageMode::Centred);
    const std::vector<uint8_t> bytes = g_skinImageBytes;
    // Taken after the set-up call, which may itself repaint; only later redraws count.
    const int redraws = Skin_FullRedrawCount();
    // With neither a path, bytes nor a base colour, the call stops at the theme: the picture, base
    // colour and placement stay, and the form is not recomposed.
    SkinManager_SetSkin("", {}, std::nullopt, 0x654321);
    EXPECT_EQ(g_themeColour, 0x654321u);
    SkinManager_SetSkin("", {});
    EXPECT_EQ(g_themeColour, 0xDDCA22u) << "an omitted theme colour resets it";
    EXPECT_EQ(g_baseColour, RGB(9, 9, 9));
    EXPECT_EQ(g_skinImageBytes, bytes);
    EXPECT_EQ(g_skinImageMode, SkinImageMode::Centred);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws) << "nothing is repainted";

    // A base colour is enough to make this a full skin change. The stored picture goes, while the
    // placement stays Centred although the call names none.
    SkinManager_SetSkin("", {}, RGB(7, 7, 7));
    EXPECT_TRUE(g_skinImageBytes.empty()) << "a base colour alone clears the picture";
    EXPECT_EQ(g_skinImageMode, SkinImageMode::Centred);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 1) << "and the visible form is recomposed";
}

TEST_F(SkinChangesTest, ThePictureIsKeptForItsPlacement)
{
    SkinManager_SetSkin("", picture_, std::nullopt, std::nullopt, SkinImageMode::TopLeft);
    EXPECT_TRUE(IsPng(g_skinImageBytes));
    // Column 59 belongs to the blue edge, so blending it towards another colour must change it.
    EXPECT_NE(Test_PicturePixel(g_skinImageBytes, 59, 5), Test_PicturePixel(picture_, 59, 5)) << "an edge-faded copy";
    EXPECT_EQ(Test_PictureSize(g_skinImageBytes).cx, 60);
    // Outside the top modes, bytes are stored unchanged, whereas a picture read from a file is
    // encoded anew as a PNG.
    SkinManager_SetSkin("", picture_, std::nullopt, std::nullopt, SkinImageMode::Stretched);
    EXPECT_EQ(g_skinImageBytes, picture_) << "the caller's bytes";
    EXPECT_EQ(g_skinImageMode, SkinImageMode::Stretched);
    // An omitted placement means MirrorTiled when a picture is given; the Stretched of the call
    // above is not carried over.
    SkinManager_SetSkin("", picture_);
    EXPECT_EQ(g_skinImageMode, SkinImageMode::MirrorTiled);
}

TEST_F(SkinChangesTest, TwoCustomButtonsWidenTheStripBy54WithTheSecondLeftmost)
{
    Form &form = AddSkinnedForm(20, 20, 400, 200);
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // Copied before the buttons are added, since `record` refers to the live record and its strip
    // grows.
    const int width = record.captionStrip.width;
    const std::vector<uint8_t> glyph = Test_PicturePng(26, 18, RGB(255, 255, 255));
    EXPECT_EQ(SkinManager_AddCaptionButton(form.Handle(), glyph, "一", reinterpret_cast<INT_PTR>(CustomButtonRoutine)),
              1);
    // A routine of 0 is accepted: the button is added all the same.
    EXPECT_EQ(SkinManager_AddCaptionButton(form.Handle(), glyph, "二", 0), 1);
    // Both buttons use the same 26-pixel-wide picture, so each accounts for 27 of the 54 pixels.
    EXPECT_EQ(record.captionStrip.width, width + 54);
    // A new button goes in at the front of the list, where index 1 is the leftmost, and moves the
    // earlier ones up by one.
    EXPECT_EQ(record.captionButtons.At(1)->toolTipText, "二");
    EXPECT_EQ(record.captionButtons.At(2)->toolTipText, "一");
    EXPECT_EQ(record.captionButtons.At(1)->kind, CaptionButtonKind::Custom);
    // Each caption button has one tool in the form's tooltip, so the two counts must still agree
    // after the insertions.
    EXPECT_EQ(SendMessageA(record.toolTip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), record.captionButtons.Count());
    g_customClicks = 0;
    // Index 2 is now the button added first, the one with a routine; an index remembered from
    // before the second insertion would hit the wrong button.
    SkinManager_OnCaptionButtonClick(Skin_FindFormIndex(form.Handle()), 2);
    EXPECT_EQ(g_customClicks, 1);
    // The handle passed here is not that of a skinned form, so the result is 0.
    EXPECT_EQ(SkinManager_AddCaptionButton(form["x"].Handle(), glyph, "三", 0), 0);
}

TEST_F(SkinChangesTest, PerFormSettersRefuseOtherWindows)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200);
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    EXPECT_EQ(SkinManager_SetTitleFont(form.Handle()), 1);
    // The font name used when the caller gives none.
    EXPECT_EQ(record.titleFontName, "宋体");
    // Only the colour and one more value are left out here; the omitted colour becomes white, as
    // checked below.
    EXPECT_EQ(SkinManager_SetTitleFont(form.Handle(), std::string("黑体"), 14, std::nullopt, std::nullopt, false), 1);
    EXPECT_EQ(record.titleFontSize, 14);
    EXPECT_FALSE(record.titleBold);
    EXPECT_EQ(record.titleColour, 0xFFFFFFu);
    HWND other = AddWindow(10, 10, 50, 50);
    EXPECT_EQ(SkinManager_SetTitleFont(other), 0);
    // An empty picture is refused even for a skinned form; it does not serve to clear the form's
    // picture.
    EXPECT_EQ(SkinManager_SetFormBackgroundImage(form.Handle(), {}), 0);
    // Attaching or painting may have left the flag either way; cleared here, it can only be set
    // again by the call that follows.
    record.fullRedraw = false;
    EXPECT_EQ(SkinManager_SetFormBackgroundImage(form.Handle(), picture_, SkinImageMode::Stretched), 1);
    EXPECT_EQ(record.formImage, picture_);
    EXPECT_TRUE(record.fullRedraw);
    // The form keeps its own average colour, apart from g_baseColour, and its top byte is masked
    // off in the same way.
    EXPECT_TRUE(Test_NearColour(record.averageColour & 0xFFFFFF, RGB(200, 100, 50), 20));
}
} // namespace
