// Practice hall -> study hall -> practice hall: the study hall shares the folder and sound name of the next
// playback, yet each practice's sound button plays the item it has on show.
#include <gtest/gtest.h>

#include "app/data/course_paths.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/practice/practice_hall.h"
#include "app/practice/tests/practice_fixture.h"

namespace
{

struct RoundTripCase
{
    const char *name;
    int mode;
    const char *wordsRadio; // nullptr: the practice stays on sentences or texts
    const char *soundButton;
    const char *folder;
    const char *studySection; // a section whose folder differs from the practice's
};

class RoundTripTest : public PracticeTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(RoundTripTest, TheSoundButtonPlaysThePracticeItemOnShow)
{
    const RoundTripCase &c = GetParam();
    MainWindow_OnNavItem(2);
    PracticeHall_OnMode(c.mode);
    if (c.wordsRadio)
    {
        ASSERT_TRUE(Click(c.wordsRadio));
    }
    const std::string itemOnShow = player_.OpenPath();
    ASSERT_FALSE(itemOnShow.empty());

    // The learner plays another item in the study hall.
    MainWindow_OnNavItem(1);
    ASSERT_TRUE(Click(c.studySection));
    Main("全文学习列表框").SelectRow(2);
    ASSERT_NE(g_audioFolder, c.folder);

    MainWindow_OnNavItem(2);
    player_.ClearCalls();
    ASSERT_TRUE(Click(c.soundButton));
    EXPECT_EQ(player_.OpenPath(), itemOnShow);
    EXPECT_EQ(player_.PlayCount(), 1);
    EXPECT_EQ(itemOnShow, ItemAudioPath("Lesson1", c.folder, g_soundName));
}

INSTANTIATE_TEST_SUITE_P(
    Practices, RoundTripTest,
    ::testing::Values(RoundTripCase{"ChoiceMode1", 1, nullptr, "练习声音播放按钮", "kewen", "生词表选择框1"},
                      RoundTripCase{"ChoiceMode1Words", 1, "练习单词单选框", "练习声音播放按钮", "sc", "会话选择框"},
                      RoundTripCase{"RecallTexts", 4, nullptr, "回想声音播放按钮", "kewen", "生词表选择框2"},
                      RoundTripCase{"RecallWords", 4, "回想单词单选框", "回想声音播放按钮", "sc", "课文选择框"},
                      RoundTripCase{"TypingWords", 5, "打字单词单选框", "打字声音播放按钮", "sc", "会话选择框"}),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
