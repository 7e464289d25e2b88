// The playback state machine on the manual clock: repeat count × manual or automatic × recall off or on.
#include "app/study/tests/study_test_support.h"

#include "app/main/program_state.h"
#include "app/study/study_hall.h"

namespace
{

struct PlaybackCase
{
    const char *name;
    int repeats; // entry of 朗读次数组合框; 0: nothing chosen since start (the dialogue as listed)
    bool automatic;
    bool recall; // 日文回想 on
};

const PlaybackCase kCases[] = {
    {"AsStartedManual", 0, false, false}, {"AsStartedAutomatic", 0, true, false},
    {"OnceManual", 1, false, false},      {"OnceManualRecall", 1, false, true},
    {"OnceAutomatic", 1, true, false},    {"OnceAutomaticRecall", 1, true, true},
    {"TwiceManual", 2, false, false},     {"TwiceManualRecall", 2, false, true},
    {"TwiceAutomatic", 2, true, false},   {"TwiceAutomaticRecall", 2, true, true},
    {"ThriceManual", 3, false, false},    {"ThriceManualRecall", 3, false, true},
    {"ThriceAutomatic", 3, true, false},  {"ThriceAutomaticRecall", 3, true, true},
};

constexpr int kIntervalSeconds = 2;

class PlaybackTest : public StudyHallTest, public ::testing::WithParamInterface<PlaybackCase>
{
};

TEST_P(PlaybackTest, PlaysEachItemItsCountThenPausesRevealsAndEnds)
{
    const PlaybackCase &c = GetParam();
    if (c.repeats > 0)
    {
        ClickRadio("课文选择框");
        ChooseEntry("朗读次数组合框", c.repeats - 1);
    }
    ChooseEntry("间隔秒数组合框", kIntervalSeconds - 1);
    if (c.recall)
        Click("日文回想按钮");
    ASSERT_EQ(g_studyRepeatCount, c.repeats);
    ASSERT_EQ(g_intervalSeconds, kIntervalSeconds);

    Control list = C("全文学习列表框");
    Control copy = C("内容暂存列表框");
    Control japaneseBox = C("日文显示框");
    const int items = c.automatic ? list.RowCount() : 2;
    ASSERT_GE(list.RowCount(), 2);

    // Watch every tick: the recalled text never shows while its recording plays, and each reveal comes
    // after the recording stopped and the countdown ran.
    struct Reveal
    {
        long long at;
        long long afterStop;
        std::string text;
    };
    std::vector<Reveal> reveals;
    long long stoppedAt = -1;
    bool wasPlaying = false;
    bool wasVisible = japaneseBox.Visible();
    clock.SetObserver([&](const std::string &) {
        const bool playing = !player.IsStopped();
        const int row = list.SelectedRow();
        if (playing && c.recall)
        {
            EXPECT_TRUE(!japaneseBox.Visible() || japaneseBox.Text().empty()) << "at " << clock.Now();
            EXPECT_EQ(list.Cell(row, 0), "") << "at " << clock.Now();
        }
        if (!c.recall)
        {
            EXPECT_TRUE(japaneseBox.Visible());
            EXPECT_EQ(list.Cell(row, 0), copy.Cell(row, 0));
        }
        if (wasPlaying && !playing)
            stoppedAt = clock.Now();
        if (!wasVisible && japaneseBox.Visible())
            reveals.push_back({clock.Now(), clock.Now() - stoppedAt, japaneseBox.Text()});
        wasPlaying = playing;
        wasVisible = japaneseBox.Visible();
    });

    if (c.automatic)
    {
        Click("开启自动模式按钮");
        EXPECT_TRUE(C("关闭自动模式按钮").Visible());
        EXPECT_FALSE(C("开启自动模式按钮").Visible());
        ASSERT_TRUE(clock.RunUntilIdle());
    }
    else
    {
        ClickRow(0);
        ASSERT_TRUE(clock.RunUntilIdle());
        Click("下一句按钮");
        ASSERT_TRUE(clock.RunUntilIdle());
    }

    const int plays = c.repeats == 0 ? 1 : c.repeats;
    std::vector<std::string> expectedSounds;
    std::vector<std::string> expectedReveals;
    std::vector<int> expectedIntervals;
    std::vector<int> expectedCountdowns;
    for (int item = 0; item < items; ++item)
    {
        for (int play = 0; play < plays; ++play)
            expectedSounds.push_back(list.Cell(item, 2));
        expectedReveals.push_back(copy.Cell(item, 0));
        if (!c.automatic)
        {
            expectedIntervals.push_back(1000);
            expectedCountdowns.push_back(25);
            continue;
        }
        if (item == 0)
            expectedIntervals.push_back(100);
        const bool last = item + 1 == items;
        for (int play = 1; play < plays; ++play)
            expectedIntervals.push_back(kIntervalSeconds * 800);
        if (c.recall)
        {
            expectedCountdowns.push_back(25);
            if (!last)
                expectedIntervals.push_back(kIntervalSeconds * 1000);
        }
        else if (!last)
        {
            expectedIntervals.push_back(kIntervalSeconds * 800);
        }
    }
    EXPECT_EQ(PlayedSounds(), expectedSounds);
    EXPECT_EQ(clock.StartsOf("间隔秒数时钟"), expectedIntervals);
    EXPECT_EQ(clock.StartsOf("回想计时钟"), expectedCountdowns);
    for (int interval : clock.StartsOf("播放计次时钟"))
        EXPECT_EQ(interval, 200);

    if (c.recall)
    {
        ASSERT_EQ(reveals.size(), expectedReveals.size());
        for (size_t i = 0; i < reveals.size(); ++i)
        {
            EXPECT_EQ(reveals[i].text, expectedReveals[i]) << "reveal " << i;
            EXPECT_GE(reveals[i].afterStop, 99 * 25) << "reveal " << i;
        }
        for (int item = 0; item < items; ++item)
            EXPECT_EQ(list.Cell(item, 0), copy.Cell(item, 0)) << "row " << item;
        EXPECT_FALSE(C("回想计时显示分组框").Visible());
    }

    // Tenths of the 1 s recording; the 200 ms poll fills the bar unless the countdown stopped it first.
    EXPECT_EQ(C("朗读进度条").Maximum(), 10);
    if (!(c.automatic && c.recall))
    {
        EXPECT_EQ(C("朗读进度条").Position(), 10);
    }
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_TRUE(C("开启自动模式按钮").Visible());
    EXPECT_FALSE(C("关闭自动模式按钮").Visible());
}

INSTANTIATE_TEST_SUITE_P(Table, PlaybackTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlaybackCase> &info) {
                             return std::string(info.param.name);
                         });

// A recording that cannot be opened reads as stopped: the poll ends and the automatic mode moves on.
TEST_F(StudyHallTest, AutomaticModeMovesPastARecordingThatDoesNotOpen)
{
    ClickRadio("课文选择框");
    Control list = C("全文学习列表框");
    player.SetMissing(SoundPath("kewen", list.Cell(1, 2)));
    Click("开启自动模式按钮");
    ASSERT_TRUE(clock.RunUntilIdle());
    ASSERT_EQ(static_cast<int>(PlayedSounds().size()), list.RowCount());
    EXPECT_EQ(PlayedSounds().back(), list.Cell(list.RowCount() - 1, 2));
    EXPECT_EQ(g_autoMode, 0);
}

// An empty section: nothing to list, no message, and the automatic mode ends at once.
TEST_F(StudyHallTest, CourseWithoutRowsGivesAnEmptyListAndAShortAutomaticRun)
{
    g_courseIndex = "Lesson3";
    ClickRadio("生词表选择框2");
    EXPECT_EQ(C("全文学习列表框").RowCount(), 0);
    EXPECT_EQ(C("日文显示框").Text(), "");
    Click("开启自动模式按钮");
    ASSERT_TRUE(clock.RunUntilIdle(10000));
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_TRUE(boxes.Calls().empty());
}

// During the automatic mode a click shows the clicked row, plays nothing of its own, and the
// sequence goes on from there.
TEST_F(StudyHallTest, ListClickDuringAutomaticModeOnlyShowsAndRedirects)
{
    ASSERT_NO_FATAL_FAILURE(StartAutomaticTextToItsFirstPlay());
    Control list = C("全文学习列表框");
    ClickRow(4);
    EXPECT_EQ(C("日文显示框").Text(), list.Cell(4, 0));
    EXPECT_EQ(PlayedSounds().size(), 1u);
    ASSERT_TRUE(clock.RunUntilIdle());
    const std::vector<std::string> expected = {list.Cell(0, 2), list.Cell(4, 2), list.Cell(5, 2)};
    EXPECT_EQ(PlayedSounds(), expected);
}

// The 200 ms poll may see the end of the last recording before the 25 ms countdown does: the
// countdown still reveals the last item, then the automatic mode ends.
TEST_F(StudyHallTest, LastRevealHappensWhenThePollSeesTheEndFirst)
{
    ClickRadio("课文选择框");
    Click("日文回想按钮");
    Control list = C("全文学习列表框");
    const int last = list.RowCount() - 1;
    Click("开启自动模式按钮");
    ClickRow(last); // the sequence goes on from the last row
    clock.Run(100);
    ASSERT_EQ(PlayedSounds(), std::vector<std::string>{list.Cell(last, 2)});
    ASSERT_FALSE(C("日文显示框").Visible());

    player.Advance(1000);
    StudyHall_OnPlayCountTimer();
    ASSERT_TRUE(clock.RunUntilIdle());
    EXPECT_TRUE(C("日文显示框").Visible());
    EXPECT_EQ(C("日文显示框").Text(), C("内容暂存列表框").Cell(last, 0));
    EXPECT_EQ(list.Cell(last, 0), C("内容暂存列表框").Cell(last, 0));
    EXPECT_EQ(g_autoMode, 0);
}

// A section change stops the automatic mode and the player.
TEST_F(StudyHallTest, SectionChangeStopsTheAutomaticMode)
{
    Click("开启自动模式按钮");
    clock.Run(150);
    ASSERT_FALSE(player.IsStopped());
    ClickRadio("生词表选择框1");
    EXPECT_TRUE(player.IsStopped());
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_FALSE(clock.AnyRunning());
    EXPECT_TRUE(C("开启自动模式按钮").Visible());
}

} // namespace
