// The run directory, every course path, and the refusal of path parts that could leave their folder.
#include <gtest/gtest.h>

#include "app/data/course_paths.h"
#include "app/data/path_text.h"
#include "app/data/run_directory.h"
#include "platform/db/tests/sqlite_fixture.h"

namespace
{

// Code page 936 characters whose trail byte is 0x5C, the byte of "\": "乗" 0x81 0x5C, "揬" 0x93 0x5C.
#define TRAIL_5C_A "乗"
// These are macros so that they join neighbouring string literals. The cases need literals
// compiled to code page 936: in UTF-8 these characters contain no 0x5C byte and would not test the
// double-byte step.
#define TRAIL_5C_B "揬"

// In "C:\a乗" the last byte is 0x5C but belongs to the character, so the parent is "C:". A bytewise
// search would cut the character in half.
TEST(PathText, ParentIsFoundAtTheLastRealSeparator)
{
    const struct
    {
        const char *path;
        const char *parent;
    } cases[] = {
        {"C:\\run\\Quendle.exe", "C:\\run"},
        {"C:\\" TRAIL_5C_A "\\a.exe", "C:\\" TRAIL_5C_A},
        {"C:\\run\\" TRAIL_5C_B TRAIL_5C_A ".exe", "C:\\run"},
        {"C:\\a" TRAIL_5C_A, "C:"},
        {"C:\\prog.exe", "C:"},
        {"Z:/host/run/x.exe", "Z:/host/run"},
        {"prog.exe", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PathText_Parent(c.path), c.parent) << c.path;
}

// "乗" passes although its second byte is 0x5C, while "乗\x" fails for the real backslash after it.
// "a..b" is refused as well, since two dots in a row are enough. An empty value passes.
TEST(PathText, PartsThatCouldLeaveTheirFolderAreRefused)
{
    const struct
    {
        const char *value;
        bool safe;
    } cases[] = {
        {"Lesson1", true},    {TRAIL_5C_A, true}, {"L" TRAIL_5C_B "01", true},
        {"a.b", true},        {"", true},         {"a\\b", false},
        {"a/b", false},       {"C:x", false},     {"..", false},
        {"..\\..\\x", false}, {"a..b", false},    {TRAIL_5C_A "\\x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PathText_IsSafePart(c.value), c.safe) << c.value;
}

TEST(RunDirectory, IsTheProgramFolderUnlessOverridden)
{
    // Taken before the override, to compare with at the end.
    const std::string own = RunDirectory();
    // Fatal on failure, because back() must not be called on an empty string.
    ASSERT_FALSE(own.empty());
    EXPECT_NE(own.back(), '\\');
    // Ties the test to the name of its own executable; renaming the test program breaks this line.
    EXPECT_TRUE(Fixture_FileExists(own + "\\course_data_test.exe")) << own;

    // The folder need not exist: the override is returned as given, with its final 0x5C byte
    // intact.
    RunDirectory_SetOverride("C:\\copy\\" TRAIL_5C_A);
    EXPECT_EQ(RunDirectory(), "C:\\copy\\" TRAIL_5C_A);
    RunDirectory_SetOverride("");
    EXPECT_EQ(RunDirectory(), own);
}

class CoursePathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The override is shared by the whole process, so TearDown has to clear it for tests that
        // run later.
        RunDirectory_SetOverride(run);
    }
    void TearDown() override
    {
        RunDirectory_SetOverride("");
    }
    // Only texts are compared, so no such folder is needed on disk. The name makes each expected
    // path contain a 0x5C trail byte.
    const std::string run = "C:\\" TRAIL_5C_A "\\run";
};

TEST_F(CoursePathsTest, EveryPathLiesUnderTheRunDirectory)
{
    const struct
    {
        std::string path;
        const char *tail;
    } cases[] = {
        {StudyDatabase(), "\\pic\\lianxi\\dc.bmp"},
        {ExerciseDatabase(), "\\pic\\lianxi\\lianxi.bmp"},
        {SettingsIniPath(), "\\setting\\setting.ini"},
        {NoticeIniPath(), "\\setting\\gonggao.ini"},
        {RecordingPath(), "\\temp\\yulan.wav"},
        {ItemAudioPath("Lesson1", "kewen", "L1H01"), "\\music\\Lesson1\\kewen\\L1H01.mp3"},
        {ItemAudioPath("Lesson" TRAIL_5C_A, "sc", TRAIL_5C_B "01"),
         "\\music\\Lesson" TRAIL_5C_A "\\sc\\" TRAIL_5C_B "01.mp3"},
        {LevelPicturePath("3"), "\\pic\\3x.jpg"},
        {AnswerMarkPath(true), "\\图片\\输入正确.jpg"},
        {AnswerMarkPath(false), "\\图片\\输入错误.jpg"},
        {AnimationPath("wushiyin"), "\\flash\\wushiyin.swf"},
        {AnimationPath(TRAIL_5C_A), "\\flash\\" TRAIL_5C_A ".swf"},
    };
    // The whole path is compared, which also shows that exactly one backslash joins the folder and
    // the tail.
    for (const auto &c : cases)
        EXPECT_EQ(c.path, run + c.tail);
}

// Puts a bad part into each argument of ItemAudioPath in turn. Unchecked, the third case would
// climb from music\Lesson1\sc through three levels and end at run\windows\x.mp3, outside the music
// folder.
TEST_F(CoursePathsTest, RefusedPartsGiveAnEmptyPath)
{
    const std::string refused[] = {
        ItemAudioPath("..", "kewen", "a"),
        ItemAudioPath("Lesson1", "..\\..", "a"),
        ItemAudioPath("Lesson1", "sc", "..\\..\\..\\windows\\x"),
        ItemAudioPath("Lesson1", "sc", "a/b"),
        ItemAudioPath("C:", "sc", "a"),
        LevelPicturePath("..\\1"),
        AnimationPath("..\\..\\x"),
        AnimationPath("C:\\x"),
    };
    for (const std::string &path : refused)
        EXPECT_EQ(path, "");
}

} // namespace
