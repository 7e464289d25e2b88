// The scroll bars by sent messages and ticks of timer 1: hold-to-repeat, the wheel, thumb drags and their
// clamps, ranges that leave the thumb nothing to map, inclusive hit tests, the shared timer, painting into
// the owner's DC, a hidden bar and the end of a host.
#include <windows.h>

#include <vector>

#include "skin/helpers/skin_back_buffer.h"
#include "skin/widgets/skin_scroll_bar.h"
#include "skin/widgets/tests/widget_test_hosts.h"

namespace
{
constexpr int kHostSize = 200;
// The track starts at y 2, so it ends at 2 + 196 = 198.
constexpr int kTrackLength = 196;
// Embedded vertical geometry on the 200 x 200 host: the strip at x 182..199, buttons 15 long at y 2 and 182.
constexpr int kStripX = 190;
// The thumb's y at position 1: the back button's start 2 plus its length 15.
constexpr int kThumbStart = 17;
constexpr COLORREF kOwnerFill = 0x404040;

// The limit of 60 lies below the 64 in each channel of kOwnerFill, so a pixel the bar never
// painted does not pass for an arrow.
bool IsNearBlack(COLORREF colour)
{
    return GetRValue(colour) < 60 && GetGValue(colour) < 60 && GetBValue(colour) < 60;
}

class ScrollBarTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        host = AddHost(Form(), 20, 20, kHostSize, kHostSize);
    }

    // The vertical bar embedded at the host's right edge as the list view sets it up, painting into `owner`.
    void AttachVertical(int maximum = 100)
    {
        vertical.Attach(host);
        // The minimum is not given here; the tests count on it being 1.
        vertical.SetRange(std::nullopt, maximum);
        vertical.SetTrackLength(kTrackLength);
        vertical.SetScrollHandler(Test_NotingRoutine());
        // The DC is handed over last because the bar draws into it at once, and by then the range
        // and the track length must be set.
        vertical.SetHostDc(owner.Dc());
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(host, message, wParam, lParam);
    }
    void Down(int x, int y)
    {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(x, y));
    }
    void Drag(int x, int y)
    {
        Send(WM_MOUSEMOVE, MK_LBUTTON, Test_Point(x, y));
    }
    void Tick()
    {
        // A sent WM_TIMER is handled before the call returns, so the tests count steps by calls
        // and not by elapsed time.
        Send(WM_TIMER, 1);
    }
    COLORREF HostPixel(int x, int y) const
    {
        HDC dc = GetDC(host);
        const COLORREF pixel = GetPixel(dc, x, y);
        ReleaseDC(host, dc);
        return pixel;
    }

    TestMemoryDc owner{kHostSize, kHostSize, kOwnerFill};
    // Outlive their hosts: the fixture's windows go in TearDown, before the members.
    SkinVScrollBar vertical;
    SkinHScrollBar horizontal;
    HWND host = nullptr;
};

TEST_F(ScrollBarTest, HoldingTheForwardButtonStepsOncePerTickAndPinsAtTheMaximum)
{
    AttachVertical(20);
    Down(kStripX, 189);
    EXPECT_EQ(vertical.Position(), 1) << "no step at the press itself";
    EXPECT_TRUE(g_notedArguments.empty());
    for (int tick = 1; tick <= 25; ++tick)
    {
        Tick();
        // The press leaves position 1 and each tick adds 1: tick 18 gives 19, tick 19 reaches 20,
        // and ticks 20 to 25 stay there while the handler still runs.
        const int expected = tick < 19 ? 1 + tick : 20;
        EXPECT_EQ(vertical.Position(), expected) << tick;
        ASSERT_EQ(g_notedArguments.size(), static_cast<size_t>(tick)) << "the handler runs at every tick";
        EXPECT_EQ(g_notedArguments.back(), expected) << tick;
    }
    // 196 - 30 - 13 = 153 for a thumb 30 long.
    EXPECT_EQ(vertical.thumbRect.y, kTrackLength - 30 - 13) << "the thumb at the end of its travel";
    Send(WM_LBUTTONUP, 0, Test_Point(kStripX, 189));
    Tick();
    EXPECT_EQ(g_notedArguments.size(), 25u) << "the release ends the repeat";
}

TEST_F(ScrollBarTest, TheRepeatEndsWhenThePointerLeavesTheHost)
{
    AttachVertical();
    Down(kStripX, 5);
    // Moved away from the minimum while the button is held; at position 1 a step back would be
    // pinned and the tick would show nothing.
    vertical.Position(50);
    Tick();
    EXPECT_EQ(vertical.Position(), 49);
    Send(WM_MOUSELEAVE);
    Tick();
    EXPECT_EQ(vertical.Position(), 49);
    EXPECT_EQ(vertical.hotPart, ScrollBarPart_None);
}

TEST_F(ScrollBarTest, TheWheelStepsByATenthOfThePageStepAtLeastOne)
{
    struct Case
    {
        int pageStep;
        short delta;
        int result;
    };
    // A page step of 15 gives a tenth of 1.5: 10 - 1.5 = 8.5 ends at 8 and 10 + 1.5 = 11.5 ends at
    // 11, so the fraction is dropped from the result and not from the step. A page step of 5 gives
    // 0.5, which is raised to 1.
    const Case cases[] = {{15, 120, 8}, {15, -120, 11}, {5, 120, 9}, {5, -120, 11}};
    AttachVertical();
    for (const Case &c : cases)
    {
        // The last argument puts the position back to 10, so the cases do not build on each other.
        vertical.SetRange(std::nullopt, std::nullopt, std::nullopt, c.pageStep, 10);
        g_notedArguments.clear();
        // The delta travels as 16 bits in the high word of wParam; -120 becomes 0xFF88 and the bar
        // has to read it as signed.
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), Test_Point(kStripX, 100));
        EXPECT_EQ(vertical.Position(), c.result) << c.pageStep << " " << c.delta;
        EXPECT_EQ(g_notedArguments, std::vector<INT_PTR>{c.result});
    }
}

TEST_F(ScrollBarTest, ADraggedThumbStopsAtItsClampsAndFollowsTheAnchorBack)
{
    AttachVertical();
    Down(kStripX, kThumbStart + 10);
    // The pointer goes from y 27 to -73, far above the host, which would put the thumb at -83
    // without the clamp.
    Drag(kStripX, kThumbStart + 10 - 100);
    EXPECT_EQ(vertical.thumbRect.y, 16) << "one pixel above where position 1 puts it";
    EXPECT_EQ(vertical.Position(), 1);
    // One pixel back moves the thumb one pixel at once. With the anchor still at the press point,
    // the thumb would stay clamped until the pointer had come back almost all the way.
    Drag(kStripX, kThumbStart + 10 - 99);
    EXPECT_EQ(vertical.thumbRect.y, 17) << "the anchor followed the pointer";
    Drag(kStripX, 2000);
    EXPECT_EQ(vertical.thumbRect.y, kTrackLength - 30 - 13);
    EXPECT_EQ(vertical.Position(), 100);
    EXPECT_EQ(vertical.thumbDragged, 1);
    Send(WM_LBUTTONUP, 0, Test_Point(kStripX, 2000));
    Drag(kStripX, 30);
    EXPECT_EQ(vertical.thumbRect.y, kTrackLength - 30 - 13) << "no drag after the release";
}

// A maximum not above the minimum, or a thumb that leaves no travel, keeps the thumb at its start and
// makes a drag give the minimum.
TEST_F(ScrollBarTest, RangesWithoutAThumbMappingKeepTheThumbAtItsStart)
{
    struct Case
    {
        const char *name;
        int maximum;
        int thumbLength;
        int position;
        ScrollAction step;
    };
    // The buttons take 30 of the 196, so a thumb of 166 fills the space between them exactly and
    // one of 180 is longer than it. Position 5 in the second case lies outside its range as well.
    const Case cases[] = {
        {"maximum 1", 1, 30, 1, ScrollAction_LineForward},
        {"maximum 0, below the minimum", 0, 30, 5, ScrollAction_LineForward},
        {"no travel", 100, kTrackLength - 30, 50, ScrollAction_LineForward},
        {"a thumb longer than the travel", 100, kTrackLength - 16, 50, ScrollAction_LineForward},
    };
    for (const Case &c : cases)
    {
        AttachVertical(c.maximum);
        vertical.SetThumbLength(c.thumbLength);
        vertical.Position(c.position);
        vertical.Scroll(0, c.step);
        EXPECT_EQ(vertical.thumbRect.y, kThumbStart) << c.name;
        // Five pixels into the thumb is inside it for every length in the table.
        Down(kStripX, kThumbStart + 5);
        Drag(kStripX, kThumbStart + 55);
        EXPECT_EQ(vertical.Position(), 1) << c.name << ": a drag gives the minimum";
        Send(WM_LBUTTONUP, 0, Test_Point(kStripX, kThumbStart + 55));
        // Ending the host detaches the bar. The next pass needs that, because a bar that is still
        // attached refuses another host.
        DestroyWindow(host);
        host = AddHost(Form(), 20, 20, kHostSize, kHostSize);
    }
}

TEST_F(ScrollBarTest, HitTestsIncludeTheEdges)
{
    struct Case
    {
        int x;
        int y;
        ScrollBarPart part;
    };
    // The thumb spans 17 to 47 with both ends included and wins over its neighbours at either end.
    // The forward button likewise includes 197, and the strip ends at x 199.
    const Case cases[] = {
        {kStripX, kThumbStart + 30, ScrollBarPart_Thumb}, // the edge shared with the track
        {kStripX, kThumbStart, ScrollBarPart_Thumb},      // shared with the back button
        {kStripX, 2, ScrollBarPart_BackButton},
        {kStripX, 1, ScrollBarPart_None},
        {kStripX, 197, ScrollBarPart_ForwardButton},
        {199, 100, ScrollBarPart_Track}, // the bar's outer edge
        {182, 100, ScrollBarPart_Track},
        {181, 100, ScrollBarPart_None},
        {200, 100, ScrollBarPart_None},
    };
    AttachVertical();
    for (const Case &c : cases)
        EXPECT_EQ(vertical.HitTest(c.x, c.y), c.part) << c.x << ", " << c.y;
    const ScrollBarPartRects rects = vertical.GetPartRects();
    EXPECT_EQ(rects.track.left, 182);
    EXPECT_EQ(rects.track.bottom, 2 + kTrackLength);
    EXPECT_EQ(rects.thumb.top, kThumbStart);
    // 2 + 196 - 16 = 182, so the button, 15 long, ends at 197, one short of the track's bottom at
    // 198.
    EXPECT_EQ(rects.forwardButton.top, 2 + kTrackLength - 16);
}

TEST_F(ScrollBarTest, TheBarsOfOneHostShareTimerOneAndOneDetachStopsIt)
{
    AttachVertical();
    horizontal.Attach(host);
    // A track of 180 from x 2 ends at 182, where the vertical bar's strip begins.
    horizontal.SetTrackLength(180);
    horizontal.SetThumbLength(30);
    horizontal.SetHostDc(owner.Dc());
    Down(kStripX, 189);
    Tick();
    EXPECT_EQ(vertical.Position(), 2) << "the vertical bar steps its own held part";
    EXPECT_EQ(horizontal.Position(), 1) << "the horizontal bar holds nothing";
    // KillTimer succeeds only for a timer that exists, so it serves as the probe. It also removes
    // the timer, which is why the next line sets it again for the detach to stop.
    EXPECT_TRUE(KillTimer(host, 1)) << "timer 1 runs on the host";
    SetTimer(host, 1, 10, nullptr);

    horizontal.Detach();
    EXPECT_FALSE(KillTimer(host, 1)) << "the first detach stops the shared timer";
}

TEST_F(ScrollBarTest, AttachingWhileAttachedIsRefused)
{
    AttachVertical();
    HWND other = AddHost(Form(), 300, 20, kHostSize, kHostSize);
    // The procedure is noted beforehand, so that an unchanged value shows the refused attach did
    // not hook the second window.
    const LONG_PTR otherProc = GetWindowLongPtrA(other, GWLP_WNDPROC);
    // The 1 asks for a stand-alone bar, so `embedded` staying 1 shows that the refused call left
    // the bar's mode alone too.
    vertical.Attach(other, 1);
    EXPECT_EQ(vertical.host, host);
    EXPECT_EQ(vertical.embedded, 1);
    EXPECT_EQ(GetWindowLongPtrA(other, GWLP_WNDPROC), otherProc);
    EXPECT_FALSE(KillTimer(other, 1)) << "no timer on the second host";
}

TEST_F(ScrollBarTest, EmbeddedBarsPaintIntoTheOwnersDcAndCopyTheirStrip)
{
    AttachVertical();
    horizontal.Attach(host);
    horizontal.SetTrackLength(180);
    horizontal.SetThumbLength(30);
    horizontal.SetHostDc(owner.Dc());
    struct Spot
    {
        const char *name;
        int x;
        int y;
    };
    // Each arrow picture drawn centred on its button: its tip pixel.
    const Spot arrows[] = {{"up arrow", 187 + 3, 7},
                           {"down arrow", 187 + 3, 187 + 3},
                           {"left arrow", 7, 187 + 3},
                           {"right arrow", 171 + 3, 187 + 3}};
    for (const Spot &s : arrows)
    {
        EXPECT_TRUE(IsNearBlack(PixelOf(owner.Dc(), s.x, s.y))) << s.name;
        EXPECT_EQ(HostPixel(s.x, s.y), PixelOf(owner.Dc(), s.x, s.y)) << s.name << " is copied to the host";
    }
    EXPECT_NE(PixelOf(owner.Dc(), 185, 100), kOwnerFill) << "the track is drawn";
    EXPECT_EQ(PixelOf(owner.Dc(), 100, 100), kOwnerFill) << "nothing outside the strips";

    // Both bars see this move because they share the host, but only the one under the pointer may
    // become hot.
    Send(WM_MOUSEMOVE, 0, Test_Point(kStripX, kThumbStart + 10));
    EXPECT_EQ(vertical.hotPart, ScrollBarPart_Thumb);
    EXPECT_EQ(horizontal.hotPart, ScrollBarPart_None);
}

// Hidden in the middle of a thumb drag: the capture and the owner's DC go, and until it shows again the bar
// takes no DC, paints nothing and leaves presses, moves, ticks and the wheel alone.
TEST_F(ScrollBarTest, AHiddenBarDropsItsDragAndDcAndTakesNoInputUntilShownAgain)
{
    AttachVertical();
    Down(kStripX, kThumbStart + 10);
    // Without a capture here, the empty capture after hiding would prove nothing.
    ASSERT_EQ(GetCapture(), host);
    vertical.SetShown(false);
    EXPECT_EQ(GetCapture(), nullptr) << "the drag's capture ends";
    EXPECT_EQ(vertical.targetDc, nullptr);
    EXPECT_EQ(vertical.heldAction, ScrollAction_None);
    EXPECT_EQ(vertical.buttonDown, 0);

    // A fresh picture in the plain fill shows any stray painting.
    TestMemoryDc other{kHostSize, kHostSize, kOwnerFill};
    vertical.SetHostDc(other.Dc());
    EXPECT_EQ(vertical.targetDc, nullptr) << "a hidden bar keeps no DC";
    EXPECT_EQ(PixelOf(other.Dc(), 185, 100), kOwnerFill) << "and paints nothing";
    EXPECT_EQ(vertical.HitTest(kStripX, kThumbStart + 10), ScrollBarPart_None);
    g_notedArguments.clear();
    // One press each on the thumb, the forward button and the track, followed by a move, a tick
    // and a release.
    for (const POINT &press : {POINT{kStripX, kThumbStart + 10}, POINT{kStripX, 189}, POINT{kStripX, 120}})
    {
        Down(press.x, press.y);
        EXPECT_NE(GetCapture(), host) << press.y;
        EXPECT_EQ(vertical.heldAction, ScrollAction_None) << press.y;
        Drag(press.x, press.y + 40);
        Tick();
        Send(WM_LBUTTONUP, 0, Test_Point(press.x, press.y + 40));
    }
    // The wheel turns forward because the bar stands at its minimum, where a backward step would
    // change nothing even if it were taken.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), Test_Point(kStripX, 100));
    EXPECT_TRUE(g_notedArguments.empty()) << "no scroll step";
    EXPECT_EQ(vertical.Position(), 1);
    EXPECT_EQ(vertical.hotPart, ScrollBarPart_None);

    vertical.SetShown(true);
    // Hiding dropped the DC, so the owner has to hand one over again after showing the bar.
    vertical.SetHostDc(other.Dc());
    EXPECT_NE(PixelOf(other.Dc(), 185, 100), kOwnerFill) << "shown again, it paints into the DC it is handed";
    Down(kStripX, 189);
    Tick();
    EXPECT_EQ(vertical.Position(), 2);
}

TEST_F(ScrollBarTest, AStandAloneBarKeepsItsBufferUntilItsHostEndsAndAttachesAgain)
{
    // The same bar goes through three hosts. Each round expects 1 + 10 = 11 after one page step,
    // so every attach has to start again at position 1.
    for (int round = 0; round < 3; ++round)
    {
        HWND strip = AddHost(Form(), 400, 20, 17, 200);
        vertical.Attach(strip, 1);
        RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_NE(Test_BackBufferHandles(vertical.targetDc).bitmap, nullptr) << round;
        // Unlike the embedded bar, this one has no margin of 2: the arrow picture starts 5 from
        // the strip's corner.
        EXPECT_TRUE(IsNearBlack(PixelOf(vertical.targetDc, 5 + 3, 5))) << "the up arrow in the bar's own buffer";
        SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(8, 100));
        // The press only marks the held part; the page step comes with the tick.
        SendMessageA(strip, WM_TIMER, 1, 0);
        EXPECT_EQ(vertical.Position(), 11) << "a track press below the thumb pages forward";
        // The handles are read again after the step, since the buffer from the first paint may be
        // gone by now.
        const TestBackBufferHandles buffer = Test_BackBufferHandles(vertical.targetDc);
        ASSERT_NE(buffer.bitmap, nullptr) << "each paint makes the bar a new buffer";

        DestroyWindow(strip);
        EXPECT_EQ(vertical.host, nullptr) << round;
        // GetObjectType returns 0 for a handle that no longer names a GDI object.
        EXPECT_EQ(GetObjectType(buffer.dc), 0u) << round;
        EXPECT_EQ(GetObjectType(buffer.bitmap), 0u) << round;
    }
    EXPECT_TRUE(g_backBufferRegistry.empty());
}
} // namespace
