// The navigation bar's presses under the real pointer: a press that leaves the bar and comes back over its
// item clicks it, and a press that began outside the bar never does.
#include <windows.h>

#include <vector>

#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/tests/pointer/pointer_input.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
constexpr POINT kItem3{2 * 90 + 42, 30};
// On the form, below the host.
constexpr POINT kOffTheBar{300, 200};

void PressButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof(INPUT));
}

class NavBarPointerTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        SetCursorPos(0, 0);
        host = AddHost(Form(), 10, 10, 640, 65);
        bar.Attach(host, 85, 65, 0, 0, 1);
        for (int n = 1; n <= 7; ++n)
            bar.AddItem(Test_IconPng(48, RGB(0, 160, 0)), "item", 0, "", 0, 0, n == 1);
        bar.SetClickHandler(Test_NotingRoutine());
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void TearDown() override
    {
        SetCursorPos(0, 0);
        WidgetTest::TearDown();
    }
    // Moves the pointer to a client point of the host and waits until the bar's hot item is `hot`.
    bool MoveTo(POINT client, int hot)
    {
        Test_MovePointer(host, client);
        return PumpUntil([&] {
            return bar.hotItem == hot;
        });
    }

    // Outlives its host.
    NavBar bar;
    HWND host = nullptr;
};

TEST_F(NavBarPointerTest, APressThatLeavesAndComesBackOverItsItemClicksIt)
{
    ASSERT_TRUE(MoveTo(kItem3, 3));
    ASSERT_TRUE(PumpUntil([&] {
        return bar.tracking == 1;
    })) << "the fade timer runs";
    PressButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.buttonDown == 1;
    }));
    ASSERT_TRUE(MoveTo(kOffTheBar, 0)) << "the pointer leaves the bar";
    // Whatever the leave brings has arrived once the fade-out that began with it has run out.
    ASSERT_TRUE(PumpUntil([&] {
        return bar.fadeOut.item == 0 || bar.fadeOut.step == 8;
    }));
    ASSERT_TRUE(MoveTo(kItem3, 3)) << "and comes back";
    PressButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.buttonDown == 0;
    }));
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{3});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NavBarPointerTest, APressFromOutsideReleasedOverTheBarClicksNothing)
{
    Test_MovePointer(host, kOffTheBar);
    PressButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(MoveTo(kItem3, 3));
    PressButton(MOUSEEVENTF_LEFTUP);
    // The release has been heard once a later move has.
    ASSERT_TRUE(MoveTo(POINT{kItem3.x + 90, kItem3.y}, 4));
    EXPECT_TRUE(g_notedArguments.empty());
    EXPECT_EQ(bar.selectedItem, 1);
}
} // namespace
