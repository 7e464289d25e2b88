// Registration: image and four-state buttons (one record, one tool, owner-drawn types, subclassing of a
// button the form did not skin), containers, fill alpha, and the caption strip.
#include <windows.h>
#include <commctrl.h>

#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/tests/skin_attached_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
class SkinRegistrationTest : public SkinAttachedFormTest
{
protected:
    // Gives one control for each kind of registration below. The button already has a record once
    // the form is attached, so registering it again must not add one.
    Form &FormWithButton()
    {
        return AddSkinnedForm(20, 20, 400, 300,
                              {{ControlKind::Button, "按钮", "", 20, 60, 80, 24, "按钮"},
                               {ControlKind::PictureBox, "图片框", "", 150, 60, 150, 100},
                               {ControlKind::Frame, "外形框", "", 150, 180, 150, 60}});
    }
};

TEST_F(SkinRegistrationTest, AnImageButtonRegisteredTwiceKeepsOneRecordAndOneTool)
{
    Form &form = FormWithButton();
    HWND button = form["按钮"].Handle();
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    const int buttons = record.buttons.Count();
    EXPECT_EQ(SkinManager_SkinImageButton(button, Test_PicturePng(8, 8, RGB(1, 2, 3)), 1), 1);
    // The reference is taken once and read again after the later calls, so the test also shows
    // that a repeated registration changes this record in place.
    const SkinButtonRecord &skinned = *record.buttons.At(record.buttons.Find(button));
    EXPECT_EQ(skinned.toolTip.GetHandle(), nullptr) << "no tooltip text, no tooltip window";
    // The first text brings the tooltip window into being. The next call brings another text,
    // which has to replace the first one in the same tool instead of adding a second.
    EXPECT_EQ(SkinManager_SkinImageButton(button, {}, 0, "提示一"), 1);
    EXPECT_EQ(SkinManager_SkinImageButton(button, Test_PicturePng(4, 4, RGB(4, 5, 6)), 1, "提示二"), 1);
    EXPECT_EQ(record.buttons.Count(), buttons);
    EXPECT_EQ(skinned.kind, SkinButtonKind::ImageButton);
    EXPECT_EQ(skinned.imageLeftOfCaption, 1);
    EXPECT_EQ(skinned.caption, "按钮");
    EXPECT_EQ(Test_PictureSize(skinned.normalImage).cx, 4);
    ASSERT_NE(skinned.toolTip.GetHandle(), nullptr);
    EXPECT_EQ(SendMessageA(skinned.toolTip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 1);
    char text[64] = {};
    TOOLINFOA tool{};
    // A tooltip control finds a tool by its window and id together, so both must match what the
    // registration used: the button itself and id 1.
    tool.cbSize = sizeof tool;
    tool.hwnd = button;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageA(skinned.toolTip.GetHandle(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "提示二");
}

TEST_F(SkinRegistrationTest, ANewlySkinnedButtonIsSubclassedWithItsPreviousProcedure)
{
    Form &form = FormWithButton();
    // Created after the form was attached, so attachment could not have skinned it. Its radio type
    // is chosen for the style check below: BS_RADIOBUTTON is 4 and BS_OWNERDRAW is 0xB, and merely
    // or-ing them would give 0xF, so the old type bits must be cleared first.
    HWND late = CreateWindowExA(0, "Button", "后来", WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | BS_MULTILINE, 20, 100, 80,
                                24, form.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Read before skinning, because afterwards the window holds the skin's procedure and the
    // previous one is found in Hw_hProc.
    const LONG_PTR own = GetWindowLongPtrA(late, GWLP_WNDPROC);
    EXPECT_EQ(SkinManager_SkinFourStateButton(late, Test_PicturePng(8, 8, RGB(1, 1, 1))), 1);
    EXPECT_EQ(Skin_GetProp(late, SkinProp::Hw_hProc), own);
    EXPECT_EQ(Skin_GetPropIndex(late, SkinProp::Hw_FuID), 1);
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // On a button Hw_lbID holds its index in the form's button list, while on a form's window it
    // holds the index in the form table.
    EXPECT_EQ(Skin_GetPropIndex(late, SkinProp::Hw_lbID), record.buttons.Find(late));
    EXPECT_EQ(record.buttons.At(record.buttons.Find(late))->kind, SkinButtonKind::FourStateButton);
    EXPECT_EQ(record.buttons.At(record.buttons.Find(late))->caption, "") << "the caption is left alone";
    char text[16] = {};
    // Within one process GetWindowTextA sends WM_GETTEXT to the window procedure, so the right
    // text shows that the skin's procedure hands the message on to the stored one.
    GetWindowTextA(late, text, sizeof text);
    EXPECT_STREQ(text, "后来") << "messages go on through the skin's procedure";
    const LONG_PTR style = GetWindowLongPtrA(late, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << "a radio button becomes owner-drawn, not type 0xF";
    EXPECT_NE(style & BS_MULTILINE, 0) << "its other bits stay";
    DestroyWindow(late);
}

TEST_F(SkinRegistrationTest, AButtonOnNoSkinnedFormIsLeftAlone)
{
    // AddWindow enters no form record, so the button's parent is unknown to the skin. Both
    // registrations must then return 0 and leave neither a style change nor a property behind.
    HWND window = AddWindow(10, 10, 200, 100);
    HWND button = Test_CreateChild(window, "Button", BS_PUSHBUTTON, 5, 5, 60, 20);
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    EXPECT_EQ(SkinManager_SkinImageButton(button), 0);
    EXPECT_EQ(SkinManager_SkinFourStateButton(button, {}), 0);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), style);
    EXPECT_EQ(GetPropA(button, SkinProp::Hw_FuID), nullptr);
}

TEST_F(SkinRegistrationTest, AContainerKeepsItsFirstRegistration)
{
    Form &form = FormWithButton();
    HWND box = form["图片框"].Handle();
    HWND frame = form["外形框"].Handle();
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // The alpha is stored as one byte: 300 is 0x12C, whose low byte 0x2C is 44.
    SkinManager_SkinContainer(box, 1, RGB(10, 20, 30), 300);
    // Differs from the first call in every value after the window, so any field that was
    // overwritten would show in the checks below.
    SkinManager_SkinContainer(box, 0, RGB(90, 90, 90), 10, 1);
    SkinManager_SkinContainer(frame);
    // An assertion rather than an expectation, since the records at 1 and 2 are dereferenced next.
    // Indexes in this list start at 1.
    ASSERT_EQ(record.containers.Count(), 2);
    const SkinChildRecord &first = *record.containers.At(1);
    EXPECT_EQ(first.window, box);
    EXPECT_EQ(first.fillColour, RGB(10, 20, 30));
    EXPECT_EQ(first.fillAlpha, 44) << "300 keeps its low byte";
    EXPECT_EQ(first.paintsSelf, 1);
    EXPECT_EQ(first.frameStyle, 0);
    const SkinChildRecord &second = *record.containers.At(2);
    EXPECT_EQ(second.fillAlpha, 255);
    EXPECT_EQ(second.paintsSelf, 1);

    // Here too the low byte counts: 0x180 is 384 and leaves 0x80, or 128.
    SkinManager_SetContainerFillAlpha(box, 0x180);
    EXPECT_EQ(first.fillAlpha, 0x80);
    SkinManager_SetContainerFillAlpha(frame, 12);
    EXPECT_EQ(second.fillAlpha, 255) << "a container without a fill colour is left alone";
}

TEST_F(SkinRegistrationTest, CaptionStripRectangle)
{
    Form &form = FormWithButton();
    // The strip is stored as left, top, width and height, but returned as a RECT, so the right
    // edge is 700 + 128 = 828.
    Test_RecordOf(form.Handle())->captionStrip = SkinStripRect{700, 0, 128, 22};
    const RECT strip = SkinManager_GetCaptionStripRect(form.Handle());
    EXPECT_EQ(strip.left, 700);
    EXPECT_EQ(strip.top, 0);
    EXPECT_EQ(strip.right, 828);
    EXPECT_EQ(strip.bottom, 22);
    // A button's window has no form record, and the answer for such a window is an empty
    // rectangle.
    const RECT none = SkinManager_GetCaptionStripRect(form["按钮"].Handle());
    EXPECT_EQ(none.right, 0);
}
} // namespace
