// The real working-set trim, run once on its thread routine and once as a deactivation starts it: each
// worker ends, and the process is whole afterwards (its memory, its skinned form), with no file written
// and no process started.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "skin/manager/skin_memory_trim.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
constexpr DWORD kWorkerDeadline = 20000;

std::vector<DWORD> ThreadsOfThisProcess()
{
    std::vector<DWORD> threads;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            threads.push_back(entry.th32ThreadID);
    CloseHandle(snapshot);
    std::sort(threads.begin(), threads.end());
    return threads;
}

// Memory the trim may page out: every page holds its own number.
class PatternedMemory
{
public:
    explicit PatternedMemory(size_t pages) : words_(pages * kWordsPerPage)
    {
        for (size_t i = 0; i < words_.size(); ++i)
            words_[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    bool Intact() const
    {
        for (size_t i = 0; i < words_.size(); ++i)
            if (words_[i] != static_cast<uint32_t>(i * 2654435761u))
                return false;
        return true;
    }

private:
    static constexpr size_t kWordsPerPage = 4096 / sizeof(uint32_t);
    std::vector<uint32_t> words_;
};

class SkinMemoryTrimRealTest : public SkinAttachedFormTest
{
protected:
    void SetUp() override
    {
        SkinAttachedFormTest::SetUp();
        Skin_OverrideMemoryTrim(nullptr);
    }
};

TEST_F(SkinMemoryTrimRealTest, TheWorkerEndsAndTheProcessIsWhole)
{
    Form &form = AddSkinnedForm(20, 20, 300, 200);
    const COLORREF pixel = Test_ComposedPixel(form.Handle(), 150, 100);
    const PatternedMemory memory(1024);
    const int childrenBefore = Test_CountChildProcesses();

    // The thread routine on a thread of our own, which we can wait for.
    DWORD id = 0;
    HANDLE worker = CreateThread(nullptr, 0, Skin_MemoryTrimThread, nullptr, 0, &id);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(WaitForSingleObject(worker, kWorkerDeadline), WAIT_OBJECT_0) << "the trim returns";
    DWORD exitCode = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeThread(worker, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    CloseHandle(worker);

    // As a deactivation starts it: the threads that appeared with it end (a worker that has ended already
    // is not among them).
    const std::vector<DWORD> before = ThreadsOfThisProcess();
    const int started = Skin_MemoryTrimsStarted();
    SendMessageA(form.Handle(), WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(Skin_MemoryTrimsStarted(), started + 1);
    const std::vector<DWORD> after = ThreadsOfThisProcess();
    std::vector<DWORD> appeared;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(appeared));
    for (DWORD thread : appeared)
        if (HANDLE handle = OpenThread(SYNCHRONIZE, FALSE, thread))
        {
            EXPECT_EQ(WaitForSingleObject(handle, kWorkerDeadline), WAIT_OBJECT_0) << "worker " << thread;
            CloseHandle(handle);
        }

    EXPECT_TRUE(memory.Intact());
    std::vector<uint8_t> fresh(1 << 20, 0x5A);
    EXPECT_EQ(fresh[fresh.size() - 1], 0x5A);
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Test_ComposedPixel(form.Handle(), 150, 100), pixel) << "the form paints on";
    EXPECT_EQ(Test_CountChildProcesses(), childrenBefore) << "the trim is done in the process";
    char windows[MAX_PATH] = {};
    GetEnvironmentVariableA("windir", windows, MAX_PATH);
    EXPECT_EQ(GetFileAttributesA((std::string(windows) + "\\empty.exe").c_str()), INVALID_FILE_ATTRIBUTES);
}
} // namespace
