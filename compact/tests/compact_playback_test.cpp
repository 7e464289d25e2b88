// The bar plays the current part item by item: start, the 1500 ms poll, repeat counts, the end of a
// part, and parts or items that have nothing to play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/data/course_paths.h"
#include "compact/compact_bar.h"
#include "compact/compact_menu.h"
#include "compact/compact_playback.h"
#include "compact/compact_state.h"
#include "compact/tests/bar_fixture.h"
#include "compact/tests/course_copy.h"
#include "platform/db/db_connection.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{

const int kDialogueItems = 9; // Lesson1会话 of the sample course

} // namespace

// The player's call list is compared whole, so opening the bar must cause exactly one open and one
// play. Any extra stop or second open would fail here.
TEST_F(BarTest, StartShowsTheFirstDialogueItemOnTopAtTheScreenCorner)
{
    ShowBar();
    EXPECT_TRUE(bar().IsVisible());
    EXPECT_EQ(bar().Left(), 0);
    EXPECT_EQ(bar().Top(), 0);
    EXPECT_EQ(bar().Width(), 629);
    EXPECT_EQ(bar().Height(), 80);
    EXPECT_TRUE(bar().IsTopmost());
    EXPECT_TRUE(bar()[kBarPicture].HasPicture());

    EXPECT_EQ(JapaneseText(), "お母さん、おはようございます。");
    EXPECT_EQ(ChineseText(), "妈妈，早上好。");
    EXPECT_EQ(player.Calls(), (std::vector<std::string>{"open " + AudioPath("Lesson1", "kewen", "l1hh01"), "play"}));
    EXPECT_TRUE(Polling());

    Control repeat = bar()[kRepeatCombo];
    ASSERT_EQ(repeat.ItemCount(), 3);
    EXPECT_EQ(repeat.ItemText(2), "3");
    EXPECT_EQ(repeat.Text(), "1");
    EXPECT_EQ(g_repeatCount, 1);
    EXPECT_EQ(g_compactCount, kDialogueItems);
    // Rows count from 0, so the ninth item sits in row 8.
    EXPECT_EQ(bar()[kOrderList].Cell(kDialogueItems - 1, 0), "L1HH09");
}

class RepeatCountTest : public BarTest, public ::testing::WithParamInterface<int>
{
};

// Runs once for each repeat count. With 3, the nine dialogue items give 27 plays, each sound three
// times in a row before the next one starts.
TEST_P(RepeatCountTest, EveryItemPlaysRepeatCountTimesInOrderThenThePollStopsOnTheLastItem)
{
    const int repeat = GetParam();
    OpenBar();
    // ChooseRepeat takes the zero-based entry of the combo box: entry 0 is one play, entry 2 is
    // three.
    ChooseRepeat(repeat - 1);
    EXPECT_EQ(g_repeatCount, repeat);

    TickUntilStopped();
    EXPECT_THAT(OpenedSounds(), ElementsAreArray(DialogueSounds(kDialogueItems, repeat)));
    EXPECT_EQ(player.PlayCount(), kDialogueItems * repeat);
    EXPECT_FALSE(Polling());
    // The index stays on the last item, 8, and does not run past the end, so the bar keeps showing
    // that item's texts.
    EXPECT_EQ(g_compactIndex, kDialogueItems - 1);
    // The same value is expected for the counts 1, 2 and 3, so what remains after the end does not
    // depend on how often the items were repeated.
    EXPECT_EQ(g_nextPlayNumber, 2);
    EXPECT_EQ(JapaneseText(), "お帰りなさい。今日はどうだった？");
    EXPECT_EQ(ChineseText(), "你回来啦。今天过得怎么样？");
}

INSTANTIATE_TEST_SUITE_P(Counts, RepeatCountTest, ::testing::Values(1, 2, 3));

TEST_F(BarTest, ThePollMovesOnOnlyOnceThePlayerHasStopped)
{
    // The length must be set before the bar opens, because opening already starts this recording.
    player.SetFileLength(AudioPath("Lesson1", "kewen", "l1hh01"), 4000);
    OpenBar();
    Tick(); // 1500 ms of 4000
    Tick(); // 3000 ms
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01"));
    // The third poll comes at 4500 ms, past the 4000 ms of the recording, so it is the first one
    // to find the player stopped.
    Tick(); // ended
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "l1hh02"));
    EXPECT_EQ(g_compactIndex, 1);
}

// The count is looked at on each poll and not fixed when an item starts. Item 1 has played twice
// when the count drops to 1, so the next poll goes to item 2, which then plays once before item 3.
TEST_F(BarTest, ARepeatChoiceDuringASeriesAppliesToTheRestOfIt)
{
    OpenBar();
    ChooseRepeat(2); // three plays
    Tick();          // second play of item 1
    ChooseRepeat(0); // one play: the series ends here
    Tick();
    Tick();
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "l1hh01", "l1hh02", "l1hh03"));
}

TEST_F(BarTest, StartAfterTheEndPlaysTheLastItemItsCountAgainAndStopsAgain)
{
    OpenBar();
    ChooseRepeat(1);
    TickUntilStopped();
    // Drops the sounds of the first run, so that the list below holds only what the new start
    // plays.
    player.ClearCalls();

    Compact_OnMenuStart();
    EXPECT_TRUE(Polling());
    TickUntilStopped();
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh09", "l1hh09"));
    EXPECT_EQ(JapaneseText(), "お帰りなさい。今日はどうだった？");
}

// The expected list still names all nine recordings, because the attempt to open the missing one
// is listed too. What matters is that the poll goes past it to the last item.
TEST_F(BarTest, AMissingRecordingPlaysNothingAndTheBarMovesOn)
{
    player.SetMissing(AudioPath("Lesson1", "kewen", "l1hh02"));
    OpenBar();
    TickUntilStopped();
    EXPECT_THAT(OpenedSounds(), ElementsAreArray(DialogueSounds(kDialogueItems, 1)));
    EXPECT_EQ(g_compactIndex, kDialogueItems - 1);
}

// A part with nothing to play shows empty texts, opens no recording and leaves the poll stopped,
// also when "开始朗读" is chosen.
struct NothingToPlayCase
{
    const char *name;
    const char *courseIndex;
    bool removeDatabase;
    // The exact number of message boxes expected, so 0 also checks that a part without rows is
    // passed over silently.
    size_t messageBoxes;
};

// GoogleTest finds this by the parameter's type when it describes a case. Without it, the struct
// would be printed as raw bytes.
void PrintTo(const NothingToPlayCase &c, std::ostream *out)
{
    *out << c.name;
}

class NothingToPlayTest : public BarTest, public ::testing::WithParamInterface<NothingToPlayCase>
{
};

TEST_P(NothingToPlayTest, ShowsEmptyTextsAndPlaysNothing)
{
    const NothingToPlayCase &c = GetParam();
    SetCourseIndex(c.courseIndex);
    if (c.removeDatabase)
    {
        // Must come before the bar opens, since Windows may refuse to delete a file that is in
        // use. The assertion stops the test if the database is still there.
        ASSERT_TRUE(DeleteFileA(StudyDatabase().c_str()));
    }
    OpenBar();
    // Start and one poll are both tried after the load, as either could wrongly set playback going
    // on an empty part.
    Compact_OnMenuStart();
    Tick();

    EXPECT_EQ(JapaneseText(), "");
    EXPECT_EQ(ChineseText(), "");
    EXPECT_EQ(player.PlayCount(), 0);
    EXPECT_FALSE(Polling());
    EXPECT_EQ(g_compactCount, 0);
    // An assertion and not an expectation, because the block below reads the first call and needs
    // it to exist.
    ASSERT_EQ(boxes.Calls().size(), c.messageBoxes);
    if (c.messageBoxes)
    {
        EXPECT_NE(boxes.Calls()[0].text.find(StudyDatabase()), std::string::npos) << boxes.Calls()[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, NothingToPlayTest,
                         ::testing::Values(NothingToPlayCase{"CourseWithoutRows", "Lesson3", false, 0},
                                           NothingToPlayCase{"CourseNotInTheData", "Lesson9", false, 0},
                                           NothingToPlayCase{"MissingDatabase", "Lesson1", true, 1}),
                         [](const auto &info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ within the suite.
                             return std::string(info.param.name);
                         });

// The row is deleted after the bar has loaded its list, so the item still has its place in the
// order but its texts can no longer be read. Deleting it earlier would only give a shorter part.
TEST_F(BarTest, AnItemWhoseRowIsGoneShowsEmptyTextsAndStopsThePoll)
{
    OpenBar();
    {
        // The inner block ends the connection's life before the poll reads the same database.
        DbConnection connection;
        ASSERT_TRUE(connection.Open(StudyDatabase(), ""));
        ASSERT_EQ(
            sqlite3_exec(connection.Native(), "DELETE FROM study WHERE biaoshi = 'L1HH02'", nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    Tick();
    EXPECT_EQ(JapaneseText(), "");
    EXPECT_EQ(ChineseText(), "");
    EXPECT_FALSE(Polling());
    // The poll did move on from item 1, but the second entry has no recording name.
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "(none)"));
}

// A load in the middle of a repeat series starts its first item on a full series; "开始朗读" after a
// pause goes on with the series instead (see the menu tests).
struct MidSeriesLoadCase
{
    const char *name;
    int command;
    const char *firstSound;
    const char *secondSound;
};

class MidSeriesLoadTest : public BarTest, public ::testing::WithParamInterface<MidSeriesLoadCase>
{
};

// The load itself gives the first play, two polls give the second and third, and the last poll
// moves on: four sounds from one command and three polls. Had the old series been carried over,
// the second sound would come sooner.
TEST_P(MidSeriesLoadTest, PlaysTheFirstItemTheFullRepeatCount)
{
    const MidSeriesLoadCase &c = GetParam();
    OpenBar();
    ChooseRepeat(2); // three plays
    Tick();          // second play of item 1
    // Removes the two plays of the dialogue's first item, so the list starts with the command's
    // own sounds.
    player.ClearCalls();
    Compact_Menu().Dispatch(c.command);
    Tick();
    Tick();
    Tick();
    EXPECT_THAT(OpenedSounds(), ElementsAre(c.firstSound, c.firstSound, c.firstSound, c.secondSound));
}

INSTANTIATE_TEST_SUITE_P(Loads, MidSeriesLoadTest,
                         ::testing::Values(MidSeriesLoadCase{"Restart", kCmdRestart, "l1hh01", "l1hh02"},
                                           MidSeriesLoadCase{"PartChoice", kCmdPartText, "l1kw01", "l1kw02"}),
                         [](const auto &info) {
                             return std::string(info.param.name);
                         });
