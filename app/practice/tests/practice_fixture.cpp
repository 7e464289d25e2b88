/*
 * Drives the main window as a learner would, on one temporary copy of the course made for the
 * whole test program. Before each test the two databases are restored, the program state is reset,
 * the fakes are installed and the window is shown; teardown undoes this in the opposite direction.
 * Actions check that a control can be reached, then use SendMessage, so its handlers have finished
 * when the helper returns. Checks read the databases through separate connections. A modal result
 * window is served from a timer, which shares two file-level globals with the helper that starts
 * it.
 */
#include "app/practice/tests/practice_fixture.h"

#include <sqlite3.h>

#include <fstream>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/run_directory.h"
#include "app/main/program_state.h"
#include "app/main/tests/tutor_skin_start.h"
#include "app/practice/result_window.h"
#include "platform/db/ansi_utf8.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/random_numbers.h"
#include "tests/support/course_copy.h"
#include "tests/support/folder_tree.h"
#include "tests/support/unknown_controls.h"

namespace
{
// A test of this program that looks up a control by a name its form lacks fails.
const bool kUnknownControlsFail = UnknownControls_FailTests();

// The sample course copied once per test program; each test gets the databases afresh.
class CourseCopy : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(Forms_Startup());
        ASSERT_TRUE(Test_StartTutorSkin());
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = FolderTree_TempPath("quendle_practice_" + std::to_string(GetCurrentProcessId()));
        ASSERT_TRUE(CourseCopy_Make(folder_, false)) << folder_;
        // The wrong mark becomes a picture of another width, so a test can tell the marks apart.
        ASSERT_TRUE(CopyFileA((folder_ + "\\pic\\1x.jpg").c_str(), (folder_ + "\\图片\\输入错误.jpg").c_str(), FALSE));
    }
    void TearDown() override
    {
        FolderTree_Remove(folder_);
    }
    // Static because the fixture needs the path but has no pointer to the environment object; it
    // is empty until SetUp has run.
    static std::string folder_;
};

std::string CourseCopy::folder_;
// The initialiser registers the environment before main runs the tests; googletest owns the object
// and deletes it.
const auto *const g_courseCopy = ::testing::AddGlobalTestEnvironment(new CourseCopy);

bool Reachable(HWND hwnd)
{
    return hwnd != nullptr && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// Sets hwnd even when it returns false. The failure it records is not fatal, so a caller that must
// stop wraps the action in ASSERT_TRUE.
bool Reach(const char *name, HWND &hwnd, Form &form = MainWindow_Form())
{
    hwnd = form[name].Handle();
    if (Reachable(hwnd))
        return true;
    ADD_FAILURE() << name << " cannot be reached (hidden, disabled or missing)";
    return false;
}

// A timer callback carries no user data, so the action to run and the sign that it ran are kept in
// globals.
std::function<void()> g_inside;
bool g_insideRan = false;

void CALLBACK InsideModal(HWND, UINT, UINT_PTR id, DWORD)
{
    // Killed first so that it fires once, even if g_inside pumps messages for longer than the
    // timer's period.
    KillTimer(nullptr, id);
    Form &result = ResultWindow_Form();
    if (!result.IsVisible())
        return;
    // Set before the call, so a failing check in g_inside still counts as the window having
    // opened.
    g_insideRan = true;
    g_inside();
    // With the window left open, the trigger would stay in the modal loop and the test would hang.
    if (result.IsOpen())
    {
        ADD_FAILURE() << "the result window stayed open";
        result.Destroy();
    }
}

bool ExecuteSql(const std::string &database, const std::string &sql)
{
    DbConnection connection;
    if (!connection.Open(database, ""))
        return false;
    // sqlite3_exec takes UTF-8, while the callers write their SQL in code page 936.
    return sqlite3_exec(connection.Native(), AnsiToUtf8(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string AsidePath(const std::string &path)
{
    return path + ".aside";
}

} // namespace

// Keeps two results apart: aside_ says the picture was moved and must come back, done_ says the
// file is now as asked. If writing the false picture fails, done_ is false but the destructor
// still restores the real one.
MarkPictureAside::MarkPictureAside(bool right, MarkFile file) : path_(AnswerMarkPath(right))
{
    if (file == MarkFile::Picture)
    {
        done_ = true;
        return;
    }
    aside_ = MoveFileExA(path_.c_str(), AsidePath(path_).c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    done_ = aside_;
    if (!aside_ || file == MarkFile::Missing)
        return;
    std::ofstream bytes(path_, std::ios::binary);
    bytes << "no picture";
    done_ = static_cast<bool>(bytes);
}

MarkPictureAside::~MarkPictureAside()
{
    // Replacing covers both cases: after NoPicture the false file is overwritten, after Missing
    // there is nothing in the way.
    if (aside_)
        MoveFileExA(AsidePath(path_).c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void PracticeTest::SetUp()
{
    // The override and the fakes come before Show, so the window starts on the copy and startup
    // already meets the fakes.
    RunDirectory_SetOverride(CourseCopy::folder_);
    // Undoes rows that an earlier test changed or inserted through the SQL helpers.
    for (const char *database : {"\\pic\\lianxi\\dc.bmp", "\\pic\\lianxi\\lianxi.bmp"})
        ASSERT_TRUE(CourseCopy_Restore(CourseCopy::folder_, database)) << database;
    ProgramState_Reset();
    Forms_SetMessageBoxes(&boxes_);
    Forms_SetLauncher(&launcher_);
    MainWindow_SetPlayer(&player_);
    // A fixed seed makes random orders repeat from run to run.
    Forms_SeedRandom(20240607);
    ASSERT_TRUE(MainWindow_Form().Show());
    // Stopped so that its ticks cannot fall in the middle of a test.
    MainWindow_Form().StopTimer("公告提示时钟");
    Forms_PumpMessages(20);
}

void PracticeTest::TearDown()
{
    // The windows go before the fakes are unhooked. The fakes are members of this fixture, so the
    // pointers to them must be cleared before it is destroyed.
    ResultWindow_Form().Destroy();
    MainWindow_Form().Destroy();
    MainWindow_SetPlayer(nullptr);
    Forms_SetLauncher(nullptr);
    Forms_SetMessageBoxes(nullptr);
    RunDirectory_SetOverride("");
}

Control PracticeTest::Main(const char *name)
{
    return MainWindow_Form()[name];
}

bool PracticeTest::OnScreen(const char *name)
{
    HWND hwnd = Main(name).Handle();
    return hwnd != nullptr && IsWindowVisible(hwnd);
}

bool PracticeTest::Click(const char *name)
{
    HWND hwnd;
    if (!Reach(name, hwnd))
        return false;
    // Returns after the click handler. If that handler opens a modal window, this call blocks
    // until it closes, so such a click belongs in the trigger of WithResultWindow.
    SendMessageA(hwnd, BM_CLICK, 0, 0);
    return true;
}

bool PracticeTest::ClickResult(const char *name)
{
    HWND hwnd;
    if (!Reach(name, hwnd, ResultWindow_Form()))
        return false;
    SendMessageA(hwnd, BM_CLICK, 0, 0);
    return true;
}

bool PracticeTest::ClickLabel(const char *name)
{
    HWND hwnd;
    if (!Reach(name, hwnd))
        return false;
    // A label does not answer BM_CLICK, so the mouse messages are sent themselves, at a point just
    // inside its corner.
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    return true;
}

bool PracticeTest::ChooseEntry(const char *combo, int entry)
{
    HWND hwnd;
    if (!Reach(combo, hwnd))
        return false;
    SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // cause is sent by hand. Entries count from 0.
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(hwnd));
    return true;
}

bool PracticeTest::PressEnter()
{
    HWND hwnd;
    if (!Reach("打字输入框", hwnd))
        return false;
    SendMessageA(hwnd, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    // Sent messages bypass TranslateMessage, which would otherwise make the WM_CHAR out of the key
    // press.
    SendMessageA(hwnd, WM_CHAR, '\r', 0x001C0001);
    SendMessageA(hwnd, WM_KEYUP, VK_RETURN, 0xC01C0001);
    return true;
}

bool PracticeTest::WithResultWindow(const std::function<void()> &trigger, const std::function<void()> &inside)
{
    g_inside = inside;
    g_insideRan = false;
    // Started before the trigger, which does not return while the window is modal; the modal loop
    // itself dispatches the timer.
    UINT_PTR timer = SetTimer(nullptr, 0, 10, InsideModal);
    trigger();
    // The trigger may return without any loop having run the timer; left alive, it could fire
    // during a later test.
    if (!g_insideRan)
        KillTimer(nullptr, timer);
    g_inside = nullptr;
    return g_insideRan;
}

std::string PracticeTest::ExerciseField(const std::string &itemKey, const char *column)
{
    DbConnection connection;
    RecordSet records(connection);
    connection.Open(ExerciseDatabase(), "");
    records.Open(ExerciseQuestionQuery(itemKey));
    // The marker tells a missing row from a field that is empty.
    return records.IsEnd() ? "<no row>" : records.Field(column);
}

std::vector<std::string> PracticeTest::ExerciseColumn(const std::string &setKey, const char *column)
{
    DbConnection connection;
    RecordSet records(connection);
    connection.Open(ExerciseDatabase(), "");
    records.Open(ExerciseSetQuery(setKey));
    std::vector<std::string> values;
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
        values.push_back(records.Field(column));
    return values;
}

std::string PracticeTest::StudyField(const std::string &itemKey, const char *column)
{
    DbConnection connection;
    RecordSet records(connection);
    connection.Open(StudyDatabase(), "");
    records.Open(StudyItemQuery(itemKey));
    return records.IsEnd() ? "<no row>" : records.Field(column);
}

bool PracticeTest::ExecuteStudySql(const std::string &sql)
{
    return ExecuteSql(StudyDatabase(), sql);
}

bool PracticeTest::ExecuteExerciseSql(const std::string &sql)
{
    return ExecuteSql(ExerciseDatabase(), sql);
}

int PracticeTest::StrokePixels(const char *name)
{
    HWND window = Main(name).Handle();
    // Paints at once, so the pixels read below show the control's present state.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT r;
    GetClientRect(window, &r);
    HDC dc = GetWindowDC(window);
    const COLORREF back = GetPixel(dc, 1, 1);
    int strokes = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
        {
            const COLORREF pixel = GetPixel(dc, x, y);
            // All three channels must be more than 30 darker. With a background of 240, a channel
            // value of 209 counts and 210 does not.
            strokes += GetRValue(pixel) + 30 < GetRValue(back) && GetGValue(pixel) + 30 < GetGValue(back) &&
                               GetBValue(pixel) + 30 < GetBValue(back)
                           ? 1
                           : 0;
        }
    ReleaseDC(window, dc);
    return strokes;
}

const char *PracticeTest::OptionShowing(const std::string &text)
{
    // Returns the label's name, ready for ClickLabel; if two options show the same text, the first
    // in the order A to D is taken.
    for (const char *label : {"选项A标签", "选项B标签", "选项C标签", "选项D标签"})
        if (Main(label).Text() == text)
            return label;
    return nullptr;
}

std::string PracticeTest::CurrentAnswer()
{
    return ExerciseField(g_currentItemKey, "daan");
}
