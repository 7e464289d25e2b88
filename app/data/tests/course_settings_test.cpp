// Ini reads with their defaults and writes that create what is missing.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/data/course_paths.h"
#include "app/data/course_settings.h"
#include "app/data/ini_file.h"
#include "app/data/run_directory.h"
#include "platform/db/tests/sqlite_fixture.h"

namespace
{

class CourseSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test body and the path functions then work on the same files, since SettingsIniPath
        // and NoticeIniPath follow the override.
        RunDirectory_SetOverride(run.Path());
    }
    void TearDown() override
    {
        RunDirectory_SetOverride("");
    }
    // A new fixture object is built for each test, so no ini file is carried over from one test to
    // the next.
    TempFolder run{"乗"};
};

// Each way of missing is tried apart: the file, the key and the section.
TEST_F(CourseSettingsTest, MissingFileSectionOrKeyGivesTheDefault)
{
    const std::string file = run.File("setting\\test.ini");
    EXPECT_EQ(Ini_Read(file, "节", "键", "默认"), "默认"); // no file, no folder
    // The first write also has to create the setting folder. The second reads the section back,
    // adds its line and writes both.
    ASSERT_TRUE(Ini_Write(file, "节", "键", "值"));
    ASSERT_TRUE(Ini_Write(file, "节", "空键", ""));
    EXPECT_EQ(Ini_Read(file, "节", "键", "默认"), "值");
    // A stored empty value is not a missing key, so the default must not appear.
    EXPECT_EQ(Ini_Read(file, "节", "空键", "默认"), "");
    EXPECT_EQ(Ini_Read(file, "节", "别的键", "默认"), "默认");
    EXPECT_EQ(Ini_Read(file, "别的节", "键", "默认"), "默认");
}

TEST_F(CourseSettingsTest, LongValuesAreReadWhole)
{
    const std::string file = run.File("setting\\test.ini");
    // Larger than the starting buffer of Ini_Read: 512, 1024 and 2048 bytes come back full, and
    // the read with 4096 returns all 3000 characters.
    const std::string value(3000, 'x');
    ASSERT_TRUE(Ini_Write(file, "节", "长", value));
    EXPECT_EQ(Ini_Read(file, "节", "长", ""), value);
}

TEST_F(CourseSettingsTest, CourseSelectionDefaultsAndRoundTrip)
{
    // Nothing has been written yet, so both texts are the built-in defaults.
    const CourseSelection fresh = CourseSelection_Read();
    EXPECT_EQ(fresh.courseName, "Lesson1  家庭问候");
    EXPECT_EQ(fresh.courseIndex, "Lesson1");

    ASSERT_TRUE(CourseSelection_Write({"Lesson2  乗揬", "Lesson2"}));
    const CourseSelection stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, "Lesson2  乗揬");
    EXPECT_EQ(stored.courseIndex, "Lesson2");
    // The file is code page 936 text, as the other program and the sample course expect.
    const std::string bytes = Fixture_ReadFile(SettingsIniPath());
    EXPECT_NE(bytes.find("[\xBF\xCE\xB3\xCC\xD1\xA1\xD4\xF1]"), std::string::npos) << bytes; // [课程选择]
}

TEST_F(CourseSettingsTest, ACourseSelectionIsStoredWholeOrNotAtAll)
{
    ASSERT_TRUE(CourseSelection_Write({"Lesson2  乗揬", "Lesson2"}));
    // A key that CourseSelection_Write does not know. The section is replaced as one block, so
    // this line survives only if it is read back first.
    ASSERT_TRUE(Ini_Write(SettingsIniPath(), "课程选择", "备注", "保留"));

    // Another program holds the file open without sharing it: nothing is stored.
    HANDLE held = CreateFileA(SettingsIniPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // Must hold, or the refusal expected next would have no cause.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CourseSelection_Write({"Lesson3  周末购物", "Lesson3"}));
    // Released before reading: with sharing denied the reads could not open the file either and
    // would give defaults.
    CloseHandle(held);
    CourseSelection stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, "Lesson2  乗揬");
    EXPECT_EQ(stored.courseIndex, "Lesson2");
    // The message has to name the file, so that the learner can find what is blocking it.
    EXPECT_NE(CourseSelection_NotStoredText().find(SettingsIniPath()), std::string::npos);

    // Both keys go in one write that keeps the section's other keys.
    ASSERT_TRUE(CourseSelection_Write({"Lesson3  周末购物", "Lesson3"}));
    stored = CourseSelection_Read();
    EXPECT_EQ(stored.courseName, "Lesson3  周末购物");
    EXPECT_EQ(stored.courseIndex, "Lesson3");
    // The empty default would show up here if the rewrite had dropped the extra key.
    EXPECT_EQ(Ini_Read(SettingsIniPath(), "课程选择", "备注", ""), "保留");
}

// The default wording is left open, so the built-in texts can be edited without touching this
// test; only their presence and the start of the address are checked.
TEST_F(CourseSettingsTest, NoticeSettingsTakeStoredTextsElseDefaults)
{
    const NoticeSettings defaults = NoticeSettings_Read();
    EXPECT_FALSE(defaults.title.empty());
    EXPECT_FALSE(defaults.body.empty());
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(defaults.address.rfind("https://", 0), 0u) << defaults.address;

    // Creates the notice file with a title alone, so the other two keys must still fall back.
    ASSERT_TRUE(Ini_Write(NoticeIniPath(), "公告", "公告标题", "新课上线"));
    const NoticeSettings partial = NoticeSettings_Read();
    EXPECT_EQ(partial.title, "新课上线");
    EXPECT_EQ(partial.body, defaults.body);
    EXPECT_EQ(partial.address, defaults.address);
}

} // namespace
