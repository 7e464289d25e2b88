// Grid mode's layout and the highlight alphas held within one byte, in grid cells and report rows.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
class ListViewGridTest : public ThemedListViewTest
{
protected:
    void AttachGrid(int hostWidth, int hostHeight, int count)
    {
        host = AddHost(Form(), 20, 20, hostWidth, hostHeight);
        list.AttachGrid(host, 1, 1, RGB(245, 245, 245), 255);
        for (int n = 1; n <= count; ++n)
            list.InsertItem(-1, Test_IconPng(32, RGB(0, 0, 200)), "cell " + std::to_string(n));
    }
};

TEST_F(ListViewGridTest, A300WideHostGivesThreeColumnsAndPlacingFromAnItemMatchesAWholeLayout)
{
    AttachGrid(300, 300, 7);
    EXPECT_EQ(list.columnCount, 3) << "(300 - 29) / 74 = 3.66";
    EXPECT_FLOAT_EQ(list.gridSpacingX, 21.5f) << "(300 - 25 - 10 - 222) / 2";
    EXPECT_EQ(list.gridRowCount, 3) << "7 items";
    std::vector<GfxRectF> whole;
    list.PositionGridItems(1);
    for (const SkinListViewItem &item : list.items)
        whole.push_back(item.rect);
    for (SkinListViewItem &item : list.items)
        item.rect = GfxRectF{};
    list.PositionGridItems(1);
    list.PositionGridItems(3);
    for (size_t i = 0; i < whole.size(); ++i)
    {
        EXPECT_EQ(list.items[i].rect.x, whole[i].x) << i + 1;
        EXPECT_EQ(list.items[i].rect.y, whole[i].y) << i + 1;
    }
    EXPECT_EQ(list.items[2].rect.y, list.items[0].rect.y) << "item 3 ends the first row";
    EXPECT_EQ(list.items[3].rect.x, list.items[0].rect.x) << "item 4 starts the second";
    list.DeleteItem(7);
    EXPECT_EQ(list.gridRowCount, 2) << "6 items";
}

TEST_F(ListViewGridTest, ANarrowHostStillHasOneColumnWithTheFirstItemInTheFirstRow)
{
    AttachGrid(60, 300, 2);
    EXPECT_EQ(list.columnCount, 1);
    EXPECT_EQ(list.items[0].rect.y, 4.0f) << "topMargin less the bar's position 1";
    EXPECT_EQ(list.items[1].rect.y, 4.0f + 75.0f);
}

TEST_F(ListViewGridTest, AHoverAlphaBelow30StartsTheGradientTransparent)
{
    AttachGrid(300, 300, 3);
    list.SetHighlightAlphas(20, 60);
    Render();
    const RECT cell = list.GetItemRect(2);
    Move(cell.left + 37, cell.top + 60);
    ASSERT_EQ(list.items[1].hovered, 1);
    // White at 120 over the near-white ground, no theme colour: the gradient starts at alpha 0, not at
    // -10's low byte 246.
    const COLORREF top = BufferPixel(cell.left + 37, cell.top + 2);
    EXPECT_TRUE(Test_NearColour(top, RGB(250, 250, 250), 8)) << std::hex << top;
}

TEST_F(ListViewGridTest, ASelectionAlphaAbove235KeepsTheRowOutlineOpaque)
{
    AttachApplicationList(200, 200, 5, 32);
    list.SetHighlightAlphas(30, 250);
    Render();
    list.SelectItem(2);
    // Row 2's top edge at y 36 carries the outline in the opaque theme colour, not at 270's low byte 14.
    EXPECT_TRUE(Test_NearColour(BufferPixel(100, 36), kTestTheme, 8)) << std::hex << BufferPixel(100, 36);
    EXPECT_FALSE(Test_NearColour(BufferPixel(100, 37), kTestTheme, 8)) << "the gradient under it is lighter";
}
} // namespace
