// Sections, stepping, the show boxes, the font dialog and the whole-text action of the study hall.
#include "app/study/tests/study_test_support.h"

#include <functional>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/main/program_state.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

namespace
{

// Column 5 (ItemKey) of every row of a list.
std::vector<std::string> ListKeys(const Control &list)
{
    std::vector<std::string> keys;
    for (int row = 0; row < list.RowCount(); ++row)
        keys.push_back(list.Cell(row, 5));
    return keys;
}

// Reads the expected keys straight from the database in the query's own order, so that comparing
// them with ListKeys checks the order of the rows as well as their content.
std::vector<std::string> DatabaseKeys(const SqlQuery &query)
{
    DbConnection connection;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(connection.Open(StudyDatabase(), ""));
    RecordSet records(connection);
    records.Open(query);
    std::vector<std::string> keys;
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
        keys.push_back(records.Field("biaoshi"));
    return keys;
}

// One radio button with what it should list. The part is appended to g_courseIndex to form the
// query key; the four vocabulary lists share one part, so only wordList tells them apart.
struct SectionCase
{
    const char *radio;
    int wordList; // 0 for dialogue and text
    const char *part;
    const char *hint;
};

const SectionCase kSections[] = {
    {"会话选择框", 0, "会话", "会话全文学习"},       {"课文选择框", 0, "课文", "课文全文学习"},
    {"生词表选择框1", 1, "单词", "生词表1全文学习"}, {"生词表选择框2", 2, "单词", "生词表2全文学习"},
    {"生词表选择框3", 3, "单词", "生词表3全文学习"}, {"生词表选择框4", 4, "单词", "生词表4全文学习"},
};

// StudyHallTest is already a test fixture, so just the parameter interface is added; TEST_P needs
// both.
class SectionTest : public StudyHallTest, public ::testing::WithParamInterface<SectionCase>
{
};

TEST_P(SectionTest, RadioListsItsSectionWithHintFolderAndColumns)
{
    const SectionCase &c = GetParam();
    // The std::string makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (c.radio == std::string("会话选择框"))
        ClickRadio("课文选择框"); // so that the dialogue's radio is a change
    ClickRadio(c.radio);

    const std::string partKey = g_courseIndex + c.part;
    Control list = C("全文学习列表框");
    const std::vector<std::string> expected =
        DatabaseKeys(c.wordList ? StudyWordListQuery(partKey, c.wordList) : StudyPartQuery(partKey));
    // Guards the checks below: two empty lists would compare equal, and expected[0] further down
    // needs a row.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ListKeys(list), expected);
    EXPECT_EQ(g_studyRowCount, static_cast<int>(expected.size()));
    Control copy = C("内容暂存列表框");
    ASSERT_EQ(copy.RowCount(), list.RowCount()); // row for row, whatever was listed before
    for (int row = 0; row < list.RowCount(); ++row)
    {
        EXPECT_EQ(copy.Cell(row, 0), list.Cell(row, 0)) << "row " << row;
        EXPECT_EQ(copy.Cell(row, 1), list.Cell(row, 1)) << "row " << row;
    }
    EXPECT_EQ(C("学习提示标签").Text(), c.hint);
    EXPECT_EQ(g_textSection, c.wordList ? 0 : 1);
    EXPECT_EQ(g_audioFolder, c.wordList ? "sc" : "kewen");

    const int w = list.Width();
    // Both layouts leave 18 pixels of the list free. At a width of 600 a vocabulary list has three
    // columns of 194, dialogue and text two of 291, and either way they add up to 582.
    const int textWidth = c.wordList ? w / 3 - 6 : w / 2 - 9;
    const int expectedWidths[] = {textWidth, textWidth, 0, c.wordList ? textWidth : 0, 0, 0};
    ASSERT_EQ(list.ColumnCount(), 6);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(list.ColumnWidth(column), expectedWidths[column]) << "column " << column;
    // The reading column is filled for vocabulary only; for dialogue and text it is empty as well
    // as zero wide.
    EXPECT_EQ(list.Cell(0, 3).empty(), c.wordList == 0);

    // The first row is on show and nothing plays.
    EXPECT_EQ(list.SelectedRow(), 0);
    EXPECT_EQ(C("日文显示框").Text(), list.Cell(0, 0));
    EXPECT_EQ(C("中文显示框1").Text(), list.Cell(0, 1));
    EXPECT_EQ(C("编号内容框").Text(), expected[0]);
    EXPECT_EQ(player.PlayCount(), 0);
    EXPECT_FALSE(clock.AnyRunning());
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionTest, ::testing::ValuesIn(kSections));

// The fill puts back the columns as they belong, whether only a width or the columns themselves changed.
TEST_F(StudyHallTest, ListingRestoresTheColumnsTitlesAndWidths)
{
    Control list = C("全文学习列表框");
    const char *const titles[] = {"日文", "中文", "", "发音", "", ""};
    const int textWidth = list.Width() / 3 - 6;
    const int widths[] = {textWidth, textWidth, 0, textWidth, 0, 0};
    // Three kinds of damage: a wrong width, a missing column, and a full set of six with wrong
    // titles and widths. The last keeps the column count right, so a fill that looked at the count
    // alone would miss it.
    const std::vector<std::function<void()>> changes = {
        [&list] {
            list.SetColumnWidth(0, 5);
        },
        [&list] {
            list.DeleteColumn(5);
        },
        [&list] {
            list.ClearColumns();
            list.AddColumn("x", 9);
            list.AddColumn("y", 9);
            list.AddColumn("", 0);
            list.AddColumn("z", 9);
            list.AddColumn("", 0);
            list.AddColumn("", 0);
        },
    };
    for (size_t change = 0; change < changes.size(); ++change)
    {
        // Moves to another section first, so that the vocabulary radio below is a real change and
        // fills the list again.
        ClickRadio("课文选择框");
        changes[change]();
        ClickRadio("生词表选择框1");
        ASSERT_EQ(list.ColumnCount(), 6) << "change " << change;
        for (int column = 0; column < 6; ++column)
        {
            EXPECT_EQ(list.ColumnTitle(column), titles[column]) << "change " << change << " column " << column;
            EXPECT_EQ(list.ColumnWidth(column), widths[column]) << "change " << change << " column " << column;
        }
        EXPECT_EQ(list.Cell(0, 3).empty(), false) << "change " << change;
    }
}

TEST_F(StudyHallTest, PreviousAndNextStopAtTheEndsWithAMessage)
{
    ClickRadio("课文选择框");
    Control list = C("全文学习列表框");
    Click("上一句按钮");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "亲，已经是第一个了");
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_EQ(list.SelectedRow(), 0);

    Click("下一句按钮");
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(C("日文显示框").Text(), list.Cell(1, 0));
    // Exactly one sound, that of the new row: a step plays the item it lands on, and the refused
    // step before it played nothing.
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{list.Cell(1, 2)});

    ClickRow(list.RowCount() - 1);
    // Drops the message from the first row, so the count of one below belongs to the step past the
    // end.
    boxes.ClearCalls();
    Click("下一句按钮");
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "亲，已经是最后一个了");
    EXPECT_EQ(list.SelectedRow(), list.RowCount() - 1);
}

TEST_F(StudyHallTest, MuteRefusesManualPlaybackOnly)
{
    ToggleCheck("关闭声音选择框");
    ClickRow(1);
    Click("全文学习声音播放按钮");
    EXPECT_EQ(player.PlayCount(), 0);
    Click("开启自动模式按钮");
    // StudyHall_AutoOn sets a first delay of 100 ms, so 150 ms covers the first item. The playback
    // poll comes 200 ms after that, too late to bring a second play into the count.
    clock.Run(150);
    EXPECT_EQ(player.PlayCount(), 1);
}

TEST_F(StudyHallTest, ShowBoxesHideAndShowTheirDisplayBox)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"显示日文选择框", "日文显示框"}, {"显示中文选择框", "中文显示框"}, {"显示发音选择框", "发音显示框"}};
    // The boxes start ticked, so the first toggle hides and the second shows again.
    for (const auto &pair : pairs)
    {
        ToggleCheck(pair.first);
        EXPECT_FALSE(C(pair.second).Visible()) << pair.first;
        ToggleCheck(pair.first);
        EXPECT_TRUE(C(pair.second).Visible()) << pair.first;
    }
}

TEST_F(StudyHallTest, FontDialogAppliesItsPresetOnCancelAndTheChoiceOnConfirm)
{
    // Cancelling still changes the display box: it takes the preset, 宋体 at 22 points in 0x0000FF,
    // which is red because a COLORREF keeps red in its low byte.
    fonts.SetCancel();
    Click("日文字体按钮");
    EXPECT_EQ(fonts.LastTitle(), "调节日文显示字体");
    FontSpec japanese = C("日文显示框").Font();
    EXPECT_EQ(japanese.face, "宋体");
    EXPECT_EQ(japanese.pointSize, 22);
    EXPECT_FALSE(japanese.bold);
    EXPECT_EQ(C("日文显示框").TextColour(), 0x0000FFu);

    FontChoice choice;
    // All four style flags are set, so the underline missing at the end was dropped on the way and
    // not simply left unchosen.
    choice.font = FontSpec{"黑体", 16, true, true, true, true};
    choice.colour = 0x00FF00;
    fonts.SetAnswer(choice);
    Click("中文字体按钮");
    EXPECT_EQ(fonts.LastTitle(), "调节中文显示字体");
    EXPECT_EQ(fonts.LastPreset().font.pointSize, 12);
    EXPECT_EQ(fonts.LastPreset().colour, 0x800000u);
    FontSpec chinese = C("中文显示框").Font();
    EXPECT_EQ(chinese.face, "黑体");
    EXPECT_EQ(chinese.pointSize, 16);
    EXPECT_TRUE(chinese.bold);
    EXPECT_TRUE(chinese.italic);
    EXPECT_TRUE(chinese.strikeOut);
    EXPECT_FALSE(chinese.underline); // size, bold, italic, strike-out and face only
    EXPECT_EQ(C("中文显示框").TextColour(), 0x00FF00u);
}

// The whole-text action leaves only the first special view that is on.
struct WholeTextCase
{
    const char *name;
    bool book;
    const char *recallButton; // nullptr: no recall
    bool comparison;
    int bookViewAfter;
    int comparisonAfter;
};

// Together the rows fix the order: recall or comparison goes before the book, and the book goes
// only when it is alone. With recall and book on, one click ends the recall and leaves g_bookView
// at 1. No row joins recall and comparison, since opening the comparison ends a recall.
const WholeTextCase kWholeTextCases[] = {
    {"RecallBeforeBook", true, "日文回想按钮", false, 1, 0},
    {"ChineseRecall", false, "中文回想按钮", false, 0, 0},
    {"ComparisonBeforeBook", true, nullptr, true, 1, 0},
    {"Book", true, nullptr, false, 0, 0},
};

class WholeTextTest : public StudyHallTest, public ::testing::WithParamInterface<WholeTextCase>
{
};

TEST_P(WholeTextTest, EndsTheFirstViewThatIsOn)
{
    const WholeTextCase &c = GetParam();
    if (c.recallButton)
        Click(c.recallButton);
    if (c.comparison)
        Click("朗读对比按钮");
    if (c.book)
        Click("一星难度生词本按钮"); // keeps a recall and an open comparison
    // Fatal, because the zeros expected after the click would mean nothing if the view had never
    // been on.
    ASSERT_EQ(g_studyRecall, c.recallButton ? 1 : 0);
    ASSERT_EQ(g_comparisonOpen, c.comparison ? 1 : 0);

    Click("全文学习按钮");
    EXPECT_EQ(g_studyRecall, 0);
    EXPECT_EQ(g_bookView, c.bookViewAfter);
    EXPECT_EQ(g_comparisonOpen, c.comparisonAfter);
    // The book panel has to agree with g_bookView, so a view that survives the click keeps its
    // panel on screen too.
    EXPECT_EQ(C("学习大厅功能按钮外形框").Visible(), c.bookViewAfter == 1);
    EXPECT_EQ(C("日文回想按钮").Text(), "日文回想");
    EXPECT_EQ(C("中文回想按钮").Text(), "中文回想");
    // The hint names the view that remains: the book if it is still on, otherwise the section
    // checked at the start.
    EXPECT_EQ(C("学习提示标签").Text(), c.bookViewAfter ? "一星生词本" : "会话全文学习");
}

INSTANTIATE_TEST_SUITE_P(Order, WholeTextTest, ::testing::ValuesIn(kWholeTextCases),
                         [](const ::testing::TestParamInfo<WholeTextCase> &info) {
                             // Names each case in the test output. GoogleTest accepts only
                             // letters, digits and underscores here and needs every name to be
                             // unique, which a new row must respect.
                             return std::string(info.param.name);
                         });

} // namespace
