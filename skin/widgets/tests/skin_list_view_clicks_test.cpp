// The list view's header (-1 in its hit test), the right button and the double click, and unselecting
// from code in single and multiple selection, by sent messages.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
// Handler calls as {kind, item}: 'C' item click, 'S' selection changed, 'R' right button, 'D' double click.
std::vector<std::pair<char, INT_PTR>> g_calls;

// The list takes its handlers as plain INT_PTR numbers, so the compiler cannot check their
// signatures; all four must keep this shape, CALLBACK included. They write to one list, which also
// records the order in which different handlers fire.
INT_PTR CALLBACK Clicked(INT_PTR item)
{
    g_calls.push_back({'C', item});
    return 0;
}
INT_PTR CALLBACK SelectionChanged(INT_PTR item)
{
    g_calls.push_back({'S', item});
    return 0;
}
INT_PTR CALLBACK RightButtonUp(INT_PTR item)
{
    g_calls.push_back({'R', item});
    return 0;
}
INT_PTR CALLBACK DoubleClicked(INT_PTR item)
{
    g_calls.push_back({'D', item});
    return 0;
}

using Calls = std::vector<std::pair<char, INT_PTR>>;

class ListViewClicksTest : public ListViewTest
{
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        // The list is global and would otherwise still hold the calls of the test before.
        g_calls.clear();
    }

    // Four rows of 35 under a shown header (20 high from y 1) on a 300 x 200 host, every handler noting.
    void AttachWithHeader(int multiSelect)
    {
        host = AddHost(Form(), 20, 20, 300, 200);
        list.AttachReport(host, 35, 1, multiSelect, 1);
        for (int n = 1; n <= 4; ++n)
            list.InsertItem(-1, {}, "row " + std::to_string(n));
        list.SetItemClickHandler(reinterpret_cast<INT_PTR>(&Clicked));
        list.SetSelectionChangedHandler(reinterpret_cast<INT_PTR>(&SelectionChanged));
        list.SetRightClickHandler(reinterpret_cast<INT_PTR>(&RightButtonUp));
        list.SetDoubleClickHandler(reinterpret_cast<INT_PTR>(&DoubleClicked));
        Render();
    }
    // The middle of row n.
    POINT RowPoint(int item) const
    {
        // Taken from the list's own layout, so the presses still land inside the row if the header
        // or row height changes.
        const RECT r = list.GetItemRect(item);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void PressRow(int item, WPARAM keys = MK_LBUTTON)
    {
        const POINT p = RowPoint(item);
        Press(p.x, p.y, keys);
    }
    std::vector<int> Selected() const
    {
        std::vector<int> selected;
        list.GetSelectedItems(selected);
        return selected;
    }

    // About the middle of the header, which runs from y 1 to 21.
    static constexpr int kHeaderY = 10;
    // The header's last row: topMargin 1 + header height 20.
    static constexpr int kHeaderBottom = 21;
};

TEST_F(ListViewClicksTest, TheHeaderIsMinusOneAndAPressOnItClearsTheSelectionSilently)
{
    AttachWithHeader(0);
    EXPECT_EQ(list.HitTestItem(60, kHeaderY), -1);
    EXPECT_EQ(list.HitTestItem(60, kHeaderBottom), -1) << "the header's bottom edge";
    // Row 1's rectangle begins at 21, yet the hit test gives that line to the header: y 21 yields
    // -1 and only y 22 yields row 1.
    EXPECT_EQ(list.GetItemRect(1).top, kHeaderBottom) << "row 1 starts under it";
    EXPECT_EQ(list.HitTestItem(60, kHeaderBottom + 1), 1);

    // Gives the header press something to clear. The press on the row notes calls of its own, so
    // they are dropped before the real check.
    PressRow(2);
    ASSERT_EQ(Selected(), std::vector<int>{2});
    g_calls.clear();
    Press(60, kHeaderY);
    EXPECT_TRUE(g_calls.empty()) << "no item was pressed";
    EXPECT_TRUE(Selected().empty());
    // The header's own number becomes the current item, unlike a press below the rows, which sets
    // 0. Neither counts as an item to report on a double click.
    EXPECT_EQ(list.GetCurrentItem(), -1);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, Test_Point(60, kHeaderY));
    EXPECT_TRUE(g_calls.empty()) << "no current item to report";
}

TEST_F(ListViewClicksTest, MovingOntoTheHeaderKeepsTheRowsHoverMark)
{
    AttachWithHeader(0);
    const POINT row = RowPoint(2);
    Move(row.x, row.y);
    // Rows are numbered from 1 and items from 0, so items[1] is row 2.
    ASSERT_EQ(list.items[1].hovered, 1);
    Move(row.x, kHeaderY);
    // The hot item follows the pointer onto the header, while lastHotItem still remembers row 2.
    // The mark is lifted only once another row becomes hot.
    EXPECT_EQ(list.hotItem, -1);
    EXPECT_EQ(list.items[1].hovered, 1);
    EXPECT_EQ(list.lastHotItem, 2);
    Move(row.x, RowPoint(3).y);
    EXPECT_EQ(list.items[1].hovered, 0) << "the next row takes it";
    EXPECT_EQ(list.items[2].hovered, 1);
}

TEST_F(ListViewClicksTest, TheRightButtonReportsTheItemUnderItAndSelectsNothing)
{
    AttachWithHeader(0);
    // Makes row 1 selected and current, so each case can show that the right button moves neither.
    PressRow(1);
    g_calls.clear();
    const struct
    {
        const char *where;
        int y;
        Calls calls;
    } cases[] = {
        {"over row 3", RowPoint(3).y, {{'R', 3}}},
        {"over row 1", RowPoint(1).y, {{'R', 1}}},
        {"over the header", kHeaderY, {}},
        {"below the rows", 190, {}},
    };
    for (const auto &c : cases)
    {
        g_calls.clear();
        Send(WM_RBUTTONUP, 0, Test_Point(60, c.y));
        EXPECT_EQ(g_calls, c.calls) << c.where;
        EXPECT_EQ(Selected(), std::vector<int>{1}) << c.where;
        EXPECT_EQ(list.GetCurrentItem(), 1) << c.where;
    }
    // A handler of 0 means none is set, and the list must not try to call it.
    list.SetRightClickHandler(0);
    Send(WM_RBUTTONUP, 0, Test_Point(60, RowPoint(3).y));
    EXPECT_TRUE(g_calls.empty()) << "no handler, nothing fired";
}

TEST_F(ListViewClicksTest, ADoubleClickReportsTheCurrentItemWhereverItLands)
{
    AttachWithHeader(0);
    PressRow(2);
    g_calls.clear();
    // Row 4 is under the pointer but row 2 is current. The call reports 2, so the position of a
    // double click has no say in it.
    const POINT elsewhere = RowPoint(4);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, Test_Point(elsewhere.x, elsewhere.y));
    EXPECT_EQ(g_calls, (Calls{{'D', 2}}));
    EXPECT_EQ(Selected(), std::vector<int>{2}) << "the double click selects nothing";

    // The four rows of 35 end at 21 + 140 = 161, so y 190 is empty ground and a press there leaves
    // no current item.
    Press(60, 190);
    ASSERT_EQ(list.GetCurrentItem(), 0);
    g_calls.clear();
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, Test_Point(60, 190));
    EXPECT_TRUE(g_calls.empty()) << "no current item";
}

TEST_F(ListViewClicksTest, UnselectingFromCodeByTheSelectionMode)
{
    AttachWithHeader(0);
    EXPECT_EQ(list.SelectItem(1), 1);
    EXPECT_EQ(list.SelectItem(3), 1);
    EXPECT_EQ(Selected(), std::vector<int>{3}) << "single selection: the anchor is unselected";
    // In single selection, unselecting any valid item resets the current item and the anchor to 0,
    // even when another item is still selected. Here item 3 stays selected while the current item
    // is 0, so the two answers need not agree.
    EXPECT_EQ(list.SelectItem(2, 0), 1);
    EXPECT_EQ(list.GetCurrentItem(), 0) << "though item 2 was not current";
    EXPECT_EQ(list.anchorItem, 0);
    EXPECT_EQ(Selected(), std::vector<int>{3}) << "only item 2 is touched";
    // Items run from 1 to 4, so 5 and 0 are refused with a return of 0.
    EXPECT_EQ(list.SelectItem(5, 0), 0);
    EXPECT_EQ(list.SelectItem(0, 0), 0);
    EXPECT_TRUE(g_calls.empty()) << "selecting from code fires nothing";
    DestroyWindow(host);

    AttachWithHeader(1);
    // In multiple selection each call adds to the selection and the last item selected becomes the
    // current one and the anchor.
    list.SelectItem(2);
    list.SelectItem(3);
    list.SelectItem(4);
    ASSERT_EQ(Selected(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list.SelectItem(2, 0), 1);
    EXPECT_EQ(list.GetCurrentItem(), 4) << "multiple selection: another item than the current one";
    EXPECT_EQ(list.anchorItem, 4);
    // Item 2 went before, so 3 is the only one left and becomes both current and anchor.
    EXPECT_EQ(list.SelectItem(4, 0), 1);
    EXPECT_EQ(list.GetCurrentItem(), 3) << "the current one: the first selected takes over";
    EXPECT_EQ(list.anchorItem, 3);
    EXPECT_EQ(Selected(), std::vector<int>{3});
    list.SelectItem(3, 0);
    EXPECT_EQ(list.GetCurrentItem(), 0) << "none left";
    // Covers both halves of the test, as the calls are not cleared between them.
    EXPECT_TRUE(g_calls.empty());
}
} // namespace
