// The navigation bar's toggle mode (checkable items flip and every click fires), its secondary areas (the
// strip's edges, the top edge belonging to the item, the separate handler, the arrow) and the tooltips
// renumbered after a removal, by sent messages.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
constexpr int kItemStride = 90; // 85 pixels and a gap of 5

// Handler calls as {kind, item}: 'C' click, 'S' secondary click.
std::vector<std::pair<char, INT_PTR>> g_calls;

// The bar receives its handlers as INT_PTR values and calls them with the item's number, counted
// from 1. Both handlers write to one list, so the order between the two kinds shows too.
INT_PTR CALLBACK Clicked(INT_PTR item)
{
    g_calls.push_back({'C', item});
    return 0;
}

INT_PTR CALLBACK SecondaryClicked(INT_PTR item)
{
    g_calls.push_back({'S', item});
    return 0;
}

using Calls = std::vector<std::pair<char, INT_PTR>>;

// The sum of the three channels, 0 to 765; a grey of 90 gives 270.
int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

class NavBarModesTest : public WidgetTest
{
protected:
    // The call list is global and outlives the fixture, so it is emptied before a test starts.
    void SetUp() override
    {
        WidgetTest::SetUp();
        g_calls.clear();
    }

    // With tabMode 0 a click toggles checkable items; with 1 the items act as tabs, one selected
    // at a time. Both handlers are set, so a click reported to the wrong one is seen.
    void AttachBar(int tabMode)
    {
        host = AddHost(Form(), 10, 10, 400, 70);
        bar.Attach(host, 85, 65, 0, 0, tabMode);
        bar.SetClickHandler(reinterpret_cast<INT_PTR>(&Clicked));
        bar.SetSecondaryClickHandler(reinterpret_cast<INT_PTR>(&SecondaryClicked));
    }
    void Render()
    {
        // RDW_UPDATENOW paints before the call returns, so a test can read the back buffer
        // straight afterwards.
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    void Press(int x, int y)
    {
        // The move comes first, as with a real mouse, so the bar already knows the item under the
        // pointer when the button goes down.
        SendMessageA(host, WM_MOUSEMOVE, 0, Test_Point(x, y));
        SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(x, y));
        SendMessageA(host, WM_LBUTTONUP, 0, Test_Point(x, y));
    }
    // A press in the middle of item n.
    void PressItem(int item)
    {
        // Item 2 gives 90 + 40 = 130, well inside its span of 90 to 175.
        Press((item - 1) * kItemStride + 40, 30);
    }
    // Returns the stored numbers rather than booleans, so a value such as 5 stays visible.
    std::vector<int> Checked() const
    {
        std::vector<int> checked;
        for (const NavBarItem &item : bar.items)
            checked.push_back(item.checked);
        return checked;
    }

    // The tool of a number: its text, and whether it exists.
    std::string ToolText(int id, RECT *rect = nullptr) const
    {
        char text[80] = {};
        TOOLINFOA tool{};
        // The older common controls refuse the longer struct, so the size of its first version is
        // passed.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = host;
        tool.uId = static_cast<UINT_PTR>(id);
        tool.lpszText = text;
        if (!SendMessageA(bar.toolTip.GetHandle(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)))
            return "(none)";
        if (rect != nullptr)
            *rect = tool.rect;
        // The query above may have changed the pointer in the struct, so it is aimed at the buffer
        // again before the text is fetched.
        tool.lpszText = text;
        SendMessageA(bar.toolTip.GetHandle(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    // Outlives its hosts: the fixture's windows go in TearDown, before the members.
    NavBar bar;
    HWND host = nullptr;
};

// The last two arguments of AddItem here are the checkable flag and the checked value. The third
// item asks to be checked without being checkable, and its value is stored as 0.
TEST_F(NavBarModesTest, ToggleModeFlipsCheckableItemsAndFiresEveryClick)
{
    AttachBar(0);
    const std::vector<uint8_t> icon = Test_IconPng(32, RGB(0, 160, 0));
    bar.AddItem(icon, "一", 0, "", 0, 1, 0);
    bar.AddItem(icon, "二", 0, "", 0, 1, 1);
    bar.AddItem(icon, "三", 0, "", 0, 0, 1);
    EXPECT_EQ(Checked(), (std::vector<int>{0, 1, 0})) << "a checked value counts only for a checkable item";
    EXPECT_EQ(bar.items[2].checkable, 0);
    Render();

    PressItem(1);
    EXPECT_EQ(Checked(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(bar.fadeIn.item, 0) << "an item now checked is drawn checked at once";
    PressItem(1);
    EXPECT_EQ(Checked(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(bar.fadeIn.item, 1) << "an item now unchecked lets its highlight fade in again";
    EXPECT_EQ(bar.fadeIn.step, 0);
    PressItem(2);
    EXPECT_EQ(Checked(), (std::vector<int>{0, 0, 0}));
    PressItem(3);
    EXPECT_EQ(Checked(), (std::vector<int>{0, 0, 0})) << "a plain item keeps its state";
    EXPECT_EQ(bar.fadeIn.item, 3);
    PressItem(3);
    // Five presses give five calls, including the ones that uncheck an item and the ones on the
    // plain item, whose state does not change.
    EXPECT_EQ(g_calls, (Calls{{'C', 1}, {'C', 1}, {'C', 2}, {'C', 3}, {'C', 3}})) << "every click fires";
    EXPECT_EQ(bar.selectedItem, 3);
    EXPECT_EQ(bar.hotItem, 3);

    g_calls.clear();
    EXPECT_EQ(bar.SelectItem(3, 1), 0) << "not checkable";
    EXPECT_EQ(bar.items[2].checked, 0);
    // The value is stored as given, so 5 stays 5, while IsItemChecked compares with 1 and answers
    // 0.
    EXPECT_EQ(bar.SelectItem(1, 5), 1);
    EXPECT_EQ(bar.items[0].checked, 5);
    EXPECT_EQ(bar.IsItemChecked(1), 0) << "only 1 counts";
    EXPECT_EQ(bar.SelectItem(2, 1), 1);
    EXPECT_EQ(Checked(), (std::vector<int>{5, 1, 0})) << "others keep theirs";
    EXPECT_EQ(bar.IsItemChecked(2), 1);
    EXPECT_TRUE(g_calls.empty()) << "selecting from code fires nothing";
}

TEST_F(NavBarModesTest, TabModeTakesNoCheckableItems)
{
    AttachBar(1);
    bar.AddItem(Test_IconPng(32, RGB(0, 160, 0)), "一", 0, "", 0, 1, 0);
    EXPECT_EQ(bar.items[0].checkable, 0);
}

// Item 2 spans x 90 to 175, and its strip starts at 90 + 70 = 160 and is 13 wide. A click exactly
// on the strip's left edge (160) or top edge (0) goes to the item, one on its bottom edge (65) to
// the strip, and one on the item's right edge (175) to neither.
TEST_F(NavBarModesTest, TheSecondaryStripReportsItsOwnClicksAndItsTopEdgeBelongsToTheItem)
{
    AttachBar(1);
    const std::vector<uint8_t> icon = Test_IconPng(32, RGB(0, 160, 0));
    bar.AddItem(icon, "", 0, "", 0, 0, 1);
    bar.AddItem(icon, "", 0, "", 1);
    EXPECT_EQ(bar.items[0].secondaryLeft, 0);
    EXPECT_EQ(bar.items[0].secondaryWidth, 0);
    EXPECT_EQ(bar.items[1].secondaryLeft, 70) << "85 - 13 - 2";
    EXPECT_EQ(bar.items[1].secondaryWidth, 13);
    Render();

    const int left = kItemStride; // item 2
    const struct
    {
        const char *where;
        int x;
        int y;
        Calls calls;
        int selected;
    } cases[] = {
        {"inside the strip", left + 76, 30, {{'S', 2}}, 1},
        {"the strip's bottom edge", left + 76, 65, {{'S', 2}}, 1},
        {"the strip's top edge", left + 76, 0, {{'C', 2}}, 2},
        {"the strip's left edge", left + 70, 30, {{'C', 2}}, 2},
        {"the item's right edge", left + 85, 30, {}, 1},
        {"left of the strip", left + 40, 30, {{'C', 2}}, 2},
    };
    for (const auto &c : cases)
    {
        g_calls.clear();
        // Puts the selection back on item 1 before the press. Checking from code can itself fire
        // the click handler in tab mode, so the calls are cleared again below.
        bar.SelectItem(1, 1);
        g_calls.clear();
        Press(c.x, c.y);
        EXPECT_EQ(g_calls, c.calls) << c.where;
        EXPECT_EQ(bar.selectedItem, c.selected) << c.where;
        EXPECT_EQ(bar.IsItemChecked(c.selected), 1) << c.where << ": a strip click changes no checked state";
    }

    // The arrow: dark grey rows of 7, 5, 3 and 1 pixels from x + secondaryLeft + 2 at the middle height.
    Render();
    // (65 - 5) / 2 = 30, so the four rows lie at y 30 to 33. The widest covers 72 to 78 within the
    // item and the others narrow towards 75, which is why 75 is dark in the first and last rows
    // while 72 is clear in the last.
    const int arrowTop = (65 - 5) / 2;
    EXPECT_LT(Brightness(PixelOf(bar.backBuffer, left + 75, arrowTop)), 3 * 90);
    EXPECT_LT(Brightness(PixelOf(bar.backBuffer, left + 75, arrowTop + 3)), 3 * 90);
    EXPECT_GT(Brightness(PixelOf(bar.backBuffer, left + 72, arrowTop + 3)), 3 * 110) << "the point is 1 wide";
    // The same spot in item 1, which was added without a strip.
    EXPECT_GT(Brightness(PixelOf(bar.backBuffer, 75, arrowTop)), 3 * 110) << "no arrow without a strip";
}

TEST_F(NavBarModesTest, AfterARemovalTheToolsFollowTheItemsNumbers)
{
    AttachBar(1);
    const std::vector<uint8_t> icon = Test_IconPng(32, RGB(0, 160, 0));
    // Of different widths, so that the items moving up change their rectangles.
    const std::pair<const char *, int> items[] = {{"一", 60}, {"二", 85}, {"三", 100}, {"四", 70}};
    for (const auto &[tip, width] : items)
        bar.AddItem(icon, "", 0, tip, 0, 0, 0, width);
    ASSERT_EQ(SendMessageA(bar.toolTip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 4);
    EXPECT_EQ(ToolText(4), "四");

    // Tools are numbered like items. Removing item 2 of four drops tool 4, and tools 2 and 3 take
    // over the texts and rectangles of the items that moved up.
    bar.RemoveItem(2);
    EXPECT_EQ(SendMessageA(bar.toolTip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 3) << "the highest tool goes";
    EXPECT_EQ(ToolText(4), "(none)");
    const char *const expected[] = {"一", "三", "四"};
    for (int id = 1; id <= 3; ++id)
    {
        RECT rect{};
        EXPECT_EQ(ToolText(id, &rect), expected[id - 1]) << id;
        const RECT item = bar.GetItemRect(id);
        EXPECT_TRUE(EqualRect(&rect, &item)) << id << ": " << rect.left << ".." << rect.right;
    }
    // The 60 and 100 pixel items and two gaps of 5 now lie before it, so it starts at 170.
    const RECT third = bar.GetItemRect(3);
    EXPECT_EQ(third.left, 60 + 5 + 100 + 5) << "the items moved up";

    // A second removal starts from tools that were already renumbered once, so an error left by
    // the first would show here.
    bar.RemoveItem(1);
    EXPECT_EQ(ToolText(1), "三");
    EXPECT_EQ(ToolText(2), "四");
    EXPECT_EQ(ToolText(3), "(none)");
}
} // namespace
