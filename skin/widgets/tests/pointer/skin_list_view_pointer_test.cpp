// The main program's two skinned lists under the real pointer on a topmost form in the lower right: the
// hover marks follow the pointer from list to list, a click fires the item-click handler of the list under
// it with that item after selecting it, and a click below the rows clears the selection silently.
#include <windows.h>

#include <vector>

#include "skin/widgets/tests/pointer/pointer_input.h"
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
constexpr int kRowHeight = 35;

// Clicks as {list, item}: 'B' the basics list, 'P' the practice list.
std::vector<std::vector<INT_PTR>> g_clicks;

INT_PTR CALLBACK BasicsClicked(INT_PTR item)
{
    g_clicks.push_back({'B', item});
    return 0;
}

INT_PTR CALLBACK PracticeClicked(INT_PTR item)
{
    g_clicks.push_back({'P', item});
    return 0;
}

// The middle of row n of an unscrolled list without header.
POINT RowCentre(int item)
{
    return POINT{90, 1 + (item - 1) * kRowHeight + kRowHeight / 2};
}

// The item whose hover mark is set, 0 none, -1 several.
int HoveredItem(const SkinListView &list)
{
    int hovered = 0;
    for (size_t n = 0; n < list.items.size(); ++n)
        if (list.items[n].hovered != 0)
            hovered = hovered == 0 ? static_cast<int>(n) + 1 : -1;
    return hovered;
}

class ListPointerTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        g_clicks.clear();
        HWND form = Form();
        SetWindowPos(form, HWND_TOPMOST, GetSystemMetrics(SM_CXSCREEN) - 740, GetSystemMetrics(SM_CYSCREEN) - 440, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE);
        basicsHost = AddHost(form, 20, 20, 200, 200);
        practiceHost = AddHost(form, 260, 20, 200, 160);
        Test_AttachApplicationList(basics, basicsHost, 5, 48, reinterpret_cast<INT_PTR>(&BasicsClicked));
        Test_AttachApplicationList(practice, practiceHost, 4, 32, reinterpret_cast<INT_PTR>(&PracticeClicked));
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    void TearDown() override
    {
        SetCursorPos(0, 0);
        WidgetTest::TearDown();
    }

    // Outlive their hosts.
    SkinListView basics;
    SkinListView practice;
    HWND basicsHost = nullptr;
    HWND practiceHost = nullptr;
};

TEST_F(ListPointerTest, TheTwoListsFollowThePointerAndReportTheClickedItem)
{
    for (const auto &[window, item] : {std::pair{basicsHost, 5}, std::pair{practiceHost, 4}})
        ASSERT_EQ(WindowFromPoint(Test_ScreenPoint(window, RowCentre(item))), window) << "the pointer reaches it";
    EXPECT_TRUE(basics.backBufferDc != nullptr && practice.backBufferDc != nullptr) << "both rendered";

    Test_MovePointer(basicsHost, RowCentre(3));
    ASSERT_TRUE(PumpUntil([&] {
        return basics.hotItem == 3 && HoveredItem(basics) == 3;
    }));
    EXPECT_TRUE(g_clicks.empty()) << "a move fires nothing";
    EXPECT_EQ(basics.GetCurrentItem(), 0);

    Test_MovePointer(basicsHost, RowCentre(2));
    ASSERT_TRUE(PumpUntil([&] {
        return HoveredItem(basics) == 2;
    })) << "the mark moves with the pointer";
    Test_ClickPointer();
    ASSERT_TRUE(PumpUntil([&] {
        return !g_clicks.empty();
    }));
    EXPECT_EQ(g_clicks, (std::vector<std::vector<INT_PTR>>{{'B', 2}}));
    EXPECT_EQ(basics.GetCurrentItem(), 2);
    EXPECT_EQ(basics.IsSelected(2), 1);

    Test_MovePointer(practiceHost, RowCentre(4));
    ASSERT_TRUE(PumpUntil([&] {
        return HoveredItem(practice) == 4 && basics.lastHotItem == 0;
    })) << "the practice list marks its row and the basics list hears the pointer leave";
    EXPECT_EQ(HoveredItem(basics), 0);
    Test_ClickPointer();
    ASSERT_TRUE(PumpUntil([&] {
        return g_clicks.size() == 2;
    }));
    EXPECT_EQ(g_clicks.back(), (std::vector<INT_PTR>{'P', 4}));
    Test_MovePointer(practiceHost, RowCentre(1));
    ASSERT_TRUE(PumpUntil([&] {
        return HoveredItem(practice) == 1;
    }));
    Test_ClickPointer();
    ASSERT_TRUE(PumpUntil([&] {
        return g_clicks.size() == 3;
    }));
    EXPECT_EQ(g_clicks.back(), (std::vector<INT_PTR>{'P', 1}));
    EXPECT_EQ(practice.IsSelected(4), 0) << "single selection";
    EXPECT_EQ(practice.IsSelected(1), 1);
    EXPECT_EQ(basics.IsSelected(2), 1) << "the other list keeps its selection";

    Test_MovePointer(practiceHost, POINT{90, 4 * kRowHeight + 10});
    ASSERT_TRUE(PumpUntil([&] {
        return practice.hotItem == 0 && HoveredItem(practice) == 0;
    })) << "below the rows nothing is marked";
    Test_ClickPointer();
    ASSERT_TRUE(PumpUntil([&] {
        return practice.GetCurrentItem() == 0;
    }));
    EXPECT_EQ(practice.IsSelected(1), 0) << "a press below the rows clears the selection";
    EXPECT_EQ(g_clicks.size(), 3u) << "and fires nothing";

    Test_MovePointer(Form(), POINT{600, 300});
    ASSERT_TRUE(PumpUntil([&] {
        return practice.lastHotItem == 0 && basics.lastHotItem == 0;
    }));
    EXPECT_EQ(HoveredItem(basics) + HoveredItem(practice), 0);
}
} // namespace
