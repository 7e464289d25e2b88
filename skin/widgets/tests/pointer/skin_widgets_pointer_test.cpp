// The composite controls under the real pointer: the navigation bar hears WM_MOUSEHOVER and WM_MOUSELEAVE
// and runs its fade timer in between; a scroll bar lights the part under the pointer and lets it go.
#include <windows.h>

#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/skin_scroll_bar.h"
#include "skin/widgets/tests/pointer/pointer_input.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
// The form lies at (40, 40) and its client area is the whole window; hosts are placed at (10, 10) on it.
constexpr int kHostLeft = 50;
constexpr int kHostTop = 50;

class PointerTest : public WidgetTest
{
protected:
    void TearDown() override
    {
        SetCursorPos(0, 0);
        WidgetTest::TearDown();
    }

    // Outlive their hosts.
    NavBar bar;
    SkinVScrollBar scrollBar;
};

TEST_F(PointerTest, TheBarHearsHoverAndLeaveAndRunsItsFadeTimerInBetween)
{
    SetCursorPos(0, 0);
    HWND host = AddHost(Form(), 10, 10, 640, 65);
    bar.Attach(host, 85, 65, 0, 0, 1);
    for (int n = 1; n <= 7; ++n)
        bar.AddItem(Test_IconPng(48, RGB(0, 160, 0)), "item", 0, "", 0, 0, n == 1);
    RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    SetCursorPos(kHostLeft + 2 * 90 + 42, kHostTop + 30);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.tracking == 1;
    })) << "WM_MOUSEHOVER arrives";
    EXPECT_EQ(bar.hotItem, 3);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.fadeIn.step == 8;
    })) << "the fade timer steps the highlight in";

    SetCursorPos(kHostLeft + 300, kHostTop + 200);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.tracking == 0;
    })) << "WM_MOUSELEAVE arrives";
    EXPECT_EQ(bar.hotItem, 0);
    ASSERT_TRUE(PumpUntil([&] {
        return bar.fadeOut.item == 0;
    })) << "the fade runs out";
    EXPECT_FALSE(KillTimer(host, reinterpret_cast<UINT_PTR>(host))) << "and the timer has stopped";
}

TEST_F(PointerTest, AScrollBarLightsThePartUnderThePointer)
{
    SetCursorPos(0, 0);
    HWND host = AddHost(Form(), 10, 10, 200, 200);
    TestMemoryDc owner(200, 200);
    scrollBar.Attach(host);
    scrollBar.SetTrackLength(196);
    scrollBar.SetHostDc(owner.Dc());

    SetCursorPos(kHostLeft + 190, kHostTop + 190);
    ASSERT_TRUE(PumpUntil([&] {
        return scrollBar.hotPart == ScrollBarPart_ForwardButton;
    }));
    SetCursorPos(kHostLeft + 190, kHostTop + 27);
    ASSERT_TRUE(PumpUntil([&] {
        return scrollBar.hotPart == ScrollBarPart_Thumb;
    }));
    SetCursorPos(kHostLeft + 400, kHostTop + 100);
    ASSERT_TRUE(PumpUntil([&] {
        return scrollBar.hotPart == ScrollBarPart_None;
    })) << "WM_MOUSELEAVE arrives";
    DestroyWindow(host);
}
} // namespace
