/*
 * Runs each test on a throwaway copy of the course data and drives real windows with sent
 * messages, so a handler has finished when the helper returns. The forms layer starts once per
 * process and the skin once per suite. SetUp then makes the copy and installs the fakes before a
 * test creates the main window, and TearDown destroys the windows first and removes the copy last.
 * A modal loop blocks its caller, so WhileModalOpen lets a thread timer watch for the window
 * through the shared g_watch, which holds one watch at a time.
 */
#include "app/main/tests/main_test_fixture.h"

#include "app/data/run_directory.h"
#include "app/main/basics_window.h"
#include "app/main/course_window.h"
#include "app/main/main_window.h"
#include "app/main/notice_window.h"
#include "app/main/program_state.h"
#include "app/main/tests/tutor_skin_start.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_nav_bar.h"
#include "tests/support/course_copy.h"
#include "tests/support/folder_tree.h"
#include "tests/support/unknown_controls.h"

namespace
{
// A test of this program that looks up a control by a name its form lacks fails.
const bool kUnknownControlsFail = UnknownControls_FailTests();

// A timer callback gets no pointer of its own from Windows, so the watch has to live in a global
// that WhileModalOpen fills before it sets the timer.
struct ModalWatch
{
    Form *modal = nullptr;
    std::function<void()> inside;
    bool opened = false;
};
ModalWatch g_watch;

BOOL CALLBACK CountWindow(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int *>(counter);
    // TRUE keeps the enumeration going; FALSE would end the count at the first window.
    return TRUE;
}

void CALLBACK OnModalWatch(HWND, UINT, UINT_PTR id, DWORD)
{
    // Not open or not yet visible: the timer is left running and looks again at its next tick.
    if (!g_watch.modal->IsOpen() || !g_watch.modal->IsVisible())
        return;
    // Stopped before the callback runs, because `inside` may pump messages and would then be
    // entered a second time.
    KillTimer(nullptr, id);
    g_watch.opened = true;
    g_watch.inside();
    // Ends the modal loop, which lets the blocked `open` call in WhileModalOpen return.
    g_watch.modal->Close();
}

} // namespace

SampleCourseCopy::SampleCourseCopy()
{
    static int count = 0;
    // The process id keeps test programs running side by side apart, and the counter separates the
    // copies made within one process.
    path_ =
        FolderTree_TempPath("quendle_main_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count));
    // Process ids are reused, so a run that ended early may have left a folder of this name.
    FolderTree_Remove(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
    // A constructor cannot use ASSERT, which returns from its function, so a failed copy is
    // reported and the loop goes on.
    for (const char *folder : {"pic", "setting", "图片", "temp"})
        EXPECT_TRUE(FolderTree_Copy(CourseCopy_Original() + "\\" + folder, File(folder))) << folder;
    RunDirectory_SetOverride(path_);
}

SampleCourseCopy::~SampleCourseCopy()
{
    RunDirectory_SetOverride("");
    FolderTree_Remove(path_);
}

void MainWindowTest::SetUpTestSuite()
{
    // The static runs the start-up once per process, although each suite comes through here. The
    // result is kept, so a failed start also fails the suites that follow.
    static const bool started = Forms_Startup();
    ASSERT_TRUE(started);
    ASSERT_TRUE(Test_StartTutorSkin());
}

void MainWindowTest::SetUp()
{
    course = std::make_unique<SampleCourseCopy>();
    Forms_SetMessageBoxes(&boxes);
    Forms_SetLauncher(&launcher);
    MainWindow_SetPlayer(&player);
    MainWindow_SetRecorder(&recorder);
    // The program's state is global and would otherwise carry over from the test before.
    ProgramState_Reset();
}

void MainWindowTest::TearDown()
{
    // The main window goes last, since it owns the course window, and destroying an owner makes
    // Windows destroy the windows it owns.
    for (Form *form : {&NoticeWindow_Form(), &CourseWindow_Form(), &BasicsWindow_Form(), &MainWindow_Form()})
        form->Destroy();
    // Messages still queued are handled while the fakes are installed and the course folder
    // exists.
    Forms_PumpMessages(20);
    // Windows does not normally delete a file that is still open, so the database is closed before
    // the copy is removed.
    MainWindow_Connection().Close();
    MainWindow_SetRecorder(nullptr);
    MainWindow_SetPlayer(nullptr);
    Forms_SetLauncher(nullptr);
    Forms_SetMessageBoxes(nullptr);
    course.reset();
}

void MainWindowTest::StartMainWindow()
{
    // A failure here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(MainWindow_Form().Create());
}

void Click(const Control &control)
{
    SendMessageA(control.Handle(), BM_CLICK, 0, 0);
}

void PressLeft(const Control &control, int x, int y)
{
    SendMessageA(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // The press may already have run a handler that destroyed the window.
    if (IsWindow(control.Handle()))
        SendMessageA(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void ClickNavItem(int item)
{
    HWND host = MainWindow_Form()["图片框2"].Handle();
    const RECT r = g_mainNavBar->GetItemRect(item);
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The move comes first, as it does with a real mouse, so the bar has seen the pointer on the
    // item before the press.
    SendMessageA(host, WM_MOUSEMOVE, 0, centre);
    SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    if (IsWindow(host))
        SendMessageA(host, WM_LBUTTONUP, 0, centre);
}

void PressListItem(const SkinListView &list, const Control &host, int item)
{
    const RECT r = list.GetItemRect(item);
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(host.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    if (IsWindow(host.Handle()))
        SendMessageA(host.Handle(), WM_LBUTTONUP, 0, centre);
}

bool WhileModalOpen(Form &modal, const std::function<void()> &open, const std::function<void()> &inside)
{
    g_watch = ModalWatch{&modal, inside, false};
    // Without a window the timer belongs to the thread, and its callback is run by whichever
    // message loop is dispatching, here the modal one.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, OnModalWatch);
    open();
    // Needed when the window never opened; otherwise the callback has already stopped the timer.
    KillTimer(nullptr, timer);
    return g_watch.opened;
}

int Test_CountTopLevelWindows()
{
    int count = 0;
    // Hidden windows are counted too, so a difference between two counts says more than a single
    // number.
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::vector<HGDIOBJ> Test_SkinHandlesOf(HWND form)
{
    std::vector<HGDIOBJ> handles;
    const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(form));
    if (record == nullptr)
        return handles;
    const auto add = [&handles](HGDIOBJ handle) {
        // The stock brush belongs to the system and not to the form, so it is left out of the
        // form's own handles.
        if (handle != nullptr && handle != GetStockObject(NULL_BRUSH))
            handles.push_back(handle);
    };
    for (HGDIOBJ handle : {static_cast<HGDIOBJ>(record->composedDc), static_cast<HGDIOBJ>(record->captionBandDc),
                           static_cast<HGDIOBJ>(record->statusBandDc), static_cast<HGDIOBJ>(record->captionBandBitmap),
                           static_cast<HGDIOBJ>(record->statusBandBitmap)})
        add(handle);
    for (const SkinChildBrush &pair : record->childBrushes)
    {
        add(pair.brush);
        add(pair.bitmap);
    }
    return handles;
}

std::vector<HGDIOBJ> Test_BackBufferHandles()
{
    std::vector<HGDIOBJ> handles;
    for (const BackBufferEntry &entry : g_backBufferRegistry)
    {
        handles.push_back(entry.dc);
        handles.push_back(entry.bitmap);
    }
    return handles;
}

std::vector<std::string> QueryColumn(const std::string &database, const SqlQuery &query, const char *column)
{
    DbConnection connection;
    EXPECT_TRUE(connection.Open(database, ""));
    RecordSet records(connection);
    records.Open(query);
    std::vector<std::string> values;
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
        values.push_back(records.Field(column));
    return values;
}

std::vector<std::string> ListColumn(const Control &list, int column)
{
    std::vector<std::string> values;
    for (int row = 0; row < list.RowCount(); ++row)
        values.push_back(list.Cell(row, column));
    return values;
}
