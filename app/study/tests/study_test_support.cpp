/*
 * Drives the main window with simulated clicks and simulated time. A click sends the control's
 * notification to its parent window; when the hall starts a timer in answer, the request lands in
 * ManualClock, which fires it only while a test runs the clock. One copy of the course folder is
 * made before the first test and removed after the last; SetUp restores it and installs the fakes
 * before it creates the window, so the window never starts on the real devices.
 */
#include "app/study/tests/study_test_support.h"

#include <commctrl.h>

#include "app/data/course_paths.h"
#include "app/data/path_text.h"
#include "app/data/run_directory.h"
#include "app/main/program_state.h"
#include "app/main/tests/tutor_skin_start.h"
#include "platform/db/db_connection.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/media/media_player.h"
#include "platform/media/sound_recorder.h"
#include "tests/support/course_copy.h"
#include "tests/support/folder_tree.h"
#include "tests/support/unknown_controls.h"

// ---- ManualClock

void ManualClock::Start(const std::string &timer, int intervalMs)
{
    // Starting a running timer again rearms it from now and puts it last among equals; starts_
    // keeps both starts.
    Entry &entry = timers_[timer];
    entry.intervalMs = intervalMs;
    entry.due = now_ + intervalMs;
    entry.order = ++order_;
    entry.running = true;
    starts_.push_back({now_, timer, intervalMs});
}

void ManualClock::Stop(const std::string &timer)
{
    auto found = timers_.find(timer);
    if (found != timers_.end())
        found->second.running = false;
}

bool ManualClock::IsRunning(const std::string &timer) const
{
    auto found = timers_.find(timer);
    return found != timers_.end() && found->second.running;
}

bool ManualClock::AnyRunning() const
{
    for (const auto &timer : timers_)
    {
        if (timer.second.running)
            return true;
    }
    return false;
}

std::vector<int> ManualClock::StartsOf(const std::string &timer) const
{
    std::vector<int> intervals;
    for (const StartRecord &start : starts_)
    {
        if (start.timer == timer)
            intervals.push_back(start.intervalMs);
    }
    return intervals;
}

bool ManualClock::FireNext(long long end)
{
    const std::string *next = nullptr;
    const Entry *nextEntry = nullptr;
    for (const auto &timer : timers_)
    {
        const Entry &entry = timer.second;
        if (!entry.running || entry.due > end)
            continue;
        // On a tie the timer started first wins: 200 ms started at 0 and 100 ms started at 100
        // both fall due at 200, and the 200 ms one fires first.
        if (!nextEntry || entry.due < nextEntry->due || (entry.due == nextEntry->due && entry.order < nextEntry->order))
        {
            next = &timer.first;
            nextEntry = &entry;
        }
    }
    if (!next)
        return false;
    const std::string name = *next;
    Entry &entry = timers_[name];
    // The player moves before the handler runs, so a recording that ends at this very moment
    // already reads as stopped.
    player_.Advance(static_cast<int>(entry.due - now_));
    now_ = entry.due;
    // Timers repeat until stopped. The next due time is set before the handler, which may start
    // this timer again: at 200 a 25 ms timer becomes due at 225, but a restart with 1000 makes
    // that 1200.
    entry.due += entry.intervalMs;
    StudyHall_OnTimer(name);
    if (observer_)
        observer_(name);
    return true;
}

void ManualClock::Run(long long ms)
{
    const long long end = now_ + ms;
    while (FireNext(end))
    {
    }
    // The player gets the rest of the time too: Run(150) with one tick at 100 advances it by 100,
    // then by 50.
    player_.Advance(static_cast<int>(end - now_));
    now_ = end;
}

bool ManualClock::RunUntilIdle(long long limitMs)
{
    const long long end = now_ + limitMs;
    while (AnyRunning())
    {
        // A false return leaves the clock at the last tick, not at the limit.
        if (!FireNext(end))
            return false;
    }
    return true;
}

// ---- The run directory copy

namespace
{
// A test of this program that looks up a control by a name its form lacks fails.
const bool kUnknownControlsFail = UnknownControls_FailTests();

std::string &CopyFolder()
{
    static std::string folder;
    return folder;
}

class RunDirectoryCopy : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folder.
        CopyFolder() = FolderTree_TempPath("quendle-study-" + std::to_string(GetCurrentProcessId()));
        Forms_Startup();
        ASSERT_TRUE(Test_StartTutorSkin());
        ASSERT_TRUE(CourseCopy_Make(CopyFolder(), false)) << CopyFolder();
    }
    void TearDown() override
    {
        FolderTree_Remove(CopyFolder());
    }
};

// Registered during static initialization, ahead of RUN_ALL_TESTS; googletest owns and deletes the
// object.
const ::testing::Environment *const runDirectoryCopy = ::testing::AddGlobalTestEnvironment(new RunDirectoryCopy);

// SendMessageA returns only after the form has handled the event, so a test can check the outcome
// on its next line.
void SendCommand(HWND control, WORD code)
{
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

} // namespace

std::string StudyTestRunDirectory()
{
    return CopyFolder();
}

// ---- StudyHallTest

void StudyHallTest::SetUp()
{
    RunDirectory_SetOverride(StudyTestRunDirectory());
    // Each test starts from the sample course's own database and an empty temp folder.
    ASSERT_TRUE(CourseCopy_Restore(StudyTestRunDirectory(), "\\pic\\lianxi\\dc.bmp")) << GetLastError();
    CreateDirectoryA(PathText_Parent(RecordingPath()).c_str(), nullptr);
    DeleteFileA(RecordingPath().c_str());

    ProgramState_Reset();
    MainWindow_SetPlayer(&player);
    MainWindow_SetRecorder(&recorder);
    Forms_SetMessageBoxes(&boxes);
    Forms_SetFontDialogs(&fonts);
    StudyHall_SetTimers(&clock);
    ASSERT_TRUE(MainWindow_Form().Create());
    MainWindow_Form().StopTimer("公告提示时钟");
    // Drops what creating the window may have caused, so that tests count only their own calls.
    player.ClearCalls();
    boxes.ClearCalls();
}

void StudyHallTest::TearDown()
{
    // The window goes while the fakes are still installed. They are members of the fixture, so the
    // pointers to them must be cleared before it is destroyed.
    MainWindow_Form().Destroy();
    MainWindow_Connection().Close();
    StudyHall_SetTimers(nullptr);
    Forms_SetFontDialogs(nullptr);
    Forms_SetMessageBoxes(nullptr);
    MainWindow_SetRecorder(nullptr);
    MainWindow_SetPlayer(nullptr);
    RunDirectory_SetOverride("");
}

// Unlike SetUp, this neither restores the database nor clears the fakes' recorded calls, and the
// fakes and the clock stay installed.
void StudyHallTest::ReopenMainWindow()
{
    MainWindow_Form().Destroy();
    MainWindow_Connection().Close();
    ProgramState_Reset();
    ASSERT_TRUE(MainWindow_Form().Create());
    MainWindow_Form().StopTimer("公告提示时钟");
}

Control StudyHallTest::C(const std::string &name)
{
    return MainWindow_Form()[name];
}

void StudyHallTest::Click(const std::string &button)
{
    SendCommand(C(button).Handle(), BN_CLICKED);
}

void StudyHallTest::ClickRadio(const std::string &radio)
{
    C(radio).SetChecked(true);
    SendCommand(C(radio).Handle(), BN_CLICKED);
}

void StudyHallTest::ToggleCheck(const std::string &checkBox)
{
    C(checkBox).SetChecked(!C(checkBox).Checked());
    SendCommand(C(checkBox).Handle(), BN_CLICKED);
}

void StudyHallTest::ChooseEntry(const std::string &combo, int index)
{
    C(combo).SetSelectedIndex(index);
    SendCommand(C(combo).Handle(), CBN_SELCHANGE);
}

void StudyHallTest::ClickRow(int row)
{
    Control list = C("全文学习列表框");
    if (list.SelectedRow() != row)
        list.SelectRow(row);
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list.Handle();
    click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list.Handle()));
    click.hdr.code = NM_CLICK;
    click.iItem = row;
    SendMessageA(GetParent(list.Handle()), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

void StudyHallTest::StartAutomaticTextToItsFirstPlay()
{
    ClickRadio("课文选择框");
    Click("开启自动模式按钮");
    // The first play comes after a 100 ms wait, so 150 ms ends 50 ms into it.
    clock.Run(150);
    ASSERT_EQ(PlayedSounds().size(), 1u);
}

// Pairs each play with the latest open, so a repeat without a new open counts again. An open of
// c\kewen\01.mp3 followed by a play gives 01.
std::vector<std::string> StudyHallTest::PlayedSounds() const
{
    std::vector<std::string> sounds;
    std::string open;
    for (const std::string &call : player.Calls())
    {
        if (call.compare(0, 5, "open ") == 0)
        {
            open = call.substr(5);
        }
        else if (call == "play")
        {
            std::string name = open.substr(PathText_Parent(open).size());
            if (!name.empty())
                name.erase(0, 1); // the backslash
            if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".mp3") == 0)
                name.erase(name.size() - 4);
            sounds.push_back(name);
        }
    }
    return sounds;
}

std::string StudyHallTest::SoundPath(const std::string &folder, const std::string &sound)
{
    return ItemAudioPath(g_courseIndex, folder, sound);
}
