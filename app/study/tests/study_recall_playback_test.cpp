// Playback meeting the recall countdown: a play started while a countdown runs, and the recalled side
// kept hidden through every play of an item in the automatic mode.
#include "app/study/tests/study_test_support.h"

#include "app/main/program_state.h"

namespace
{

constexpr int kIntervalSeconds = 2;

// Runs the manual play of the row on show until its countdown has begun but not yet run out.
void RunIntoTheCountdown(ManualClock &clock)
{
    while (!clock.IsRunning("回想计时钟") && clock.Now() < 60000)
        clock.Run(25);
    ASSERT_TRUE(clock.IsRunning("回想计时钟"));
    clock.Run(500);
    ASSERT_TRUE(clock.IsRunning("回想计时钟"));
    ASSERT_GT(g_recallCountdown, 0);
}

struct RestartCase
{
    const char *name;
    const char *button; // clicked during the countdown; nullptr: a click on row 1
    int row;            // the row that plays next
    int starts;         // play calls of that row: the repeats, plus one cut off at once when the
                        // row's selection event and its click both start it
};

const RestartCase kRestarts[] = {
    {"NextButton", "下一句按钮", 1, 3},
    {"RowClick", nullptr, 1, 4},
    {"PlayButton", "全文学习声音播放按钮", 0, 3},
};

class RestartDuringCountdownTest : public StudyHallTest, public ::testing::WithParamInterface<RestartCase>
{
};

// With "日文回想" and "3", a play started while the previous play's countdown runs gets all three plays,
// and then a countdown of its own that reveals its row.
TEST_P(RestartDuringCountdownTest, PlaysAllRepeatsThenCountsDownAgain)
{
    const RestartCase &c = GetParam();
    ClickRadio("课文选择框");
    ChooseEntry("朗读次数组合框", 2);
    Click("日文回想按钮");
    Control list = C("全文学习列表框");
    ClickRow(0);
    RunIntoTheCountdown(clock);

    if (c.button)
        Click(c.button);
    else
        ClickRow(1);
    ASSERT_TRUE(clock.RunUntilIdle());

    std::vector<std::string> expected(3, list.Cell(0, 2));
    expected.insert(expected.end(), static_cast<size_t>(c.starts), list.Cell(c.row, 2));
    EXPECT_EQ(PlayedSounds(), expected);
    EXPECT_EQ(clock.StartsOf("回想计时钟"), (std::vector<int>{25, 25}));
    EXPECT_EQ(C("朗读进度条").Position(), C("朗读进度条").Maximum());
    EXPECT_TRUE(C("日文显示框").Visible());
    EXPECT_EQ(C("日文显示框").Text(), C("内容暂存列表框").Cell(c.row, 0));
    EXPECT_EQ(list.Cell(c.row, 0), C("内容暂存列表框").Cell(c.row, 0));
}

INSTANTIATE_TEST_SUITE_P(Table, RestartDuringCountdownTest, ::testing::ValuesIn(kRestarts),
                         [](const ::testing::TestParamInfo<RestartCase> &info) {
                             return std::string(info.param.name);
                         });

// The automatic mode switched on during a manual play's countdown plays each item twice with the
// ordinary pauses and one countdown per item; the old countdown neither cuts a play short nor stands in
// for a pause.
TEST_F(StudyHallTest, AutomaticModeStartedDuringACountdownKeepsItsOwnTiming)
{
    ClickRadio("课文选择框");
    ChooseEntry("朗读次数组合框", 1);
    ChooseEntry("间隔秒数组合框", kIntervalSeconds - 1);
    Click("日文回想按钮");
    Control list = C("全文学习列表框");
    ClickRow(0);
    RunIntoTheCountdown(clock);

    Click("开启自动模式按钮");
    ASSERT_TRUE(clock.RunUntilIdle());

    std::vector<std::string> sounds(2, list.Cell(0, 2));
    std::vector<int> intervals = {1000, 100};
    for (int item = 0; item < list.RowCount(); ++item)
    {
        sounds.insert(sounds.end(), 2, list.Cell(item, 2));
        intervals.push_back(kIntervalSeconds * 800);
        if (item + 1 < list.RowCount())
            intervals.push_back(kIntervalSeconds * 1000);
    }
    EXPECT_EQ(PlayedSounds(), sounds);
    EXPECT_EQ(clock.StartsOf("间隔秒数时钟"), intervals);
    EXPECT_EQ(clock.StartsOf("回想计时钟"), std::vector<int>(1 + list.RowCount(), 25));
    EXPECT_EQ(g_autoMode, 0);
}

struct HiddenCase
{
    const char *name;
    const char *button; // the recall's button
    int column;         // the recalled column
    const char *box;    // the recalled display box
    bool bookView;      // from a book view of two items; else from a row revealed by a manual play
};

const HiddenCase kHidden[] = {
    {"RevealedRowJapanese", "日文回想按钮", 0, "日文显示框", false},
    {"BookViewJapanese", "日文回想按钮", 0, "日文显示框", true},
    {"BookViewChinese", "中文回想按钮", 1, "中文显示框", true},
};

class AutomaticRecallTest : public StudyHallTest, public ::testing::WithParamInterface<HiddenCase>
{
};

// Automatic mode with the recall and "2": the recalled text is hidden during both plays of every item,
// the countdown starts once per item after its last play, and each item is revealed after it.
TEST_P(AutomaticRecallTest, RecalledSideStaysHiddenThroughEveryPlay)
{
    const HiddenCase &c = GetParam();
    ClickRadio("课文选择框");
    ChooseEntry("朗读次数组合框", 1);
    Control list = C("全文学习列表框");
    Control copy = C("内容暂存列表框");
    Control box = C(c.box);
    if (c.bookView)
    {
        for (int row : {1, 2})
        {
            ClickRow(row);
            Click("加入生词本按钮");
            Click("一星难度生词本按钮1");
        }
        Click(c.button);
        Click("一星难度生词本按钮");
        ASSERT_EQ(list.RowCount(), 2);
        ASSERT_FALSE(list.Cell(1, c.column).empty()); // a book view lists both sides
    }
    else
    {
        Click(c.button);
        ClickRow(0);
        ASSERT_TRUE(clock.RunUntilIdle());
        ASSERT_TRUE(box.Visible());
        ASSERT_FALSE(box.Text().empty()); // row 0 revealed
    }
    ASSERT_EQ(g_studyRecall, 1);
    player.ClearCalls();
    const size_t countdownsBefore = clock.StartsOf("回想计时钟").size();

    std::vector<std::string> reveals;
    bool wasVisible = box.Visible();
    clock.SetObserver([&](const std::string &) {
        const int row = list.SelectedRow();
        if (!player.IsStopped())
        {
            EXPECT_TRUE(!box.Visible() || box.Text().empty()) << "row " << row << " at " << clock.Now();
            EXPECT_EQ(list.Cell(row, c.column), "") << "row " << row << " at " << clock.Now();
        }
        if (!wasVisible && box.Visible())
            reveals.push_back(box.Text());
        wasVisible = box.Visible();
    });
    Click("开启自动模式按钮");
    ASSERT_TRUE(clock.RunUntilIdle());

    std::vector<std::string> sounds;
    std::vector<std::string> texts;
    for (int item = 0; item < list.RowCount(); ++item)
    {
        sounds.insert(sounds.end(), 2, list.Cell(item, 2));
        texts.push_back(copy.Cell(item, c.column));
    }
    EXPECT_EQ(PlayedSounds(), sounds);
    EXPECT_EQ(clock.StartsOf("回想计时钟").size() - countdownsBefore, static_cast<size_t>(list.RowCount()));
    EXPECT_EQ(reveals, texts);
    EXPECT_EQ(g_autoMode, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, AutomaticRecallTest, ::testing::ValuesIn(kHidden),
                         [](const ::testing::TestParamInfo<HiddenCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
