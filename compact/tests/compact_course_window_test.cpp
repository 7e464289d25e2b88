// The bar's course window: what it lists, OK after a pick (stored for both programs, the bar switches at
// once), Cancel and the close mark, OK without a pick, and OK when setting.ini cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/data/course_paths.h"
#include "app/data/course_settings.h"
#include "compact/compact_course_window.h"
#include "compact/compact_menu.h"
#include "compact/compact_state.h"
#include "compact/tests/bar_fixture.h"

using ::testing::ElementsAre;

namespace
{

// A timer callback takes no user data, so the steps to run reach it through this global.
std::function<void()> g_insideWindow;

void CALLBACK RunInsideCourseWindow(HWND, UINT, UINT_PTR id, DWORD)
{
    // The timer would repeat every 50 ms; killing it first makes the steps run once, even if they
    // handle messages themselves.
    KillTimer(nullptr, id);
    if (!Compact_CourseWindowForm().IsVisible())
        return;
    g_insideWindow();
    Compact_CourseWindowForm().Destroy(); // in case `inside` left it open: the test then fails on its checks
}

// Opens the course window from the menu; `inside` runs once the modal window is up, and must close it.
void RunCourseWindow(std::function<void()> inside)
{
    g_insideWindow = std::move(inside);
    // The timer is set before the dispatch because the modal window holds that call until it
    // closes; its message loop then runs the callback. Lambdas may therefore capture the test's
    // locals by reference.
    SetTimer(nullptr, 0, 50, &RunInsideCourseWindow);
    Compact_Menu().Dispatch(kCmdCourse);
}

void Click(const char *button)
{
    // The message is sent, not posted, so the click has been handled when this returns and the
    // next line can check its effect.
    SendMessageA(Compact_CourseWindowForm()[button].Handle(), BM_CLICK, 0, 0);
}

std::vector<std::string> ListedCourses()
{
    Control list = Compact_CourseWindowForm()[kCourseList];
    std::vector<std::string> rows;
    for (int row = 0; row < list.RowCount(); ++row)
        rows.push_back(list.Cell(row, 0) + "|" + list.Cell(row, 1));
    return rows;
}

// The selection in the restored setting.ini; a test that stores nothing must find it unchanged.
const CourseSelection kSampleSelection{"Lesson1  家庭问候", "Lesson1"};

} // namespace

class CourseWindowTest : public BarTest
{
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        OpenBar();
        // Starting on row 1 instead of row 0 makes an unwanted reload visible, because loading a
        // part goes back to row 0.
        Tick(); // the bar is on item 2 of the dialogue
        player.ClearCalls();
    }

    static void ExpectSelection(const CourseSelection &expected)
    {
        // Reads the stored selection, not the bar's globals, so that what was saved and what is
        // playing are checked apart.
        const CourseSelection stored = CourseSelection_Read();
        EXPECT_EQ(stored.courseName, expected.courseName);
        EXPECT_EQ(stored.courseIndex, expected.courseIndex);
    }

    // The bar went on with item 2 of the first course as before.
    void ExpectBarUnchanged()
    {
        EXPECT_EQ(g_compactCourseIndex, "Lesson1");
        EXPECT_EQ(g_compactIndex, 1);
        // No call at all means that the sound was neither stopped nor opened again.
        EXPECT_TRUE(player.Calls().empty());
        EXPECT_TRUE(Polling());
    }
};

TEST_F(CourseWindowTest, ListsTheCoursesUnderTheCurrentCourseName)
{
    // The checks inside the lambda count for nothing if it never runs; this flag makes that case
    // fail.
    bool shown = false;
    RunCourseWindow([&] {
        Form &window = Compact_CourseWindowForm();
        shown = true;
        EXPECT_EQ(window.Title(), "课程选择");
        EXPECT_EQ(window.Width(), 350);
        EXPECT_EQ(window.Height(), 467);
        EXPECT_EQ(window[kCourseNameLabel].Text(), "Lesson1  家庭问候");
        EXPECT_EQ(window[kCourseIndexLabel].Text(), "第一课");
        EXPECT_THAT(ListedCourses(),
                    ElementsAre("Lesson1  家庭问候|Lesson1", "Lesson2  车站问路|Lesson2", "Lesson3  周末购物|Lesson3"));
        EXPECT_FALSE(IsWindowEnabled(bar().Handle())); // modal over the bar
        Click(kCourseCancelButton);
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Compact_CourseWindowForm().IsOpen());
}

// The part is chosen before the window opens; the folder, sound and text are what Lesson2 must
// then play and show.
struct CourseOkCase
{
    int partCommand;
    const char *folder;
    const char *firstSound;
    const char *japanese;
};

class CourseOkTest : public CourseWindowTest, public ::testing::WithParamInterface<CourseOkCase>
{
};

TEST_P(CourseOkTest, OkAfterAPickStoresTheCourseAndTheBarPlaysItsCurrentPartAtOnce)
{
    const CourseOkCase &c = GetParam();
    // The part is switched while the bar is still on Lesson1. Clearing the calls afterwards leaves
    // only those caused by OK.
    Compact_Menu().Dispatch(c.partCommand);
    player.ClearCalls();
    RunCourseWindow([] {
        // Rows count from 0, so row 1 is Lesson2.
        Compact_CourseWindowForm()[kCourseList].SelectRow(1);
        EXPECT_EQ(Compact_CourseWindowForm()[kCourseNameLabel].Text(), "Lesson2  车站问路");
        Click(kCourseOkButton);
    });
    EXPECT_FALSE(Compact_CourseWindowForm().IsOpen());
    // What the main program reads at its next start.
    ExpectSelection({"Lesson2  车站问路", "Lesson2"});

    EXPECT_EQ(g_compactCourseIndex, "Lesson2");
    EXPECT_EQ(g_compactIndex, 0);
    // The whole list is compared, so a second open or an extra stop would fail as well.
    EXPECT_EQ(player.Calls(),
              (std::vector<std::string>{"open " + AudioPath("Lesson2", c.folder, c.firstSound), "play"}));
    EXPECT_EQ(JapaneseText(), c.japanese);
    EXPECT_TRUE(Polling());
}

// One part for each audio folder, kewen and sc.
INSTANTIATE_TEST_SUITE_P(Parts, CourseOkTest,
                         ::testing::Values(CourseOkCase{kCmdPartDialogue, "kewen", "l2hh01",
                                                        "すみません、駅はどこですか。"},
                                           CourseOkCase{kCmdPartWords, "sc", "l2dc101", "駅"}));

class CourseCloseTest : public CourseWindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CourseCloseTest, ClosingAfterAPickWritesNothingAndTheBarGoesOn)
{
    const char *button = GetParam();
    RunCourseWindow([button] {
        // Picks Lesson3, which differs from the stored course, so a wrongful write would show in
        // the selection.
        Compact_CourseWindowForm()[kCourseList].SelectRow(2);
        Click(button);
    });
    EXPECT_FALSE(Compact_CourseWindowForm().IsOpen());
    ExpectSelection(kSampleSelection);
    ExpectBarUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Buttons, CourseCloseTest, ::testing::Values(kCourseCancelButton, kCourseCloseButton));

TEST_F(CourseWindowTest, OkWithoutAPickKeepsTheCurrentCourse)
{
    RunCourseWindow([] {
        Click(kCourseOkButton);
    });
    EXPECT_FALSE(Compact_CourseWindowForm().IsOpen());
    ExpectSelection(kSampleSelection);
    // OK on the unchanged course must not reload it: item 2 keeps its place and its sound.
    ExpectBarUnchanged();
}

TEST_F(CourseWindowTest, OkInTheMiddleOfARepeatSeriesPlaysTheNewFirstItemTheFullCount)
{
    ChooseRepeat(2); // three plays
    // The next play number is now 3. If it were kept for the new course, l2hh01 would play only
    // twice: 3 > 3 is false, then 4 > 3 moves on.
    Tick();          // second play of item 2
    player.ClearCalls();
    RunCourseWindow([] {
        Compact_CourseWindowForm()[kCourseList].SelectRow(1);
        Click(kCourseOkButton);
    });
    Tick();
    Tick();
    Tick();
    // The load makes the first play and sets the number to 2. The three ticks then give plays two
    // and three and the step to l2hh02.
    EXPECT_THAT(OpenedSounds(), ElementsAre("l2hh01", "l2hh01", "l2hh01", "l2hh02"));
}

TEST_F(CourseWindowTest, OkThatCannotStoreTheCourseSaysSoAndKeepsTheWindowAndTheBar)
{
    bool stayedOpen = false;
    RunCourseWindow([&] {
        Compact_CourseWindowForm()[kCourseList].SelectRow(2);
        // Another program holds setting.ini open without sharing it.
        HANDLE held = CreateFileA(SettingsIniPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // A failed ASSERT leaves only this lambda; RunInsideCourseWindow then destroys the window,
        // so the modal call still ends.
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        Click(kCourseOkButton);
        // Recorded here because the Cancel below closes the window before the test can look at it.
        stayedOpen = Compact_CourseWindowForm().IsVisible();
        // Released before the test reads setting.ini back, since an open without sharing shuts out
        // readers too.
        CloseHandle(held);
        Click(kCourseCancelButton);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_NE(boxes.Calls()[0].text.find(SettingsIniPath()), std::string::npos) << boxes.Calls()[0].text;
    ExpectSelection(kSampleSelection);
    ExpectBarUnchanged();
}
