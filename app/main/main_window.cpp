// The main window's form, its creation sequence and its database connection.
#include "app/main/main_window.h"

#include <cstdlib>

#include "app/data/course_paths.h"
#include "app/data/course_settings.h"
#include "app/main/basics_window.h"
#include "app/main/course_window.h"
#include "app/main/main_window_form.h"
#include "app/main/main_window_skin.h"
#include "app/main/notice_window.h"
#include "app/main/program_state.h"
#include "app/practice/practice_hall.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"

namespace
{

bool g_skinned = true;

// A skin step of the creation sequence: left out of the window without skin.
void SkinStep(void (*step)())
{
    if (g_skinned)
        step();
}

void AttachHandlers(Form &form)
{
    form.OnCreated(MainWindow_OnCreate);
    form.OnResized(MainWindow_OnResize);
    form.OnTimer("公告提示时钟", NoticeWindow_Open);
    form.OnClick("迷你学习模式按钮", MainWindow_OnCompactModeButton);
    form.OnClick("课程选择按钮", CourseWindow_OnCourseButton);
    StudyHall_AttachHandlers(form);
    PracticeHall_BindEvents(form);
}

Form &WithHandlers(Form &form, bool &attached)
{
    if (!attached)
    {
        attached = true;
        AttachHandlers(form);
    }
    return form;
}

// The main window's table as an ordinary captioned, resizable window.
FormDef PlainFormDef()
{
    FormDef def = MainWindowForm_Def();
    def.border = FormBorder::Sizable;
    return def;
}

bool OpenMainConnection(const std::string &path)
{
    const bool opened = MainWindow_Connection().Open(path, "");
    MainWindow_Records().Bind(MainWindow_Connection());
    return opened;
}

// A database the lists cannot be read from is named to the learner; the program keeps running with empty lists.
void ReportUnreadableDatabase(const std::string &path)
{
    Forms_MessageBoxes().Show(MainWindow_Form().Handle(),
                              "无法打开数据库文件，文件不存在或已损坏：\r\n" + path + "\r\n\r\n相关的学习列表将为空。",
                              "温馨提示", MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace

Form &MainWindow_Form()
{
    if (!g_skinned)
    {
        static Form plain(PlainFormDef(), MainWindowForm_Controls());
        static bool plainAttached = false;
        return WithHandlers(plain, plainAttached);
    }
    static Form form(MainWindowForm_Def(), MainWindowForm_Controls());
    static bool attached = false;
    return WithHandlers(form, attached);
}

void MainWindow_SetSkinned(bool skinned)
{
    g_skinned = skinned;
}

bool MainWindow_IsSkinned()
{
    return g_skinned;
}

void MainWindow_OnCreate()
{
    Form &form = MainWindow_Form();
    SkinStep(MainWindow_SetupSkin);
    form["主选择夹"].Move(5, 100, form["主选择夹"].Width(), form["主选择夹"].Height());
    SkinStep(MainWindow_AttachTabPanel);
    SkinStep(MainWindow_SetupNavBar);
    MainWindow_LoadCourseFromIni();
    g_autoMode = 0;
    g_bookView = 0;
    g_testIdle = 1;
    g_audioFolder = "kewen";
    g_textSection = 1;
    SkinStep(MainWindow_SkinStudyHall);
    SkinStep(BasicsWindow_SetupTopicList);
    if (!MainWindow_OpenStudyDatabase())
        ReportUnreadableDatabase(StudyDatabase());
    StudyHall_QuerySection();

    PracticeHall_Setup();
    // The first choice set came from ExerciseDatabase; a probe of the file tells whether it could be read.
    DbConnection exerciseProbe;
    if (!exerciseProbe.Open(ExerciseDatabase(), ""))
        ReportUnreadableDatabase(ExerciseDatabase());

    g_intervalSeconds = std::atoi(form["间隔秒数组合框"].Text().c_str());
    // The practice set-up left the shared connection on the exercise database: back to the study one.
    MainWindow_OpenStudyDatabase();
    form.StartTimer("公告提示时钟", 500);
}

void MainWindow_LoadCourseFromIni()
{
    const CourseSelection selection = CourseSelection_Read();
    g_courseName = selection.courseName;
    g_courseIndex = selection.courseIndex;
    MainWindow_Form()["当前课程名称标签"].SetText(g_courseName);
}

bool MainWindow_OpenStudyDatabase()
{
    return OpenMainConnection(StudyDatabase());
}

bool MainWindow_OpenExerciseDatabase()
{
    return OpenMainConnection(ExerciseDatabase());
}
