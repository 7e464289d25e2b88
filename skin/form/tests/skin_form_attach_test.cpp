// Attachment: the record's caption settings, the caption buttons and their strip, the subclassing, the
// skinned children, attaching twice, and a form without a status bar.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
class SkinFormAttachTest : public SkinAttachedFormTest
{
};

// Passed to AddSkinnedForm as its last argument, and it must take effect before attachment: the
// record of such a form then has no maximize button and hasMaximizeBox is false. Only the one bit
// is cleared, the rest of the style is written back as read.
void WithoutMaximizeBox(Form &form)
{
    SetWindowLongPtrA(form.Handle(), GWL_STYLE, GetWindowLongPtrA(form.Handle(), GWL_STYLE) & ~WS_MAXIMIZEBOX);
}

// Keeps the list order, so a comparison with the result checks the order of the buttons as well as
// which ones exist.
std::vector<CaptionButtonKind> Kinds(const SkinFormRecord &form)
{
    std::vector<CaptionButtonKind> kinds;
    for (const auto &button : form.captionButtons)
        kinds.push_back(button->kind);
    return kinds;
}

TEST_F(SkinFormAttachTest, CaptionHeightIsAtLeast25)
{
    // Expected is the larger of the given height and 25: 0 and 24 are raised, 25 is the boundary
    // and stays, 110 passes unchanged.
    for (const auto &[given, kept] : std::vector<std::pair<int, int>>{{0, 25}, {24, 25}, {25, 25}, {110, 110}})
    {
        SkinAttachOptions options;
        options.captionHeight = given;
        Form &form = AddSkinnedForm(20, 20, 300, 200, {}, options);
        EXPECT_EQ(Test_RecordOf(form.Handle())->captionHeight, kept) << "given " << given;
        form.Destroy();
    }
}

TEST_F(SkinFormAttachTest, CaptionButtonsFollowTheStyleAndTheOptions)
{
    Form &plain = AddSkinnedForm(20, 20, 400, 200, {}, {}, WithoutMaximizeBox);
    const SkinFormRecord &minimizeOnly = *Test_RecordOf(plain.Handle());
    EXPECT_EQ(Kinds(minimizeOnly),
              (std::vector<CaptionButtonKind>{CaptionButtonKind::Minimize, CaptionButtonKind::Close}));
    // Two buttons give 26 + 38 + 1 + 3 = 68. The five buttons further down give 4 * 26 + 38 + 4 +
    // 3 = 149, so each further button adds 26 and one more pixel.
    EXPECT_EQ(minimizeOnly.captionStrip.width, 26 + 38 + 1 + 3);
    EXPECT_EQ(minimizeOnly.captionStrip.height, 22);
    EXPECT_TRUE(minimizeOnly.hasMinimizeBox);
    EXPECT_FALSE(minimizeOnly.hasMaximizeBox);

    SkinAttachOptions options;
    options.helpButton = true;
    options.menuButton = true;
    Form &full = AddSkinnedForm(40, 40, 400, 200, {}, options);
    const SkinFormRecord &all = *Test_RecordOf(full.Handle());
    EXPECT_EQ(Kinds(all), (std::vector<CaptionButtonKind>{
                              CaptionButtonKind::Help, CaptionButtonKind::MainMenu, CaptionButtonKind::Minimize,
                              CaptionButtonKind::MaximizeRestore, CaptionButtonKind::Close}));
    EXPECT_EQ(all.captionStrip.width, 26 * 4 + 38 + 4 + 3);
    std::vector<std::string> tips;
    for (const auto &button : all.captionButtons)
        tips.push_back(button->toolTipText);
    // The texts stand in the same order as the kinds compared above, so a swapped text fails here
    // even when the buttons are right.
    EXPECT_EQ(tips, (std::vector<std::string>{"帮助", "主菜单", "最小化", "最大化", "关闭"}));
    // At counts from 1, so 4 is MaximizeRestore, the fourth kind in the list above.
    EXPECT_FALSE(all.captionButtons.At(4)->alternateGlyph.empty()) << "maximize carries the restore glyph";
    // One tool is registered per caption button, five for five.
    EXPECT_EQ(SendMessageA(all.toolTip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 5);
    for (int i = 2; i <= 5; ++i)
        EXPECT_GT(all.captionButtons.At(i)->rect.x, all.captionButtons.At(i - 1)->rect.x) << "left to right";
}

TEST_F(SkinFormAttachTest, SubclassesTheFormAndSkinsItsChildren)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200, {{ControlKind::Button, "按钮", "", 20, 60, 80, 24, "按钮"}});
    HWND window = form.Handle();
    const SkinFormRecord &record = *Test_RecordOf(window);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), Skin_GetThunkEntry(g_skinManager.formProcThunk));
    // The previous procedure is kept twice, as a window property and in the record, and the two
    // must agree right after attachment.
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(window, SkinProp::Hw_hProc), record.previousProc);
    EXPECT_NE(record.previousProc, nullptr);
    // The window carries the index of its own record, which leads from a bare handle back to the
    // form.
    EXPECT_EQ(Skin_GetPropIndex(window, SkinProp::Hw_lbID), Skin_FindFormIndex(window));
    EXPECT_NE(GetWindowLongPtrA(window, GWL_STYLE) & WS_SYSMENU, 0);
    EXPECT_EQ(g_skinManager.frameMargin, 3);
    EXPECT_EQ(record.minTrackWidth, 200);
    EXPECT_EQ(record.maxTrackHeight, GetSystemMetrics(SM_CYSCREEN));
    HWND button = form["按钮"].Handle();
    // Find returns a position that starts at 1, so 1 means that the button is the first entry of
    // the list.
    EXPECT_EQ(record.buttons.Find(button), 1);
    // A skinned child carries the index of its form's record, not an index of its own.
    EXPECT_EQ(Skin_GetPropIndex(button, SkinProp::Hw_FuID), Skin_FindFormIndex(window));
    EXPECT_FALSE(record.fullRedraw) << "the first paint after attachment recomposed the form";
}

TEST_F(SkinFormAttachTest, AttachingTwiceKeepsOneRecordAndOneSubclassing)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200);
    // Read before the second attachment. If attaching again subclassed again, Hw_hProc would hold
    // the skin's own procedure, and a message passed on would come straight back to it.
    const WNDPROC previous = Test_RecordOf(form.Handle())->previousProc;
    SkinManager_AttachForm(form.Handle());
    EXPECT_EQ(g_skinFormTable.Count(), 1);
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(form.Handle(), SkinProp::Hw_hProc), previous)
        << "the skin's procedure is not its own previous procedure";
}

TEST_F(SkinFormAttachTest, StatusHeightZeroDrawsNoStatusBar)
{
    // A strong blue, so that anything a status bar draws over it differs clearly from the plain
    // background.
    g_baseColour = RGB(40, 60, 200);
    SkinAttachOptions withStatus;
    withStatus.statusHeight = 25;
    Form &plain = AddSkinnedForm(20, 20, 300, 200);
    Form &status = AddSkinnedForm(340, 20, 300, 200, {}, withStatus);
    const SkinFormRecord &none = *Test_RecordOf(plain.Handle());
    EXPECT_EQ(none.statusHeight, 0);
    EXPECT_EQ(none.statusFontName, "");
    EXPECT_EQ(none.statusGlowColour, 0u);
    EXPECT_EQ(Test_RecordOf(status.Handle())->statusFontName, "宋体");
    // 200 - 3 - 12 = 185: up from the bottom edge by the frame margin of 3 and about half of the
    // bar height of 25, which lands near the middle of the bar.
    const int y = 200 - 3 - 12;
    EXPECT_TRUE(Test_NearColour(Test_ComposedPixel(plain.Handle(), 150, y), g_baseColour, 4))
        << "the base colour where a status bar would lie";
    EXPECT_FALSE(Test_NearColour(Test_ComposedPixel(status.Handle(), 150, y), g_baseColour, 4));
}

TEST_F(SkinFormAttachTest, AFormOfTheRunTimeResizedOnceShowsAFrameOfTheNewSize)
{
    SkinAttachOptions options;
    options.statusHeight = 25;
    Form &form = AddSkinnedForm(20, 20, 300, 200, {}, options);
    HWND window = form.Handle();
    form.Resize(460, 330);
    // UpdateWindow sends a pending WM_PAINT at once, so the checks below see the window after its
    // paint and not before it.
    UpdateWindow(window);
    const SkinFormRecord &record = *Test_RecordOf(window);
    BITMAP frame{};
    // The bitmap selected into the composed DC is the frame itself, so its size is the size last
    // composed.
    GetObjectA(GetCurrentObject(record.composedDc, OBJ_BITMAP), sizeof frame, &frame);
    EXPECT_EQ(frame.bmWidth, 460);
    EXPECT_EQ(frame.bmHeight, 330);
    // For a height of 330 the bar ends at 326, the margin of 3 and one more pixel above the bottom
    // edge.
    EXPECT_EQ(record.statusRect.y + record.statusRect.height, 330 - 3 - 1) << "the status bar moved down";
    HDC dc = GetDC(window);
    // Each point lies outside the old 300 x 200 area: 458 and 420 are right of it, 320 is below
    // it. A frame left at the old size could not supply these pixels.
    for (const POINT p : {POINT{458, 100}, POINT{200, 320}, POINT{420, 10}})
        EXPECT_EQ(GetPixel(dc, p.x, p.y), Test_ComposedPixel(window, p.x, p.y)) << p.x << "," << p.y;
    ReleaseDC(window, dc);
}
} // namespace
