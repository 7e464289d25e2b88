// The list view's embedded bars as its layouts show and hide them: a bar hidden after it showed keeps no
// target into the released buffer, and a press on a hidden bar's strip holds nothing, captures nothing and
// repeats nothing.
#include <windows.h>

#include <functional>
#include <string>

#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
// Each case attaches the list to a fresh host, renders so that the layout decides which bars show,
// and then sends mouse or timer messages to the place where a bar would lie. The outcome is read
// from the bars' own fields, from buffer pixels and from whether earlier GDI handles are still
// alive, which tells if a render replaced the buffer. All cases of a test share one list, so each
// destroys its host before the next attaches.
constexpr int kRowHeight = 35;

int RowY(int item)
{
    // The middle of a row below a top margin of 1. Integer division makes the half 17, so row 1
    // gives 18 and row 2 gives 53.
    return 1 + (item - 1) * kRowHeight + kRowHeight / 2;
}

class ListViewBarsTest : public ListViewTest
{
protected:
    void AttachGrid(int hostWidth, int hostHeight, int count)
    {
        host = AddHost(Form(), 20, 20, hostWidth, hostHeight);
        list.AttachGrid(host, 1, 1, RGB(245, 245, 245), 255);
        for (int n = 1; n <= count; ++n)
            list.InsertItem(-1, Test_IconPng(32, RGB(0, 0, 200)), "cell " + std::to_string(n));
    }
    void DeleteDownTo(int count)
    {
        // Deletes from the end, so the items that stay keep their numbers. Does nothing when the
        // list is already that short.
        while (list.GetItemCount() > count)
            list.DeleteItem(list.GetItemCount());
    }
    void Resize(int hostWidth, int hostHeight)
    {
        // SWP_NOMOVE makes the two zeros meaningless, so only the size changes.
        SetWindowPos(host, nullptr, 0, 0, hostWidth, hostHeight, SWP_NOMOVE | SWP_NOZORDER);
    }
    void Tick()
    {
        // Sent by hand, so a test need not wait for a real timer.
        Send(WM_TIMER, 1);
    }
};

// Each road shows a bar, renders, hides the bar again and renders into a new buffer.
TEST_F(ListViewBarsTest, ABarHiddenAfterItShowedHasNoTargetAndPaintsNothing)
{
    // Show and hide are kept as functions and run inside the loop: building the table attaches
    // nothing, and each case starts on its own host.
    struct Case
    {
        const char *name;
        std::function<void()> show;
        std::function<void()> hide;
        bool horizontal;
        // A point on the bar's strip where it once showed a part.
        POINT onStrip;
    };
    const Case cases[] = {
        {"report, rows deleted",
         [&] {
             AttachApplicationList(200, 120, 5, 32);
         },
         [&] {
             DeleteDownTo(2);
         },
         false,
         {190, 30}},
        {"report, host resized",
         [&] {
             AttachApplicationList(200, 120, 5, 32);
         },
         [&] {
             Resize(200, 250);
         },
         false,
         {190, 30}},
        {"report, columns narrowed",
         [&] {
             AttachApplicationList(200, 120, 2, 32);
             // This column alone is wider than the 200-pixel host, which brings up the horizontal
             // bar.
             list.InsertColumn(300, "wide");
         },
         [&] {
             // The two columns now take 100 + 50 = 150 pixels and fit the host's 200.
             list.SetColumnWidth(1, 100);
             list.SetColumnWidth(2, 50);
         },
         true,
         {10, 110}},
        {"grid, cells deleted",
         [&] {
             AttachGrid(200, 100, 10);
         },
         [&] {
             DeleteDownTo(2);
         },
         false,
         {190, 30}},
        {"grid, host resized",
         [&] {
             AttachGrid(200, 100, 10);
         },
         [&] {
             Resize(200, 400);
         },
         false,
         {190, 30}},
    };
    for (const Case &c : cases)
    {
        c.show();
        Render();
        // The cast gives both arms the base type, so bar refers to the list's own member and not
        // to a copy.
        SkinScrollBar &bar = c.horizontal ? static_cast<SkinScrollBar &>(list.hBar) : list.vBar;
        ASSERT_EQ(c.horizontal ? list.hBarVisible : list.vBarVisible, 1) << c.name;
        ASSERT_EQ(bar.targetDc, list.backBufferDc) << c.name;
        // Kept because the render after hiding gives the list another buffer, and the old handle
        // is needed to see that it was freed.
        const HDC shownBuffer = list.backBufferDc;

        c.hide();
        Render();
        ASSERT_EQ(c.horizontal ? list.hBarVisible : list.vBarVisible, 0) << c.name;
        EXPECT_EQ(GetObjectType(shownBuffer), 0u) << c.name << ": the render released the old buffer";
        EXPECT_EQ(bar.targetDc, nullptr) << c.name << ": a hidden bar has no target";

        // Sampled after the second render, so a difference below can only come from the move.
        const COLORREF before = BufferPixel(c.onStrip.x, c.onStrip.y);
        Move(c.onStrip.x, c.onStrip.y);
        EXPECT_EQ(bar.hotPart, ScrollBarPart_None) << c.name;
        EXPECT_EQ(BufferPixel(c.onStrip.x, c.onStrip.y), before) << c.name << ": nothing painted on the strip";
        DestroyWindow(host);
    }
}

// The press's release went elsewhere (a modal window the click handler opened): the bars hold nothing.
TEST_F(ListViewBarsTest, APressOnAHiddenBarsStripHoldsNothingAndCapturesNothing)
{
    struct Case
    {
        const char *name;
        int x;
        int y;
    };
    // On the 200 x 200 host, x 195 lies near the right edge and (5, 195) in the bottom-left
    // corner, where the bars would sit if shown.
    const Case cases[] = {
        {"row 1's right edge, where the thumb would be", 195, RowY(1)},
        {"row 2's right edge, on the vertical track", 195, RowY(2)},
        {"the bottom-left corner, on the horizontal back button", 5, 195},
    };
    for (const Case &c : cases)
    {
        AttachApplicationList(200, 200, 3, 32);
        Render();
        ASSERT_EQ(list.vBarVisible, 0);
        ASSERT_EQ(list.hBarVisible, 0);
        // A render would release this buffer, so the bitmap still being alive at the end proves
        // that none took place.
        const TestBackBufferHandles buffer = Test_BackBufferHandles(list.backBufferDc);
        ASSERT_NE(buffer.bitmap, nullptr);

        Press(c.x, c.y);
        EXPECT_NE(GetCapture(), host) << c.name;
        for (const SkinScrollBar *bar :
             {static_cast<const SkinScrollBar *>(&list.vBar), static_cast<const SkinScrollBar *>(&list.hBar)})
        {
            EXPECT_EQ(bar->heldAction, ScrollAction_None) << c.name;
            EXPECT_EQ(bar->buttonDown, 0) << c.name;
        }
        // With a thumb held, this move of 40 pixels would be a drag; with a button held, the ticks
        // after it would repeat the step.
        Send(WM_MOUSEMOVE, MK_LBUTTON, Test_Point(c.x, c.y + 40));
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        // Positions count from 1, so 1 means the list has not scrolled.
        EXPECT_EQ(list.vBar.Position(), 1) << c.name;
        EXPECT_EQ(list.hBar.Position(), 1) << c.name;
        EXPECT_EQ(list.vBar.thumbDragged, 0) << c.name;
        EXPECT_NE(GetObjectType(buffer.bitmap), 0u) << c.name << ": no move or tick rendered the list again";
        // Keeps a capture from reaching the next case if a check above failed, since those checks
        // do not stop the test.
        ReleaseCapture();
        DestroyWindow(host);
    }
}
} // namespace
