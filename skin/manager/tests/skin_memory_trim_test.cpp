// The deactivation trim: one worker-thread trim per skinned form that loses activation, none on
// activation, and no file and no child process.
#include <windows.h>

#include <atomic>
#include <string>

#include "platform/forms/forms_program.h"
#include "skin/manager/skin_memory_trim.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
// Written by the trim's worker threads and read by the test thread, hence atomic.
std::atomic<int> g_trims{0};
std::atomic<DWORD> g_trimThread{0};

void CountingTrim()
{
    // The thread id is stored before the count rises, so a test that sees a count of 2 also finds
    // a worker's id to compare with its own.
    g_trimThread = GetCurrentThreadId();
    ++g_trims;
}

class SkinMemoryTrimTest : public SkinAttachedFormTest
{
};

TEST_F(SkinMemoryTrimTest, EachDeactivatedFormStartsOneTrimOnAWorkerThread)
{
    g_trims = 0;
    Skin_OverrideMemoryTrim(CountingTrim);
    Form &first = AddSkinnedForm(20, 20, 300, 200);
    Form &second = AddSkinnedForm(340, 20, 300, 200);
    // The count of started trims is compared with this starting value, so trims begun by earlier
    // tests do not matter.
    const int started = Skin_MemoryTrimsStarted();
    const int childrenBefore = Test_CountChildProcesses();
    for (Form *form : {&first, &second})
        SendMessageA(form->Handle(), WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(Skin_MemoryTrimsStarted(), started) << "activation starts none";
    for (Form *form : {&first, &second})
        SendMessageA(form->Handle(), WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(Skin_MemoryTrimsStarted(), started + 2) << "started without waiting for them";
    // The trims run on their own threads and may finish after SendMessageA returns, so their count
    // is awaited here, unlike the count of started trims above, which must be right at once.
    EXPECT_TRUE(Forms_PumpMessages(20000, [] {
        return g_trims.load() == 2;
    })) << "both trims ran";
    EXPECT_NE(g_trimThread.load(), GetCurrentThreadId());
    EXPECT_EQ(Test_CountChildProcesses(), childrenBefore);
    char windows[MAX_PATH] = {};
    GetEnvironmentVariableA("windir", windows, MAX_PATH);
    EXPECT_EQ(GetFileAttributesA((std::string(windows) + "\\empty.exe").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
