// The list view under sent presses, moves and the wheel: the handlers in order for single and multiple
// selection, presses without a preceding move, a handler that runs a modal loop, cell buttons, and the main
// program's configuration drawn into the back buffer.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/manager/skin_settings.h"
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
constexpr int kRowHeight = 35;

// The middle of report row n on an unscrolled list with no header.
int RowY(int item)
{
    return 1 + (item - 1) * kRowHeight + kRowHeight / 2;
}

// Handler calls as {handler, arguments...}: 'C' item click, 'S' selection changed, 'B' cell button.
std::vector<std::vector<INT_PTR>> g_events;

INT_PTR CALLBACK Clicked(INT_PTR item)
{
    g_events.push_back({'C', item});
    return 0;
}

INT_PTR CALLBACK SelectionChanged(INT_PTR item)
{
    g_events.push_back({'S', item});
    return 0;
}

INT_PTR CALLBACK CellButton(INT_PTR item, INT_PTR column)
{
    g_events.push_back({'B', item, column});
    return 0;
}

INT_PTR Routine(INT_PTR(CALLBACK *routine)(INT_PTR))
{
    return reinterpret_cast<INT_PTR>(routine);
}

class ListViewInputTest : public ListViewTest
{
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        g_events.clear();
    }
    // Five text rows on a 200 x 200 host, both handlers noting.
    void AttachFiveRows(int multiSelect)
    {
        host = AddHost(Form(), 20, 20, 200, 200);
        list.AttachReport(host, kRowHeight, 0, multiSelect, 0);
        for (int n = 1; n <= 5; ++n)
            list.InsertItem(-1, {}, "row " + std::to_string(n));
        list.SetItemClickHandler(Routine(Clicked));
        list.SetSelectionChangedHandler(Routine(SelectionChanged));
        Render();
    }
    struct Span
    {
        int first = -1;
        int last = -1;
    };
    // The first and last pixel of the icons' blue on `steps` steps of (dx, dy) from (x, y) in the back buffer.
    Span IconSpan(int x, int y, int dx, int dy, int steps) const
    {
        Span span;
        for (int step = 0; step < steps; ++step, x += dx, y += dy)
            if (Test_NearColour(BufferPixel(x, y), RGB(0, 0, 200), 40))
            {
                span.first = span.first < 0 ? step : span.first;
                span.last = step;
            }
        return span;
    }
    std::vector<int> Selected() const
    {
        std::vector<int> selected;
        list.GetSelectedItems(selected);
        return selected;
    }
};

using Events = std::vector<std::vector<INT_PTR>>;

// Presses sent without a move before them: the handlers get the item under each press.
TEST_F(ListViewInputTest, PressesWithoutAMoveFireTheHandlersAfterTheSelectionRules)
{
    struct PressAt
    {
        WPARAM keys;
        int y;
    };
    struct Case
    {
        const char *name;
        int multiSelect;
        std::vector<PressAt> presses;
        Events events;
        std::vector<int> selected;
        int current;
    };
    const int below = 190;
    const Case cases[] = {
        {"single: 1 then 3",
         0,
         {{MK_LBUTTON, RowY(1)}, {MK_LBUTTON, RowY(3)}},
         {{'C', 1}, {'S', 1}, {'C', 3}, {'S', 3}},
         {3},
         3},
        {"single: 3 twice", 0, {{MK_LBUTTON, RowY(3)}, {MK_LBUTTON, RowY(3)}}, {{'C', 3}, {'S', 3}, {'C', 3}}, {3}, 3},
        {"single: below the rows", 0, {{MK_LBUTTON, RowY(1)}, {MK_LBUTTON, below}}, {{'C', 1}, {'S', 1}}, {}, 0},
        {"multiple: control on the selected item",
         1,
         {{MK_LBUTTON, RowY(2)}, {9, RowY(2)}},
         {{'C', 2}, {'S', 2}, {'C', 2}},
         {},
         2},
        {"multiple: control adds",
         1,
         {{MK_LBUTTON, RowY(2)}, {9, RowY(4)}},
         {{'C', 2}, {'S', 2}, {'C', 4}, {'S', 4}},
         {2, 4},
         4},
        {"multiple: shift range",
         1,
         {{MK_LBUTTON, RowY(2)}, {5, RowY(5)}},
         {{'C', 2}, {'S', 2}, {'C', 5}, {'S', 5}},
         {2, 3, 4, 5},
         5},
        {"multiple: control and shift is a plain press",
         1,
         {{MK_LBUTTON, RowY(2)}, {9, RowY(4)}, {13, RowY(5)}},
         {{'C', 2}, {'S', 2}, {'C', 4}, {'S', 4}, {'C', 5}, {'S', 5}},
         {5},
         5},
    };
    for (const Case &c : cases)
    {
        g_events.clear();
        AttachFiveRows(c.multiSelect);
        for (const PressAt &press : c.presses)
            Press(60, press.y, press.keys);
        EXPECT_EQ(g_events, c.events) << c.name;
        EXPECT_EQ(Selected(), c.selected) << c.name;
        EXPECT_EQ(list.GetCurrentItem(), c.current) << c.name;
        DestroyWindow(host);
    }
}

TEST_F(ListViewInputTest, WithoutAClickHandlerNoSelectionChangeIsReported)
{
    AttachFiveRows(0);
    list.SetItemClickHandler(0);
    Press(60, RowY(2));
    Press(60, RowY(4));
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(Selected(), std::vector<int>{4});
}

// The wheel moves the rows under a pointer that stays still: the press reports the row it selects, not the
// row of the last move.
TEST_F(ListViewInputTest, AfterAWheelScrollAPressReportsTheItemItSelects)
{
    AttachApplicationList(200, 100, 5, 32);
    list.SetItemClickHandler(Routine(Clicked));
    Render();
    Move(60, 30);
    ASSERT_EQ(list.hotItem, 1);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), Test_Point(60, 30));
    ASSERT_EQ(list.vBar.Position(), 10) << "99 / 10 rounded down after the step";
    Press(60, 30);
    EXPECT_EQ(list.GetCurrentItem(), 2);
    EXPECT_EQ(g_events, (Events{{'C', 2}}));
}

HWND g_modalHost = nullptr;
bool g_modalRunning = false;
bool g_modalDone = false;
int g_modalTicks = 0;

VOID CALLBACK ModalTick(HWND, UINT, UINT_PTR id, DWORD)
{
    if (++g_modalTicks == 1)
        PostMessageA(g_modalHost, WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(60, RowY(2)));
    else
    {
        KillTimer(nullptr, id);
        g_modalDone = true;
    }
}

// Opens a window and runs its loop until a timer closes it; inside, a press on row 2 arrives.
INT_PTR CALLBACK ClickedWithModalLoop(INT_PTR item)
{
    g_events.push_back({'C', item});
    if (g_modalRunning)
        return 0;
    g_modalRunning = true;
    HWND modal = CreateWindowExA(0, "STATIC", "modal", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetTimer(nullptr, 0, 10, ModalTick);
    MSG message{};
    while (!g_modalDone && GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(modal);
    return 0;
}

TEST_F(ListViewInputTest, AHandlerThatRunsAModalLoopLeavesTheSelectionConsistent)
{
    AttachFiveRows(0);
    g_modalHost = host;
    g_modalRunning = g_modalDone = false;
    g_modalTicks = 0;
    list.SetItemClickHandler(Routine(ClickedWithModalLoop));
    Press(60, RowY(1));
    EXPECT_EQ(g_events, (Events{{'C', 1}, {'C', 2}, {'S', 2}, {'S', 2}}))
        << "the outer press reports the current item read after its handler";
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(list.GetCurrentItem(), 2);
    EXPECT_EQ(list.anchorItem, 2);
}

TEST_F(ListViewInputTest, APressOnACellButtonFiresItsHandlerAndKeepsTheSelection)
{
    host = AddHost(Form(), 20, 20, 300, 200);
    list.AttachReport(host, kRowHeight, 0, 0, 0);
    list.InsertColumn(80, "", {}, 1);
    for (int n = 1; n <= 3; ++n)
        list.InsertItem(-1, {}, "row");
    list.SetColumnWidth(1, 150);
    list.SetItemClickHandler(Routine(Clicked));
    list.SetCellButtonHandler(reinterpret_cast<INT_PTR>(&CellButton));
    Render();
    list.SelectItem(1);
    Press(150 + 40, RowY(3));
    EXPECT_EQ(g_events, (Events{{'B', 3, 2}})) << "no move came before the press";
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(list.GetCurrentItem(), 1);
}

TEST_F(ListViewInputTest, TheApplicationsListSelectsFromCodeSilentlyAndShrinksLargeIcons)
{
    for (const int size : {48, 32})
    {
        g_notedArguments.clear();
        AttachApplicationList(200, 200, size == 48 ? 5 : 4, size);
        Render();
        EXPECT_EQ(list.SelectItem(1), 1);
        EXPECT_TRUE(g_notedArguments.empty()) << "SelectItem fires nothing";
        EXPECT_EQ(list.IsSelected(1), 1);
        // The icon's pixels along the row's middle and down one column; scaling may leave an edge pixel of
        // the box uncovered, never a pixel outside it.
        const int drawn = size == 48 ? 31 : 32;
        const Span across = IconSpan(0, 18, 1, 0, 60);
        const Span down = IconSpan(14, 0, 0, 1, 1 + kRowHeight);
        EXPECT_GE(across.first, 4) << size;
        EXPECT_LE(across.last, 4 + drawn - 1) << size;
        EXPECT_GE(across.last - across.first + 1, drawn - 1) << size;
        // 48: the 31-pixel box at row top + 2; 32: its own size at row top + 1.5.
        EXPECT_GE(down.first, size == 48 ? 3 : 2) << size;
        EXPECT_LE(down.last, size == 48 ? 33 : 34) << size;
        EXPECT_GE(down.last - down.first + 1, drawn - 1) << size;
        Press(60, RowY(2));
        EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{2}) << size;
        DestroyWindow(host);
    }
}
} // namespace
