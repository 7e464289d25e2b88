// The skinned panel's animation thread: frames in order on the host, a stop in the middle of a long frame,
// a host destroyed while playing, the lock around the back buffer, and the CPU a still or 0-delay picture
// costs next to a busy loop.
#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <set>
#include <vector>

#include "gfx/tests/image/animated_gif.h"
#include "skin/widgets/tests/skin_panel_test_hosts.h"

namespace
{
// Generous: only a broken thread takes this long.
constexpr DWORD kDeadlineMs = 20000;
// The animation rectangle and a pixel inside it.
constexpr int kFrameX = 20;
constexpr int kFrameY = 20;
constexpr int kFrameSize = 20;
constexpr int kSampleX = 30;
constexpr int kSampleY = 30;

COLORREF GifColour(int index)
{
    const GfxArgb argb = Test_GifColour(index);
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

std::set<DWORD> ThreadsOfThisProcess()
{
    std::set<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ids.insert(entry.th32ThreadID);
    CloseHandle(snapshot);
    return ids;
}

std::set<DWORD> Without(const std::set<DWORD> &all, const std::set<DWORD> &known)
{
    std::set<DWORD> rest;
    std::set_difference(all.begin(), all.end(), known.begin(), known.end(), std::inserter(rest, rest.end()));
    return rest;
}

ULONGLONG Ticks(const FILETIME &time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// User and kernel time of a thread in 100 ns units.
ULONGLONG ThreadCpu(HANDLE thread)
{
    FILETIME created, exited, kernel, user;
    GetThreadTimes(thread, &created, &exited, &kernel, &user);
    return Ticks(kernel) + Ticks(user);
}

// Spins until the flag it is given turns true.
DWORD CALLBACK SpinUntilTold(void *flag)
{
    const std::atomic<bool> &stop = *static_cast<const std::atomic<bool> *>(flag);
    volatile unsigned counter = 0;
    while (!stop)
        counter = counter + 1;
    return 0;
}

// The CPU a thread uses over one second of the caller's sleep (read while it still runs: an ended
// thread's times may read 0).
ULONGLONG CpuOverASecond(HANDLE thread)
{
    const ULONGLONG start = ThreadCpu(thread);
    Sleep(1000);
    return ThreadCpu(thread) - start;
}

class PanelAnimationTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        AttachPanel(200, 100);
        Paint();
    }

    // The frame index whose colour the host shows at the point; -1 for none.
    int ShownFrame(int x = kSampleX, int y = kSampleY) const
    {
        const COLORREF c = ScreenPixel(x, y);
        for (int i = 0; i < 4; ++i)
            if (Test_NearColour(c, GifColour(i), 40))
                return i;
        return -1;
    }

    // Waits until the host shows the frame at the point; false at the deadline.
    bool WaitForFrame(int frame, int x = kSampleX, int y = kSampleY) const
    {
        const ULONGLONG end = GetTickCount64() + kDeadlineMs;
        while (GetTickCount64() < end)
        {
            if (ShownFrame(x, y) == frame)
                return true;
            Sleep(1);
        }
        return false;
    }

    void Start(const std::vector<GifFrame> &frames)
    {
        before = ThreadsOfThisProcess();
        panel.StartAnimation(Test_AnimatedGif(frames), kFrameX, kFrameY, kFrameSize, kFrameSize);
    }

    // Threads that appeared since Start and still run.
    std::set<DWORD> NewThreads() const
    {
        return Without(ThreadsOfThisProcess(), before);
    }

    std::set<DWORD> before;
};

TEST_F(PanelAnimationTest, FramesShowInOrderAndStartAgainFromTheFirst)
{
    Start({{0, 10}, {1, 20}, {2, 30}});
    ASSERT_TRUE(WaitForFrame(0));
    std::vector<int> seen;
    const ULONGLONG end = GetTickCount64() + kDeadlineMs;
    int last = 0;
    while (seen.size() < 3 && GetTickCount64() < end)
    {
        const int shown = ShownFrame();
        if (shown != -1 && shown != last)
        {
            seen.push_back(shown);
            last = shown;
        }
        Sleep(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    panel.StartAnimation(Test_AnimatedGif({{3, 10}}), 0, 0);
    EXPECT_EQ(panel.animation.x, kFrameX) << "a second start is ignored";
}

// The stop wakes the thread out of the frame's delay: a stop that sleeps the frame out takes all of it, one that
// wakes the thread returns within a third of it however slow the machine.
TEST_F(PanelAnimationTest, AStopDuringALongFrameEndsTheThreadBeforeItReturns)
{
    constexpr ULONGLONG kLongFrameMs = 30000;
    Start({{0, 10}, {1, 20}, {2, static_cast<int>(kLongFrameMs / 10)}});
    ASSERT_TRUE(WaitForFrame(2));
    const ULONGLONG longFrameSeen = GetTickCount64();
    const std::set<DWORD> running = NewThreads();
    EXPECT_FALSE(running.empty());
    panel.StopAnimation();
    EXPECT_LT(GetTickCount64() - longFrameSeen, kLongFrameMs / 3) << "the stop waited for the frame's delay";
    for (const DWORD id : running)
        EXPECT_EQ(ThreadsOfThisProcess().count(id), 0u) << "thread " << id;
    EXPECT_EQ(panel.animationDc.load(), nullptr);
    Paint();
    EXPECT_TRUE(Test_NearColour(ScreenPixel(kSampleX, kSampleY), kTestGround)) << "the next paint hides the frame";
    Start({{1, 10}});
    EXPECT_TRUE(WaitForFrame(1)) << "a stopped panel starts again";
}

TEST_F(PanelAnimationTest, AMoveShowsWhatLiesUnderTheHostAtTheOldPlaceAndFramesAtTheNew)
{
    panel.SetBackgroundImage(Test_IconPng(4, RGB(255, 255, 0)), PanelImageLayout_Stretch);
    Paint();
    Start({{0, 10}});
    ASSERT_TRUE(WaitForFrame(0));
    panel.MoveAnimation(100);
    EXPECT_EQ(panel.animation.y, kFrameY);
    EXPECT_EQ(panel.animation.width, kFrameSize);
    EXPECT_TRUE(Test_NearColour(ScreenPixel(kSampleX, kSampleY), kTestGround)) << "not the panel picture";
    EXPECT_TRUE(WaitForFrame(0, kSampleX + 80, kSampleY));
}

TEST_F(PanelAnimationTest, AHostDestroyedWhilePlayingStopsTheThread)
{
    Start({{0, 10}, {1, 20}});
    ASSERT_TRUE(WaitForFrame(0));
    const std::set<DWORD> running = NewThreads();
    DestroyWindow(host);
    for (const DWORD id : running)
        EXPECT_EQ(ThreadsOfThisProcess().count(id), 0u) << "thread " << id;
    EXPECT_EQ(panel.GetWindow(), nullptr);
    EXPECT_EQ(panel.animationDc.load(), nullptr);
}

TEST_F(PanelAnimationTest, TheThreadDrawsNoFrameWhileTheBufferIsLocked)
{
    Start({{0, 10}, {1, 10}, {2, 10}});
    ASSERT_TRUE(WaitForFrame(0));
    {
        const std::lock_guard<std::mutex> lock(panel.bufferLock);
        const int held = ShownFrame();
        // Every frame would have been drawn several times over in this second.
        std::set<int> shown;
        const ULONGLONG end = GetTickCount64() + 1000;
        while (GetTickCount64() < end)
        {
            shown.insert(ShownFrame());
            Sleep(2);
        }
        EXPECT_EQ(shown, std::set<int>{held});
    }
    EXPECT_TRUE(WaitForFrame(1) && WaitForFrame(2)) << "the thread goes on once the lock is free";
}

struct LockHolder
{
    std::mutex *lock;
    HANDLE locked;
    std::atomic<bool> released{false};
};

DWORD CALLBACK HoldLockAWhile(void *data)
{
    LockHolder &holder = *static_cast<LockHolder *>(data);
    holder.lock->lock();
    SetEvent(holder.locked);
    Sleep(300);
    holder.released = true;
    holder.lock->unlock();
    return 0;
}

TEST_F(PanelAnimationTest, ARenderWaitsWhileTheThreadHoldsTheBuffer)
{
    LockHolder holder{&panel.bufferLock, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    HANDLE thread = CreateThread(nullptr, 0, HoldLockAWhile, &holder, 0, nullptr);
    WaitForSingleObject(holder.locked, INFINITE);
    SendMessageA(host, WM_MOVE, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(holder.released) << "the render replaced the buffer while it was held";
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(holder.locked);
}

TEST_F(PanelAnimationTest, StillAndZeroDelayPicturesCostLessThanABusyLoop)
{
    std::atomic<bool> stop{false};
    HANDLE spinner = CreateThread(nullptr, 0, SpinUntilTold, &stop, 0, nullptr);
    const ULONGLONG busy = CpuOverASecond(spinner);
    stop = true;
    WaitForSingleObject(spinner, INFINITE);
    CloseHandle(spinner);
    ASSERT_GT(busy, 0u);
    const std::vector<uint8_t> cases[] = {Test_IconPng(8, RGB(0, 0, 255)), Test_AnimatedGif({{1, 0}, {2, 0}})};
    for (const std::vector<uint8_t> &picture : cases)
    {
        before = ThreadsOfThisProcess();
        panel.StartAnimation(picture, kFrameX, kFrameY, kFrameSize, kFrameSize);
        ASSERT_TRUE(WaitForFrame(2) || WaitForFrame(1));
        const std::set<DWORD> ids = NewThreads();
        ASSERT_EQ(ids.size(), 1u);
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, *ids.begin());
        const ULONGLONG used = CpuOverASecond(thread);
        panel.StopAnimation();
        CloseHandle(thread);
        EXPECT_LT(used, busy / 4) << "picture " << (&picture - cases);
    }
}
} // namespace
