// Hot tracking across button and edit at the same list position, and the form index that a control inside
// a registered container of the second form carries.
#include <windows.h>

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_container.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_properties.h"

namespace
{
constexpr COLORREF kMark = RGB(255, 0, 255);

class SkinHotKindsTest : public SkinControlFormTest
{
};

// Whether a WM_MOUSEMOVE repaints the control: a pixel of its top edge is marked first.
bool MoveRepaints(HWND control, int x)
{
    // The mark is on the top edge, away from the mouse at (3, 3), and the themed check below reads
    // the same pixel.
    Test_MarkWindowPixel(control, x, 0, kMark);
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    return Test_WindowPixel(control, x, 0) != kMark;
}

TEST_F(SkinHotKindsTest, ButtonAndEditAtPositionOneAreTwoControls)
{
    HWND form = NewForm(300, 200);
    HWND button = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, 100, 24, 0, "");
    HWND edit = Test_CreateChild(form, "Edit", 0, 10, 50, 120, 24, WS_EX_CLIENTEDGE);
    SkinFormRecord &record = Attach(form);
    // Each list counts from 1, so both controls carry position 1. Without this the test would not
    // show that the kind matters too.
    ASSERT_EQ(Skin_GetProp(button, SkinProp::Hw_lbID), 1);
    ASSERT_EQ(Skin_GetProp(edit, SkinProp::Hw_lbID), 1);

    // Ends on the button again: its earlier visit must not count once the edit has been hot.
    struct Step
    {
        const char *name;
        HWND control;
        HotChildKind kind;
    } steps[] = {
        {"button A", button, HotChildKind::HotButton},
        {"edit 1", edit, HotChildKind::HotEdit},
        {"button A again", button, HotChildKind::HotButton},
    };
    for (const Step &step : steps)
    {
        EXPECT_TRUE(MoveRepaints(step.control, 50)) << step.name << ": painted hot on entry";
        EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(step.control, 50, 0))) << step.name;
        EXPECT_EQ(record.hotChildKind, step.kind) << step.name;
        EXPECT_EQ(record.hotChildPainted, 1) << step.name;
        EXPECT_FALSE(MoveRepaints(step.control, 50)) << step.name << ": once";
    }
}

TEST_F(SkinHotKindsTest, AButtonInAContainerOfTheSecondFormCarriesThatFormsIndex)
{
    // Takes form index 1, so the form under test gets index 2 and cannot be confused with the
    // container's position, which is 1.
    Attach(NewForm(200, 100));
    HWND second = NewForm(300, 200);
    Attach(second);
    HWND frame = Test_CreateChild(second, nullptr, 0, 10, 10, 200, 100);
    HWND inside = Test_CreateChild(frame, "BUTTON", BS_PUSHBUTTON, 5, 5, 80, 24, 0, "");
    // The frame and its button were created after Attach, so it is the registration that skins
    // them.
    SkinContainer_Register(frame, 1, RGB(236, 236, 236));
    ASSERT_EQ(Skin_GetProp(frame, SkinProp::Hw_lbID), 1) << "the container's own position";
    EXPECT_EQ(Skin_GetProp(inside, SkinProp::Hw_FuID), 2) << "the owning form's index";
    // The same window is found only under the index of the form that owns it.
    EXPECT_EQ(SkinButton_FindIndex(2, inside), 1);
    EXPECT_EQ(SkinButton_FindIndex(1, inside), 0);
}
} // namespace
