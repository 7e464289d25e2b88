// The seven navigation actions on a running main window: the pages, the refusal while a test runs, the
// course window, the compact switch and the online update by their full paths, and the help address.
#include "app/main/tests/main_test_fixture.h"

#include "app/main/course_window.h"
#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/run_directory.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "skin/widgets/skin_nav_bar.h"

namespace
{

using NavigationTest = MainWindowTest;

int Page()
{
    return MainWindow_Form()["主选择夹"].SelectedIndex();
}

// Which database the main connection is on, told by a row that only that one holds.
bool OnStudyDatabase()
{
    // The key is taken from column 5 of the first listed row and must find exactly one row. A
    // query that cannot be opened on the current database counts as false. Like the helper below,
    // this uses the program's own record set and replaces what it held.
    return MainWindow_Records().Open(StudyItemQuery(MainWindow_Form()["全文学习列表框"].Cell(0, 5))) &&
           MainWindow_Records().RecordCount() == 1;
}
bool OnExerciseDatabase()
{
    return MainWindow_Records().Open(ExerciseSetQuery("Lesson1音选日句子")) && MainWindow_Records().RecordCount() == 5;
}

TEST_F(NavigationTest, TheNavigationBarSwitchesPagesAndKeepsTheClickedItemSelected)
{
    StartMainWindow();
    // Each step moves to another item, and items 2 and 3 are both entered twice, so coming back to
    // a page is covered as well.
    const struct
    {
        int item;
        int page;
    } steps[] = {{3, 2}, {2, 1}, {1, 0}, {2, 1}, {3, 2}};
    for (const auto &step : steps)
    {
        SCOPED_TRACE(step.item);
        ClickNavItem(step.item);
        EXPECT_EQ(Page(), step.page);
        EXPECT_EQ(MainWindow_SelectedNavItem(), step.item);
        EXPECT_TRUE(g_mainNavBar->IsItemChecked(step.item));
    }
    // A second click on the selected item runs nothing: the page shown by code stays.
    MainWindow_Form()["主选择夹"].SetSelectedIndex(0);
    ClickNavItem(3);
    EXPECT_EQ(Page(), 0);
    // The bar has seven items, so 8 is out of range: the call returns 0 and leaves the selection
    // at 3.
    EXPECT_EQ(MainWindow_SelectNavItem(8, true), 0);
    EXPECT_EQ(MainWindow_SelectedNavItem(), 3);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(NavigationTest, TheBarShowsTheClickedItemAlsoWhenItsActionRefusesOrOpensAWindow)
{
    StartMainWindow();
    EXPECT_TRUE(WhileModalOpen(
        CourseWindow_Form(),
        [] {
            ClickNavItem(4);
        },
        [] {}));
    EXPECT_EQ(MainWindow_SelectedNavItem(), 4);
    EXPECT_TRUE(g_mainNavBar->IsItemChecked(4));

    ClickNavItem(2);
    // Zero means that a test is running, which makes the study hall refuse.
    g_testIdle = 0;
    ClickNavItem(1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "交卷提示");
    // The page stays where it was although the bar moves to item 1. A click marks the item before
    // its action has a say.
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(MainWindow_SelectedNavItem(), 1);
    EXPECT_TRUE(g_mainNavBar->IsItemChecked(1));
}

TEST_F(NavigationTest, PracticeHallStopsTheAutomaticModeAndPointsTheConnectionAtTheExercises)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    StudyHall_AutoOn();
    // Called directly in place of waiting for the timer, so the test does not depend on real time.
    StudyHall_OnIntervalTimer(); // the start delay has run out: the first item plays
    // Both must hold first, or the stopped state checked below would prove nothing.
    ASSERT_EQ(g_autoMode, 1);
    ASSERT_EQ(player.State(), MediaState::Playing);

    MainWindow_OnNavItem(2);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_EQ(player.State(), MediaState::Stopped);
    // The pair of buttons is back to its resting state, with only the one that starts the
    // automatic mode on show.
    EXPECT_TRUE(form["开启自动模式按钮"].Visible());
    EXPECT_FALSE(form["关闭自动模式按钮"].Visible());
    for (const char *timer : {"播放计次时钟", "间隔秒数时钟", "回想计时钟"})
        EXPECT_FALSE(form.IsTimerRunning(timer)) << timer;
    EXPECT_TRUE(OnExerciseDatabase());
}

TEST_F(NavigationTest, StudyHallReopensTheStudyDatabaseWithTheSectionsFolder)
{
    StartMainWindow();
    for (int textSection : {1, 0})
    {
        SCOPED_TRACE(textSection);
        // Goes to the exercises first, so that the return has a database to switch back.
        MainWindow_OnNavItem(2);
        g_textSection = textSection;
        // Cleared so that the expected folder can only come from the action itself: section 1
        // gives kewen and section 0 gives sc.
        g_audioFolder.clear();
        MainWindow_OnNavItem(1);
        EXPECT_EQ(Page(), 0);
        EXPECT_EQ(g_audioFolder, textSection ? "kewen" : "sc");
        EXPECT_TRUE(OnStudyDatabase());
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(NavigationTest, StudyHallAndTheCourseWindowAreRefusedWhileATestRuns)
{
    StartMainWindow();
    MainWindow_OnNavItem(2);
    g_testIdle = 0;

    // The actions are called directly here, without a click on the bar, so the selection checked
    // at the end shows what a refused action does by itself.
    MainWindow_OnNavItem(1);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "请到练习大厅。先点击交卷按钮后，再选择学习大厅");
    EXPECT_EQ(boxes.Calls()[0].title, "交卷提示");
    EXPECT_EQ(boxes.Calls()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(OnExerciseDatabase());

    // Starts the count again, so that the single box expected below belongs to the next two calls.
    boxes.ClearCalls();
    // While a test runs, item 3 does nothing and shows no box: the one call counted has the text
    // of item 4, and the page is still 1.
    MainWindow_OnNavItem(3);
    MainWindow_OnNavItem(4);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "请到练习大厅。先点击交卷按钮后，再选择课程");
    EXPECT_EQ(boxes.Calls()[0].title, "交卷提示");
    // The action was called without WhileModalOpen, so a modal course window would also have
    // blocked the test at that call.
    EXPECT_FALSE(CourseWindow_Form().IsOpen());
    EXPECT_EQ(Page(), 1);
    // Still the practice hall, since neither the refusals nor the ignored item moved the
    // selection.
    EXPECT_EQ(MainWindow_SelectedNavItem(), 2);
}

TEST_F(NavigationTest, ChooseCourseResetsTheStudyHallAndOpensTheCourseWindowModal)
{
    StartMainWindow();
    StudyHall_AutoOn();
    ASSERT_EQ(g_autoMode, 1);
    HWND owner = nullptr;
    bool mainDisabled = false;
    const bool opened = WhileModalOpen(
        CourseWindow_Form(),
        [] {
            MainWindow_OnNavItem(4);
        },
        [&] {
            // Owner and disabled state exist only while the modal window is open, so they are
            // stored here and checked after it has closed.
            owner = GetWindow(CourseWindow_Form().Handle(), GW_OWNER);
            mainDisabled = !IsWindowEnabled(MainWindow_Form().Handle());
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_EQ(owner, MainWindow_Form().Handle());
    EXPECT_TRUE(mainDisabled);
    // The main window must be usable again once the modal loop has ended.
    EXPECT_TRUE(IsWindowEnabled(MainWindow_Form().Handle()));
    EXPECT_TRUE(MainWindow_Form().IsOpen());
}

// One way of starting another program, with the answer and launcher result set beforehand and the
// expected end of the main window.
struct StartCase
{
    const char *name;
    int item;         // 5 or 6; 0 for a click on 迷你学习模式按钮
    MsgAnswer answer; // to the online-update question
    bool startSucceeds;
    const char *program; // "" when nothing is to be started
    bool ends;
};

class ProgramStartTest : public MainWindowTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(ProgramStartTest, StartsTheProgramBesideItAndEndsOnlyWhenItStarted)
{
    const StartCase &c = GetParam();
    StartMainWindow();
    // Both fakes are set before the action, which asks and starts within the same call.
    boxes.SetAnswer(c.answer);
    launcher.SetResult(c.startSucceeds);
    if (c.item == 0)
        Click(MainWindow_Form()["迷你学习模式按钮"]);
    else
        MainWindow_OnNavItem(c.item);

    if (*c.program == '\0')
    {
        EXPECT_TRUE(launcher.Starts().empty());
    }
    else
    {
        ASSERT_EQ(launcher.Starts().size(), 1u);
        // The full path and the working directory are both checked, so the start does not depend
        // on the current directory of the process.
        EXPECT_EQ(launcher.Starts()[0].path, RunDirectory() + "\\" + c.program);
        EXPECT_EQ(launcher.Starts()[0].workingDirectory, RunDirectory());
    }
    EXPECT_EQ(MainWindow_Form().IsOpen(), !c.ends);
    // The button and item 5 both lead to the compact program; only item 6 is the update.
    const bool compact = c.item != 6;
    if (c.ends && compact)
    {
        EXPECT_FALSE(MainWindow_Connection().IsOpen());
    }
    // A main window that stays open must still be usable, so its connection has to be on the study
    // database, also after a failed start.
    if (!c.ends)
    {
        EXPECT_TRUE(OnStudyDatabase());
    }
    const std::vector<FakeMessageBoxes::Call> &calls = boxes.Calls();
    // The update question comes first in the list of calls, and an error message follows it.
    // UpdateYesFails therefore expects 1 + 1 = 2 boxes, CompactFails 0 + 1 = 1 and UpdateNo 1 + 0
    // = 1.
    const size_t question = c.item == 6 ? 1 : 0;
    if (c.item == 6)
    {
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].title, "在线更新");
        EXPECT_EQ(calls[0].text, "在线更新将会关闭软件进行更新，点击‘是’按钮，关闭软件进行在线更新。");
        EXPECT_EQ(calls[0].buttons, MsgButtons::YesNo);
    }
    // Only a start that was attempted can fail, so a declined update is not counted here.
    const bool failed = *c.program != '\0' && !c.startSucceeds;
    ASSERT_EQ(calls.size(), question + (failed ? 1 : 0));
    if (failed)
    {
        EXPECT_NE(calls.back().text.find(RunDirectory() + "\\" + c.program), std::string::npos) << calls.back().text;
    }
}

// CompactStarts and CompactButton expect the same outcome from two ways in. UpdateNo has a
// launcher that would succeed, so the window stays open because of the answer and not because of a
// failed start. The compact cases ask no question, and their answer has no effect.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramStartTest,
                         ::testing::Values(StartCase{"CompactStarts", 5, MsgAnswer::Ok, true, "Pocketlet.exe", true},
                                           StartCase{"CompactFails", 5, MsgAnswer::Ok, false, "Pocketlet.exe", false},
                                           StartCase{"CompactButton", 0, MsgAnswer::Ok, true, "Pocketlet.exe", true},
                                           StartCase{"UpdateNo", 6, MsgAnswer::No, true, "", false},
                                           StartCase{"UpdateYes", 6, MsgAnswer::Yes, true, "update.exe", true},
                                           StartCase{"UpdateYesFails", 6, MsgAnswer::Yes, false, "update.exe", false}),
                         [](const ::testing::TestParamInfo<StartCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(NavigationTest, HelpCentreOpensTheHelpAddressInTheBrowser)
{
    StartMainWindow();
    MainWindow_OnNavItem(7);
    ASSERT_EQ(launcher.Addresses().size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix. The rest of the address is left open.
    EXPECT_EQ(launcher.Addresses()[0].rfind("https://", 0), 0u) << launcher.Addresses()[0];
    EXPECT_TRUE(launcher.Starts().empty());
    EXPECT_TRUE(MainWindow_Form().IsOpen());
}

} // namespace
