// A skinned form of the forms run time under the real pointer (SendInput): it hovers, moves, resizes,
// maximizes above the task bar, minimizes and comes back whole, and closes. A topmost form in the lower
// right of the screen; each test first checks with WindowFromPoint that the pointer reaches it. Each wait
// is for the state the next step needs, with a generous deadline; the tests assert order and final state,
// never a duration. The hovered form is saved as skinned_form.png in the working folder for looking at.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/form/skin_form_attach.h"
#include "skin/form/skin_taskbar.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
constexpr DWORD kDeadline = 10000;

SkinFormRecord *RecordOf(HWND window)
{
    return Skin_FormRecord(Skin_FindFormIndex(window));
}

void SendInputs(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MoveTo(POINT screen)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65536 + 65535) / GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = static_cast<LONG>((screen.y * 65536 + 65535) / GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT Button(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    return input;
}

POINT ToScreen(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

// Polls `done` every 10 ms for up to `deadline` ms, for threads that must not handle messages; returns
// whether it held.
bool PollUntil(const std::function<bool()> &done, DWORD deadline = kDeadline)
{
    for (DWORD waited = 0; waited < deadline; waited += 10)
    {
        if (done())
            return true;
        Sleep(10);
    }
    return done();
}

bool PointerAt(POINT screen)
{
    POINT now{};
    return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
}

// Handles this thread's messages until no input, posted message or paint is left waiting.
void Settle()
{
    EXPECT_TRUE(Forms_PumpMessages(kDeadline, [] {
        return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT)) == 0;
    })) << "the messages settle";
}

bool InMoveSizeLoop(DWORD thread)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) != 0;
}

struct DragStep
{
    POINT screen; // where the pointer goes
    POINT offset; // how far from the press
};

struct DragPlan
{
    DWORD guiThread;
    HWND window;
    RECT start;
    std::vector<DragStep> steps;

    // Whether an edge of the window has followed the pointer by the step's offset in each direction.
    bool Follows(const DragStep &step) const
    {
        RECT now{};
        GetWindowRect(window, &now);
        const LONG dx = step.offset.x;
        const LONG dy = step.offset.y;
        const bool across = dx == 0 || now.left == start.left + dx || now.right == start.right + dx;
        const bool down = dy == 0 || now.top == start.top + dy || now.bottom == start.bottom + dy;
        return across && down;
    }
};

// Waits (deadline) until the GUI thread runs the system's move or size loop, then moves step by step and
// releases. In the loop each move waits until the window has followed it, and is sent again when the window
// has not followed within a second; the release comes only once the window shows the last step.
DWORD CALLBACK DragThread(void *parameter)
{
    const DragPlan &plan = *static_cast<const DragPlan *>(parameter);
    const bool looping = PollUntil([&plan] {
        return InMoveSizeLoop(plan.guiThread);
    });
    for (const DragStep &step : plan.steps)
    {
        const auto arrived = [&plan, &step, looping] {
            return PointerAt(step.screen) && (!looping || plan.Follows(step));
        };
        for (DWORD tries = 0; tries < kDeadline / 1000; ++tries)
        {
            SendInputs({MoveTo(step.screen)});
            if (PollUntil(arrived, 1000))
                break;
        }
    }
    SendInputs({Button(MOUSEEVENTF_LEFTUP)});
    return 0;
}

// A press at `from` (client coordinates); once the move or size loop runs, moves in steps to `to` and the
// release. Without a loop (nothing to drag) the moves and the release come after the deadline.
void Drag(HWND window, POINT from, POINT to)
{
    DragPlan plan{GetCurrentThreadId(), window, {}, {}};
    GetWindowRect(window, &plan.start);
    for (int step = 1; step <= 6; ++step)
    {
        const POINT offset{(to.x - from.x) * step / 6, (to.y - from.y) * step / 6};
        plan.steps.push_back({ToScreen(window, POINT{from.x + offset.x, from.y + offset.y}), offset});
    }
    SendInputs({MoveTo(ToScreen(window, from)), Button(MOUSEEVENTF_LEFTDOWN)});
    HANDLE thread = CreateThread(nullptr, 0, DragThread, &plan, 0, nullptr);
    // The thread's every wait is bounded; it reads the plan until it ends.
    Forms_PumpMessages(static_cast<DWORD>(plan.steps.size() + 1) * kDeadline, [thread] {
        return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    });
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    Settle();
}

void Click(HWND window, POINT client)
{
    SendInputs({MoveTo(ToScreen(window, client)), Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
}

POINT ButtonCentre(HWND window, int button)
{
    const GfxRectF &r = RecordOf(window)->captionButtons.At(button)->rect;
    return POINT{static_cast<LONG>(r.x + r.width / 2), static_cast<LONG>(r.y + r.height / 2)};
}

int Tint(HWND window, int button)
{
    const GfxRectF &r = RecordOf(window)->captionButtons.At(button)->rect;
    GdiFlush();
    const COLORREF pixel = GetPixel(RecordOf(window)->composedDc, static_cast<int>(r.x) + 2, static_cast<int>(r.y) + 2);
    return GetGValue(pixel) - GetRValue(pixel);
}

class SkinPointerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartSkinOnce();
        static const bool formsStarted = Forms_Startup();
        ASSERT_TRUE(formsStarted);
        g_firstSizePending = false;
        baseColour_ = g_baseColour;
        themeColour_ = g_themeColour;
    }

    void TearDown() override
    {
        form_.reset();
        g_baseColour = baseColour_;
        g_themeColour = themeColour_;
        Skin_OverrideTaskbarHeight(std::nullopt);
        SendInputs({MoveTo(POINT{5, 5})});
        EXPECT_TRUE(Forms_PumpMessages(kDeadline, [] {
            return PointerAt(POINT{5, 5});
        }));
        Settle();
        EXPECT_EQ(g_skinFormTable.Count(), 0);
    }

    // A topmost skinned form in the lower right, shown and active, that the pointer reaches.
    HWND ShowForm(const SkinAttachOptions &options = {})
    {
        const int left = GetSystemMetrics(SM_CXSCREEN) - 440;
        const int top = GetSystemMetrics(SM_CYSCREEN) - 340;
        form_ = std::make_unique<Form>(
            FormDef{"皮肤窗体", 400, 300, FormBorder::Skinned, FormStart::Manual, left, top, FormFlag::Topmost},
            std::vector<ControlDef>{{ControlKind::Button, "按钮", "", 20, 80, 90, 26, "按钮"},
                                    {ControlKind::Edit, "文本框", "", 20, 120, 160, 24, "文字"}});
        form_->OnCreated([this, options] {
            SkinManager_AttachForm(form_->Handle(), options);
        });
        EXPECT_TRUE(form_->Show());
        HWND window = form_->Handle();
        Settle();
        const POINT probe = ToScreen(window, POINT{200, 150});
        EXPECT_EQ(WindowFromPoint(probe), window) << "the pointer reaches the form";
        return window;
    }

    std::unique_ptr<Form> form_;

private:
    COLORREF baseColour_ = 0;
    COLORREF themeColour_ = 0;
};

TEST_F(SkinPointerTest, HoverTintsTheButtonAndLeavingStopsTheTimer)
{
    g_baseColour = RGB(20, 30, 60);
    g_themeColour = RGB(0, 255, 0);
    HWND window = ShowForm();
    const SkinFormRecord &record = *RecordOf(window);
    const int plain = Tint(window, 1);
    SendInputs({MoveTo(ToScreen(window, ButtonCentre(window, 1)))});
    ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
        return Tint(window, 1) >= plain + 150;
    })) << "the minimize button is tinted";
    EXPECT_EQ(record.hoveredButton, 1);
    EXPECT_TRUE(record.fadeTimerOn);
    Test_SaveWindowPng(window, "skinned_form.png", false);

    SendInputs({MoveTo(ToScreen(window, POINT{-30, 150}))});
    ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
        return !record.fadeTimerOn;
    })) << "the fade timer stops";
    EXPECT_EQ(record.hoveredButton, 0);
    EXPECT_FALSE(record.mouseInside);
    EXPECT_EQ(Tint(window, 1), plain) << "the plain face is back";
}

TEST_F(SkinPointerTest, EdgesResizeAndTheCaptionMoves)
{
    HWND window = ShowForm();
    const RECT before{form_->Left(), form_->Top(), form_->Width(), form_->Height()};
    Drag(window, POINT{1, 150}, POINT{-59, 150});
    EXPECT_EQ(form_->Width(), before.right + 60) << "a left-edge drag widens the form";
    EXPECT_EQ(form_->Left(), before.left - 60);
    EXPECT_EQ(RecordOf(window)->captionStrip.left, form_->ClientWidth() - RecordOf(window)->captionStrip.width + 1);

    const int left = form_->Left();
    const int top = form_->Top();
    Drag(window, POINT{150, 12}, POINT{110, -18});
    EXPECT_EQ(form_->Left(), left - 40) << "a caption drag moves it";
    EXPECT_EQ(form_->Top(), top - 30);
    EXPECT_EQ(form_->Width(), before.right + 60);
}

TEST_F(SkinPointerTest, AFormThatIsNotResizableOnlyMoves)
{
    SkinAttachOptions options;
    options.resizable = false;
    HWND window = ShowForm(options);
    const int left = form_->Left();
    Drag(window, POINT{1, 12}, POINT{-59, 12});
    EXPECT_EQ(form_->Width(), 400);
    EXPECT_EQ(form_->Left(), left - 60);
    Drag(window, POINT{1, 150}, POINT{-59, 150});
    EXPECT_EQ(form_->Width(), 400) << "the edge below the caption does nothing";
    EXPECT_EQ(form_->Left(), left - 60);
}

TEST_F(SkinPointerTest, MaximizeLeavesTheTaskbarFreeAndRestoreComesBack)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    for (const int taskbar : {40, 0})
    {
        SCOPED_TRACE(testing::Message() << "task bar " << taskbar);
        Skin_OverrideTaskbarHeight(taskbar);
        HWND window = ShowForm();
        const SkinFormRecord &record = *RecordOf(window);
        Click(window, ButtonCentre(window, 2));
        ASSERT_TRUE(Forms_PumpMessages(kDeadline,
                                       [&] {
                                           return form_->Height() == screenHeight - taskbar;
                                       }))
            << "maximized to " << form_->Width() << " x " << form_->Height();
        EXPECT_EQ(form_->Width(), screenWidth);
        EXPECT_EQ(form_->Top(), 0);
        EXPECT_TRUE(record.isMaximized);
        Settle();
        Click(window, ButtonCentre(window, 2));
        ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
            return form_->Height() == 300;
        })) << "restored";
        EXPECT_FALSE(record.isMaximized);
        EXPECT_EQ(form_->Width(), 400);
        form_->Destroy();
    }
}

TEST_F(SkinPointerTest, MinimizeThenRestoreGivesAFullSizeRegionAndFrame)
{
    HWND window = ShowForm();
    const SkinFormRecord &record = *RecordOf(window);
    Click(window, ButtonCentre(window, 1));
    ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
        return IsIconic(window) != FALSE;
    })) << "minimized";
    EXPECT_TRUE(record.isMinimized);
    ShowWindow(window, SW_RESTORE);
    ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
        return !IsIconic(window) && form_->Height() == 300;
    }));
    Settle();
    EXPECT_FALSE(record.isMinimized);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window, region), ERROR);
    HRGN full = CreateRoundRectRgn(0, 0, 401, 301, 5, 5);
    RECT box{};
    RECT fullBox{};
    GetRgnBox(region, &box);
    GetRgnBox(full, &fullBox);
    EXPECT_TRUE(EqualRect(&box, &fullBox)) << "the shape of the whole form: " << box.right << " x " << box.bottom;
    EXPECT_TRUE(PtInRegion(region, 399, 150)) << "the right edge belongs to it";
    EXPECT_FALSE(PtInRegion(region, 0, 0)) << "a rounded corner does not";
    DeleteObject(full);
    DeleteObject(region);
    BITMAP frame{};
    GetObjectA(GetCurrentObject(record.composedDc, OBJ_BITMAP), sizeof frame, &frame);
    EXPECT_EQ(frame.bmWidth, 400);
    EXPECT_EQ(frame.bmHeight, 300);
}

TEST_F(SkinPointerTest, TheCloseButtonClosesTheForm)
{
    HWND window = ShowForm();
    const int close = RecordOf(window)->captionButtons.Count();
    Click(window, ButtonCentre(window, close));
    ASSERT_TRUE(Forms_PumpMessages(kDeadline, [&] {
        return !IsWindow(window);
    })) << "the form is gone";
    EXPECT_FALSE(form_->IsOpen());
    EXPECT_EQ(g_skinFormTable.Count(), 0);
}
} // namespace
