// The list view's records and report layout: column widths as the bar shows, visible rows, refused
// insertions, a range that leaves the bar no span, a list without rows, and the end of its hosts.
#include <windows.h>

#include <cfenv>
#include <string>
#include <vector>

#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
TEST_F(ListViewTest, ColumnOneFollowsTheVerticalBarOnA200By100Host)
{
    host = AddHost(Form(), 20, 20, 200, 100);
    list.AttachReport(host, 35, 0, 0, 0);
    EXPECT_EQ(list.GetColumnWidth(1), 181) << "200 - 1 - 18 at attach";
    list.InsertItem(-1, {}, "one");
    EXPECT_EQ(list.GetColumnWidth(1), 197) << "the first layout, no bar";
    EXPECT_EQ(list.visibleRows, 3) << "81 / 35 = 2 rest 11";
    list.InsertItem(-1, {}, "two");
    EXPECT_EQ(list.vBarVisible, 0) << "2 x 35 + 1 fits in 100";
    list.InsertItem(-1, {}, "three");
    EXPECT_EQ(list.vBarVisible, 1) << "3 x 35 + 1 = 106 > 100";
    EXPECT_EQ(list.vBar.maximum, 6) << "3 x 35 less the visible 99";
    EXPECT_EQ(list.vBar.pageStep, 99);
    EXPECT_EQ(list.GetColumnWidth(1), 197) << "decided before the bar showed";
    list.Refresh();
    EXPECT_EQ(list.GetColumnWidth(1), 179) << "200 - 1 - 20 once the bar showed";
    const RECT third = list.GetItemRect(3);
    EXPECT_EQ(third.top, 1 + 2 * 35 - 1) << "at position 1 the rows sit one pixel higher";
}

TEST_F(ListViewTest, InsertItemRefusesPositionsOutsideTheListAndMovesLaterItemsDown)
{
    host = AddHost(Form(), 20, 20, 200, 200);
    list.AttachReport(host);
    EXPECT_EQ(list.InsertItem(-1, {}, "a"), 1) << "append to an empty list";
    list.InsertItem(-1, {}, "b");
    list.InsertItem(-1, {}, "c");
    for (const int position : {0, -2, 4})
    {
        EXPECT_EQ(list.InsertItem(position, {}, "x"), 0) << position;
        EXPECT_EQ(list.GetItemCount(), 3) << position;
    }
    EXPECT_EQ(list.InsertItem(1, {}, "new"), 1);
    const std::vector<std::string> expected{"new", "a", "b", "c"};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(list.GetItemText(n), expected[static_cast<size_t>(n - 1)]) << n;
}

TEST_F(ListViewTest, RecordEdgesAreRefusedOrKeptAsTheListSays)
{
    host = AddHost(Form(), 20, 20, 300, 200);
    list.AttachReport(host);
    for (const char *text : {"abc", "cab", "b"})
        list.InsertItem(-1, {}, text);
    list.SelectItem(3);
    list.SelectItem(1);
    list.DeleteItem(1);
    EXPECT_EQ(list.GetCurrentItem(), 0) << "the deleted current item";
    list.SelectItem(2);
    list.DeleteItem(1);
    EXPECT_EQ(list.GetCurrentItem(), 2) << "a larger number keeps its old value";

    list.InsertItem(-1, {}, "abd");
    EXPECT_TRUE(list.InsertColumn(60, "second"));
    EXPECT_TRUE(list.InsertColumn(40, "first", {}, 0, 0, 1));
    for (const SkinListViewItem &item : list.items)
        EXPECT_EQ(item.cells.size(), 2u) << "one cell per column after the first";
    EXPECT_EQ(list.SetItem(2, 3, std::string("cell")), 1);
    EXPECT_EQ(list.GetItemText(2, 3), "cell");
    EXPECT_EQ(list.SetItem(2, 3), 1);
    EXPECT_EQ(list.GetItemText(2, 3), "") << "a cell without a text argument is emptied";
    EXPECT_EQ(list.SetItem(2, 1), 1);
    EXPECT_EQ(list.GetItemText(2, 1), "abd") << "column 1 keeps its caption";
    EXPECT_EQ(list.SetItem(2, 4, std::string("x")), 0);
    EXPECT_EQ(list.GetColumnWidth(0), -1);
    EXPECT_EQ(list.SetColumnWidth(0, 10), 0);
    EXPECT_FALSE(list.InsertColumn(10, "", {}, 0, 0, 0));
    EXPECT_EQ(list.FindItem("ab", 1, 0), 2);
    EXPECT_EQ(list.FindItem("", 1), -1);
    EXPECT_EQ(list.FindItem("b", 0), -1);
    const RECT none = list.GetItemRect(0);
    EXPECT_EQ(none.left + none.top + none.right + none.bottom, 0);
    EXPECT_EQ(list.PlaceHostedWindow(1, 1, 1), 0) << "no hosted window yet";
}

// Four columns A..D, two items with a text in every cell and colours on every cell, then one more column
// inserted at each place: each column keeps its texts and the new one is empty with no colours. Before
// column 1 the item's own text stays in column 1 and the old column 1 shows the empty cells.
TEST_F(ListViewTest, AnInsertedColumnGetsItsEmptyCellAtItsOwnPlace)
{
    struct Case
    {
        int position;
        std::vector<std::string> titles;
        std::vector<std::string> item1;
    };
    const Case cases[] = {
        {-1, {"A", "B", "C", "D", "new"}, {"a1", "b1", "c1", "d1", ""}},
        {1, {"new", "A", "B", "C", "D"}, {"a1", "", "b1", "c1", "d1"}},
        {2, {"A", "new", "B", "C", "D"}, {"a1", "", "b1", "c1", "d1"}},
        {3, {"A", "B", "new", "C", "D"}, {"a1", "b1", "", "c1", "d1"}},
        {4, {"A", "B", "C", "new", "D"}, {"a1", "b1", "c1", "", "d1"}},
    };
    constexpr COLORREF kText = RGB(1, 2, 3);
    constexpr COLORREF kBack = RGB(4, 5, 6);
    for (const Case &c : cases)
    {
        host = AddHost(Form(), 20, 20, 400, 200);
        list.AttachReport(host);
        list.SetColumnTitle(1, "A");
        for (const char *title : {"B", "C", "D"})
            list.InsertColumn(60, title);
        for (const char *item : {"1", "2"})
        {
            const int n = list.InsertItem(-1, {}, std::string("a") + item);
            for (int column = 2; column <= 4; ++column)
                list.SetItem(n, column, std::string(1, static_cast<char>('a' + column - 1)) + item);
            list.SetItemColours(n, std::nullopt, kText, kBack);
        }

        ASSERT_TRUE(list.InsertColumn(30, "new", {}, 0, 0, c.position)) << c.position;
        ASSERT_EQ(list.GetColumnCount(), 5) << c.position;
        for (int column = 1; column <= 5; ++column)
        {
            const std::string &title = c.titles[static_cast<size_t>(column - 1)];
            const std::string &text = c.item1[static_cast<size_t>(column - 1)];
            EXPECT_EQ(list.columns[static_cast<size_t>(column - 1)].title, title) << c.position;
            EXPECT_EQ(list.GetItemText(1, column), text) << c.position << " column " << title;
            const std::string second = text.empty() ? "" : text.substr(0, 1) + "2";
            EXPECT_EQ(list.GetItemText(2, column), second) << c.position << " column " << title;
            if (column == 1)
                continue;
            for (const SkinListViewItem &item : list.items)
            {
                ASSERT_EQ(item.cells.size(), 4u) << c.position;
                const SkinListViewCell &cell = item.cells[static_cast<size_t>(column - 2)];
                EXPECT_EQ(cell.textColour, text.empty() ? kListViewNoColour : kText) << c.position << " " << title;
                EXPECT_EQ(cell.backColour, text.empty() ? kListViewNoColour : kBack) << c.position << " " << title;
            }
        }
        DestroyWindow(host);
    }
}

// Five rows of 35 on a 175-pixel host exceed it by one pixel: the range's maximum is its minimum. Layout,
// render, the wheel and a thumb drag keep the thumb at its start and the rows in place.
TEST_F(ListViewTest, ABarWithoutSpanKeepsItsThumbAtTheStart)
{
    AttachApplicationList(200, 175, 5, 48);
    Render();
    ASSERT_EQ(list.vBarVisible, 1);
    EXPECT_EQ(list.vBar.maximum, 1);
    const float thumbStart = list.vBar.thumbRect.y;
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), Test_Point(100, 50));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(190, static_cast<int>(thumbStart) + 5));
    Send(WM_MOUSEMOVE, MK_LBUTTON, Test_Point(190, static_cast<int>(thumbStart) + 60));
    Send(WM_LBUTTONUP, 0, Test_Point(190, static_cast<int>(thumbStart) + 60));
    EXPECT_EQ(list.vBar.Position(), 1);
    // Dragged 55 pixels down, the thumb is held between the track's ends, which lie within a pixel of its start.
    EXPECT_NEAR(list.vBar.thumbRect.y, thumbStart, 1.0f);
    EXPECT_EQ(list.GetItemRect(1).top, 0);
    // The buffer holds each row's icon in the middle of the row and the ground just above the next row.
    Render();
    for (int n = 1; n <= 5; ++n)
    {
        const int top = list.GetItemRect(n).top;
        EXPECT_TRUE(Test_NearColour(BufferPixel(20, top + 17), RGB(0, 0, 200), 40)) << "row " << n;
        EXPECT_FALSE(Test_NearColour(BufferPixel(20, top + 34), RGB(0, 0, 200), 40)) << "row " << n;
    }
}

// A host too low for its margins wants the bar with no rows at all: the thumb is sized without dividing
// by the rows' height.
TEST_F(ListViewTest, AListWithoutRowsSizesTheThumbWithoutDividingByZero)
{
    host = AddHost(Form(), 20, 20, 200, 0);
    list.AttachReport(host, 35, 0, 0, 0);
    std::feclearexcept(FE_ALL_EXCEPT);
    list.LayoutReport();
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID);
    EXPECT_EQ(list.vBarVisible, 1);
    EXPECT_EQ(raised, 0) << "division by zero rows";
    EXPECT_EQ(list.vBar.thumbRect.height, 10.0f);
}

// The host's end leaves no back buffer, bitmap or tooltip window behind, and the same object attaches to
// the next host, ten times over.
TEST_F(ListViewTest, EachHostsEndLeavesNothingAndTheListAttachesAgain)
{
    Form();
    const int windowsBefore = Test_CountThreadWindows();
    for (int round = 0; round < 10; ++round)
    {
        AttachApplicationList(200, 120, 5, 32);
        list.SetDoubleClickHandler(Test_NotingRoutine());
        Render();
        Press(50, 20);
        const TestBackBufferHandles buffer = Test_BackBufferHandles(list.backBufferDc);
        HWND tip = list.toolTip.GetHandle();
        ASSERT_NE(buffer.bitmap, nullptr) << round;
        ASSERT_TRUE(IsWindow(tip)) << round;

        DestroyWindow(host);
        EXPECT_EQ(GetObjectType(buffer.dc), 0u) << round;
        EXPECT_EQ(GetObjectType(buffer.bitmap), 0u) << round;
        EXPECT_FALSE(IsWindow(tip)) << round;
        EXPECT_EQ(list.host, nullptr) << round;
        EXPECT_EQ(list.backBufferDc, nullptr) << round;
        EXPECT_TRUE(list.items.empty()) << round;
        EXPECT_EQ(list.vBar.host, nullptr) << round;
        EXPECT_EQ(list.onItemClick, 0) << round;
        EXPECT_NE(list.onDoubleClick, 0) << "kept by the reset";
    }
    EXPECT_EQ(Test_CountThreadWindows(), windowsBefore);
    EXPECT_TRUE(g_backBufferRegistry.empty());
}
} // namespace
