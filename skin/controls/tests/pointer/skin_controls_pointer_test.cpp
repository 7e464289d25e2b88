// Control skins under the real pointer (SendInput), one test per hovering kind: moving onto the control
// paints its hot look, moving off brings its WM_MOUSELEAVE and the normal look back. Waits have deadlines
// and assert the final state, never a duration.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_properties.h"
#include "skin/widgets/tests/pointer/pointer_input.h"

namespace
{
// Runs one hover round trip per table row on a skinned control: capture its unhovered pixels, move
// the real cursor onto it, compare, move off and compare again. Input arrives asynchronously, so
// the test pumps messages until the record returned by Attach shows the expected hot child, and
// reads pixels only after that. The form must be topmost and the control reachable at its centre
// before the first capture, which is the reference for both comparisons.
struct HoverKind
{
    const char *name;
    const char *className;
    DWORD style;
    DWORD exStyle;
    int width;
    // For the combo box this includes the dropped list, so the closed control is much lower than
    // 200; the centre is therefore taken from the client rectangle.
    int height;
    HotChildKind kind;
};

const HoverKind kHoverKinds[] = {
    {"PushButton", "BUTTON", BS_PUSHBUTTON, 0, 100, 26, HotChildKind::HotButton},
    {"CheckBox", "BUTTON", BS_AUTOCHECKBOX, 0, 120, 21, HotChildKind::HotButton},
    {"Radio", "BUTTON", BS_AUTORADIOBUTTON, 0, 120, 21, HotChildKind::HotButton},
    {"Edit", "Edit", 0, WS_EX_CLIENTEDGE, 140, 24, HotChildKind::HotEdit},
    {"ComboBox", "ComboBox", CBS_DROPDOWNLIST, 0, 140, 200, HotChildKind::HotCombo},
    {"TrackBar", TRACKBAR_CLASSA, TBS_NOTICKS, 0, 200, 30, HotChildKind::HotTrackBar},
};

class SkinControlsPointerTest : public SkinControlFormTest, public ::testing::WithParamInterface<HoverKind>
{
protected:
    void SetUp() override
    {
        SkinControlFormTest::SetUp();
        // A cursor left over the new control would make the reference capture hot.
        SetCursorPos(0, 0);
    }

    void TearDown() override
    {
        SetCursorPos(0, 0);
        SkinControlFormTest::TearDown();
    }
};

std::vector<COLORREF> WholeWindow(HWND control)
{
    // Only the size is taken from the screen rectangle; the capture starts at 0, 0 of the window,
    // so an edit's border is compared too.
    RECT frame{};
    GetWindowRect(control, &frame);
    return Test_CaptureWindow(control, RECT{0, 0, frame.right - frame.left, frame.bottom - frame.top});
}

POINT Centre(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    return POINT{client.right / 2, client.bottom / 2};
}

TEST_P(SkinControlsPointerTest, HotUnderThePointerAndNormalAfterItLeaves)
{
    const HoverKind &k = GetParam();
    HWND form = NewForm(300, 120);
    HWND control = Test_CreateChild(form, k.className, k.style, 20, 20, k.width, k.height, k.exStyle, "文字");
    SkinFormRecord &record = Attach(form);
    SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const POINT centre = Test_ScreenPoint(control, Centre(control));
    ASSERT_TRUE(PumpUntil([&] {
        return WindowFromPoint(centre) == control;
    })) << "the pointer reaches it";
    const std::vector<COLORREF> normal = WholeWindow(control);

    Test_MovePointer(control, Centre(control));
    ASSERT_TRUE(PumpUntil([&] {
        return record.hotChildPainted == 1 && record.hotChildKind == k.kind;
    })) << "WM_MOUSEMOVE arrives";
    EXPECT_GT(Test_CountDifferent(normal, WholeWindow(control)), 10) << "the hot look";

    // The widest control ends at x 20 + 200 = 220, so x 280 is bare form for every row.
    Test_MovePointer(form, POINT{280, 100});
    ASSERT_TRUE(PumpUntil([&] {
        return record.hotChildPainted == 0;
    })) << "WM_MOUSELEAVE arrives";
    EXPECT_EQ(Test_CountDifferent(normal, WholeWindow(control)), 0) << "the normal look is back";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkinControlsPointerTest, ::testing::ValuesIn(kHoverKinds),
                         [](const ::testing::TestParamInfo<HoverKind> &info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.name;
                         });
} // namespace
