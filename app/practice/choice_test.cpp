/*
 * Runs the multiple-choice test on the main form, with its position and settings in the global
 * program state. Loading a set queries it, fills and shuffles the order list and shows the first
 * question; later moves go through MoveTo. A click on an option compares its text with the answer
 * label, shows the mark, writes the result and, in automatic mode, starts a timer that moves on.
 * The set query, the question query and the answer write share one record set, so each step must
 * finish reading before the next one uses it.
 */
#include "app/practice/choice_test.h"

#include <windows.h>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/course_writes.h"
#include "app/main/main_window.h"
#include "app/practice/answer_mark.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/study/study_hall.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"

namespace
{

const char kAutoNextTimer[] = "自动下一题时钟";
const char kAnswerLabel[] = "练习正确答案标签";
const char kMark[] = "显示正确错误图片框";
// Both the label text and the comparison in ChoiceTest_CheckAnswer are built with this prefix, so
// the two must keep using the same one.
const char kAnswerPrefix[] = "正确答案：";
const char *const kOptionLabels[] = {"选项A标签", "选项B标签", "选项C标签", "选项D标签"};
const char *const kKindRadios[] = {"练习句子单选框", "练习单词单选框"};

// Only hides the controls: the label keeps its text, which ChoiceTest_CheckAnswer needs even when
// the learner never sees it.
void HideAnswer()
{
    Form &form = MainWindow_Form();
    form[kAnswerLabel].SetVisible(false);
    form[kMark].SetVisible(false);
}

// Idle and running differ in these controls only.
void ShowTestControls(bool running)
{
    Form &form = MainWindow_Form();
    form["练习上一题按钮"].SetVisible(running);
    form["练习下一题按钮"].SetVisible(running);
    form["交卷按钮"].SetVisible(running);
    form["开始按钮"].SetVisible(!running);
    for (const char *label : kOptionLabels)
        form[label].SetEnabled(running);
    // Clicking a radio loads a new set, so the radios are disabled while a test runs.
    for (const char *radio : kKindRadios)
        form[radio].SetEnabled(!running);
}

void ReportAnswerNotSaved()
{
    Forms_MessageBoxes().Show(MainWindow_Form().Handle(),
                              "本题的答案未能保存，练习数据库可能正被其他程序占用：\r\n" + ExerciseDatabase() +
                                  "\r\n\r\n对错标记照常显示，但这次的答案没有记录。",
                              "温馨提示", MsgButtons::Ok, MsgIcon::Warning);
}

// The index is zero-based and not checked here; callers keep it below g_practiceCount.
void MoveTo(int index)
{
    g_practiceIndex = index;
    PracticeHall_ShowProgress();
    ChoiceTest_ShowQuestion();
}

} // namespace

void ChoiceTest_BindEvents(Form &mainForm)
{
    for (const char *label : kOptionLabels)
    {
        // Captured by value, because the handler runs long after this loop has ended.
        std::string name = label;
        mainForm.OnMouseUp(name, [name](const MouseEvent &event) {
            if (event.button == MouseButton::Left)
                ChoiceTest_OnOption(name);
        });
    }
    for (const char *radio : kKindRadios)
        mainForm.OnClick(radio, ChoiceTest_LoadSet);
    mainForm.OnClick("练习上一题按钮", ChoiceTest_OnPrevious);
    mainForm.OnClick("练习下一题按钮", ChoiceTest_OnNext);
    mainForm.OnClick("开始按钮", ChoiceTest_Start);
    mainForm.OnClick("交卷按钮", ChoiceTest_HandIn);
    mainForm.OnClick("练习声音播放按钮", StudyHall_PlayItemAudio);
    mainForm.OnTimer(kAutoNextTimer, ChoiceTest_OnAutoNextTimer);
}

void ChoiceTest_LoadSet()
{
    bool sentences = MainWindow_Form()["练习句子单选框"].Checked();
    g_exerciseSetKey = g_courseIndex + g_choiceMode + (sentences ? kKindSentences : kKindWords);
    g_audioFolder = sentences ? kFolderTexts : kFolderWords;
    MainWindow_OpenExerciseDatabase();
    RecordSet &records = MainWindow_Records();
    // Redoing wrong answers changes only this query; the order list and the shuffle work the same
    // on the shorter set.
    g_sqlText = g_redoWrongOnly == 1 ? ExerciseWrongQuery(g_exerciseSetKey) : ExerciseSetQuery(g_exerciseSetKey);
    records.Open(g_sqlText);
    // Must come before ChoiceTest_ShowQuestion, which reopens the same record set for a single
    // question.
    PracticeHall_FillOrderList(records);
    PracticeHall_ShuffleOrder();
    g_practiceIndex = 0;
    PracticeHall_ShowProgress();
    ChoiceTest_ShowQuestion();
}

void ChoiceTest_ShowQuestion()
{
    Form &form = MainWindow_Form();
    g_currentItemKey = PracticeHall_CurrentItemKey(form["打乱顺序选择框"]);
    RecordSet &records = MainWindow_Records();
    g_sqlText = ExerciseQuestionQuery(g_currentItemKey);
    records.Open(g_sqlText);
    records.MoveFirst();
    form["练习题目标签"].SetText(PracticeHall_ReadField(records, kExerciseQuestion));
    form["选项A标签"].SetText(PracticeHall_ReadField(records, kExerciseOptionA));
    form["选项B标签"].SetText(PracticeHall_ReadField(records, kExerciseOptionB));
    form["选项C标签"].SetText(PracticeHall_ReadField(records, kExerciseOptionC));
    form["选项D标签"].SetText(PracticeHall_ReadField(records, kExerciseOptionD));
    // Filled for each question whether or not the label is visible, since it also holds the
    // expected answer.
    form[kAnswerLabel].SetText(kAnswerPrefix + PracticeHall_ReadField(records, kExerciseAnswer));
    form["练习答案储存标签"].SetText(PracticeHall_ReadField(records, kExerciseHint));
    PracticeHall_SetItemSound(PracticeHall_ReadField(records, kExerciseSound));
    // On screen, not merely flagged visible: a load before the window shows (start-up) plays nothing.
    if (IsWindowVisible(form["练习声音播放按钮"].Handle()))
        StudyHall_PlayItemAudio();
}

void ChoiceTest_OnOption(const std::string &optionLabel)
{
    g_chosenOption = MainWindow_Form()[optionLabel].Text();
    ChoiceTest_CheckAnswer();
}

void ChoiceTest_CheckAnswer()
{
    if (g_currentItemKey.empty())
        return;
    Form &form = MainWindow_Form();
    // Compares the option's full text, not its letter: if the answer field holds "apple", the
    // label reads "正确答案：apple" and only an option reading "apple" is right.
    bool right = kAnswerPrefix + g_chosenOption == form[kAnswerLabel].Text();
    AnswerMark_Show(form[kMark], right);
    g_sqlText = ExerciseQuestionQuery(g_currentItemKey);
    // Told before the automatic step starts, which would otherwise move on behind the box.
    if (!AnswerRecordWrite(MainWindow_Records(), g_currentItemKey, right ? kResultRight : kResultWrong, g_chosenOption))
        ReportAnswerNotSaved();
    ChoiceTest_ShowAnswer();
}

void ChoiceTest_ShowAnswer()
{
    Form &form = MainWindow_Form();
    form[kAnswerLabel].SetVisible(form["练习显示答案选择框"].Checked());
    // One second (1000 ms) leaves the mark on screen before the next question replaces it.
    if (form["练习自动模式选择框"].Checked())
        form.StartTimer(kAutoNextTimer, 1000);
}

void ChoiceTest_OnAutoNextTimer()
{
    HideAnswer();
    ChoiceTest_AutoAdvance();
    // The timer would otherwise keep firing; stopping it here gives one step per answer, also when
    // the last question leaves nowhere to go.
    MainWindow_Form().StopTimer(kAutoNextTimer);
}

void ChoiceTest_AutoAdvance()
{
    // With 10 questions the last index is 9: 9 + 1 < 10 fails, so automatic mode stays there and
    // never hands in by itself.
    if (MainWindow_Form()["练习自动模式选择框"].Checked() && g_practiceIndex + 1 < g_practiceCount)
        MoveTo(g_practiceIndex + 1);
}

void ChoiceTest_OnPrevious()
{
    HideAnswer();
    PracticeHall_Step(-1, MoveTo);
}

void ChoiceTest_OnNext()
{
    HideAnswer();
    if (g_practiceIndex + 1 < g_practiceCount)
    {
        MoveTo(g_practiceIndex + 1);
        return;
    }
    // Reached on the last question, and also with an empty set, where 0 + 1 < 0 fails; cancelling
    // leaves the test running.
    MsgAnswer answer =
        Forms_MessageBoxes().Show(MainWindow_Form().Handle(), "到底了，是否交卷？", "是否交卷", MsgButtons::OkCancel);
    if (answer == MsgAnswer::Ok)
        ChoiceTest_HandIn();
}

void ChoiceTest_Start()
{
    ShowTestControls(true);
    g_testIdle = 0;
    ChoiceTest_LoadSet();
}

void ChoiceTest_HandIn()
{
    // A step still pending would move the test on behind the result window.
    MainWindow_Form().StopTimer(kAutoNextTimer);
    ShowTestControls(false);
    g_testIdle = 1;
    // Comes last because the window is modal: the controls and g_testIdle already show the idle
    // state while it is open.
    ResultWindow_Show(MainWindow_Form().Handle(), PracticeHall_OrderKeys());
}
