// The real programs: the bar's program started from the run directory, the main program started by the
// bar's "返回主窗口", and one run of the bar with the real player. Every started process is ended here.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "compact/compact_bar.h"
#include "compact/compact_menu.h"
#include "compact/compact_state.h"
#include "compact/tests/bar_fixture.h"
#include "compact/tests/course_copy.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/program_launcher.h"
#include "platform/media/mci_media_player.h"

namespace
{

// An upper limit, not a delay: the waits end as soon as their condition holds. It is long enough
// for a slow first start of a program.
const DWORD kStartWaitMs = 30000;

// A null window means that none was found, and the process id is then 0.
struct ProgramWindow
{
    HWND window = nullptr;
    DWORD process = 0;
};

// Gives an empty string when the process has ended or may not be opened. An empty path matches no
// program, so the window search just goes on.
std::string ImageOf(DWORD process)
{
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle)
        return std::string();
    char path[MAX_PATH] = {};
    // Holds the buffer's size going in and the path's length coming out, without the terminating
    // zero.
    DWORD size = MAX_PATH;
    const bool ok = QueryFullProcessImageNameA(handle, 0, path, &size);
    CloseHandle(handle);
    return ok ? std::string(path, size) : std::string();
}

// A visible top-level window of a process running the program file `program`.
ProgramWindow FindWindowOf(const std::string &program)
{
    // EnumWindows takes a plain function and one LPARAM, so what to look for and what was found
    // travel together in a struct passed by address.
    struct Search
    {
        const std::string &program;
        ProgramWindow found;
    } search{program, {}};
    struct Visit
    {
        static BOOL CALLBACK Window(HWND window, LPARAM param)
        {
            auto &s = *reinterpret_cast<Search *>(param);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // The test's own bar is a visible window too and must not be taken for the started
            // program's.
            if (!IsWindowVisible(window) || process == GetCurrentProcessId())
                return TRUE;
            // Windows paths ignore case, and the system may report the path in a different case
            // than the test built it.
            if (lstrcmpiA(ImageOf(process).c_str(), s.program.c_str()) != 0)
                return TRUE;
            s.found = {window, process};
            // FALSE ends the enumeration, so the first match is kept.
            return FALSE;
        }
    };
    EnumWindows(&Visit::Window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Handles messages in short slices until `until` holds or maxMs have passed: what `until` waits for
// may happen in another process, without a message to this one.
bool WaitFor(DWORD maxMs, const std::function<bool()> &until)
{
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    while (GetTickCount() - start < maxMs)
        if (Forms_PumpMessages(50, until))
            return true;
    // One last check, for a condition that came true as the time ran out, or for a maxMs of 0.
    return until();
}

ProgramWindow WaitForWindowOf(const std::string &program)
{
    ProgramWindow found;
    // The result can be ignored: each check overwrites the last search, so after a timeout the
    // window is null, which the callers test.
    WaitFor(kStartWaitMs, [&] {
        found = FindWindowOf(program);
        return found.window != nullptr;
    });
    return found;
}

// Ends the process when the test is done with it, also when the test fails.
class ProcessEnd
{
public:
    explicit ProcessEnd(DWORD process) : process_(process)
    {
    }
    ~ProcessEnd()
    {
        // Ending the process needs the terminate right, and waiting for it needs the synchronize
        // right.
        HANDLE handle = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process_);
        if (!handle)
            return;
        TerminateProcess(handle, 1);
        // TerminateProcess only begins the end. The wait lets Windows let go of the program file,
        // which could not be deleted with the temporary folder while it is running.
        WaitForSingleObject(handle, 10000);
        CloseHandle(handle);
    }
    // A copy would end the same process id a second time.
    ProcessEnd(const ProcessEnd &) = delete;
    ProcessEnd &operator=(const ProcessEnd &) = delete;

private:
    DWORD process_;
};

bool HasChildWithText(HWND window, const std::string &text)
{
    struct Search
    {
        const std::string &text;
        bool found;
    } search{text, false};
    struct Visit
    {
        static BOOL CALLBACK Child(HWND child, LPARAM param)
        {
            auto &s = *reinterpret_cast<Search *>(param);
            char buffer[256] = {};
            GetWindowTextA(child, buffer, sizeof buffer);
            // Overwriting the flag for each child loses nothing, because the enumeration stops at
            // the first match.
            s.found = s.text == buffer;
            return !s.found;
        }
    };
    EnumChildWindows(window, &Visit::Child, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool FileExists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

TEST_F(BarTest, TheBarsProgramStartedFromTheRunDirectoryShowsItsBarOnTheCurrentCourse)
{
    const std::string program = CourseCopy_Folder() + "\\Pocketlet.exe";
    ASSERT_TRUE(FileExists(program)) << program;
    ShellProgramLauncher starter;
    ASSERT_TRUE(starter.StartProgram(program, CourseCopy_Folder()));

    const ProgramWindow started = WaitForWindowOf(program);
    ASSERT_NE(started.window, nullptr) << "no window of " << program;
    // Created only after the window check, so it has a real process id, and from here on each way
    // out of the test ends the program.
    ProcessEnd end(started.process);
    RECT place;
    GetWindowRect(started.window, &place);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    // The rectangle is in screen coordinates and starts at 0, 0, so right and bottom equal the
    // width and height.
    EXPECT_EQ(place.right, 629);
    EXPECT_EQ(place.bottom, 80);
    EXPECT_TRUE(GetWindowLongPtrA(started.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The first dialogue item of the copy's course, or the second when the first has already played.
    EXPECT_TRUE(HasChildWithText(started.window, "お母さん、おはようございます。") ||
                HasChildWithText(started.window, "おはよう。ゆうべはよく眠れた？"));
}

TEST_F(BarTest, TheMainProgramStartedByTheBarShowsItsWindow)
{
    const std::string program = CourseCopy_Folder() + "\\Quendle-Marrowby.exe";
    ASSERT_TRUE(FileExists(program)) << "the main program is not built in the run directory " << CourseCopy_Original()
                                     << " (target Quendle-Marrowby)";
    ShellProgramLauncher starter;
    // Puts the real launcher in place, so that the menu command below starts an actual process.
    Forms_SetLauncher(&starter);
    OpenBar();
    Compact_Menu().Dispatch(kCmdBackToMain);
    EXPECT_FALSE(bar().IsOpen());
    // A message box here would mean that the command reported something instead of just starting
    // the program.
    EXPECT_TRUE(boxes.Calls().empty());

    const ProgramWindow started = WaitForWindowOf(program);
    ASSERT_NE(started.window, nullptr) << "no window of " << program;
    ProcessEnd end(started.process);
    EXPECT_TRUE(IsWindowVisible(started.window));
}

// No poll is simulated here: the wait handles messages, so the bar's own timer runs in real time
// while the recording sounds.
TEST_F(BarTest, WithTheRealPlayerTheFirstItemSoundsAndTheBarMovesOn)
{
    MciMediaPlayer real;
    Compact_SetPlayer(&real);
    OpenBar();
    bool sounded = false;
    const bool movedOn = WaitFor(kStartWaitMs, [&] {
        // Playing is a passing state, usually over by the time the index changes, so one sighting
        // is remembered.
        sounded = sounded || real.State() == MediaState::Playing;
        return g_compactIndex == 1;
    });
    // The pause must come while the real player is still set. The fixture's player then goes back
    // in before `real` is destroyed at the end of the test, or the bar would keep a dangling
    // pointer.
    Compact_OnMenuPause();
    Compact_SetPlayer(&player);

    EXPECT_TRUE(sounded);
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(JapaneseText(), "おはよう。ゆうべはよく眠れた？");
}
