// The navigation bar by sent messages: presses and the mouse they hold, selection from code, fades stepped by its
// timer, numbers beyond the count after a removal, docked pages, refused re-attachment and the end of its hosts.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "skin/controls/skin_container.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
constexpr int kItemStride = 90; // 85 pixels and a gap of 5
constexpr int kHostWidth = 640;
constexpr int kHostHeight = 65;

// A spot inside item n's top gloss, clear of its icon and caption.
int GlossX(int item)
{
    // Item 3 gives 2 * 90 + 10 = 190. The number is not checked against the count, so item 7's old
    // place can still be probed after a removal.
    return (item - 1) * kItemStride + 10;
}
constexpr int kGlossY = 5;
// Inside the seventh item.
constexpr int kLastItemX = 6 * kItemStride + 40;

// Adds the channels, 0 to 765, so that a highlight can be compared as more or less bright whatever
// its hue.
int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

// The members are public because the removal test passes capture-less lambdas that reach them
// through a NavBarTest reference, which protected access would not allow from a derived test
// class.
class NavBarTest : public WidgetTest
{
public:
    // The main window's bar on a new host of the form: seven 85 x 65 items in a row, tab mode, the first
    // checked, halo captions in white with an orange halo, plain captions in the inverse base colour.
    HWND AttachMainBar(HWND parent = nullptr)
    {
        // Without a parent the host goes on the test's form. The previous host must have been
        // destroyed before a second call, since the bar refuses to attach while it has one.
        host = AddHost(parent != nullptr ? parent : Form(), 10, 10, kHostWidth, kHostHeight);
        bar.Attach(host, 85, 65, 0, 0, 1);
        const char *captions[] = {"学习大厅", "练习大厅", "入门基础", "选择课程", "迷你学习", "在线更新", "帮助中心"};
        for (int n = 0; n < 7; ++n)
            bar.AddItem(Test_IconPng(48, RGB(0, 160, 0)), captions[n], 0, "", 0, 0, n == 0 ? 1 : 0);
        bar.SetFont("宋体", 13, 0xFFFFFF, 0x0080FF, 1);
        bar.SetTextColourMode();
        // The noting routine adds the numbers it is called with to g_notedArguments, which the
        // tests compare with the expected clicks.
        bar.SetClickHandler(Test_NotingRoutine());
        return host;
    }

    void Render()
    {
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // SendMessageA returns after the host's procedure has handled the message, so the bar's state
    // can be checked on the next line.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(host, message, wParam, lParam);
    }
    void Move(int x, int y, WPARAM keys = 0)
    {
        Send(WM_MOUSEMOVE, keys, Test_Point(x, y));
    }
    void Press(int x, int y)
    {
        Move(x, y);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(x, y));
        Send(WM_LBUTTONUP, 0, Test_Point(x, y));
    }
    void Tick()
    {
        // The bar's timer carries the host's handle as its id. Sending the message by hand steps
        // the fades once, without waiting for the clock.
        Send(WM_TIMER, reinterpret_cast<WPARAM>(host));
    }
    COLORREF BufferPixel(int x, int y) const
    {
        return PixelOf(bar.backBuffer, x, y);
    }
    // Reads the host itself rather than the back buffer, so the two agree when the bar has copied
    // its drawing across.
    COLORREF ScreenPixel(int x, int y) const
    {
        HDC dc = GetDC(host);
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(host, dc);
        return pixel;
    }

    // Outlives its hosts: the fixture's windows go in TearDown, before the members.
    NavBar bar;
    HWND host = nullptr;
};

// Press is a whole click with its own move; Down and Up are the single button messages, for
// sequences that put something between them. MoveHeld is a move with the left button reported
// down.
enum class Step
{
    Press,
    Move,
    MoveHeld,
    Down,
    Up,
    Leave,
    TakeCapture, // another window takes the mouse
};

// The position is in the host's client coordinates. Leave and TakeCapture ignore it.
struct MouseStep
{
    Step step;
    int x;
    int y;
};

// In tab mode an item fires when a completed click newly selects it: pressing item 3 twice gives
// one call, and pressing the already selected item 1 gives none. The cases also cover the edges
// and broken-off presses.
TEST_F(NavBarTest, PressesInTheMainConfigurationFireTheNewlySelectedItemOnce)
{
    struct Case
    {
        const char *name;
        std::vector<MouseStep> steps;
        std::vector<INT_PTR> fired;
    };
    // 2 * 90 + 42 = 222, near the middle of item 3, which spans 180 to 265.
    const int middle3 = 2 * kItemStride + 42;
    // Across, the edges do not count: x 180 and 265 hit nothing. Down, they do: y 0 and 65 both
    // hit. The gap case presses at 540 + 88 = 628, past the last item's end at 625 but still on
    // the host, which is 640 wide.
    const Case cases[] = {
        {"item 3, then item 3 again", {{Step::Press, middle3, 30}, {Step::Press, middle3, 30}}, {3}},
        {"item 3, then item 1", {{Step::Press, middle3, 30}, {Step::Press, 40, 30}}, {3, 1}},
        {"the selected first item", {{Step::Press, 40, 30}}, {}},
        {"item 3's left edge", {{Step::Press, 2 * kItemStride, 30}}, {}},
        {"item 3's right edge", {{Step::Press, 2 * kItemStride + 85, 30}}, {}},
        {"item 3's top edge", {{Step::Press, middle3, 0}}, {3}},
        {"item 3's bottom edge", {{Step::Press, middle3, 65}}, {3}},
        {"the gap after the last item", {{Step::Press, 6 * kItemStride + 88, 30}}, {}},
        {"a press that leaves and comes back over its item",
         {{Step::Move, middle3, 30},
          {Step::Down, middle3, 30},
          {Step::Leave, 0, 0},
          {Step::MoveHeld, middle3, -20},
          {Step::MoveHeld, middle3, 30},
          {Step::Up, middle3, 30}},
         {3}},
        {"a press released outside, then a release over the bar",
         {{Step::Move, middle3, 30},
          {Step::Down, middle3, 30},
          {Step::Leave, 0, 0},
          {Step::MoveHeld, middle3, -20},
          {Step::Up, middle3, -20},
          {Step::MoveHeld, middle3, 30},
          {Step::Up, middle3, 30}},
         {}},
        {"a press from outside released over the bar", {{Step::MoveHeld, middle3, 30}, {Step::Up, middle3, 30}}, {}},
        {"a press whose mouse another window takes",
         {{Step::Move, middle3, 30}, {Step::Down, middle3, 30}, {Step::TakeCapture, 0, 0}, {Step::Up, middle3, 30}},
         {}},
    };
    for (const Case &c : cases)
    {
        g_notedArguments.clear();
        // Each case starts with a new host and item 1 selected, so no selection carries over from
        // the case before.
        AttachMainBar();
        for (const MouseStep &s : c.steps)
            switch (s.step)
            {
            case Step::Press:
                Press(s.x, s.y);
                break;
            case Step::Move:
                Move(s.x, s.y);
                break;
            case Step::MoveHeld:
                Move(s.x, s.y, MK_LBUTTON);
                break;
            case Step::Down:
                // Sent without a move of its own; the cases put the pointer in place with an
                // earlier step.
                Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(s.x, s.y));
                break;
            case Step::Up:
                Send(WM_LBUTTONUP, 0, Test_Point(s.x, s.y));
                break;
            case Step::Leave:
                Send(WM_MOUSELEAVE);
                break;
            case Step::TakeCapture:
                // Windows tells the host with WM_CAPTURECHANGED that it lost the mouse. The press
                // must end there, so the release that follows fires nothing.
                SetCapture(Form());
                break;
            }
        EXPECT_EQ(g_notedArguments, c.fired) << c.name;
        EXPECT_EQ(bar.buttonDown, 0) << c.name;
        // Compared with the host and not with null, because after TakeCapture the form still holds
        // the mouse. The release below frees it for the next case.
        EXPECT_NE(GetCapture(), host) << c.name << ": the bar holds the mouse no longer";
        ReleaseCapture();
        // The host's end resets the bar, without which the next case could not attach it.
        DestroyWindow(host);
    }
}

// A press holds the mouse, so that the bar hears its release wherever it comes, until the release or the
// host's end.
TEST_F(NavBarTest, APressHoldsTheMouseUntilTheReleaseOrTheHostsEnd)
{
    AttachMainBar();
    Render();
    Move(40, 30);
    // Item 1 is already selected, so this press would fire nothing; the mouse is held all the
    // same.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(40, 30));
    EXPECT_EQ(GetCapture(), host);
    Send(WM_MOUSELEAVE);
    EXPECT_EQ(GetCapture(), host) << "leaving keeps the press";
    EXPECT_EQ(bar.buttonDown, 1);
    // The release comes at y -20, above the host, where a real mouse would reach the host through
    // the capture alone.
    Send(WM_LBUTTONUP, 0, Test_Point(40, -20));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(bar.buttonDown, 0);

    Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(40, 30));
    ASSERT_EQ(GetCapture(), host);
    // No release is sent this time: the host's end has to give the mouse back and clear the
    // pressed state.
    DestroyWindow(host);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(bar.buttonDown, 0);
}

// A plain item shows the ground colour within 2 per channel at its gloss spot, and a checked one
// is more than 60 brighter in the sum of channels, so the two looks cannot be confused.
TEST_F(NavBarTest, SelectItemFromCodeSetsTheCheckedLookAndFiresOnlyWhenChecking)
{
    AttachMainBar();
    Render();
    // The pixel checks below read this buffer, so the test stops here if the painting created
    // none.
    ASSERT_NE(bar.backBuffer, nullptr);
    EXPECT_GT(Brightness(BufferPixel(GlossX(1), kGlossY)), Brightness(kTestGround) + 60) << "item 1 starts checked";
    EXPECT_TRUE(Test_NearColour(BufferPixel(GlossX(2), kGlossY), kTestGround, 2));

    // No Render follows. The checks see what SelectItem itself drew: the old item plain, the new
    // one checked, and the result copied to the host.
    EXPECT_EQ(bar.SelectItem(2, 1), 1);
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{2});
    EXPECT_EQ(bar.selectedItem, 2);
    EXPECT_EQ(bar.IsItemChecked(2), 1);
    EXPECT_TRUE(Test_NearColour(BufferPixel(GlossX(1), kGlossY), kTestGround, 2)) << "item 1 is redrawn plain";
    EXPECT_GT(Brightness(BufferPixel(GlossX(2), kGlossY)), Brightness(kTestGround) + 60);
    EXPECT_EQ(ScreenPixel(GlossX(2), kGlossY), BufferPixel(GlossX(2), kGlossY)) << "the item is copied to the host";

    // Unchecking leaves no item checked, yet the bar still names item 2 as selected.
    EXPECT_EQ(bar.SelectItem(2, 0), 1);
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{2}) << "unchecking fires nothing";
    EXPECT_EQ(bar.IsItemChecked(2), 0);
    EXPECT_EQ(bar.selectedItem, 2) << "the selection stays";
    EXPECT_TRUE(Test_NearColour(BufferPixel(GlossX(2), kGlossY), kTestGround, 2));

    // A value such as 5 is drawn checked and fires the handler like 1, but IsItemChecked
    // recognises 1 alone.
    EXPECT_EQ(bar.SelectItem(2, 5), 1);
    EXPECT_EQ(bar.IsItemChecked(2), 0) << "only the value 1 counts as checked";
    EXPECT_GT(Brightness(BufferPixel(GlossX(2), kGlossY)), Brightness(kTestGround) + 60) << "drawn checked";

    // Valid numbers run from 1 to 7, so 0 and 8 lie just outside. They change nothing, fire
    // nothing and give an empty rectangle.
    for (int outside : {0, -1, 8})
    {
        EXPECT_EQ(bar.SelectItem(outside, 1), 0) << outside;
        EXPECT_EQ(bar.IsItemChecked(outside), 0) << outside;
        const RECT none = bar.GetItemRect(outside);
        EXPECT_EQ(none.right - none.left, 0) << outside;
    }
    // One call came from the value 1 and one from the value 5; unchecking and the outside numbers
    // added none.
    EXPECT_EQ(g_notedArguments, (std::vector<INT_PTR>{2, 2}));
}

TEST_F(NavBarTest, TheHoverFadeRisesOverEightTicksAndFallsWhenThePointerMovesOn)
{
    AttachMainBar();
    Render();
    // The pointer is at x 220 while brightness is read at x 190, both in item 3, so the probe
    // stays clear of the icon and caption.
    Move(2 * kItemStride + 40, 30);
    // Taken before the first tick, so that tick already has to brighten the item.
    int previous = Brightness(BufferPixel(GlossX(3), kGlossY));
    for (int tick = 1; tick <= 8; ++tick)
    {
        Tick();
        const int now = Brightness(BufferPixel(GlossX(3), kGlossY));
        EXPECT_GT(now, previous) << "fade-in tick " << tick;
        previous = now;
    }
    // A ninth tick must leave the finished fade alone.
    Tick();
    EXPECT_EQ(Brightness(BufferPixel(GlossX(3), kGlossY)), previous) << "the highlight holds after eight ticks";

    // The pointer goes straight from item 3 to item 5 without a leave message. From here one tick
    // has to step two fades, one falling and one rising.
    Move(4 * kItemStride + 40, 30);
    int fading = previous;
    int rising = Brightness(BufferPixel(GlossX(5), kGlossY));
    for (int tick = 1; tick <= 8; ++tick)
    {
        Tick();
        const int now = Brightness(BufferPixel(GlossX(3), kGlossY));
        EXPECT_LT(now, fading) << "fade-out tick " << tick;
        fading = now;
        const int next = Brightness(BufferPixel(GlossX(5), kGlossY));
        EXPECT_GT(next, rising) << "the next item fades in on the same tick " << tick;
        rising = next;
    }
    EXPECT_TRUE(Test_NearColour(BufferPixel(GlossX(3), kGlossY), kTestGround, 2)) << "faded out to the plain look";
}

// The bar remembers items by number for its fade, the pointer and the selection. After a removal
// such a number can be 7 with 6 items left, and using it must neither reach past the items nor
// draw at the old place.
TEST_F(NavBarTest, AfterARemovalNumbersBeyondTheCountDrawNothing)
{
    struct Case
    {
        const char *name;
        // Plain function pointers, so the lambdas capture nothing and get the fixture as an
        // argument. The first runs up to the removal, the second does what must draw nothing.
        void (*before)(NavBarTest &);
        void (*after)(NavBarTest &);
    };
    const Case cases[] = {
        {"a fade tick of the removed last item",
         [](NavBarTest &t) {
             // Two ticks leave item 7's fade unfinished when it is removed, so the four ticks
             // afterwards still meet its number.
             t.Move(kLastItemX, 30);
             t.Tick();
             t.Tick();
             t.bar.RemoveItem(7);
         },
         [](NavBarTest &t) {
             for (int i = 0; i < 4; ++i)
                 t.Tick();
         }},
        {"a press on the item under the pointer, now beyond the count",
         [](NavBarTest &t) {
             // Removing item 6 makes the old item 7 number 6 and moves it left, while the pointer
             // stays at x 580. The press then falls where no item is left.
             t.Move(kLastItemX, 30);
             t.bar.RemoveItem(6);
         },
         [](NavBarTest &t) {
             t.Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(kLastItemX, 30));
         }},
        {"a selection replacing the removed selected item",
         [](NavBarTest &t) {
             // The selected number 7 loses its item. Selecting item 2 next would normally redraw
             // the previous selection as plain, and here there is none to redraw.
             t.bar.SelectItem(7, 1);
             t.bar.RemoveItem(7);
         },
         [](NavBarTest &t) {
             t.bar.SelectItem(2, 1);
         }},
        {"a click replacing the removed selected item",
         [](NavBarTest &t) {
             t.bar.SelectItem(7, 1);
             t.bar.RemoveItem(7);
         },
         [](NavBarTest &t) {
             t.Press(kItemStride + 40, 30);
         }},
    };
    for (const Case &c : cases)
    {
        AttachMainBar();
        Render();
        c.before(*this);
        ASSERT_EQ(bar.items.size(), 6u) << c.name;
        // Painted again after the removal, so that the sample below shows the spot without item 7
        // and not what was drawn before.
        Render();
        const COLORREF before = BufferPixel(GlossX(7), kGlossY);
        c.after(*this);
        EXPECT_EQ(BufferPixel(GlossX(7), kGlossY), before) << c.name << ": nothing is drawn where item 7 was";
        DestroyWindow(host);
    }
}

// Separators are kept by item number and are not renumbered: with the count falling from 7 to 6,
// the entries 2 and 5 stay as they are, while 6 and 9 are dropped.
TEST_F(NavBarTest, TheSeparatorsOfRemovedItemsGo)
{
    AttachMainBar();
    for (int item : {2, 5, 6, 9})
        bar.AddSeparator(item);
    bar.RemoveItem(1);
    EXPECT_EQ(bar.separators, (std::vector<int32_t>{2, 5})) << "at or beyond the new count of 6 they go";
    const RECT first = bar.GetItemRect(1);
    EXPECT_EQ(first.left, 0) << "the items move up";
    EXPECT_EQ(first.right, 85);
}

// Pages docked under a host: the first entry replaces the owner's empty placeholder, the second follows;
// the checked item's page shows; a click switches pages.
void ExpectDockedPages(const SkinList<DockedChildEntry> &docked, HWND first, HWND second, int top)
{
    // A failed ASSERT leaves this helper before the entries are read; the calling test itself goes
    // on.
    ASSERT_EQ(docked.Count(), 2);
    EXPECT_EQ(docked.At(1)->window, first);
    EXPECT_EQ(docked.At(1)->top, top);
    EXPECT_EQ(docked.At(2)->window, second);
    EXPECT_EQ(docked.At(2)->top, top);
}

// The window's whole rectangle, borders included, with its two corners converted from screen to
// the parent's client coordinates.
RECT ClientRectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// Runs the same steps with the form and then with a container as the owner of the pages. The owner
// keeps the docked entries, so they are looked up in a different record each time.
TEST_F(NavBarTest, PagesDockOnTheFormAndInARegisteredContainer)
{
    for (const bool inContainer : {false, true})
    {
        HWND parent = Form();
        if (inContainer)
        {
            parent = AddHost(Form(), 20, 20, 500, 300);
            SkinContainer_Register(parent, 1, 0);
        }
        host = AddHost(parent, 0, 10, kHostWidth, kHostHeight);
        bar.Attach(host, 85, 65, 0, 0, 1);
        HWND first = AddHost(parent, 0, 200, 50, 50);
        HWND second = AddHost(parent, 0, 200, 50, 50);
        // Both pages are hidden first, so the visibility checked below is the bar's own doing.
        ShowWindow(first, SW_HIDE);
        ShowWindow(second, SW_HIDE);
        const std::vector<uint8_t> icon = Test_IconPng(48, RGB(0, 0, 200));
        bar.AddItem(icon, "a", 0, "", 0, 0, 1, std::nullopt, std::nullopt, first);
        bar.AddItem(icon, "b", 0, "", 0, 0, 0, std::nullopt, std::nullopt, second);

        SkinFormRecord &form = *Skin_FormRecord(FormIndex());
        const SkinList<DockedChildEntry> &docked =
            inContainer ? form.containers.At(Skin_FindChildIndex(FormIndex(), parent))->dockedChildren
                        : form.dockedChildren;
        ExpectDockedPages(docked, first, second, 75);
        EXPECT_TRUE(IsWindowVisible(first)) << inContainer;
        EXPECT_FALSE(IsWindowVisible(second)) << inContainer;
        if (inContainer)
        {
            // The container is 500 x 300: the page gets 500 - 4 = 496 in width, and its bottom is
            // at 298, 2 above the container's.
            const RECT placed = ClientRectInParent(first);
            EXPECT_EQ(placed.left, 2);
            EXPECT_EQ(placed.top, 75);
            EXPECT_EQ(placed.right, 2 + 496) << "the container's width less 4";
            EXPECT_EQ(placed.bottom, 75 + 300 - 75 - 2);
        }

        SetWindowPos(parent, nullptr, 0, 0, 460, 280, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The layout is asked for directly here. Afterwards the pages span x 2 to 458 and y 75 to
        // 278 in the 460 x 280 owner.
        bar.LayoutPages();
        for (HWND page : {first, second})
        {
            const RECT placed = ClientRectInParent(page);
            EXPECT_EQ(placed.left, 2) << inContainer;
            EXPECT_EQ(placed.top, 75) << inContainer;
            EXPECT_EQ(placed.right, 2 + 460 - 4) << inContainer;
            EXPECT_EQ(placed.bottom, 75 + 280 - 75 - 2) << inContainer;
        }

        // x 130 lies in item 2, so the click selects it and its page replaces the first.
        Press(kItemStride + 40, 30);
        EXPECT_FALSE(IsWindowVisible(first)) << inContainer;
        EXPECT_TRUE(IsWindowVisible(second)) << inContainer;
        // On the form the pages are not children of the bar's host and must be destroyed one by
        // one. In the other round they have already gone with the container, and the two further
        // calls merely fail.
        DestroyWindow(inContainer ? parent : host);
        DestroyWindow(first);
        DestroyWindow(second);
        // The first round shrank the form itself to 460 x 280; the next one needs room for a
        // container 500 wide.
        SetWindowPos(Form(), nullptr, 0, 0, 700, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Attaching replaces a host's window procedure, so an unchanged value shows that the bar did not
// touch the window.
WNDPROC ProcOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

TEST_F(NavBarTest, AttachingWhileAttachedIsRefused)
{
    AttachMainBar();
    HWND other = AddHost(Form(), 10, 100, kHostWidth, kHostHeight);
    const WNDPROC otherProc = ProcOf(other);
    // Asks for items of 40 x 40. Had these sizes been taken over, the press below at x 220 would
    // no longer hit item 3.
    bar.Attach(other, 40, 40);
    EXPECT_EQ(bar.host, host);
    EXPECT_EQ(ProcOf(other), otherProc) << "the second host is left alone";
    EXPECT_EQ(bar.items.size(), 7u) << "the bar keeps its items";
    Press(2 * kItemStride + 40, 30);
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{3}) << "the first host still works";
}

// The host's end leaves no back buffer, bitmap, tooltip window or timer behind, and the same object attaches
// to the next host; ten times over, with only the host ending and with its whole form.
TEST_F(NavBarTest, EachHostsEndLeavesNothingAndTheBarAttachesAgain)
{
    // Creates the test's form before the count is taken, so that it does not appear as a leftover
    // window.
    Form();
    const int windowsBefore = Test_CountThreadWindows();
    for (const bool wholeForm : {false, true})
    {
        for (int round = 0; round < 10; ++round)
        {
            // In the whole-form rounds the bar sits on a form of its own with its own record;
            // otherwise the test's form is used again and the host alone ends.
            HWND form = wholeForm ? Test_CreateForm(60, 60, 700, 120) : Form();
            const int formIndex = wholeForm ? Test_AddFormRecord(form) : FormIndex();
            host = AddHost(form, 10, 10, kHostWidth, kHostHeight);
            bar.Attach(host, 85, 65, 0, 0, 1);
            for (int n = 1; n <= 3; ++n)
                bar.AddItem(Test_IconPng(48, RGB(200, 0, 0)), "item", 0, "tip " + std::to_string(n), 0, 0, n == 1);
            Render();
            // Hovering, the hover message and a tick bring the fade and the tooltip into use, so
            // the host ends while they are active.
            Move(kItemStride + 40, 30);
            Send(WM_MOUSEHOVER);
            Tick();
            // The handles are noted while the host lives, because the bar no longer has them
            // afterwards. GetObjectType answers 0 for a handle whose object was deleted.
            const TestBackBufferHandles buffer = Test_BackBufferHandles(bar.backBuffer);
            HWND tip = bar.toolTip.GetHandle();
            ASSERT_NE(buffer.bitmap, nullptr) << round;
            ASSERT_TRUE(IsWindow(tip)) << round;

            DestroyWindow(wholeForm ? form : host);
            if (wholeForm)
                g_skinFormTable.RemoveAt(formIndex);
            EXPECT_EQ(GetObjectType(buffer.dc), 0u) << round;
            EXPECT_EQ(GetObjectType(buffer.bitmap), 0u) << round;
            EXPECT_FALSE(IsWindow(tip)) << round;
            EXPECT_EQ(bar.host, nullptr) << round;
            EXPECT_TRUE(bar.items.empty()) << round;
            EXPECT_EQ(bar.buttonDown, 0) << round;
        }
        // Compared after ten rounds, so even one window left behind by a single round shows in the
        // count.
        EXPECT_EQ(Test_CountThreadWindows(), windowsBefore) << "only the test's form is left, whole form " << wholeForm;
    }
    EXPECT_TRUE(g_backBufferRegistry.empty());
}

// Hosts whose WM_NCDESTROY their own procedure has seen, and the messages it got for them afterwards.
std::vector<HWND> g_endedHosts;
int g_staleMessages = 0;

// WM_NCDESTROY is the last message Windows sends a window. A later one for a noted handle can only
// have been passed on by code still holding this procedure, and it is counted.
LRESULT CALLBACK NotingHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        g_endedHosts.push_back(window);
    else if (std::find(g_endedHosts.begin(), g_endedHosts.end(), window) != g_endedHosts.end())
        ++g_staleMessages;
    return DefWindowProcA(window, message, wParam, lParam);
}

// What the click handler of the ending test does: destroy the bar's host and, when `attachAgain` is set,
// attach the bar to a fresh host with three items, the first selected, as a switch to a new window would.
NavBar *g_endingBar = nullptr;
// The click handler gets nothing but the item's number, so the bar, the parent for the new host
// and the choice to attach again reach it through these globals.
HWND g_endingParent = nullptr;
bool g_attachAgain = false;

HWND NotingHost(HWND parent)
{
    HWND host = Test_CreateChild(parent, nullptr, 0, 10, 10, kHostWidth, kHostHeight);
    // Installed before the bar attaches, so the bar finds this procedure as the host's original
    // one and passes messages on to it.
    SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotingHostProc));
    return host;
}

INT_PTR CALLBACK EndTheHost(INT_PTR item)
{
    g_notedArguments.push_back(item);
    // The bar is still handling the button's release for this very host when the host goes.
    DestroyWindow(g_endingBar->host);
    if (g_attachAgain)
    {
        // The new attachment is complete before the handler returns, so whatever the bar does
        // after the call meets new items and not those of the clicked host.
        g_endingBar->Attach(NotingHost(g_endingParent), 85, 65, 0, 0, 1);
        for (int n = 1; n <= 3; ++n)
            g_endingBar->AddItem(Test_IconPng(48, RGB(0, 0, 200)), "new", 0, "", 0, 0, n == 1);
    }
    return 0;
}

// A handler that ends the host in the click (the compact switch destroys the main window): the bar is left
// reset, or as the handler attached it, and the release goes through no procedure of the ended host.
TEST_F(NavBarTest, AHandlerThatEndsTheHostLeavesTheBarResetAndPassesNothingOn)
{
    for (const bool attachAgain : {false, true})
    {
        // Windows may give a new host the handle of an ended one, so a handle left from the first
        // round could make ordinary messages count as stale.
        g_endedHosts.clear();
        g_staleMessages = 0;
        g_notedArguments.clear();
        g_endingBar = &bar;
        g_endingParent = Form();
        g_attachAgain = attachAgain;
        host = NotingHost(Form());
        bar.Attach(host, 85, 65, 0, 0, 1);
        for (int n = 0; n < 7; ++n)
            bar.AddItem(Test_IconPng(48, RGB(0, 160, 0)), "item", 0, "", 0, 0, n == 0 ? 1 : 0);
        bar.SetClickHandler(reinterpret_cast<INT_PTR>(&EndTheHost));
        Render();

        // x 222 is item 3. The handler runs during the release, the last of the three messages, so
        // the press sends nothing more to the ended host.
        Press(2 * kItemStride + 42, 30);
        EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{3}) << attachAgain;
        // The fixture still has the old handle, since the handler attaches the bar to a new host
        // without changing this member.
        EXPECT_FALSE(IsWindow(host)) << attachAgain;
        EXPECT_EQ(g_staleMessages, 0) << "no message reaches an ended host's procedure, attach again " << attachAgain;
        EXPECT_EQ(bar.buttonDown, 0) << attachAgain;
        if (attachAgain)
        {
            EXPECT_NE(bar.host, nullptr);
            EXPECT_EQ(bar.items.size(), 3u);
            // The click was on item 3; storing that number after the handler returned would
            // overwrite the selection of the new items.
            EXPECT_EQ(bar.selectedItem, 1) << "the new attachment keeps its own selection";
            DestroyWindow(bar.host);
        }
        else
        {
            EXPECT_EQ(bar.host, nullptr);
            EXPECT_TRUE(bar.items.empty());
            EXPECT_EQ(bar.selectedItem, 0) << "the reset bar selects nothing";
        }
    }
}
} // namespace
