// The bar's pop-up menu: its items in order with their marks, and what each command does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/course_schema.h"
#include "compact/compact_bar.h"
#include "compact/compact_menu.h"
#include "compact/compact_state.h"
#include "compact/tests/bar_fixture.h"
#include "compact/tests/course_copy.h"

using ::testing::ElementsAre;

namespace
{

// One line per item: submenu items indented by two blanks, a checked item ends in " [x]".
void AppendMenuLines(HMENU menu, const std::string &indent, std::vector<std::string> &lines)
{
    // Walks the menu depth first, so the items of a submenu follow directly after its own line.
    // The function returns void because ASSERT_TRUE needs that; a failure in a submenu ends only
    // that level.
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        char text[128] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        // GetMenuItemInfoA reads cch as the buffer size and overwrites it with the text length, so
        // each item starts with a fresh structure.
        info.cch = sizeof text;
        ASSERT_TRUE(GetMenuItemInfoA(menu, i, TRUE, &info));
        // A separator has no text of its own, so it is written as "-" to keep its place in the
        // order visible.
        std::string line = indent + ((info.fType & MFT_SEPARATOR) ? "-" : text);
        if (info.fState & MFS_CHECKED)
            line += " [x]";
        lines.push_back(line);
        if (info.hSubMenu)
            AppendMenuLines(info.hSubMenu, indent + "  ", lines);
    }
}

std::vector<std::string> MenuLines()
{
    std::vector<std::string> lines;
    AppendMenuLines(Compact_Menu().Handle(), "", lines);
    return lines;
}

} // namespace

TEST_F(BarTest, TheMenuHoldsEveryItemInOrderWithTheMarksOfTheStart)
{
    OpenBar();
    EXPECT_THAT(MenuLines(), ElementsAre("开始朗读", "暂停朗读", "重新开始", "-", "学习主题", "  会话 [x]", "  课文",
                                         "  课文单词", "显示主题", "  仅显示日文", "  仅显示中文", "  显示中日文 [x]",
                                         "选择课程", "-", "总在最前面 [x]", "-", "返回主窗口", "退出软件"));
}

TEST_F(BarTest, ARightButtonOnTheBarPopsTheMenuUp)
{
    ShowBar();
    // The callback is a plain function and cannot capture a local, so the flag is static. It is
    // reset by hand because a static keeps its value when the test is repeated in one process.
    static bool menuSeen;
    menuSeen = false;
    struct MenuProbe
    {
        static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD)
        {
            // "#32768" is the window class Windows gives to menus.
            HWND menu = FindWindowA("#32768", nullptr);
            if (menu && IsWindowVisible(menu))
                menuSeen = true;
            KillTimer(nullptr, id);
            // Closes the menu; until then the menu's own loop holds the SendMessageA that opened
            // it.
            EndMenu();
        }
    };
    // Set before the click, because nothing after the click runs while the menu is up.
    UINT_PTR timer = SetTimer(nullptr, 0, 200, &MenuProbe::Fire);
    SendMessageA(bar()[kBarPicture].Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 40));
    // Needed when no menu appeared and the timer has not fired yet; otherwise it is already gone
    // and the call does nothing.
    KillTimer(nullptr, timer);
    EXPECT_TRUE(menuSeen);
}

// partWord is both the value of g_compactPart and the end of the part key, as in "Lesson1" + "单词".
struct PartCase
{
    int command;
    const char *partWord;
    const char *folder;
    const char *firstSound;
};

class PartChoiceTest : public BarTest, public ::testing::WithParamInterface<PartCase>
{
};

TEST_P(PartChoiceTest, MarksThePartAndPlaysItsFirstItemFromItsFolder)
{
    const PartCase &c = GetParam();
    OpenBar();
    // Leaves row 0, so that the index check below proves a return to the first item.
    Tick(); // somewhere in the dialogue
    player.ClearCalls();

    Compact_Menu().Dispatch(c.command);
    EXPECT_EQ(g_compactPart, c.partWord);
    EXPECT_EQ(g_compactPartKey, std::string("Lesson1") + c.partWord);
    EXPECT_EQ(g_compactIndex, 0);
    EXPECT_EQ(player.Calls(),
              (std::vector<std::string>{"open " + AudioPath("Lesson1", c.folder, c.firstSound), "play"}));
    EXPECT_TRUE(Polling());
    // All three marks are checked, so an old mark left standing fails too.
    for (int command : {kCmdPartDialogue, kCmdPartText, kCmdPartWords})
        EXPECT_EQ(Compact_Menu().IsChecked(command), command == c.command) << command;
}

// The last case chooses the part that is already current: it must start again from its first item.
INSTANTIATE_TEST_SUITE_P(Parts, PartChoiceTest,
                         ::testing::Values(PartCase{kCmdPartText, kPartText, "kewen", "l1kw01"},
                                           PartCase{kCmdPartWords, kPartWords, "sc", "l1dc101"},
                                           PartCase{kCmdPartDialogue, kPartDialogue, "kewen", "l1hh01"}));

struct DisplayCase
{
    int command;
    bool japaneseShown;
    bool chineseShown;
};

class DisplayChoiceTest : public BarTest, public ::testing::WithParamInterface<DisplayCase>
{
};

TEST_P(DisplayChoiceTest, ShowsTheChosenTextsAndPlayingGoesOn)
{
    const DisplayCase &c = GetParam();
    OpenBar();
    Compact_Menu().Dispatch(kCmdShowJapanese); // start from another choice than the case's own
    Compact_Menu().Dispatch(kCmdShowChinese);
    Compact_Menu().Dispatch(c.command);
    EXPECT_EQ(bar()[kJapaneseLabel].Visible(), c.japaneseShown);
    EXPECT_EQ(bar()[kChineseLabel].Visible(), c.chineseShown);
    for (int command : {kCmdShowJapanese, kCmdShowChinese, kCmdShowBoth})
        EXPECT_EQ(Compact_Menu().IsChecked(command), command == c.command) << command;

    // One open from the bar's creation and one from this tick: the display commands themselves
    // must open nothing.
    Tick();
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "l1hh02"));
    // Holds for all cases, also where the Chinese label is hidden: its text is still kept up to
    // date.
    EXPECT_EQ(ChineseText(), "早上好。昨晚睡得好吗？");
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayChoiceTest,
                         ::testing::Values(DisplayCase{kCmdShowJapanese, true, false},
                                           DisplayCase{kCmdShowChinese, false, true},
                                           DisplayCase{kCmdShowBoth, true, true}));

TEST_F(BarTest, PauseStopsTheSoundAtOnceAndStartPlaysTheSameItemFromItsStart)
{
    OpenBar();
    ChooseRepeat(1);
    // Stops the clock partway through the first play, so the position check after the start
    // command means something.
    player.Advance(500);
    Compact_Menu().Dispatch(kCmdPause);
    EXPECT_EQ(player.Calls().back(), "stop");
    EXPECT_FALSE(Polling());
    // The clock moves but the stopped poll is not run, so no second open may appear.
    Tick();
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01"));

    player.ClearCalls();
    Compact_Menu().Dispatch(kCmdStart);
    EXPECT_EQ(player.Calls(), (std::vector<std::string>{"open " + AudioPath("Lesson1", "kewen", "l1hh01"), "play"}));
    EXPECT_EQ(player.PositionMs(), 0);
    EXPECT_TRUE(Polling());
    // Counting goes on from the second play: one more play of the item, then the next item.
    Tick();
    Tick();
    // The number was still 2 at the start command. With two plays per item the first tick replays
    // (2 > 2 is false) and the second moves on (3 > 2).
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "l1hh01", "l1hh02"));
}

TEST_F(BarTest, RestartPlaysTheFirstItemOfTheSamePart)
{
    OpenBar();
    Tick();
    // At one play per item the two ticks reach row 2, from which the restart must come back.
    Tick();
    player.ClearCalls();
    Compact_Menu().Dispatch(kCmdRestart);
    EXPECT_EQ(g_compactIndex, 0);
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01"));
    EXPECT_EQ(JapaneseText(), "お母さん、おはようございます。");
    EXPECT_TRUE(Polling());
}

TEST_F(BarTest, AlwaysOnTopTogglesWithItsMark)
{
    OpenBar();
    // The mark is set at the start, so the first dispatch switches it off and the second on again.
    Compact_Menu().Dispatch(kCmdAlwaysOnTop);
    EXPECT_FALSE(Compact_Menu().IsChecked(kCmdAlwaysOnTop));
    EXPECT_FALSE(bar().IsTopmost());
    Compact_Menu().Dispatch(kCmdAlwaysOnTop);
    EXPECT_TRUE(Compact_Menu().IsChecked(kCmdAlwaysOnTop));
    EXPECT_TRUE(bar().IsTopmost());
}

TEST_F(BarTest, ExitClosesTheDatabaseAndEndsTheBar)
{
    OpenBar();
    Compact_Menu().Dispatch(kCmdExit);
    EXPECT_FALSE(bar().IsOpen());
    EXPECT_FALSE(Compact_Connection().IsOpen());
    EXPECT_EQ(player.Calls().back(), "stop");
    // Tells this command from kCmdBackToMain, which also ends the bar but starts a program.
    EXPECT_TRUE(launcher.Starts().empty());
}

TEST_F(BarTest, BackToMainStartsTheMainProgramByItsFullPathAndEnds)
{
    OpenBar();
    Compact_Menu().Dispatch(kCmdBackToMain);
    // An ASSERT, because the lines below index the first start.
    ASSERT_EQ(launcher.Starts().size(), 1u);
    EXPECT_EQ(launcher.Starts()[0].path, CourseCopy_Folder() + "\\Quendle-Marrowby.exe");
    EXPECT_EQ(launcher.Starts()[0].workingDirectory, CourseCopy_Folder());
    EXPECT_FALSE(bar().IsOpen());
    EXPECT_FALSE(Compact_Connection().IsOpen());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(BarTest, BackToMainThatCannotStartSaysSoAndTheBarPlaysOn)
{
    // The launcher belongs to the fixture, which is new for each test, so this failure does not
    // carry over.
    launcher.SetResult(false);
    OpenBar();
    Compact_Menu().Dispatch(kCmdBackToMain);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_NE(boxes.Calls()[0].text.find(CourseCopy_Folder() + "\\Quendle-Marrowby.exe"), std::string::npos);
    EXPECT_TRUE(bar().IsOpen());
    EXPECT_TRUE(Compact_Connection().IsOpen());

    Tick();
    EXPECT_EQ(JapaneseText(), "おはよう。ゆうべはよく眠れた？");
    // A single l1hh01 shows that the failed start did not make the bar play its item again.
    EXPECT_THAT(OpenedSounds(), ElementsAre("l1hh01", "l1hh02"));
}
