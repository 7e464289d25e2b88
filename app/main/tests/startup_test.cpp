// Start-up of the main window on a copy of the sample course: the current course's dialogue listed on
// page 0, a course without items, the first choice set loaded, the connection back on the study database,
// unreadable databases reported once, the notice opening by itself and closing through its own timer, and GDI+
// that does not start.
#include "app/main/tests/main_test_fixture.h"

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/ini_file.h"
#include "app/main/main_window.h"
#include "app/main/notice_window.h"
#include "app/main/program_skin_start.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/practice/practice_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_list_view.h"

namespace
{

using StartupTest = MainWindowTest;

struct CourseCase
{
    const char *name;
    const char *courseName; // nullptr: no setting.ini at all
    const char *courseIndex;
    const char *shownName;
    const char *listedIndex;
};

class StartupCourseTest : public MainWindowTest, public ::testing::WithParamInterface<CourseCase>
{
};

TEST_P(StartupCourseTest, ListsTheDialogueOfTheCourseInSettingIniOnPageZero)
{
    const CourseCase &c = GetParam();
    DeleteFileA(SettingsIniPath().c_str());
    if (c.courseName)
    {
        Ini_Write(SettingsIniPath(), "课程选择", "课程名称", c.courseName);
        Ini_Write(SettingsIniPath(), "课程选择", "课程索引", c.courseIndex);
    }
    StartMainWindow();
    Form &form = MainWindow_Form();

    EXPECT_EQ(form["主选择夹"].SelectedIndex(), 0);
    EXPECT_EQ(form["当前课程名称标签"].Text(), c.shownName);
    EXPECT_EQ(g_courseIndex, c.listedIndex);
    const std::vector<std::string> dialogue =
        QueryColumn(StudyDatabase(), StudyPartQuery(std::string(c.listedIndex) + "会话"), "biaoshi");
    ASSERT_FALSE(dialogue.empty());
    EXPECT_EQ(ListColumn(form["全文学习列表框"], 5), dialogue);
    EXPECT_EQ(form["全文学习列表框"].SelectedRow(), 0);
    EXPECT_EQ(form["学习提示标签"].Text(), "会话全文学习");
    EXPECT_EQ(g_intervalSeconds, 3);
    EXPECT_EQ(MainWindow_SelectedNavItem(), 1);
    EXPECT_TRUE(boxes.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Courses, StartupCourseTest,
    ::testing::Values(CourseCase{"SampleSetting", "Lesson1  家庭问候", "Lesson1", "Lesson1  家庭问候", "Lesson1"},
                      CourseCase{"SecondCourse", "Lesson2  车站问路", "Lesson2", "Lesson2  车站问路", "Lesson2"},
                      CourseCase{"NoSettingIni", nullptr, nullptr, "Lesson1  家庭问候", "Lesson1"}),
    [](const ::testing::TestParamInfo<CourseCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(StartupTest, ACourseWithoutItemsShowsEmptyListsAndNoMessage)
{
    Ini_Write(SettingsIniPath(), "课程选择", "课程名称", "Lesson3  周末购物");
    Ini_Write(SettingsIniPath(), "课程选择", "课程索引", "Lesson3");
    StartMainWindow();
    Form &form = MainWindow_Form();
    EXPECT_EQ(form["当前课程名称标签"].Text(), "Lesson3  周末购物");
    EXPECT_EQ(form["全文学习列表框"].RowCount(), 0);
    EXPECT_EQ(form["日文显示框"].Text(), "");
    EXPECT_EQ(form["顺序对照列表框"].RowCount(), 0);
    EXPECT_EQ(form["答题进度标签"].Text(), "当前答题进度：1/0");
    EXPECT_EQ(form["练习题目标签"].Text(), "");

    // The practices over the course's texts and words are empty as well.
    MainWindow_OnNavItem(2);
    for (int mode : {4, 5})
    {
        PracticeHall_OnMode(mode);
        EXPECT_EQ(g_practiceCount, 0) << mode;
        EXPECT_EQ(form["顺序对照列表框"].RowCount(), 0) << mode;
    }
    EXPECT_EQ(form["回想中文显示框"].Text(), "");
    EXPECT_EQ(form["打字答案显示标签"].Text(), "");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(StartupTest, LoadsTheFirstChoiceSetAndLeavesTheConnectionOnTheStudyDatabase)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    const std::vector<std::string> firstSet =
        QueryColumn(ExerciseDatabase(), ExerciseSetQuery("Lesson1音选日句子"), "biaoshi");
    ASSERT_FALSE(firstSet.empty());
    std::vector<std::string> loaded = ListColumn(form["顺序对照列表框"], 0);
    EXPECT_EQ(loaded, firstSet);
    // Mode 1 is the current item, selected before the click routine was set, which therefore never ran for it.
    EXPECT_EQ(g_practiceModeList->GetCurrentItem(), 1);
    EXPECT_EQ(g_practiceModeList->IsSelected(1), 1);
    EXPECT_EQ(g_practiceModeList->onItemClick, ControlCallback_Address(PracticeHall_OnMode));
    EXPECT_FALSE(form["题目标签"].Visible());
    EXPECT_TRUE(form["练习声音播放按钮"].Visible());
    EXPECT_EQ(g_testIdle, 1);

    // A study query on the main record set finds its row: the connection is on StudyDatabase.
    const std::string firstItem = form["全文学习列表框"].Cell(0, 5);
    ASSERT_TRUE(MainWindow_Records().Open(StudyItemQuery(firstItem)));
    EXPECT_EQ(MainWindow_Records().RecordCount(), 1);
}

struct BrokenDatabaseCase
{
    const char *name;
    bool breakStudy;
    bool breakExercise;
    bool garbage; // a file that is no database, else no file at all
};

class BrokenDatabaseTest : public MainWindowTest, public ::testing::WithParamInterface<BrokenDatabaseCase>
{
};

TEST_P(BrokenDatabaseTest, IsNamedOnceAndTheProgramKeepsRunningWithEmptyLists)
{
    const BrokenDatabaseCase &c = GetParam();
    // What the lists show from databases that can be read: the setting's course dialogue, the first choice set.
    const std::string courseIndex = Ini_Read(SettingsIniPath(), "课程选择", "课程索引", "Lesson1");
    const size_t dialogueRows = QueryColumn(StudyDatabase(), StudyPartQuery(courseIndex + "会话"), "biaoshi").size();
    const size_t choiceRows =
        QueryColumn(ExerciseDatabase(), ExerciseSetQuery(courseIndex + "音选日句子"), "biaoshi").size();
    ASSERT_GT(dialogueRows, 0u);
    ASSERT_GT(choiceRows, 0u);
    std::vector<std::string> broken;
    if (c.breakStudy)
        broken.push_back(StudyDatabase());
    if (c.breakExercise)
        broken.push_back(ExerciseDatabase());
    for (const std::string &path : broken)
    {
        DeleteFileA(path.c_str());
        if (c.garbage)
        {
            HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            DWORD written = 0;
            WriteFile(file, "not a database, only text", 25, &written, nullptr);
            CloseHandle(file);
        }
    }
    StartMainWindow();
    Form &form = MainWindow_Form();

    ASSERT_EQ(boxes.Calls().size(), broken.size());
    for (size_t i = 0; i < broken.size(); ++i)
        EXPECT_NE(boxes.Calls()[i].text.find(broken[i]), std::string::npos) << boxes.Calls()[i].text;
    EXPECT_TRUE(form.IsOpen());
    EXPECT_EQ(static_cast<size_t>(form["全文学习列表框"].RowCount()), c.breakStudy ? 0 : dialogueRows);
    EXPECT_EQ(static_cast<size_t>(form["顺序对照列表框"].RowCount()), c.breakExercise ? 0 : choiceRows);

    // Later openings of the same files say nothing more.
    boxes.ClearCalls();
    MainWindow_OnNavItem(2);
    MainWindow_OnNavItem(1);
    EXPECT_TRUE(boxes.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, BrokenDatabaseTest,
                         ::testing::Values(BrokenDatabaseCase{"StudyMissing", true, false, false},
                                           BrokenDatabaseCase{"ExerciseGarbage", false, true, true},
                                           BrokenDatabaseCase{"BothMissing", true, true, false}),
                         [](const ::testing::TestParamInfo<BrokenDatabaseCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(StartupTest, TheNoticeOpensAtTheLowerRightWithItsTextsAndClosesOnItsTimer)
{
    Ini_Write(NoticeIniPath(), "公告", "公告标题", "新课程上线");
    Ini_Write(NoticeIniPath(), "公告", "公告内容", "快来学习第三课吧");
    StartMainWindow();
    EXPECT_FALSE(NoticeWindow_Form().IsOpen());
    ASSERT_TRUE(Forms_PumpMessages(5000, [] {
        return NoticeWindow_Form().IsVisible();
    }));

    Form &notice = NoticeWindow_Form();
    EXPECT_FALSE(MainWindow_Form().IsTimerRunning("公告提示时钟"));
    EXPECT_EQ(notice["公告标题标签"].Text(), "新课程上线");
    EXPECT_EQ(notice["公告内容标签"].Text(), "快来学习第三课吧");
    EXPECT_EQ(notice.Left(), Forms_ScreenWidth() - 250);
    EXPECT_EQ(notice.Top(), Forms_ScreenHeight() - 202);
    EXPECT_EQ(GetWindow(notice.Handle(), GW_OWNER), MainWindow_Form().Handle());
    // The outline is the card: the magenta corner lies outside the window's region.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(notice.Handle(), region), ERROR);
    EXPECT_FALSE(PtInRegion(region, 0, 0));
    EXPECT_TRUE(PtInRegion(region, 125, 85));
    DeleteObject(region);

    // Nothing but its own timer closes it here.
    ASSERT_TRUE(notice.IsTimerRunning("自动销毁时钟"));
    ASSERT_TRUE(Forms_PumpMessages(20000, [] {
        return !NoticeWindow_Form().IsOpen();
    }));
    EXPECT_FALSE(notice.IsOpen());
    // It opens once a run.
    Forms_PumpMessages(700);
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_TRUE(MainWindow_Form().IsOpen());
}

// The skin's start with GDI+ refusing to start: the learner is told that the program cannot draw its windows
// and the start stops there. The running GDI+ of the test program is given back to the skin afterwards.
TEST_F(StartupTest, GdiplusThatDoesNotStartIsToldAndTheStartStops)
{
    const ULONG_PTR running = g_gdiplusToken;
    Skin_OverrideGdiplusStartup([](int) -> ULONG_PTR {
        return 0;
    });
    const bool started = ProgramSkin_Start();
    Skin_OverrideGdiplusStartup(nullptr);
    const ULONG_PTR token = g_gdiplusToken;
    g_gdiplusToken = running;

    EXPECT_FALSE(started);
    EXPECT_EQ(token, 0u);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_NE(boxes.Calls()[0].text.find("无法绘制窗口"), std::string::npos) << boxes.Calls()[0].text;
    EXPECT_FALSE(MainWindow_Form().IsOpen());
}

} // namespace
