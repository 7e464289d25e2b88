// Docked pages follow the form's size; control text colours; the system buttons' glyphs.
#include <windows.h>
#include <commctrl.h>

#include "skin/caption/skin_system_button_images.h"
#include "skin/helpers/skin_docking.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
class SkinDockingTest : public SkinAttachedFormTest
{
};

TEST_F(SkinDockingTest, ADockedPageFillsTheFormAboveTheStatusBar)
{
    SkinAttachOptions options;
    // The status bar height takes part in the page's height, see the numbers below.
    options.statusHeight = 25;
    Form &form = AddSkinnedForm(20, 20, 580, 400, {{ControlKind::Host, "页", "", 0, 0, 10, 10}}, options);
    HWND page = form["页"].Handle();
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // The list counts from 1. The docking entry is filled in by hand and must be complete before
    // the resize, which is what places the page.
    record.dockedChildren.At(1)->window = page;
    record.dockedChildren.At(1)->top = 80;
    // The width really changes, from 580 to 600, so the form gets a size message.
    form.Resize(600, 400);
    RECT rect{};
    GetWindowRect(page, &rect);
    // With a count of 2 the rectangle is mapped as two points, from the screen to the form's
    // client area.
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT *>(&rect), 2);
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.top, 80);
    // The width is 600 less 2 pixels on either side. The height is 400 - 80 - 25 = 295 less 3, so
    // the page ends at 372, three pixels above the status bar.
    EXPECT_EQ(rect.right - rect.left, 596);
    EXPECT_EQ(rect.bottom - rect.top, 292);
}

TEST_F(SkinDockingTest, TextColourOfAComboBoxGoesToItsEdit)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200, {{ControlKind::Label, "标签", "", 10, 60, 80, 20, ""}});
    HWND combo = Test_CreateChild(form.Handle(), "ComboBox", CBS_DROPDOWN, 100, 60, 100, 100);
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    // The combo box's inner edit shows the text, so the property must land there and not on the
    // combo box.
    SkinManager_SetControlTextColour(combo, RGB(1, 2, 3));
    EXPECT_EQ(Skin_GetProp(edit, SkinProp::Kj_Ztys), static_cast<INT_PTR>(RGB(1, 2, 3)));
    EXPECT_EQ(GetPropA(combo, SkinProp::Kj_Ztys), nullptr);
    SkinManager_SetControlTextColour(form["标签"].Handle(), RGB(4, 5, 6));
    EXPECT_EQ(Skin_GetProp(form["标签"].Handle(), SkinProp::Kj_Ztys), static_cast<INT_PTR>(RGB(4, 5, 6)));
    EXPECT_EQ(SkinManager_GetBaseColour(), g_baseColour);
}

TEST_F(SkinDockingTest, SystemButtonImagesFollowTheStyleAndStayInsideTheList)
{
    // Four different colours give four different byte vectors, so each comparison below tells
    // exactly which picture a button received.
    const std::vector<uint8_t> minimize = Test_PicturePng(26, 18, RGB(1, 0, 0));
    const std::vector<uint8_t> maximize = Test_PicturePng(26, 18, RGB(2, 0, 0));
    const std::vector<uint8_t> restore = Test_PicturePng(26, 18, RGB(3, 0, 0));
    const std::vector<uint8_t> close = Test_PicturePng(38, 18, RGB(4, 0, 0));
    Form &form = AddSkinnedForm(20, 20, 400, 200);
    HWND window = form.Handle();
    const SkinFormRecord &record = *Test_RecordOf(window);
    EXPECT_EQ(SkinManager_SetSystemButtonImages(window, minimize, maximize, restore, close), 1);
    EXPECT_EQ(record.captionButtons.At(1)->glyph, minimize);
    EXPECT_EQ(record.captionButtons.At(2)->glyph, maximize);
    EXPECT_EQ(record.captionButtons.At(2)->alternateGlyph, restore);
    EXPECT_EQ(record.captionButtons.At(3)->glyph, close);

    // Only the window style changes; the record keeps its three buttons. Places are counted from
    // the end, so without a maximize box the minimize picture goes to button 3 - 1 = 2, and button
    // 1 keeps what it had.
    SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~WS_MAXIMIZEBOX);
    EXPECT_EQ(SkinManager_SetSystemButtonImages(window, restore), 1);
    EXPECT_EQ(record.captionButtons.At(2)->glyph, restore) << "the last button but one counts as minimize";
    EXPECT_EQ(record.captionButtons.At(1)->glyph, minimize);

    // Takes both boxes away so that the record ends up with the close button alone.
    auto noBoxes = [](Form &f) {
        SetWindowLongPtrA(f.Handle(), GWL_STYLE,
                          GetWindowLongPtrA(f.Handle(), GWL_STYLE) & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    };
    Form &closeOnly = AddSkinnedForm(20, 240, 400, 200, {}, {}, noBoxes);
    HWND single = closeOnly.Handle();
    // Now the style promises three buttons while the record has one. Counting from the end gives 1
    // - 1 = 0 for maximize and 1 - 2 = -1 for minimize; both must be skipped while close still
    // gets its picture.
    SetWindowLongPtrA(single, GWL_STYLE, GetWindowLongPtrA(single, GWL_STYLE) | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    EXPECT_EQ(SkinManager_SetSystemButtonImages(single, minimize, maximize, restore, close), 1)
        << "buttons 0 and -1 do not exist";
    EXPECT_EQ(Test_RecordOf(single)->captionButtons.At(1)->glyph, close);
    // A window without a skin record is refused with 0.
    EXPECT_EQ(SkinManager_SetSystemButtonImages(AddWindow(0, 0, 20, 20), close), 0);
}
} // namespace
