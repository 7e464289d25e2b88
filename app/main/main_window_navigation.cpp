// The navigation bar's seven actions, the compact switch and the online update.
#include "app/main/main_window.h"

#include "app/main/course_window.h"
#include "app/data/run_directory.h"
#include "app/main/program_state.h"
#include "app/practice/practice_hall.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/program_launcher.h"

namespace
{

// The values are the bar's 1-based item numbers, so the order here must follow the order of its
// items.
enum NavItem
{
    kStudyHall = 1,
    kPracticeHall,
    kBasics,
    kChooseCourse,
    kCompactStudy,
    kOnlineUpdate,
    kHelpCentre,
};

MsgAnswer ShowBox(const std::string &text, const std::string &title, MsgButtons buttons)
{
    return Forms_MessageBoxes().Show(MainWindow_Form().Handle(), text, title, buttons);
}

// The index follows the order of the page rows in the form table: 0 study, 1 practice, 2 basics.
void ShowPage(int page)
{
    MainWindow_Form()["主选择夹"].SetSelectedIndex(page);
}

// Starts a program that lies beside this one, with RunDirectory as its folder. Returns false, after telling
// the learner which program did not start, when it could not be started.
bool StartSiblingProgram(const std::string &fileName)
{
    const std::string path = RunDirectory() + "\\" + fileName;
    if (Forms_Launcher().StartProgram(path, RunDirectory()))
        return true;
    ShowBox("无法启动程序：\r\n" + path, "温馨提示", MsgButtons::Ok);
    return false;
}

// The main window closes, which ends the program's message loop.
void EndProgram()
{
    MainWindow_Form().Destroy();
}

void OnStudyHall()
{
    // Checked before anything changes, so a refused switch leaves the page, the audio folder and
    // the connection with the running test.
    if (g_testIdle != 1)
    {
        ShowBox("请到练习大厅。先点击交卷按钮后，再选择学习大厅", "交卷提示", MsgButtons::Ok);
        return;
    }
    g_audioFolder = g_textSection == 1 ? "kewen" : "sc";
    ShowPage(0);
    // Both halls share one connection, so it must point at the study database again before the
    // study list is used.
    MainWindow_OpenStudyDatabase();
    StudyHall_OnWholeTextButton();
}

void OnPracticeHall()
{
    // Automatic mode is stopped before the shared connection leaves the study database.
    StudyHall_AutoOff();
    ShowPage(1);
    MainWindow_OpenExerciseDatabase();
    PracticeHall_RestoreItemAudio();
}

void OnOnlineUpdate()
{
    const MsgAnswer answer =
        ShowBox("在线更新将会关闭软件进行更新，点击‘是’按钮，关闭软件进行在线更新。", "在线更新", MsgButtons::YesNo);
    // The program ends only when the updater has started; after No or a failed start it keeps
    // running.
    if (answer == MsgAnswer::Yes && StartSiblingProgram("update.exe"))
        EndProgram();
}

void OnHelpCentre()
{
    Forms_Launcher().OpenAddress(MainWindow_Form()["帮助中心链接框"].Text());
}

} // namespace

INT_PTR CALLBACK MainWindow_OnNavItem(INT_PTR item)
{
    switch (item)
    {
    case kStudyHall:
        OnStudyHall();
        break;
    case kPracticeHall:
        OnPracticeHall();
        break;
    case kBasics:
        ShowPage(2);
        break;
    case kChooseCourse:
        CourseWindow_OnCourseButton();
        break;
    case kCompactStudy:
        MainWindow_OnCompactModeButton();
        break;
    case kOnlineUpdate:
        OnOnlineUpdate();
        break;
    case kHelpCentre:
        OnHelpCentre();
        break;
    default:
        break;
    }
    return 0;
}

void MainWindow_OnCompactModeButton()
{
    // On failure nothing has been closed yet, so the window stays usable.
    if (!StartSiblingProgram("Pocketlet.exe"))
        return;
    // The record set is bound to the connection and is therefore closed first.
    MainWindow_Records().Close();
    MainWindow_Connection().Close();
    EndProgram();
}
