// The course window over the main window: its list of kecheng, OK writing the picked course, Cancel and OK
// without a picked row writing nothing, OK that cannot write, and the running program keeping its course.
#include "app/main/tests/main_test_fixture.h"

#include <sqlite3.h>

#include "app/main/course_window.h"
#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_settings.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "platform/db/ansi_utf8.h"
#include "platform/forms/form.h"

namespace
{

// One run of the test: what is picked, which button is pressed and what the settings must hold
// afterwards. A case that must store nothing carries the starting course, Lesson1, as its expected
// values.
struct CourseCase
{
    const char *name;
    // Zero-based like the list's rows, so 2 is the third course.
    int pickedRow; // -1: none
    const char *button;
    const char *storedName;
    const char *storedIndex;
};

class CourseWindowTest : public MainWindowTest, public ::testing::WithParamInterface<CourseCase>
{
};

TEST_P(CourseWindowTest, StoresTheCourseOnlyWhenARowWasPickedAndOkPressed)
{
    const CourseCase &c = GetParam();
    StartMainWindow();
    Form &window = CourseWindow_Form();
    ASSERT_TRUE(window.Create(MainWindow_Form().Handle()));

    Control list = window["课程列表框"];
    // Both columns are compared with the query in order, so a list that holds the right courses in
    // another order fails too. QueryColumn uses a connection of its own and does not disturb the
    // program's.
    EXPECT_EQ(ListColumn(list, 0), QueryColumn(StudyDatabase(), CourseListQuery(), "kecheng"));
    EXPECT_EQ(ListColumn(list, 1), QueryColumn(StudyDatabase(), CourseListQuery(), "kb"));
    // Before a pick the label shows this placeholder and not the stored course, which is why OK
    // without a pick has nothing to write.
    EXPECT_EQ(window["课程标签"].Text(), "第一课");
    if (c.pickedRow >= 0)
    {
        list.SelectRow(c.pickedRow);
        // The labels must follow the selection at once, before any button is pressed.
        EXPECT_EQ(window["课程标签"].Text(), list.Cell(c.pickedRow, 0));
        EXPECT_EQ(window["kb标签"].Text(), list.Cell(c.pickedRow, 1));
    }
    Click(window[c.button]);

    EXPECT_FALSE(window.IsOpen());
    // The window is closed by now, so the result is taken from the settings and not from the
    // labels checked above.
    const CourseSelection stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, c.storedName);
    EXPECT_EQ(stored.courseIndex, c.storedIndex);
    // The running program keeps its course until its next start.
    EXPECT_EQ(g_courseIndex, "Lesson1");
    EXPECT_EQ(MainWindow_Form()["当前课程名称标签"].Text(), "Lesson1  家庭问候");
}

// The cancel case picks a row first, so that Cancel has a choice to discard. OkWithoutPick uses
// the same button as OkAfterPick, and only the missing pick makes its outcome differ.
INSTANTIATE_TEST_SUITE_P(Buttons, CourseWindowTest,
                         ::testing::Values(CourseCase{"OkAfterPick", 2, "确定按钮", "Lesson3  周末购物", "Lesson3"},
                                           CourseCase{"CancelAfterPick", 1, "取消按钮", "Lesson1  家庭问候", "Lesson1"},
                                           CourseCase{"OkWithoutPick", -1, "确定按钮", "Lesson1  家庭问候", "Lesson1"}),
                         [](const ::testing::TestParamInfo<CourseCase> &info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique, so the cases carry plain English
                             // names.
                             return std::string(info.param.name);
                         });

using CourseWindowRowTest = MainWindowTest;

TEST_F(CourseWindowRowTest, ARowWithoutACourseNameCannotBePicked)
{
    // The row goes in through a plain SQLite connection before the main window starts, so it is
    // already in the table when the course window fills its list.
    sqlite3 *db = nullptr;
    // SQLite expects a UTF-8 file name while the program's paths are ANSI, hence the conversion.
    ASSERT_EQ(sqlite3_open(AnsiToUtf8(StudyDatabase()).c_str(), &db), SQLITE_OK);
    // EXPECT and not ASSERT, so that a failed insert still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO kecheng (kecheng, kb) VALUES ('', 'Lesson9')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    StartMainWindow();
    Form &window = CourseWindow_Form();
    ASSERT_TRUE(window.Create(MainWindow_Form().Handle()));
    Control list = window["课程列表框"];
    // Three sample courses plus the inserted one, which puts the new row at index 3.
    ASSERT_EQ(list.RowCount(), 4);
    ASSERT_EQ(list.Cell(3, 1), "Lesson9");

    list.SelectRow(3);
    // Both labels keep the placeholder, although the row does have a kb value: an empty name alone
    // makes the row count as not picked.
    EXPECT_EQ(window["课程标签"].Text(), "第一课");
    EXPECT_EQ(window["kb标签"].Text(), "第一课");
    Click(window["确定按钮"]);
    EXPECT_EQ(CourseSelection_Read().courseIndex, "Lesson1");
}

using CourseWindowWriteTest = MainWindowTest;

TEST_F(CourseWindowWriteTest, OkThatCannotStoreTheCourseSaysSoAndStaysOpenOnTheChoice)
{
    StartMainWindow();
    Form &window = CourseWindow_Form();
    ASSERT_TRUE(window.Create(MainWindow_Form().Handle()));
    window["课程列表框"].SelectRow(2);
    // Another program holds setting.ini open without sharing it.
    HANDLE held = CreateFileA(SettingsIniPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the exclusive hold the write would succeed and the test would prove nothing.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Click(window["确定按钮"]);
    // Released before the settings are read back, since the hold would block that read as well,
    // and before the first ASSERT, which could leave the test with the file still locked.
    CloseHandle(held);

    EXPECT_TRUE(window.IsOpen());
    // ASSERT, because the lines below index the first call.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_EQ(boxes.Calls()[0].owner, window.Handle());
    EXPECT_NE(boxes.Calls()[0].text.find(SettingsIniPath()), std::string::npos) << boxes.Calls()[0].text;
    // Name and index must both be the old ones: a failed write may not leave half of the new
    // course behind.
    CourseSelection stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, "Lesson1  家庭问候");
    EXPECT_EQ(stored.courseIndex, "Lesson1");

    // Once the file is free the same choice is stored.
    Click(window["确定按钮"]);
    EXPECT_FALSE(window.IsOpen());
    stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, "Lesson3  周末购物");
    EXPECT_EQ(stored.courseIndex, "Lesson3");
}

using CourseWindowLayoutTest = MainWindowTest;

TEST_F(CourseWindowLayoutTest, TheListAndButtonsFollowTheWindowSize)
{
    StartMainWindow();
    Form &window = CourseWindow_Form();
    ASSERT_TRUE(window.Create(MainWindow_Form().Handle()));
    window.Resize(420, 520);
    // With a client area of 400 by 480 the panel is 390 by 450, the list 374 by 390 and its first
    // column 353. The expectations start from the client size read back after the resize, so the
    // thickness of the window frame does not matter.
    const int panelWidth = window.ClientWidth() - 10;
    const int panelHeight = window.ClientHeight() - 30;
    EXPECT_EQ(window["外形框1"].Width(), panelWidth);
    EXPECT_EQ(window["外形框2"].Width(), panelWidth);
    EXPECT_EQ(window["课程列表框"].Width(), panelWidth - 16);
    EXPECT_EQ(window["课程列表框"].Height(), panelHeight - 60);
    EXPECT_EQ(window["课程列表框"].ColumnWidth(0), panelWidth - 16 - 21);
    // Placed from the right edge, so the button moves with the width and keeps its own size.
    EXPECT_EQ(window["确定按钮"].Left(), panelWidth - window["确定按钮"].Width() - 115);
    EXPECT_EQ(window["取消按钮"].Top(), panelHeight - window["取消按钮"].Height() - 3);
}

} // namespace
