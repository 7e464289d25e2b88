// Starting, switching and ending the study-hall recall.
#include "app/study/tests/study_test_support.h"

#include "app/main/program_state.h"

namespace
{

struct RecallCase
{
    const char *button;
    const char *otherButton;
    // Serves as the value of g_recallKind, the hint label's text and the button's caption while no
    // recall of this kind runs.
    const char *kind;
    // 0 or 1, so 1 - hiddenColumn is the side that stays listed.
    int hiddenColumn;
    const char *hiddenBox;
    const char *disabledCheck;
    const char *label;
    int countdownLeft;
};

const RecallCase kRecalls[] = {
    {"日文回想按钮", "中文回想按钮", "日文回想", 0, "日文显示框", "显示日文选择框", "朗读完毕6秒后显示日文", 8},
    {"中文回想按钮", "日文回想按钮", "中文回想", 1, "中文显示框", "显示中文选择框", "朗读完毕6秒后显示中文", 65},
};

class RecallTest : public StudyHallTest, public ::testing::WithParamInterface<RecallCase>
{
};

TEST_P(RecallTest, StartHidesOneSideOfEveryRowAndCancelBringsItBack)
{
    const RecallCase &c = GetParam();
    ClickRadio("课文选择框");
    Control list = C("全文学习列表框");
    // Taken before the recall starts, since starting it blanks these cells.
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row)
        texts.push_back(list.Cell(row, c.hiddenColumn));

    Click(c.button);
    EXPECT_EQ(g_studyRecall, 1);
    EXPECT_EQ(g_recallKind, c.kind);
    EXPECT_EQ(C(c.button).Text(), "取消回想");
    EXPECT_EQ(C("学习提示标签").Text(), c.kind);
    EXPECT_EQ(C("回想标签").Text(), c.label);
    EXPECT_FALSE(C(c.hiddenBox).Visible());
    EXPECT_FALSE(C(c.disabledCheck).Enabled());
    EXPECT_TRUE(C("回想计时显示分组框").Visible());
    EXPECT_EQ(C("回想计时显示分组框").Left(), c.countdownLeft);
    EXPECT_EQ(C("回想到计时进度条").Position(), 100);
    for (int row = 0; row < list.RowCount(); ++row)
    {
        EXPECT_EQ(list.Cell(row, c.hiddenColumn), "") << "row " << row;
        EXPECT_FALSE(list.Cell(row, 1 - c.hiddenColumn).empty()) << "row " << row;
    }

    // The same button now cancels, as its caption says.
    Click(c.button);
    EXPECT_EQ(g_studyRecall, 0);
    EXPECT_EQ(C(c.button).Text(), c.kind);
    EXPECT_TRUE(C(c.hiddenBox).Visible());
    EXPECT_TRUE(C(c.disabledCheck).Enabled());
    EXPECT_FALSE(C("回想计时显示分组框").Visible());
    EXPECT_EQ(C("学习提示标签").Text(), "课文全文学习");
    for (int row = 0; row < list.RowCount(); ++row)
        EXPECT_EQ(list.Cell(row, c.hiddenColumn), texts[row]) << "row " << row;
}

// Starts the other recall first, then this one without cancelling in between. The first start
// blanked column 1 - hiddenColumn, so the texts brought back there are checked against the copy
// list.
TEST_P(RecallTest, SwitchingToTheOtherKindRestoresTheFirstSide)
{
    const RecallCase &c = GetParam();
    Control list = C("全文学习列表框");
    Control copy = C("内容暂存列表框");
    Click(c.otherButton);
    Click(c.button);
    EXPECT_EQ(C(c.button).Text(), "取消回想");
    // In the first case g_recallKind is 日文回想 by now, so the other button must read 中文回想 again and
    // no longer 取消回想.
    EXPECT_EQ(C(c.otherButton).Text(), g_recallKind == "日文回想" ? "中文回想" : "日文回想");
    for (int row = 0; row < list.RowCount(); ++row)
    {
        EXPECT_EQ(list.Cell(row, c.hiddenColumn), "") << "row " << row;
        EXPECT_EQ(list.Cell(row, 1 - c.hiddenColumn), copy.Cell(row, 1 - c.hiddenColumn)) << "row " << row;
    }
    // The std::string makes == compare the characters; two const char pointers would compare
    // addresses.
    EXPECT_TRUE(C(c.otherButton == std::string("日文回想按钮") ? "日文显示框" : "中文显示框").Visible());
}

// No name generator is given, so the cases show up as /0 and /1 in the order of kRecalls.
INSTANTIATE_TEST_SUITE_P(Kinds, RecallTest, ::testing::ValuesIn(kRecalls));

// A section change during a recall ends it and lists both sides again.
TEST_F(StudyHallTest, SectionChangeEndsTheRecall)
{
    Click("日文回想按钮");
    ClickRadio("生词表选择框2");
    EXPECT_EQ(g_studyRecall, 0);
    EXPECT_EQ(C("日文回想按钮").Text(), "日文回想");
    EXPECT_TRUE(C("日文显示框").Visible());
    EXPECT_FALSE(C("全文学习列表框").Cell(0, 0).empty());
}

} // namespace
