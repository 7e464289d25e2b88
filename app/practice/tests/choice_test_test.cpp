// The multiple-choice test and its result window on the sample course: loading the sets of the three
// directions and two kinds, answering, the stored results, the counts, redoing, clearing, writes that
// fail, the automatic step and the lock while a test runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/practice/choice_test.h"
#include "app/data/course_paths.h"
#include "app/main/main_window.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"

namespace
{

const char kAutoNextTimer[] = "自动下一题时钟";

std::string ResultText(const char *label)
{
    return ResultWindow_Form()[label].Text();
}

// SetUp goes to the practice hall through navigation item 2, so each test begins on the start-up
// set with no test running. The helpers click controls of the main form instead of calling the
// choice test's routines.
class ChoiceTest : public PracticeTest
{
protected:
    void SetUp() override
    {
        PracticeTest::SetUp();
        MainWindow_OnNavItem(2);
    }

    // Starts a test in manual mode (no automatic step).
    void StartManual()
    {
        // The automatic box starts out checked, so one click turns it off; otherwise a timer could
        // move the index between an answer and its checks. A failed ASSERT here leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(Click("练习自动模式选择框"));
        ASSERT_FALSE(Main("练习自动模式选择框").Checked());
        ASSERT_TRUE(Click("开始按钮"));
        ASSERT_EQ(g_testIdle, 0);
    }

    // A label showing one of the options other than the right answer.
    static const char *WrongOption()
    {
        // Texts are compared, not positions, since the right answer may stand at any of the four
        // labels.
        for (const char *label : {"选项A标签", "选项B标签", "选项C标签", "选项D标签"})
            if (Main(label).Text() != CurrentAnswer())
                return label;
        // Null when all four labels show the right answer, which leaves nothing wrong to click.
        return nullptr;
    }
    static bool AnswerRight()
    {
        // The result tells whether the click was carried out, not whether the answer was stored;
        // the tests read the stored row for that.
        return ClickLabel(OptionShowing(CurrentAnswer()));
    }
    static bool AnswerWrong()
    {
        return ClickLabel(WrongOption());
    }
};

TEST_F(ChoiceTest, StartUpShowsTheFirstSentenceQuestionWithoutPlayingIt)
{
    EXPECT_EQ(g_exerciseSetKey, "Lesson1音选日句子");
    EXPECT_EQ(g_practiceCount, 5);
    EXPECT_NE(Main("练习题目标签").Text(), "");
    EXPECT_EQ(Main("练习题目标签").Text(), ExerciseField(g_currentItemKey, "timu"));
    // The start-up mode is the sound one, yet loading its set must stay silent.
    EXPECT_EQ(player_.PlayCount(), 0);
    // The options can only be clicked once a test has been started.
    EXPECT_FALSE(Main("选项A标签").Enabled());
}

// One way of asking. The mode is the number given to PracticeHall_OnMode, the mode word is the
// middle part of the set's key, and soundButton also settles the question label, which is on
// screen exactly when the button is not.
struct DirectionCase
{
    const char *name;
    int mode;
    const char *modeWord;
    bool words;
    const char *folder;
    bool soundButton;
};

class ChoiceDirectionTest : public ChoiceTest, public ::testing::WithParamInterface<DirectionCase>
{
};

// Follows one set through its whole course: load, one right and one wrong answer, hand-in, a redo
// of the wrong question, and a final clear. Each stage builds on the rows stored by the stage
// before.
TEST_P(ChoiceDirectionTest, AnswersAreStoredCountedRedoneAndCleared)
{
    const DirectionCase c = GetParam();
    // Drops earlier calls, so the play counts below come from the change of mode alone.
    player_.ClearCalls();
    PracticeHall_OnMode(c.mode);
    if (c.words)
    {
        ASSERT_TRUE(Click("练习单词单选框"));
    }
    // For example "Lesson1" + "音选日" + "单词" gives "Lesson1音选日单词".
    const std::string setKey = std::string("Lesson1") + c.modeWord + (c.words ? "单词" : "句子");
    ASSERT_EQ(g_exerciseSetKey, setKey);
    EXPECT_EQ(g_audioFolder, c.folder);
    ASSERT_EQ(g_practiceCount, 5);
    EXPECT_EQ(OnScreen("练习声音播放按钮"), c.soundButton);
    EXPECT_EQ(OnScreen("题目标签"), !c.soundButton);
    EXPECT_EQ(Main("答题进度标签").Text(), "当前答题进度：1/5");
    if (c.soundButton)
    {
        // Not an exact count, because a words case loads twice: once for the mode and once more
        // for the radio button.
        EXPECT_GE(player_.PlayCount(), 1);
        EXPECT_EQ(player_.OpenPath(), ItemAudioPath("Lesson1", c.folder, ExerciseField(g_currentItemKey, "sound")));
    }
    else
    {
        EXPECT_EQ(player_.PlayCount(), 0);
    }

    StartManual();
    // A copy, since g_currentItemKey changes with the next question while this row is still
    // checked in the result list.
    const std::string first = g_currentItemKey;
    EXPECT_EQ(Main("练习题目标签").Text(), ExerciseField(first, "timu"));
    EXPECT_EQ(Main("选项C标签").Text(), ExerciseField(first, "c"));
    const std::string answer = CurrentAnswer();
    ASSERT_TRUE(AnswerRight());
    // The nin column holds the result word and shuru the text of the option that was clicked.
    EXPECT_EQ(ExerciseField(first, "nin"), "正确");
    EXPECT_EQ(ExerciseField(first, "shuru"), answer);
    EXPECT_TRUE(OnScreen("显示正确错误图片框"));
    // The two mark pictures differ in width, so the width tells which of them is on show.
    EXPECT_EQ(Main("显示正确错误图片框").PictureWidth(), kRightMarkWidth);
    EXPECT_TRUE(OnScreen("练习正确答案标签"));
    EXPECT_EQ(Main("练习正确答案标签").Text(), "正确答案：" + answer);

    ASSERT_TRUE(Click("练习下一题按钮"));
    EXPECT_FALSE(OnScreen("显示正确错误图片框"));
    const std::string second = g_currentItemKey;
    // Fatal, because the row checks below tell the two answers apart by their keys.
    ASSERT_NE(second, first);
    const char *wrong = WrongOption();
    ASSERT_NE(wrong, nullptr);
    const std::string wrongText = Main(wrong).Text();
    ASSERT_TRUE(ClickLabel(wrong));
    EXPECT_EQ(ExerciseField(second, "nin"), "错误");
    EXPECT_EQ(ExerciseField(second, "shuru"), wrongText);
    EXPECT_EQ(Main("显示正确错误图片框").PictureWidth(), kWrongMarkWidth);

    // Two of five answered: one right, one wrong, three neither.
    const std::vector<std::string> setKeys = ExerciseColumn(setKey, "biaoshi");
    // The result window is modal, so the click on hand-in returns only after it has closed. The
    // checks therefore run in the second function, while the window is open.
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            EXPECT_EQ(ResultText("错题数量显示标签"), "错误：1题");
            EXPECT_EQ(ResultText("正确题数量显示标签"), "正确：1题");
            EXPECT_EQ(ResultText("题数显示标签"), "共计：5题");
            Control list = ResultWindow_Form()["题目列表框"];
            ASSERT_EQ(list.RowCount(), 5);
            for (int row = 0; row < 5; ++row)
            {
                const std::string &key = setKeys[static_cast<size_t>(row)];
                EXPECT_EQ(list.Cell(row, 0), ExerciseField(key, "timu"));
                EXPECT_EQ(list.Cell(row, 1), ExerciseField(key, "daan"));
                EXPECT_EQ(list.Cell(row, 2), ExerciseField(key, "shuru"));
                // Image 0 is the wrong mark and 1 the right one, as the window loads them in that
                // order; -1 means no image, which goes with the text "未做" in the next check.
                EXPECT_EQ(list.CellImage(row, 3), key == first ? 1 : key == second ? 0 : -1) << row;
                EXPECT_EQ(list.Cell(row, 3), key == first || key == second ? "" : "未做") << row;
            }
            // The radio button only sets g_redoWrongOnly; OK then starts the redo because one
            // wrong answer was counted.
            ClickResult("错题重做单选框");
            ClickResult("确定按钮");
        }));

    // The redo test holds the wrong question only.
    EXPECT_EQ(g_testIdle, 0);
    ASSERT_EQ(g_practiceCount, 1);
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_EQ(g_currentItemKey, second);
    ASSERT_TRUE(AnswerRight());
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            // The set now stores two right answers, the first question and the redone one, but the
            // labels count only the single question of this test. The list still shows all five
            // rows.
            EXPECT_EQ(ResultText("错题数量显示标签"), "错误：0题");
            EXPECT_EQ(ResultText("正确题数量显示标签"), "正确：1题");
            EXPECT_EQ(ResultText("题数显示标签"), "共计：1题");
            EXPECT_EQ(ResultWindow_Form()["题目列表框"].RowCount(), 5);
            // The clear choice is selected again although the last window was left on redo, so OK
            // clears the set this time.
            EXPECT_TRUE(ResultWindow_Form()["清空答题记录单选框"].Checked());
            ClickResult("确定按钮");
        }));

    EXPECT_EQ(g_testIdle, 1);
    // The clear covers all five rows of the set, not just the one that was redone.
    EXPECT_EQ(ExerciseColumn(setKey, "nin"), std::vector<std::string>(5, "您未做此题"));
    EXPECT_EQ(ExerciseColumn(setKey, "shuru"), std::vector<std::string>(5, ""));
    EXPECT_EQ(g_redoWrongOnly, 0);
}

// Three directions times two kinds. The kind alone decides the audio folder, and the direction
// alone decides whether the sound button shows.
INSTANTIATE_TEST_SUITE_P(DirectionsAndKinds, ChoiceDirectionTest,
                         ::testing::Values(DirectionCase{"SoundSentences", 1, "音选日", false, "kewen", true},
                                           DirectionCase{"SoundWords", 1, "音选日", true, "sc", true},
                                           DirectionCase{"JapaneseSentences", 2, "日选中", false, "kewen", false},
                                           DirectionCase{"JapaneseWords", 2, "日选中", true, "sc", false},
                                           DirectionCase{"ChineseSentences", 3, "中选日", false, "kewen", false},
                                           DirectionCase{"ChineseWords", 3, "中选日", true, "sc", false}),
                         [](const ::testing::TestParamInfo<DirectionCase> &info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// However the result window is left, the next load shows the whole set unless a redo test started.
struct LeaveCase
{
    const char *name;
    bool answerRight;
    const char *finalRadio; // nullptr: keep 错题重做
    const char *button;
    // 1 when no test runs after the window has closed, 0 when the redo test is running.
    int idleAfter;
    int nextCount; // questions of the redo test, else of the next start
    bool cleared;
};

class LeaveResultTest : public ChoiceTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(LeaveResultTest, RedoWrongOnlyHoldsOnlyForTheRedoTest)
{
    const LeaveCase c = GetParam();
    StartManual();
    const std::string answered = g_currentItemKey;
    ASSERT_TRUE(c.answerRight ? AnswerRight() : AnswerWrong());
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            ClickResult("错题重做单选框");
            // The flag is set by the radio button alone, before OK, so leaving in another way has
            // to take it back.
            EXPECT_EQ(g_redoWrongOnly, 1);
            if (c.finalRadio != nullptr)
                ClickResult(c.finalRadio);
            ClickResult(c.button);
        }));
    EXPECT_EQ(g_testIdle, c.idleAfter);
    // A clear wins over the answer given: the row is then back at the unanswered word, whether it
    // was right or wrong.
    EXPECT_EQ(ExerciseField(answered, "nin"), c.cleared ? "您未做此题" : c.answerRight ? "正确" : "错误");
    if (c.idleAfter == 1)
    {
        // The flag alone does not prove the next load, so a new test is started and must hold all
        // five questions, not just the wrong one.
        EXPECT_EQ(g_redoWrongOnly, 0);
        ASSERT_TRUE(Click("开始按钮"));
    }
    EXPECT_EQ(g_practiceCount, c.nextCount);
}

// Only RedoStarts leaves a test running, with its one wrong question. RedoWithoutWrongAnswers
// presses the same button, but a wrong count of 0 makes OK reset the flag and close.
INSTANTIATE_TEST_SUITE_P(Ways, LeaveResultTest,
                         ::testing::Values(LeaveCase{"Cancel", false, nullptr, "取消按钮", 1, 5, false},
                                           LeaveCase{"CloseMark", false, nullptr, "退出软件按钮", 1, 5, false},
                                           LeaveCase{"ClearAfterRedoChoice", false, "清空答题记录单选框", "确定按钮", 1,
                                                     5, true},
                                           LeaveCase{"RedoWithoutWrongAnswers", true, nullptr, "确定按钮", 1, 5, false},
                                           LeaveCase{"RedoStarts", false, nullptr, "确定按钮", 0, 1, false}),
                         [](const ::testing::TestParamInfo<LeaveCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChoiceTest, HandInDropsThePendingAutomaticStep)
{
    // Automatic mode is the default and is kept here, so the answer below starts the timer.
    ASSERT_TRUE(Main("练习自动模式选择框").Checked());
    ASSERT_TRUE(Click("开始按钮"));
    ASSERT_TRUE(AnswerWrong());
    ASSERT_TRUE(MainWindow_Form().IsTimerRunning(kAutoNextTimer));
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            // Checked while the window is open, because a modal window still lets timer messages
            // through and a tick could move the test behind it.
            EXPECT_FALSE(MainWindow_Form().IsTimerRunning(kAutoNextTimer));
            ClickResult("错题重做单选框");
            ClickResult("确定按钮");
        }));
    EXPECT_FALSE(MainWindow_Form().IsTimerRunning(kAutoNextTimer));
    // A leftover tick would act on the redo test, which has just begun at its first question.
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_EQ(g_testIdle, 0);
}

// The index goes from 0 to 1 by the click and from 1 to 2 by the tick: moving on by hand does not
// cancel the step that the answer has started.
TEST_F(ChoiceTest, NextWithinTheSecondMovesOneAndTheTickOneMore)
{
    ASSERT_TRUE(Click("开始按钮"));
    ASSERT_TRUE(AnswerRight());
    ASSERT_TRUE(Click("练习下一题按钮"));
    EXPECT_EQ(g_practiceIndex, 1);
    // Timer ticks arrive only while messages are handled, so the test pumps them until the index
    // is 2 or the time limit ends the wait.
    ASSERT_TRUE(Forms_PumpMessages(5000, [] {
        return g_practiceIndex == 2;
    }));
    EXPECT_FALSE(MainWindow_Form().IsTimerRunning(kAutoNextTimer));
    EXPECT_FALSE(OnScreen("显示正确错误图片框"));
    EXPECT_FALSE(OnScreen("练习正确答案标签"));
}

TEST_F(ChoiceTest, EndsOfTheSetAskAndKeepThePlace)
{
    StartManual();
    // Makes the number of boxes below count from this point.
    boxes_.ClearCalls();
    ASSERT_TRUE(Click("练习上一题按钮"));
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].text, "到顶了！");
    EXPECT_EQ(g_practiceIndex, 0);
    // Four steps lead from index 0 to 4, the last of the five questions, without any box.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Click("练习下一题按钮"));
    // Cancel must leave both the place and the running test as they are.
    boxes_.SetAnswer(MsgAnswer::Cancel);
    ASSERT_TRUE(Click("练习下一题按钮"));
    EXPECT_EQ(boxes_.Calls().back().text, "到底了，是否交卷？");
    EXPECT_EQ(boxes_.Calls().back().title, "是否交卷");
    EXPECT_EQ(g_practiceIndex, 4);
    EXPECT_EQ(g_testIdle, 0);
    // With OK the same button hands the test in, so the click now opens the modal result window
    // and has to go through WithResultWindow.
    boxes_.SetAnswer(MsgAnswer::Ok);
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("练习下一题按钮");
        },
        [] {
            ClickResult("取消按钮");
        }));
    EXPECT_EQ(g_testIdle, 1);
}

TEST_F(ChoiceTest, ShuffleBoxTakesEffectAtTheNextQuestion)
{
    StartManual();
    // One step in load order first, so that the box is checked in the middle of a running test.
    ASSERT_TRUE(Click("练习下一题按钮"));
    ASSERT_TRUE(Click("打乱顺序选择框"));
    ASSERT_TRUE(Click("练习下一题按钮"));
    ASSERT_EQ(g_practiceIndex, 2);
    // The cell holds a 1-based row: "4" at index 2 means that the key stands in row 3 of the order
    // list.
    int shuffled = std::atoi(Main("打乱顺序列表框").Cell(2, 0).c_str());
    EXPECT_EQ(g_currentItemKey, Main("顺序对照列表框").Cell(shuffled - 1, 0));
    // Answering writes into the row of the question on show.
    ASSERT_TRUE(AnswerWrong());
    EXPECT_EQ(ExerciseField(g_currentItemKey, "nin"), "错误");
}

TEST_F(ChoiceTest, AnEmptySetMarksNothing)
{
    // A lesson without questions in the sample course; the radio button below reloads the set for
    // it.
    g_courseIndex = "Lesson9";
    ASSERT_TRUE(Click("练习句子单选框"));
    EXPECT_EQ(g_practiceCount, 0);
    EXPECT_EQ(Main("打乱顺序列表框").RowCount(), 0);
    // The label shows index + 1 over the count, which gives 1 over 0 here.
    EXPECT_EQ(Main("答题进度标签").Text(), "当前答题进度：1/0");
    ASSERT_TRUE(Click("开始按钮"));
    // The test can be started and an option clicked, but with no question behind it there must be
    // no mark, no answer and no automatic step.
    ASSERT_TRUE(ClickLabel("选项A标签"));
    EXPECT_FALSE(OnScreen("显示正确错误图片框"));
    EXPECT_FALSE(OnScreen("练习正确答案标签"));
    EXPECT_FALSE(MainWindow_Form().IsTimerRunning(kAutoNextTimer));
    ASSERT_TRUE(WithResultWindow(
        [] {
            // Handing in an empty test still opens the result window, with both counts at 0.
            Click("交卷按钮");
        },
        [] {
            EXPECT_EQ(ResultText("正确题数量显示标签"), "正确：0题");
            EXPECT_EQ(ResultText("题数显示标签"), "共计：0题");
            ClickResult("取消按钮");
        }));
}

TEST_F(ChoiceTest, AnsweringAQuestionAgainKeepsTheSecondAnswer)
{
    StartManual();
    const std::string key = g_currentItemKey;
    const std::string answer = CurrentAnswer();
    ASSERT_TRUE(AnswerWrong());
    ASSERT_EQ(ExerciseField(key, "nin"), "错误");
    // The second answer overwrites result and chosen text in the same row. In manual mode the
    // index has not moved, so it is still the same question.
    ASSERT_TRUE(AnswerRight());
    EXPECT_EQ(ExerciseField(key, "nin"), "正确");
    EXPECT_EQ(ExerciseField(key, "shuru"), answer);
    EXPECT_EQ(Main("显示正确错误图片框").PictureWidth(), kRightMarkWidth);
    EXPECT_EQ(g_practiceIndex, 0);
}

TEST_F(ChoiceTest, WithoutTheAnswerBoxTheMarkShowsButNotTheAnswer)
{
    // The box starts out checked, so one click switches the answer label off. Mark and stored
    // result do not depend on it.
    ASSERT_TRUE(Click("练习显示答案选择框"));
    ASSERT_FALSE(Main("练习显示答案选择框").Checked());
    StartManual();
    ASSERT_TRUE(AnswerWrong());
    EXPECT_TRUE(OnScreen("显示正确错误图片框"));
    EXPECT_EQ(Main("显示正确错误图片框").PictureWidth(), kWrongMarkWidth);
    EXPECT_FALSE(OnScreen("练习正确答案标签"));
    EXPECT_EQ(ExerciseField(g_currentItemKey, "nin"), "错误");
}

// Without its pictures the mark shows as text, also when the same question is answered again.
TEST_F(ChoiceTest, AMarkWhosePictureCannotBeLoadedShowsAsText)
{
    struct Case
    {
        const char *name;
        MarkFile file;
    };
    // The case with pictures comes first, so the later ones also show that a picture from an
    // earlier answer is taken away again.
    const Case cases[] = {
        {"pictures", MarkFile::Picture},
        {"missing", MarkFile::Missing},
        {"no pictures", MarkFile::NoPicture},
    };
    StartManual();
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both objects live for one pass of the loop, so each case arranges its own two mark
        // files.
        const MarkPictureAside right(true, c.file);
        const MarkPictureAside wrong(false, c.file);
        ASSERT_TRUE(right.Done() && wrong.Done());
        const bool asText = c.file != MarkFile::Picture;
        for (bool answerRight : {true, false})
        {
            ASSERT_TRUE(answerRight ? AnswerRight() : AnswerWrong());
            Control mark = Main("显示正确错误图片框");
            EXPECT_TRUE(OnScreen("显示正确错误图片框"));
            // Picture and text exclude each other: with a picture the label's text must be empty.
            EXPECT_EQ(mark.HasPicture(), !asText);
            EXPECT_EQ(mark.Text(), asText ? (answerRight ? "正确" : "错误") : "");
            if (asText)
            {
                // The text property alone would not show that anything was drawn, so the pixels of
                // the strokes are counted too.
                EXPECT_GT(StrokePixels("显示正确错误图片框"), 40) << "the text on screen";
            }
        }
    }
}

// Another program holds the exercise database under an exclusive lock.
TEST_F(ChoiceTest, AnAnswerThatCannotBeSavedKeepsTheMarkAndSaysSo)
{
    StartManual();
    const std::string key = g_currentItemKey;
    // Read before the failed write, so the row can be compared with what it really held.
    const std::string storedResult = ExerciseField(key, "nin");
    const std::string storedChoice = ExerciseField(key, "shuru");
    const char *wrong = WrongOption();
    ASSERT_NE(wrong, nullptr);
    boxes_.ClearCalls();
    {
        // The inner block keeps the lock to this one click; the row is read again only after it
        // has been released.
        ExclusiveLock lock(ExerciseDatabase());
        ASSERT_TRUE(lock.Held());
        ASSERT_TRUE(ClickLabel(wrong));
    }
    // The learner still sees the mark and the right answer; only the storing has failed.
    EXPECT_TRUE(OnScreen("显示正确错误图片框"));
    EXPECT_EQ(Main("显示正确错误图片框").PictureWidth(), kWrongMarkWidth);
    EXPECT_TRUE(OnScreen("练习正确答案标签"));
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].title, "温馨提示");
    // The message has to name the database file, so the learner knows what another program is
    // holding.
    EXPECT_NE(boxes_.Calls()[0].text.find(ExerciseDatabase()), std::string::npos) << boxes_.Calls()[0].text;
    EXPECT_EQ(ExerciseField(key, "nin"), storedResult);
    EXPECT_EQ(ExerciseField(key, "shuru"), storedChoice);

    // With the file free again the next answer is stored as usual.
    boxes_.ClearCalls();
    // The same question is still on show in manual mode, so this answer goes to the row whose
    // write failed before.
    ASSERT_TRUE(AnswerWrong());
    EXPECT_TRUE(boxes_.Calls().empty());
    EXPECT_EQ(ExerciseField(key, "nin"), "错误");
}

TEST_F(ChoiceTest, AClearThatCannotBeWrittenSaysSoAndTheResultWindowStays)
{
    StartManual();
    const std::string key = g_currentItemKey;
    ASSERT_TRUE(AnswerWrong());
    boxes_.ClearCalls();
    // Stays false if the function below returns early at a failed ASSERT, so the check after the
    // window has closed catches that as well.
    bool stayedOpen = false;
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            ASSERT_TRUE(ResultWindow_Form()["清空答题记录单选框"].Checked());
            {
                ExclusiveLock lock(ExerciseDatabase());
                ASSERT_TRUE(lock.Held());
                // With the clear choice selected, OK tries to reset the set; when that fails it
                // shows its message and returns before closing the window.
                ClickResult("确定按钮");
            }
            stayedOpen = ResultWindow_Form().IsVisible();
            // The counts are still those from before the attempt, since the results are not read
            // again after a failed clear.
            EXPECT_EQ(ResultText("错题数量显示标签"), "错误：1题");
            ClickResult("取消按钮");
        }));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes_.Calls().size(), 1u);
    EXPECT_EQ(boxes_.Calls()[0].title, "温馨提示");
    EXPECT_NE(boxes_.Calls()[0].text.find(ExerciseDatabase()), std::string::npos) << boxes_.Calls()[0].text;
    EXPECT_EQ(ExerciseField(key, "nin"), "错误");
}

// An action that a running test must refuse, with the text it has to show. The action is a plain
// function pointer, so the lambdas in the table may not capture anything.
struct LockCase
{
    const char *name;
    void (*action)();
    const char *message;
};

class TestLockTest : public ChoiceTest, public ::testing::WithParamInterface<LockCase>
{
};

TEST_P(TestLockTest, IsRefusedWhileATestRuns)
{
    const LockCase c = GetParam();
    StartManual();
    // Kept to show that the refused action did not reload the order list under the running test.
    const std::vector<std::string> keys = PracticeHall_OrderKeys();
    boxes_.ClearCalls();
    c.action();
    ASSERT_FALSE(boxes_.Calls().empty());
    EXPECT_EQ(boxes_.Calls()[0].text, c.message);
    EXPECT_EQ(boxes_.Calls()[0].title, "交卷提示");
    // Tab 1 is the practice hall and page 0 within it the choice test, so the learner is still at
    // the test that has to be handed in.
    EXPECT_EQ(Main("主选择夹").SelectedIndex(), 1);
    EXPECT_EQ(Main("练习大厅选择夹").SelectedIndex(), 0);
    EXPECT_EQ(g_testIdle, 0);
    EXPECT_EQ(PracticeHall_OrderKeys(), keys);
}

// Two refusals come from the mode list and two from the main window's navigation. They share a
// title, but each target of the navigation has its own text.
INSTANTIATE_TEST_SUITE_P(Actions, TestLockTest,
                         ::testing::Values(LockCase{"RecallMode",
                                                    [] {
                                                        PracticeHall_OnMode(4);
                                                    },
                                                    "请先交卷后，再选择其他练习模式"},
                                           LockCase{"ChoiceMode",
                                                    [] {
                                                        PracticeHall_OnMode(2);
                                                    },
                                                    "请先交卷后，再选择其他练习模式"},
                                           LockCase{"StudyHall",
                                                    [] {
                                                        MainWindow_OnNavItem(1);
                                                    },
                                                    "请到练习大厅。先点击交卷按钮后，再选择学习大厅"},
                                           LockCase{"CourseWindow",
                                                    [] {
                                                        MainWindow_OnNavItem(4);
                                                    },
                                                    "请到练习大厅。先点击交卷按钮后，再选择课程"}),
                         [](const ::testing::TestParamInfo<LockCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
