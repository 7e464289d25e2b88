// The form window procedure on real skinned forms, driven by sent messages: closing by the close button,
// the title with a null text, the first size, minimized paints, system commands, the caption double click,
// timers of others, the size limits and the maximized size, the task bar, and the hover fades.
#include <windows.h>

#include <tuple>
#include <vector>

#include "skin/form/skin_form_paint.h"
#include "skin/form/skin_taskbar.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
// Sends messages straight to the skinned form procedure and checks the form record, the composed
// pixels or the commands that come out. Tests that would move, maximize or minimize a window use
// RecordingForm, which puts CommandRecorder behind the skin procedure and collects commands in
// g_commands; the others let messages run through to the real form. Mouse tests depend on order,
// because a move sets the button that a later release acts on. Fade tests send the timer message
// themselves, so a step happens exactly when the test asks for it. SetUp empties the recorded
// commands, which are global and would otherwise carry over between tests.
std::vector<WPARAM> g_commands;
// The procedure that CommandRecorder forwards to. It is a single global, so it holds the one saved
// by the latest RecordingForm call.
WNDPROC g_passOn = nullptr;

// Stands in as the form's previous procedure: system commands are recorded and go no further, so no
// window is really maximized, minimized or moved.
LRESULT CALLBACK CommandRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND || message == WM_NCLBUTTONDOWN)
    {
        // A press on the non-client area is stored as HTCAPTION whatever its wParam, so one vector
        // keeps the order of drags and system commands.
        g_commands.push_back(message == WM_SYSCOMMAND ? wParam : HTCAPTION);
        return 0;
    }
    return CallWindowProcA(g_passOn, window, message, wParam, lParam);
}

class SkinFormWindowProcTest : public SkinAttachedFormTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before a test adds forms.
        SkinAttachedFormTest::SetUp();
        g_commands.clear();
    }

    // A form whose system commands are only recorded.
    Form &RecordingForm(const SkinAttachOptions &options = {}, int width = 400, int height = 300)
    {
        Form &form = AddSkinnedForm(30, 30, width, height, {}, options);
        // Saved before the property is overwritten; read afterwards it would give CommandRecorder
        // itself, and forwarding would never end.
        g_passOn = Skin_GetPropHandle<WNDPROC>(form.Handle(), SkinProp::Hw_hProc);
        Skin_SetProp(form.Handle(), SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(CommandRecorder));
        return form;
    }

    // The move comes first so that the button under the point is the last one hit, which is what
    // the release goes by.
    static void Click(HWND window, POINT p)
    {
        Test_SendMouse(window, WM_MOUSEMOVE, p.x, p.y);
        Test_SendMouse(window, WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        Test_SendMouse(window, WM_LBUTTONUP, p.x, p.y);
    }
};

TEST_F(SkinFormWindowProcTest, CloseButtonDestroysItsForm)
{
    // A plain form, not a recording one: the close has to run through to the real window for it to
    // be destroyed.
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    bool closed = false;
    form.OnClose([&closed](bool &) {
        closed = true;
    });
    HWND window = form.Handle();
    const SkinFormRecord &record = *Test_RecordOf(window);
    // Caption buttons are counted from 1, so Count() is also the index of the last one, expected
    // to be the close button. The number is taken before the click, after which the record no
    // longer exists.
    const int close = record.captionButtons.Count();
    ASSERT_EQ(record.captionButtons.At(close)->kind, CaptionButtonKind::Close);
    Click(window, Test_CaptionButtonCentre(window, close));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(form.IsOpen());
    EXPECT_EQ(g_skinFormTable.Count(), 0);
}

TEST_F(SkinFormWindowProcTest, NullTextSetsAnEmptyTitle)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    HWND window = form.Handle();
    const RECT box{10, 10, 200, 30};
    // Samples row 18 every third pixel from x 30 to 198, 57 pixels in total, enough for some to
    // meet the strokes of a title.
    auto titlePixels = [&] {
        std::vector<COLORREF> pixels;
        for (int x = box.left + 20; x < box.right; x += 3)
            pixels.push_back(Test_ComposedPixel(window, x, 18));
        return pixels;
    };
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    // The reference is the same form with an empty title, so the background cancels out and any
    // difference comes from the text.
    const std::vector<COLORREF> empty = titlePixels();
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("一个标题"));
    EXPECT_NE(titlePixels(), empty) << "a text is drawn";
    SendMessageA(window, WM_SETTEXT, 0, 0);
    EXPECT_EQ(titlePixels(), empty) << "a null text clears the title";
    EXPECT_EQ(form.Title(), "");
}

TEST_F(SkinFormWindowProcTest, OnlyTheProgramsFirstSizeLeavesTheRedrawClear)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    g_firstSizePending = true;
    // Preset to true so that the first resize has something to clear; the second resize must then
    // set it again, with the pending flag already used up.
    record.fullRedraw = true;
    form.Resize(420, 300);
    EXPECT_FALSE(record.fullRedraw);
    EXPECT_FALSE(g_firstSizePending);
    form.Resize(440, 300);
    EXPECT_TRUE(record.fullRedraw);
}

TEST_F(SkinFormWindowProcTest, AMinimizedFormPaintsNothingAndIsShownWithoutARedraw)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    HWND window = form.Handle();
    SkinFormRecord &record = *Test_RecordOf(window);
    record.isMinimized = true;
    record.fullRedraw = true;
    // Counted from here because creating the form may already have caused redraws; the checks
    // below look at the difference.
    const int redraws = Skin_FullRedrawCount();
    // Creates an update region for a form marked minimized. The paint must still validate it, or
    // Windows would keep asking for another one.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    // A wParam of 1 announces that the window is shown. For a minimized form this clears the flag
    // without composing; the same message sent again below adds one redraw.
    SendMessageA(window, WM_SHOWWINDOW, 1, 0);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws);
    EXPECT_FALSE(record.isMinimized) << "shown again";
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "the paint cycle ran";

    SendMessageA(window, WM_SHOWWINDOW, 1, 0);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 1) << "a form that is not minimized is composed at once";
    // Hiding, with a wParam of 0, must not add to the count.
    SendMessageA(window, WM_SHOWWINDOW, 0, 0);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 1);
}

TEST_F(SkinFormWindowProcTest, SystemCommandsSetTheShowStateFlags)
{
    Form &form = RecordingForm();
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    struct Case
    {
        WPARAM command;
        bool maximized;
        bool minimized;
        bool redraw;
    };
    // The expected flags depend on the starting state set below. SC_MINIMIZE leaves the maximized
    // flag on, and SC_RESTORE from minimized clears just the minimized flag, so a form minimized
    // while maximized comes back maximized. SC_MINIMIZE with a low bit added matches none of the
    // handled commands and changes nothing.
    for (const Case &c : {Case{SC_MAXIMIZE, true, false, true}, Case{SC_MINIMIZE, true, true, true},
                          Case{SC_RESTORE, true, false, true}, Case{SC_MINIMIZE | 2, false, false, false},
                          Case{SC_CLOSE, false, false, false}})
    {
        // Starts minimize and restore as maximized and restore as minimized too; the remaining
        // commands start with both flags off, so a flag set by mistake shows.
        record.isMaximized = c.command == SC_MINIMIZE || c.command == SC_RESTORE;
        record.isMinimized = c.command == SC_RESTORE;
        record.fullRedraw = false;
        SendMessageA(form.Handle(), WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(record.isMaximized, c.maximized) << std::hex << c.command;
        EXPECT_EQ(record.isMinimized, c.minimized) << std::hex << c.command;
        EXPECT_EQ(record.fullRedraw, c.redraw) << std::hex << c.command;
    }
    // Five cases give five entries: the skin procedure updates its flags and still passes the
    // command to the previous procedure.
    EXPECT_EQ(g_commands.size(), 5u) << "every command goes on";
    SendMessageA(form.Handle(), WM_QUERYOPEN, 0, 0);
    // The query to open is sent once with the flag clear and once with it set; the second must
    // clear it.
    record.isMinimized = true;
    SendMessageA(form.Handle(), WM_QUERYOPEN, 0, 0);
    EXPECT_FALSE(record.isMinimized);
}

TEST_F(SkinFormWindowProcTest, DoubleClickInTheCaptionMaximizes)
{
    SkinAttachOptions options;
    options.captionHeight = 40;
    Form &form = RecordingForm(options);
    // The caption height is inclusive: with 40, a double click at y 40 still counts and one at y
    // 41 does not.
    Test_SendMouse(form.Handle(), WM_LBUTTONDBLCLK, 100, 41);
    EXPECT_TRUE(g_commands.empty()) << "one pixel below the caption";
    Test_SendMouse(form.Handle(), WM_LBUTTONDBLCLK, 100, 40);
    EXPECT_EQ(g_commands, std::vector<WPARAM>{SC_MAXIMIZE});
    EXPECT_TRUE(Test_RecordOf(form.Handle())->isMaximized);

    // The first half left SC_MAXIMIZE in the vector, so it is emptied before the fixed form is
    // tried inside its caption.
    g_commands.clear();
    options.resizable = false;
    Form &fixed = RecordingForm(options);
    Test_SendMouse(fixed.Handle(), WM_LBUTTONDBLCLK, 100, 10);
    EXPECT_TRUE(g_commands.empty()) << "a form that is not resizable";
}

TEST_F(SkinFormWindowProcTest, ReleaseActsOnTheButtonOfTheLastHitTest)
{
    Form &form = RecordingForm();
    HWND window = form.Handle();
    const POINT minimize = Test_CaptionButtonCentre(window, 1);
    const POINT maximize = Test_CaptionButtonCentre(window, 2);
    Test_SendMouse(window, WM_MOUSEMOVE, minimize.x, minimize.y);
    // Released over maximize, yet minimize is recorded: the release uses the button remembered
    // from the last move, not its own position.
    Test_SendMouse(window, WM_LBUTTONUP, maximize.x, maximize.y);
    EXPECT_EQ(g_commands, std::vector<WPARAM>{SC_MINIMIZE});
    // A move into the body forgets the button, so the release over minimize that follows adds no
    // second command.
    Test_SendMouse(window, WM_MOUSEMOVE, 50, 150);
    Test_SendMouse(window, WM_LBUTTONUP, minimize.x, minimize.y);
    EXPECT_EQ(g_commands.size(), 1u) << "no button was hit last";
}

TEST_F(SkinFormWindowProcTest, CaptionPressDragsAndEdgePressSizes)
{
    Form &form = RecordingForm();
    HWND window = form.Handle();
    Test_SendMouse(window, WM_LBUTTONDOWN, 100, 12, MK_LBUTTON);
    Test_SendMouse(window, WM_LBUTTONDOWN, 1, 150, MK_LBUTTON);
    // The point at (100, 12) lies in the caption and starts a drag; the one at x 1 is on the left
    // edge and yields the command 0xF001. The comparison also fixes their order.
    EXPECT_EQ(g_commands, (std::vector<WPARAM>{HTCAPTION, 0xF001}));
}

TEST_F(SkinFormWindowProcTest, OthersTimersReachTheForm)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    int ticks = 0;
    form.OnTimer("时钟", [&ticks] {
        ++ticks;
    });
    // The interval of 100000 ms is far longer than the test, so the one expected tick comes from
    // the message sent below.
    ASSERT_TRUE(form.StartTimer("时钟", 100000));
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // A fade for button 1 standing at step 3, so that a foreign timer wrongly taken for the fade
    // timer would move the step.
    record.fadeIn = SkinButtonFade{1, 3};
    SendMessageA(form.Handle(), WM_TIMER, 0x5100, 0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(record.fadeIn.step, 3) << "no fade step";
    form.StopTimer("时钟");
}

TEST_F(SkinFormWindowProcTest, SizeLimitsAndTheMaximizedSizeLeaveTheTaskbarFree)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    SkinFormRecord &record = *Test_RecordOf(form.Handle());
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Maximized, the largest track height is the screen less the task bar: 1080 with a bar of 40
    // gives 1040, with no bar 1080. Not maximized, the record's own limits apply and the bar does
    // not matter.
    for (const auto &[taskbar, maximized, width, height] :
         {std::tuple{40, true, screenWidth, screenHeight - 40}, std::tuple{0, true, screenWidth, screenHeight},
          std::tuple{40, false, record.maxTrackWidth, record.maxTrackHeight}})
    {
        Skin_OverrideTaskbarHeight(taskbar);
        record.isMaximized = maximized;
        MINMAXINFO info{};
        // Marker values that no screen size would give, to show that this field is left as it
        // came.
        info.ptMaxSize = POINT{1, 2};
        SendMessageA(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(info.ptMaxTrackSize.x, width);
        EXPECT_EQ(info.ptMaxTrackSize.y, height) << "task bar " << taskbar << (maximized ? ", maximized" : "");
        EXPECT_EQ(info.ptMinTrackSize.x, 200);
        EXPECT_EQ(info.ptMinTrackSize.y, 150);
        EXPECT_EQ(info.ptMaxSize.x, 1) << "the system's maximized size stays";
    }
}

TEST_F(SkinFormWindowProcTest, AFormGrownToTheScreenIsMarkedMaximizedAboveTheTaskbar)
{
    Skin_OverrideTaskbarHeight(40);
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(form.Handle(), nullptr, 0, 0, screenWidth, screenHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    EXPECT_TRUE(record.isMaximized);
    // The window asked for the full screen height, and the skin cut it by the overridden task bar
    // height.
    EXPECT_EQ(form.Height(), screenHeight - 40);
    // The strip ends on the new right edge: on a screen 1920 wide, a strip 100 wide starts at
    // 1821.
    EXPECT_EQ(record.captionStrip.left, screenWidth - record.captionStrip.width + 1) << "the buttons follow";

    auto noMaximizeBox = [](Form &f) {
        SetWindowLongPtrA(f.Handle(), GWL_STYLE, GetWindowLongPtrA(f.Handle(), GWL_STYLE) & ~WS_MAXIMIZEBOX);
    };
    // Without the maximize box the same resize is taken as an ordinary one, so the flag stays off
    // and the height is not cut.
    Form &plain = AddSkinnedForm(30, 30, 400, 300, {}, {}, noMaximizeBox);
    SetWindowPos(plain.Handle(), nullptr, 0, 0, screenWidth, screenHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(Test_RecordOf(plain.Handle())->isMaximized);
    EXPECT_EQ(plain.Height(), screenHeight);
}

TEST_F(SkinFormWindowProcTest, AHiddenTaskbarWindowCountsAsNone)
{
    // Wine always has a "Shell_TrayWnd"; without a desktop it is hidden.
    HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    if (taskbar == nullptr)
        GTEST_SKIP() << "no task bar window";
    RECT rect{};
    GetWindowRect(taskbar, &rect);
    // The window rectangle keeps its height while hidden, so visibility must be checked as well; a
    // hidden bar counts as 0.
    EXPECT_EQ(Skin_TaskbarHeight(), IsWindowVisible(taskbar) ? rect.bottom - rect.top : 0)
        << "visible " << IsWindowVisible(taskbar) << ", " << rect.bottom - rect.top << " high";
}

// How strongly a button's face shows the theme colour (green over a black skin).
int Tint(HWND window, int button)
{
    // Samples two pixels inside the button's top left corner. Green minus red is 0 for a grey
    // pixel and grows as the theme colour covers more of the face.
    const GfxRectF &r = Test_RecordOf(window)->captionButtons.At(button)->rect;
    const COLORREF pixel = Test_ComposedPixel(window, static_cast<int>(r.x) + 2, static_cast<int>(r.y) + 2);
    return GetGValue(pixel) - GetRValue(pixel);
}

TEST_F(SkinFormWindowProcTest, HoverFadesButtonsInAndOutStepByStep)
{
    // The pure colours leave the green share of a face as the measure of the fade; both are set
    // before the form is composed.
    g_baseColour = RGB(0, 0, 0);
    g_themeColour = RGB(0, 255, 0);
    Form &form = AddSkinnedForm(30, 30, 400, 300);
    HWND window = form.Handle();
    SkinFormRecord &record = *Test_RecordOf(window);
    const int plainMinimize = Tint(window, 1);
    const int plainMaximize = Tint(window, 2);
    // The fade timer's id is the window handle itself, so a message with that id performs one step
    // without waiting.
    auto tick = [window] {
        SendMessageA(window, WM_TIMER, reinterpret_cast<WPARAM>(window), 0);
    };

    SendMessageA(window, WM_MOUSEHOVER, 0, 0);
    const POINT minimize = Test_CaptionButtonCentre(window, 1);
    Test_SendMouse(window, WM_MOUSEMOVE, minimize.x, minimize.y);
    EXPECT_TRUE(record.fadeTimerOn);
    EXPECT_EQ(record.hoveredButton, 1);
    int previous = plainMinimize;
    for (int step = 1; step <= 8; ++step)
    {
        tick();
        EXPECT_GT(Tint(window, 1), previous) << "step " << step;
        previous = Tint(window, 1);
    }
    // A ninth tick must change nothing, which shows that the fade stops at its full strength.
    tick();
    EXPECT_EQ(Tint(window, 1), previous) << "the fade-in ends after 8 steps";

    const POINT maximize = Test_CaptionButtonCentre(window, 2);
    // Moving straight from one button to the next runs two fades at once on one timer, so each
    // tick must darken button 1 and brighten button 2.
    Test_SendMouse(window, WM_MOUSEMOVE, maximize.x, maximize.y);
    EXPECT_EQ(record.fadeOut.button, 1);
    EXPECT_EQ(record.fadeIn.button, 2);
    int minimizeTint = Tint(window, 1);
    int maximizeTint = Tint(window, 2);
    for (int step = 1; step <= 8; ++step)
    {
        tick();
        EXPECT_LT(Tint(window, 1), minimizeTint) << "fading out, step " << step;
        EXPECT_GT(Tint(window, 2), maximizeTint) << "fading in, step " << step;
        minimizeTint = Tint(window, 1);
        maximizeTint = Tint(window, 2);
    }
    EXPECT_EQ(Tint(window, 1), plainMinimize);

    SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.hoveredButton, 0);
    // Stops as soon as the timer flag goes off, but after 8 ticks at the latest, so a timer that
    // never ends fails the check below instead of hanging the test.
    for (int step = 1; step <= 8 && record.fadeTimerOn; ++step)
        tick();
    EXPECT_FALSE(record.fadeTimerOn) << "the timer stops once the last fade ended";
    // KillTimer returns FALSE when the window has no timer with that id, which proves the system
    // timer is gone and not just the flag.
    EXPECT_FALSE(KillTimer(window, reinterpret_cast<UINT_PTR>(window))) << "and is killed";
    EXPECT_EQ(record.hoveredButton, 0);
    EXPECT_EQ(Tint(window, 1), plainMinimize);
    EXPECT_EQ(Tint(window, 2), plainMaximize);
}

TEST_F(SkinFormWindowProcTest, APressEndsTheFadeInAndDrawsTheButtonPressed)
{
    g_baseColour = RGB(0, 0, 0);
    g_themeColour = RGB(0, 255, 0);
    Form &form = RecordingForm();
    HWND window = form.Handle();
    SkinFormRecord &record = *Test_RecordOf(window);
    const POINT minimize = Test_CaptionButtonCentre(window, 1);
    SendMessageA(window, WM_MOUSEHOVER, 0, 0);
    Test_SendMouse(window, WM_MOUSEMOVE, minimize.x, minimize.y);
    Test_SendMouse(window, WM_LBUTTONDOWN, minimize.x, minimize.y, MK_LBUTTON);
    // Button 0 means no fade is running: the press cancels the fade that the move had just
    // started.
    EXPECT_EQ(record.fadeIn.button, 0);
    EXPECT_EQ(g_skinManager.hitCaptionButton, 1);
    // Taken off the button's centre, at a point still on its face, and compared after a tick that
    // would have drawn the next fade step.
    const COLORREF pressed = Test_ComposedPixel(window, minimize.x - 10, minimize.y - 6);
    SendMessageA(window, WM_TIMER, reinterpret_cast<WPARAM>(window), 0);
    EXPECT_EQ(Test_ComposedPixel(window, minimize.x - 10, minimize.y - 6), pressed) << "no fade-in overdraws it";
    // The hover started a real timer, which is ended here so that it does not outlive the check.
    KillTimer(window, reinterpret_cast<UINT_PTR>(window));
}
} // namespace
