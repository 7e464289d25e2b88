// The skinned panel under the real pointer: a panel attached again after its host ended while the pointer was
// over it hears the pointer come and go on the new host.
#include <windows.h>

#include "skin/widgets/skin_panel.h"
#include "skin/widgets/tests/pointer/pointer_input.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
int g_enters = 0;
int g_leaves = 0;

INT_PTR CALLBACK NoteEnter()
{
    ++g_enters;
    return 0;
}

INT_PTR CALLBACK NoteLeave()
{
    ++g_leaves;
    return 0;
}

class PanelPointerTest : public WidgetTest
{
protected:
    void TearDown() override
    {
        SetCursorPos(0, 0);
        WidgetTest::TearDown();
    }

    // Outlives its hosts.
    SkinPanel panel;
};

TEST_F(PanelPointerTest, APanelAttachedAgainHearsThePointerComeAndGo)
{
    SetCursorPos(0, 0);
    g_enters = g_leaves = 0;
    panel.SetMouseEnterHandler(reinterpret_cast<INT_PTR>(&NoteEnter));
    panel.SetMouseLeaveHandler(reinterpret_cast<INT_PTR>(&NoteLeave));
    HWND first = AddHost(Form(), 10, 10, 200, 100);
    panel.Attach(first, PanelShape_Rectangle);
    Test_MovePointer(first, POINT{50, 50});
    ASSERT_TRUE(PumpUntil([] {
        return g_enters == 1;
    })) << "the first host hears the pointer come";
    DestroyWindow(first);
    const int leavesBefore = g_leaves;

    HWND second = AddHost(Form(), 10, 10, 200, 100);
    panel.Attach(second, PanelShape_Rectangle);
    Test_MovePointer(second, POINT{60, 50});
    ASSERT_TRUE(PumpUntil([] {
        return g_enters == 2;
    })) << "the second host hears it come";
    Test_MovePointer(second, POINT{300, 200});
    ASSERT_TRUE(PumpUntil([&] {
        return g_leaves == leavesBefore + 1;
    })) << "and go";
    DestroyWindow(second);
}
} // namespace
