// The button strip by sent messages: layout and hit test, presses, selection from code, the frame styles,
// hover looks, removal, and the end of its hosts.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_button_strip.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
// Each test goes through AttachStrip, which puts the one strip object on a fresh host with three
// buttons, then drives it with messages sent straight to that host, so no real pointer is needed.
// Results are read from the strip's own fields, from the arguments the click handler noted, and
// from pixels. ScreenPixel shows what has been drawn already, BufferPixel what the strip keeps in
// its back buffer. A test that attaches more than once destroys the earlier host first, which
// frees the strip for the next one.
constexpr int kHostWidth = 300;
constexpr int kHostHeight = 40;
// Left edges of the three 60-pixel buttons; every button spans y = 2 to kHostHeight - 3.
constexpr int kLeft[] = {2, 65, 128};

// Low in a button, where the pill's gradient has reached the selection colour (0xDDCA22, blue over red).
POINT LowSpot(int button)
{
    // Buttons are numbered from 1 and kLeft from 0, hence the minus one. Button 2 gives (70, 31),
    // six pixels above its bottom edge at 37. Both a hovered and a pressed or selected button look
    // coloured here.
    return POINT{kLeft[button - 1] + 5, kHostHeight - 3 - 6};
}

// High in a button, where the pressed pill starts in the selection colour and the hover pill in white.
POINT HighSpot(int button)
{
    // Button 1 gives (32, 5). Only a pressed pill is coloured this high up, so this spot tells a
    // press from a mere hover, which LowSpot cannot do.
    return POINT{kLeft[button - 1] + 30, 5};
}

// Compares two channels instead of one exact colour, because a gradient gives many shades. The
// selection colour has blue 221 and red 34, and 221 > 94 passes; white has 255 in both, and 255 >
// 315 fails, as does every grey.
bool Highlighted(COLORREF pixel)
{
    return GetBValue(pixel) > GetRValue(pixel) + 60;
}

class ButtonStripTest : public WidgetTest
{
public:
    // Three 60-pixel buttons on a new host of the form, noting presses.
    void AttachStrip(int selectable = 1, int frameStyle = 3, int highlightStyle = 1, HWND parent = nullptr)
    {
        // A null parent stands for the test's own form. The new window replaces the one in host,
        // so a test must be done with the old one before it calls this again.
        host = AddHost(parent != nullptr ? parent : Form(), 10, 10, kHostWidth, kHostHeight);
        strip.Attach(host, 60, highlightStyle, frameStyle, selectable);
        for (const char *caption : {"甲", "乙", "丙"})
            strip.AddItem(caption);
        // Set after the buttons are in, so on a first attach nothing that happens while they are
        // added can be noted.
        strip.SetClickHandler(Test_NotingRoutine());
    }

    void Render()
    {
        // RDW_UPDATENOW has the paint done before the call returns, so pixels can be read on the
        // next line without pumping messages.
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        // For a window of the calling thread, SendMessage runs the window procedure before it
        // returns. The tests rely on this when they check state right after a message.
        return SendMessageA(host, message, wParam, lParam);
    }
    void Move(int x, int y)
    {
        // The key state is 0, a move with no button held. Moves during a press go through Send
        // with MK_LBUTTON instead.
        Send(WM_MOUSEMOVE, 0, Test_Point(x, y));
    }
    void Press(int x, int y)
    {
        // No move comes first, so the strip has to find the button from the press point alone. The
        // release carries 0 because the left button is no longer down by then.
        Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(x, y));
        Send(WM_LBUTTONUP, 0, Test_Point(x, y));
    }
    COLORREF ScreenPixel(POINT p) const
    {
        // Reads the window as it stands and asks for no paint, so it also proves that a change was
        // drawn at once. The DC is borrowed and must go back before returning.
        HDC dc = GetDC(host);
        const COLORREF pixel = GetPixel(dc, p.x, p.y);
        ReleaseDC(host, dc);
        return pixel;
    }
    COLORREF BufferPixel(int x, int y) const
    {
        return PixelOf(strip.backBuffer, x, y);
    }

    // Outlives its hosts: the fixture's windows go in TearDown, before the members.
    ButtonStrip strip;
    // Names the latest host only. A test that attaches in a loop destroys each one itself.
    HWND host = nullptr;
};

TEST_F(ButtonStripTest, ThreeButtonsLieThreePixelsApartAndHitTestWithInclusiveEdges)
{
    AttachStrip();
    // Two margins of 2, three buttons of 60 and two gaps of 3: 4 + 180 + 6 = 190.
    EXPECT_EQ(strip.contentWidth, 190);
    for (int n = 1; n <= 3; ++n)
    {
        const RECT r = strip.GetItemRect(n);
        EXPECT_EQ(r.left, kLeft[n - 1]) << n;
        EXPECT_EQ(r.right - r.left, 60) << n;
        EXPECT_EQ(r.top, 2) << n;
        EXPECT_EQ(r.bottom, kHostHeight - 3) << n;
    }
    // A number past the last button gives a rectangle whose right edge is 0 and not an old or
    // neighbouring one.
    const RECT none = strip.GetItemRect(4);
    EXPECT_EQ(none.right, 0);

    // The right and bottom edges belong to the button, unlike with PtInRect. Button 1 runs from x
    // 2 to 62, x 63 and 64 are the gap, and button 3 ends at 188. Downwards, y 37 still hits and y
    // 38 misses.
    struct Case
    {
        int x, y, button;
    } cases[] = {
        {2, 2, 1},  {62, kHostHeight - 3, 1}, {63, 20, 0},  {64, 20, 0},  {65, 20, 2},
        {30, 1, 0}, {30, kHostHeight - 2, 0}, {188, 20, 3}, {189, 20, 0}, {-5, 20, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(strip.HitTest(Test_Point(c.x, c.y)), c.button) << c.x << ", " << c.y;
}

TEST_F(ButtonStripTest, APressReportsTheButtonUnderThePressPoint)
{
    // A press between buttons still calls the handler, with 0, and leaves the selection alone.
    // Pressing the selected button calls it again, and a strip that is not selectable reports the
    // press but selects nothing.
    struct Case
    {
        const char *name;
        int selectable;
        int movedTo; // x of a move before the press; 0 for none
        int pressedAt;
        std::vector<INT_PTR> fired;
        int selected;
    } cases[] = {
        {"no move, button 2", 1, 0, kLeft[1] + 30, {2}, 2},
        {"hovered 1, pressed 3", 1, kLeft[0] + 30, kLeft[2] + 30, {3}, 3},
        {"hovered 2, pressed between buttons", 1, kLeft[1] + 30, 63, {0}, 1},
        {"the selected first button", 1, 0, kLeft[0] + 30, {1}, 1},
        {"not selectable, no move, button 3", 0, 0, kLeft[2] + 30, {3}, 0},
    };
    for (const Case &c : cases)
    {
        // The noted arguments are global and would otherwise carry over from the case before.
        g_notedArguments.clear();
        AttachStrip(c.selectable);
        Render();
        // The hover is left on another button on purpose: a press that went by the hovered item
        // would report 1 instead of 3 in the second case, and 2 instead of 0 in the third.
        if (c.movedTo != 0)
            Move(c.movedTo, 20);
        Press(c.pressedAt, 20);
        EXPECT_EQ(g_notedArguments, c.fired) << c.name;
        EXPECT_EQ(strip.GetSelectedItem(), c.selected) << c.name;
        for (const ButtonStripItem &item : strip.items)
            EXPECT_EQ(item.pressed, 0) << c.name << ": the release lifts every button";
        DestroyWindow(host);
    }
}

// A press on button 1 of a strip that is not selectable, ended away from it: no button stays pressed, on
// screen at once, in the next render or when the pointer comes back.
TEST_F(ButtonStripTest, APressEndsWhereverThePointerGoes)
{
    struct Case
    {
        const char *name;
        bool leaves; // the pointer leaves the host instead of a release at (x, y)
        int x, y;
    } cases[] = {
        {"released over button 2", false, kLeft[1] + 30, 20}, {"released between buttons 1 and 2", false, 63, 20},
        {"released right of the strip", false, 250, 20},      {"released outside the host", false, kHostWidth + 20, 20},
        {"the pointer leaves the host", true, 0, 0},
    };
    for (const Case &c : cases)
    {
        // Not selectable, so any highlight seen below comes from the press or the hover and never
        // from a selection.
        AttachStrip(0);
        Render();
        Move(kLeft[0] + 30, 20);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(kLeft[0] + 30, 20));
        ASSERT_TRUE(Highlighted(ScreenPixel(HighSpot(1)))) << c.name << ": button 1 is drawn pressed";
        if (c.leaves)
        {
            Send(WM_MOUSELEAVE);
        }
        else
        {
            // The points are relative to the host and may lie outside it: 320 is beyond its width
            // of 300. A window gets such points while it holds the capture.
            Send(WM_MOUSEMOVE, MK_LBUTTON, Test_Point(c.x, c.y));
            Send(WM_LBUTTONUP, 0, Test_Point(c.x, c.y));
        }
        for (const ButtonStripItem &item : strip.items)
            EXPECT_EQ(item.pressed, 0) << c.name;
        EXPECT_FALSE(Highlighted(ScreenPixel(HighSpot(1)))) << c.name << ": drawn lifted at once";
        strip.Invalidate();
        Render();
        EXPECT_FALSE(Highlighted(BufferPixel(HighSpot(1).x, HighSpot(1).y))) << c.name << ": and in the next render";
        // Hovering colours the low spot only, so a high spot that is coloured now would mean
        // button 1 is still drawn pressed.
        Move(kLeft[0] + 30, 20);
        EXPECT_FALSE(Highlighted(ScreenPixel(HighSpot(1)))) << c.name << ": and when hovered again";
        EXPECT_TRUE(Highlighted(ScreenPixel(LowSpot(1)))) << c.name << ": which shows the hover look";
        DestroyWindow(host);
    }
}

TEST_F(ButtonStripTest, SelectItemFiresOncePerChangeOfSelection)
{
    AttachStrip();
    Render();
    EXPECT_EQ(strip.GetSelectedItem(), 1) << "the first button of a selectable strip starts selected";
    strip.SelectItem(2);
    // The repeat changes nothing, and 0 and 4 lie outside the buttons 1 to 3, so of these four
    // calls only the first reaches the handler.
    strip.SelectItem(2);
    strip.SelectItem(0);
    strip.SelectItem(4);
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{2});
    EXPECT_EQ(strip.GetSelectedItem(), 2);
    EXPECT_EQ(strip.items[0].selected, 0);
    // No Render comes between SelectItem and these reads: the call itself has to update both the
    // screen and the back buffer.
    EXPECT_TRUE(Highlighted(ScreenPixel(LowSpot(2)))) << "the new selection is drawn";
    EXPECT_FALSE(Highlighted(ScreenPixel(LowSpot(1)))) << "the old one is drawn plain";
    EXPECT_TRUE(Highlighted(BufferPixel(LowSpot(2).x, LowSpot(2).y))) << "and kept for the next present";
    DestroyWindow(host);

    AttachStrip(0);
    // The noted arguments are not emptied after the first half, so the single 2 expected below is
    // the old one.
    strip.SelectItem(2);
    EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{2}) << "a strip that is not selectable ignores it";
    EXPECT_EQ(strip.GetSelectedItem(), 0);
}

TEST_F(ButtonStripTest, FrameStyleOneDrawsNoOutlineGlossOrSeparator)
{
    struct Spot
    {
        const char *name;
        int x, y;
    } spots[] = {{"outer outline", 0, 20}, {"inner outline", 1, 20}, {"gloss", 100, 3}, {"separator", 63, 20}};
    // Style 3 is the counter-check: the same spots must differ from the ground there, which proves
    // they lie on something that style 1 leaves out.
    for (const int frameStyle : {1, 3})
    {
        AttachStrip(0, frameStyle);
        Render();
        for (const Spot &s : spots)
            EXPECT_EQ(Test_NearColour(BufferPixel(s.x, s.y), kTestGround, 2), frameStyle == 1)
                << s.name << ", frame style " << frameStyle;
        // A standalone redraw of a plain button.
        Move(kLeft[1] + 30, 20);
        // Hovering button 2 and leaving it makes the strip draw that button plain without a full
        // render, so the screen is read and not the buffer.
        Send(WM_MOUSELEAVE);
        EXPECT_EQ(Test_NearColour(ScreenPixel(POINT{kLeft[1] + 3, 3}), kTestGround, 2), frameStyle == 1)
            << "button gloss, frame style " << frameStyle;
        DestroyWindow(host);
    }
}

TEST_F(ButtonStripTest, HoverFollowsSentMovesAndEndsOnLeave)
{
    for (const int selectable : {1, 0})
    {
        AttachStrip(selectable);
        Render();
        // Ignored when the strip is not selectable, so button 3 is expected highlighted in the
        // first round only.
        strip.SelectItem(3);
        const bool selectedShows = selectable != 0;
        EXPECT_EQ(Highlighted(ScreenPixel(LowSpot(3))), selectedShows) << selectable;
        Move(kLeft[1] + 30, 20);
        EXPECT_TRUE(Highlighted(ScreenPixel(LowSpot(2)))) << selectable;
        EXPECT_EQ(strip.hotItem, 2);
        Send(WM_TIMER, 1);
        EXPECT_TRUE(Highlighted(ScreenPixel(LowSpot(2)))) << selectable << ": a timer message changes nothing";

        Move(kLeft[0] + 30, 20);
        EXPECT_FALSE(Highlighted(ScreenPixel(LowSpot(2)))) << selectable << ": the button left is drawn plain";
        EXPECT_TRUE(Highlighted(ScreenPixel(LowSpot(1)))) << selectable;
        Move(63, 20);
        EXPECT_EQ(strip.hotItem, 0) << "between buttons nothing is hot";
        EXPECT_FALSE(Highlighted(ScreenPixel(LowSpot(1)))) << selectable;

        Move(kLeft[0] + 30, 20);
        Send(WM_MOUSELEAVE);
        EXPECT_FALSE(Highlighted(ScreenPixel(LowSpot(1)))) << selectable;
        EXPECT_EQ(Highlighted(ScreenPixel(LowSpot(3))), selectedShows) << selectable << ": the selection stays";
        EXPECT_EQ(strip.hotItem, 0);
        DestroyWindow(host);
    }
}

// The selection is kept as a number, so removing an earlier button has to lower it: 3 becomes 2
// and still means the button captioned 丙.
TEST_F(ButtonStripTest, RemovalKeepsTheSelectionOnItsButton)
{
    AttachStrip();
    strip.SelectItem(3);
    EXPECT_EQ(strip.RemoveItem(1), 1);
    EXPECT_EQ(strip.RemoveItem(3), 0) << "beyond the new count";
    EXPECT_EQ(strip.selectedItem, 2);
    EXPECT_EQ(strip.GetSelectedItem(), 2);
    EXPECT_EQ(strip.items[1].caption, "丙");
    EXPECT_EQ(strip.GetItemRect(2).left, kLeft[1]) << "the buttons move up";
    EXPECT_EQ(strip.contentWidth, 2 * 2 + 2 * 60 + 3);
    EXPECT_EQ(strip.dirty, 1);
}

// The host's end leaves no back buffer or bitmap behind, and the same object attaches to the next host; ten
// times over, with only the host ending and with its whole form.
TEST_F(ButtonStripTest, EachHostsEndLeavesNothingAndTheStripAttachesAgain)
{
    // The form has to exist before the windows are counted, since the counts below are compared
    // with this one and include it.
    Form();
    const int windowsBefore = Test_CountThreadWindows();
    for (const bool wholeForm : {false, true})
    {
        for (int round = 0; round < 10; ++round)
        {
            HWND form = wholeForm ? Test_CreateForm(60, 60, 400, 120) : Form();
            const int formIndex = wholeForm ? Test_AddFormRecord(form) : FormIndex();
            AttachStrip(1, 3, 1, form);
            ASSERT_EQ(strip.host, host) << round;
            Render();
            Move(kLeft[1] + 30, 20);
            Press(kLeft[1] + 30, 20);
            // Copied while the host lives, because the strip's own back buffer is gone by the time
            // the handles are checked.
            const TestBackBufferHandles buffer = Test_BackBufferHandles(strip.backBuffer);
            ASSERT_NE(buffer.bitmap, nullptr) << round;
            EXPECT_EQ(g_backBufferRegistry.size(), 1u) << round << ": button buffers are released at once";

            // Destroying a form destroys its child windows too, so the strip's host ends in both
            // passes, once directly and once through its parent.
            DestroyWindow(wholeForm ? form : host);
            if (wholeForm)
                g_skinFormTable.RemoveAt(formIndex);
            // GetObjectType returns 0 for a handle that no longer names a GDI object, which shows
            // that both were deleted.
            EXPECT_EQ(GetObjectType(buffer.dc), 0u) << round;
            EXPECT_EQ(GetObjectType(buffer.bitmap), 0u) << round;
            EXPECT_EQ(strip.host, nullptr) << round;
            EXPECT_TRUE(strip.items.empty()) << round;
            EXPECT_EQ(strip.dirty, 1) << round << ": the next host renders on its first paint";
        }
        EXPECT_EQ(Test_CountThreadWindows(), windowsBefore) << "only the test's form is left, whole form " << wholeForm;
    }
    EXPECT_TRUE(g_backBufferRegistry.empty());
}
} // namespace
