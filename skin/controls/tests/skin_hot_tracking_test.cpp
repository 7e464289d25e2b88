// Hot tracking across kinds by sent mouse messages: each control is repainted once on entry, moving
// within it repaints nothing, a control of another kind at the same list position counts as another
// control, and leaving clears the form's hot child.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
constexpr COLORREF kMark = RGB(255, 0, 255);

class SkinHotTrackingTest : public SkinControlFormTest
{
};

// Whether a WM_MOUSEMOVE over the control repaints it: a pixel of its edge is marked first.
bool MoveRepaints(HWND control)
{
    Test_MarkWindowPixel(control, 0, 0, kMark);
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    return Test_WindowPixel(control, 0, 0) != kMark;
}

TEST_F(SkinHotTrackingTest, EachControlIsPaintedHotOnceOnEntry)
{
    HWND form = NewForm(300, 200);
    HWND edit = Test_CreateChild(form, "Edit", 0, 10, 10, 120, 24, WS_EX_CLIENTEDGE);
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_DROPDOWNLIST, 10, 50, 120, 200);
    HWND track = Test_CreateChild(form, TRACKBAR_CLASSA, 0, 10, 90, 150, 30);
    SkinFormRecord &record = Attach(form);

    struct Step
    {
        const char *name;
        HWND control;
        HotChildKind kind;
    } steps[] = {
        {"edit", edit, HotChildKind::HotEdit},
        {"combo box at the same position", combo, HotChildKind::HotCombo},
        {"track bar at the same position", track, HotChildKind::HotTrackBar},
        {"edit again", edit, HotChildKind::HotEdit},
    };
    for (const Step &step : steps)
    {
        EXPECT_TRUE(MoveRepaints(step.control)) << step.name << ": painted hot on entry";
        EXPECT_EQ(record.hotChildKind, step.kind) << step.name;
        EXPECT_EQ(record.hotChildPainted, 1) << step.name;
        EXPECT_EQ(record.hotChildWindow, 1) << step.name;
        EXPECT_FALSE(MoveRepaints(step.control)) << step.name << ": moving within costs nothing";
    }

    SendMessageA(edit, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.hotChildPainted, 0);
    EXPECT_TRUE(MoveRepaints(edit)) << "after leaving, entering paints hot again";
}

TEST_F(SkinHotTrackingTest, LeavingRepaintsTheNormalLook)
{
    HWND form = NewForm(300, 200);
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_DROPDOWNLIST, 10, 50, 120, 200);
    Attach(form);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(combo, 0, 10)));
    SendMessageA(combo, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, 0, 10))) << "the hot frame";
    SendMessageA(combo, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(combo, 0, 10)));
    SendMessageA(combo, WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, 0, 10))) << "the focused frame";
}
} // namespace
