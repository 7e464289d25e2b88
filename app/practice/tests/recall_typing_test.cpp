// Recall and typing practice on the sample course: texts and words, the three recall kinds covering and
// revealing, checking the typed Japanese with Enter, the mute boxes, and the items read from the study
// database wherever the main connection was pointed last.
#include <gtest/gtest.h>

#include "app/data/course_paths.h"
#include "app/main/main_window.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/practice/tests/practice_fixture.h"

namespace
{

// One kind of practice item; each parameterised test below runs once for the texts and once for
// the words.
struct KindCase
{
    // Becomes the end of the test's name, where googletest allows letters and digits but no
    // blanks.
    const char *name;
    bool words;
    // The part of the recording's path that differs between texts and words, passed to
    // ItemAudioPath.
    const char *folder;
    int count; // items of Lesson1: dialogue and text together, or the words
};

// The counts 15 and 28 belong to the sample course and must change with its Lesson1 rows.
const KindCase kKinds[] = {{"Texts", false, "kewen", 15}, {"Words", true, "sc", 28}};

std::string KindName(const ::testing::TestParamInfo<KindCase> &info)
{
    return info.param.name;
}

class RecallTest : public PracticeTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    void SetUp() override
    {
        PracticeTest::SetUp();
        MainWindow_OnNavItem(2);
        // Cleared after the navigation, so the recorded calls start with the entry into the mode.
        player_.ClearCalls();
        PracticeHall_OnMode(4);
        if (GetParam().words)
        {
            ASSERT_TRUE(Click("回想单词单选框"));
        }
    }

    // Words show their reading in ASCII brackets: jp 学校 with fy がっこう gives 学校(がっこう). Texts show jp
    // alone. It reads the current item's row on each call, so it follows g_currentItemKey.
    std::string ExpectedJapanese() const
    {
        std::string jp = StudyField(g_currentItemKey, "jp");
        return GetParam().words ? jp + "(" + StudyField(g_currentItemKey, "fy") + ")" : jp;
    }
};

TEST_P(RecallTest, RevealsTheCoveredSideThenMovesOn)
{
    const KindCase c = GetParam();
    EXPECT_EQ(Main("练习大厅选择夹").SelectedIndex(), 1);
    EXPECT_TRUE(OnScreen("回想提示图片框"));
    EXPECT_FALSE(OnScreen("练习大厅控制框"));
    ASSERT_EQ(g_practiceCount, c.count);
    // The label counts from 1 while g_practiceIndex counts from 0, so index 0 of 15 reads 1/15.
    EXPECT_EQ(Main("回想答题进度标签").Text(), "当前回想进度：1/" + std::to_string(c.count));
    EXPECT_EQ(Main("答题进度标签").Text(), "当前答题进度：1/" + std::to_string(c.count));
    EXPECT_EQ(player_.OpenPath(), ItemAudioPath("Lesson1", c.folder, StudyField(g_currentItemKey, "sound")));
    // At least once, not exactly: for words, the mode is entered first and the kind is switched by
    // a click after that.
    EXPECT_GE(player_.PlayCount(), 1);

    // Kind 想日文: the Chinese side is given, the Japanese one covered.
    EXPECT_TRUE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想中文显示框").Text(), StudyField(g_currentItemKey, "cn"));
    EXPECT_FALSE(OnScreen("回想日文显示框"));
    EXPECT_EQ(Main("回想显示日文标签").Text(), "点击显示日文");
    // The first click reveals the side, clears the label's caption and stays on the item; the
    // second click, below, goes on to index 1 and covers the side again.
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    EXPECT_TRUE(OnScreen("回想日文显示框"));
    EXPECT_EQ(Main("回想日文显示框").Text(), ExpectedJapanese());
    EXPECT_EQ(Main("回想显示日文标签").Text(), "");
    EXPECT_EQ(g_practiceIndex, 0);
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    EXPECT_EQ(g_practiceIndex, 1);
    EXPECT_FALSE(OnScreen("回想日文显示框"));
    EXPECT_EQ(Main("回想显示日文标签").Text(), "点击显示日文");
    // The Chinese side is the given one here, so there is nothing to reveal and one click moves
    // from index 1 to 2.
    ASSERT_TRUE(ClickLabel("回想显示中文标签"));
    EXPECT_EQ(g_practiceIndex, 2);

    // Only the reading, from the next item on.
    ASSERT_TRUE(Click("回想显示日文选择框"));
    // Moving on covers the Japanese side again, so the single label click that follows reveals it
    // rather than advancing.
    ASSERT_TRUE(Click("回想练习下一个按钮"));
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    EXPECT_EQ(Main("回想日文显示框").Text(), StudyField(g_currentItemKey, "fy"));
}

TEST_P(RecallTest, KindRecallChineseGivesTheJapaneseSide)
{
    // Entry 1 swaps the roles of the two sides; choosing it leaves the learner at the first item.
    ASSERT_TRUE(ChooseEntry("回想类型组合框", 1));
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_TRUE(OnScreen("回想日文显示框"));
    EXPECT_EQ(Main("回想日文显示框").Text(), ExpectedJapanese());
    // The given side has nothing to reveal, so its label carries no prompt.
    EXPECT_EQ(Main("回想显示日文标签").Text(), "");
    EXPECT_FALSE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想显示中文标签").Text(), "点击显示中文");

    ASSERT_TRUE(ClickLabel("回想显示中文标签"));
    EXPECT_TRUE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想中文显示框").Text(), StudyField(g_currentItemKey, "cn"));
    EXPECT_EQ(Main("回想显示中文标签").Text(), "");
    ASSERT_TRUE(ClickLabel("回想显示中文标签"));
    EXPECT_EQ(g_practiceIndex, 1);
    EXPECT_FALSE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想显示中文标签").Text(), "点击显示中文");
    // A click on the given side moves straight on.
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    EXPECT_EQ(g_practiceIndex, 2);
    EXPECT_TRUE(OnScreen("回想日文显示框"));
}

TEST_P(RecallTest, KindRecallBothCoversBothSidesAndEitherMovesOnWhenRevealed)
{
    ASSERT_TRUE(ChooseEntry("回想类型组合框", 2));
    EXPECT_FALSE(OnScreen("回想日文显示框"));
    EXPECT_FALSE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想显示日文标签").Text(), "点击显示日文");
    EXPECT_EQ(Main("回想显示中文标签").Text(), "点击显示中文");

    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    ASSERT_TRUE(ClickLabel("回想显示中文标签"));
    // Each of the two clicks revealed its own side, and neither moved on.
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_TRUE(OnScreen("回想日文显示框"));
    EXPECT_EQ(Main("回想日文显示框").Text(), ExpectedJapanese());
    EXPECT_TRUE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想中文显示框").Text(), StudyField(g_currentItemKey, "cn"));

    // The second click on one revealed side covers both anew at the next item.
    ASSERT_TRUE(ClickLabel("回想显示中文标签"));
    EXPECT_EQ(g_practiceIndex, 1);
    EXPECT_FALSE(OnScreen("回想日文显示框"));
    EXPECT_FALSE(OnScreen("回想中文显示框"));
    EXPECT_EQ(Main("回想显示日文标签").Text(), "点击显示日文");
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    // Moves on although the Chinese side of this item is still covered: one revealed side is
    // enough.
    ASSERT_TRUE(ClickLabel("回想显示日文标签"));
    EXPECT_EQ(g_practiceIndex, 2);
}

TEST_P(RecallTest, ReadsItemsFromTheStudyDatabaseAfterTheConnectionMoved)
{
    MainWindow_OnNavItem(2); // points the main connection at ExerciseDatabase
    ASSERT_TRUE(Click("回想练习下一个按钮"));
    // StudyField returns the marker for an unknown key; this makes sure that the comparison below
    // uses a real row.
    ASSERT_NE(StudyField(g_currentItemKey, "cn"), "<no row>");
    EXPECT_EQ(Main("回想中文显示框").Text(), StudyField(g_currentItemKey, "cn"));
    // Rules out a match between two empty texts.
    EXPECT_NE(Main("回想中文显示框").Text(), "");
}

TEST_P(RecallTest, MuteOrderAndEnds)
{
    ASSERT_TRUE(Click("回想关闭声音选择框"));
    // Forgets the sounds played before muting, so the zero below covers the next item and the
    // sound button.
    player_.ClearCalls();
    ASSERT_TRUE(Click("回想练习下一个按钮"));
    ASSERT_TRUE(Click("回想声音播放按钮"));
    EXPECT_EQ(player_.PlayCount(), 0);

    // The box on the recall page and the one on the choice page must stay in step. They start
    // checked, so three clicks give off, on, off.
    ASSERT_TRUE(Click("回想打乱顺序选择框"));
    EXPECT_FALSE(Main("打乱顺序选择框").Checked());
    ASSERT_TRUE(Click("回想打乱顺序选择框"));
    EXPECT_TRUE(Main("打乱顺序选择框").Checked());
    ASSERT_TRUE(Click("回想打乱顺序选择框"));
    ASSERT_TRUE(Click("回想练习上一个按钮"));
    // With shuffling off, index 0 stands for the first row of 顺序对照列表框, whose first column holds
    // the item key.
    EXPECT_EQ(g_currentItemKey, Main("顺序对照列表框").Cell(0, 0));

    ASSERT_TRUE(Click("回想练习上一个按钮"));
    // back() on an empty list is undefined, so the test must stop here if no message box was
    // shown.
    ASSERT_FALSE(boxes_.Calls().empty());
    EXPECT_EQ(boxes_.Calls().back().text, "到顶了！");
    EXPECT_EQ(g_practiceIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecallTest, ::testing::ValuesIn(kKinds), KindName);

class TypingTest : public PracticeTest, public ::testing::WithParamInterface<KindCase>
{
protected:
    void SetUp() override
    {
        PracticeTest::SetUp();
        MainWindow_OnNavItem(2);
        // As in the recall tests, cleared before the mode is entered, so that the sounds of its
        // items are the ones recorded.
        player_.ClearCalls();
        PracticeHall_OnMode(5);
        if (GetParam().words)
        {
            ASSERT_TRUE(Click("打字单词单选框"));
        }
    }

    // The expected typing is jp alone for words too; unlike the recall display, it has no reading
    // in brackets.
    static std::string Japanese()
    {
        return StudyField(g_currentItemKey, "jp");
    }
};

TEST_P(TypingTest, FirstEnterChecksSecondEnterMovesOn)
{
    const KindCase c = GetParam();
    EXPECT_EQ(Main("练习大厅选择夹").SelectedIndex(), 2);
    EXPECT_TRUE(OnScreen("打字提示图片框"));
    ASSERT_EQ(g_practiceCount, c.count);
    EXPECT_EQ(Main("打字答题进度标签").Text(), "当前练习进度：1/" + std::to_string(c.count));
    EXPECT_EQ(player_.OpenPath(), ItemAudioPath("Lesson1", c.folder, StudyField(g_currentItemKey, "sound")));
    EXPECT_TRUE(OnScreen("打字答案显示标签"));
    // In the first kind the learner copies the Japanese text, so the prompt is the answer itself.
    EXPECT_EQ(Main("打字答案显示标签").Text(), Japanese());
    EXPECT_EQ(Main("打字假名显示标签").Text(), StudyField(g_currentItemKey, "fy"));
    EXPECT_FALSE(OnScreen("打字正确答案显示标签"));

    // A trailing blank is wrong; Enter reaches neither the box nor the next item.
    const std::string typed = Japanese() + " ";
    Main("打字输入框").SetText(typed);
    ASSERT_TRUE(PressEnter());
    // The text must be unchanged: the Enter character is swallowed and not inserted into the box.
    EXPECT_EQ(Main("打字输入框").Text(), typed);
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_TRUE(OnScreen("打字显示正确错误图片框"));
    // The copy's two pictures differ in width, so 75 means the wrong mark and 40 the right one.
    EXPECT_EQ(Main("打字显示正确错误图片框").PictureWidth(), kWrongMarkWidth);
    EXPECT_TRUE(OnScreen("打字正确答案显示标签"));
    EXPECT_EQ(Main("打字正确答案显示标签").Text(), Japanese());

    // The item is already checked, so this Enter moves from index 0 to 1, empties the box and
    // hides both the mark and the answer.
    ASSERT_TRUE(PressEnter());
    EXPECT_EQ(g_practiceIndex, 1);
    EXPECT_EQ(Main("打字输入框").Text(), "");
    EXPECT_FALSE(OnScreen("打字显示正确错误图片框"));
    EXPECT_FALSE(OnScreen("打字正确答案显示标签"));

    // The answer box shows the right text at once and is unchecked again for the next item.
    ASSERT_TRUE(Click("打字显示答案选择框"));
    EXPECT_TRUE(OnScreen("打字正确答案显示标签"));
    // Japanese() is evaluated here, after the move, so it gives the answer to the second item.
    Main("打字输入框").SetText(Japanese());
    ASSERT_TRUE(PressEnter());
    EXPECT_EQ(Main("打字显示正确错误图片框").PictureWidth(), kRightMarkWidth);
    ASSERT_TRUE(PressEnter());
    EXPECT_FALSE(Main("打字显示答案选择框").Checked());
    EXPECT_FALSE(OnScreen("打字正确答案显示标签"));
}

TEST_P(TypingTest, KindsChangeThePrompt)
{
    // Cleared so that the exact count below belongs to the choice of the kind alone.
    player_.ClearCalls();
    ASSERT_TRUE(ChooseEntry("打字类型组合框", 1));
    EXPECT_EQ(g_practiceIndex, 0);
    EXPECT_FALSE(OnScreen("打字答案显示标签"));
    // Dictation: the recording is all the learner has.
    EXPECT_EQ(player_.PlayCount(), 1);
    EXPECT_EQ(player_.OpenPath(), ItemAudioPath("Lesson1", GetParam().folder, StudyField(g_currentItemKey, "sound")));

    ASSERT_TRUE(ChooseEntry("打字类型组合框", 2));
    EXPECT_TRUE(OnScreen("打字答案显示标签"));
    // The third kind prompts in Chinese, yet the text to type is still the Japanese one.
    EXPECT_EQ(Main("打字答案显示标签").Text(), StudyField(g_currentItemKey, "cn"));
    Main("打字输入框").SetText(Japanese());
    ASSERT_TRUE(PressEnter());
    EXPECT_EQ(Main("打字显示正确错误图片框").PictureWidth(), kRightMarkWidth);

    ASSERT_TRUE(Click("打字显示假名选择框"));
    EXPECT_FALSE(OnScreen("打字假名显示标签"));
}

TEST_P(TypingTest, MuteSilencesTheItemsAndTheSoundButton)
{
    ASSERT_TRUE(Click("打字关闭声音选择框"));
    player_.ClearCalls();
    ASSERT_TRUE(Click("打字练习下一个按钮"));
    ASSERT_TRUE(Click("打字声音播放按钮"));
    // Choosing dictation plays the item when sound is on; mute must hold back that sound as well.
    ASSERT_TRUE(ChooseEntry("打字类型组合框", 1));
    EXPECT_EQ(player_.PlayCount(), 0);

    ASSERT_TRUE(Click("打字关闭声音选择框"));
    ASSERT_TRUE(Click("打字声音播放按钮"));
    // Exactly one play for the two clicks: the button plays, while unmuting by itself stays
    // silent.
    EXPECT_EQ(player_.PlayCount(), 1);
    EXPECT_EQ(player_.OpenPath(), ItemAudioPath("Lesson1", GetParam().folder, StudyField(g_currentItemKey, "sound")));
}

TEST_P(TypingTest, ReadsItemsFromTheStudyDatabaseAfterTheConnectionMoved)
{
    MainWindow_OnNavItem(2); // points the main connection at ExerciseDatabase
    ASSERT_TRUE(Click("打字练习下一个按钮"));
    ASSERT_NE(Japanese(), "<no row>");
    // The answer label already holds its text while hidden, so it can be compared without checking
    // the item first.
    EXPECT_EQ(Main("打字正确答案显示标签").Text(), Japanese());
    EXPECT_NE(Main("打字正确答案显示标签").Text(), "");
}

// Without its pictures the typing mark shows as text.
TEST_P(TypingTest, AMarkWhosePictureCannotBeLoadedShowsAsText)
{
    // Set up before the first Enter, which is what brings up a mark. The two files fail in
    // different ways, one absent and one unreadable as a picture, and both must lead to text. The
    // destructors put the pictures back at the end of the test.
    const MarkPictureAside right(true, MarkFile::Missing);
    const MarkPictureAside wrong(false, MarkFile::NoPicture);
    ASSERT_TRUE(right.Done() && wrong.Done());
    Control mark = Main("打字显示正确错误图片框");
    // The added letter makes the answer wrong, which selects the mark whose file holds no picture.
    Main("打字输入框").SetText(Japanese() + "x");
    ASSERT_TRUE(PressEnter());
    EXPECT_TRUE(OnScreen("打字显示正确错误图片框"));
    EXPECT_FALSE(mark.HasPicture());
    EXPECT_EQ(mark.Text(), "错误");
    // Text() shows just the control's caption; counting dark pixels proves that the words are
    // really painted.
    EXPECT_GT(StrokePixels("打字显示正确错误图片框"), 40) << "the text on screen";

    // Moves on to the next item, so the right answer typed below must be read after this step.
    ASSERT_TRUE(PressEnter());
    Main("打字输入框").SetText(Japanese());
    ASSERT_TRUE(PressEnter());
    EXPECT_EQ(mark.Text(), "正确");
    EXPECT_GT(StrokePixels("打字显示正确错误图片框"), 40) << "the text on screen";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TypingTest, ::testing::ValuesIn(kKinds), KindName);

// Long vowel marks and full-width punctuation compare as whole texts in code page 936.
TEST_F(PracticeTest, TypedJapaneseComparesWholeTexts)
{
    // Lesson3 gets this one row to practise, so the count below is 1 and each check meets the same
    // answer.
    ASSERT_TRUE(ExecuteStudySql("INSERT INTO study VALUES ('Lesson3课文', 'L3KW01', 'コーヒー、ください。', "
                                "'请给我咖啡。', 'こーひー、ください。', 'l3kw01', '', '')"));
    // The lesson must be chosen before the mode is entered, because entering it loads the items.
    g_courseIndex = "Lesson3";
    MainWindow_OnNavItem(2);
    PracticeHall_OnMode(5);
    ASSERT_EQ(g_practiceCount, 1);
    // Confirms that the text came back from the database unchanged before any typing is compared
    // with it.
    ASSERT_EQ(Main("打字正确答案显示标签").Text(), "コーヒー、ください。");

    // The first entry is the exact answer; each of the others departs from it in one character, by
    // addition or by a look-alike.
    const struct
    {
        const char *typed;
        int mark;
    } cases[] = {
        {"コーヒー、ください。", kRightMarkWidth}, {"コーヒー、ください。 ", kWrongMarkWidth},
        {"コーヒ－、ください。", kWrongMarkWidth}, // full-width hyphen for the long vowel mark
        {"コーヒー，ください。", kWrongMarkWidth}, // full-width comma for the ideographic one
        {"コーヒー、ください.", kWrongMarkWidth},
    };
    for (const auto &c : cases)
    {
        Main("打字输入框").SetText(c.typed);
        // Makes sure that the box kept the text as given, so a wrong mark can be put down to the
        // comparison.
        ASSERT_EQ(Main("打字输入框").Text(), c.typed);
        ASSERT_TRUE(PressEnter());
        EXPECT_EQ(Main("打字显示正确错误图片框").PictureWidth(), c.mark) << c.typed;
        // The second Enter at the only item: "到底了！", the mark stays, the next Enter checks again.
        boxes_.ClearCalls();
        ASSERT_TRUE(PressEnter());
        // Exactly one box, from this Enter alone, since the calls were cleared after the check.
        ASSERT_EQ(boxes_.Calls().size(), 1u);
        EXPECT_EQ(boxes_.Calls()[0].text, "到底了！");
        EXPECT_TRUE(OnScreen("打字显示正确错误图片框"));
    }
}

} // namespace
