/*
 * Runs the typing practice, where the learner types an item's Japanese text and Enter compares it
 * with the stored answer. Loading and stepping both go through MoveTo, which clears what the last
 * item left, then fills the labels and plays the sound. The labels hold the item's texts even
 * while hidden, and the check takes its answer from one of them. g_typingResultShown tells whether
 * the next Enter checks or moves on.
 */
#include "app/practice/typing_practice.h"

#include <windows.h>

#include "app/data/course_schema.h"
#include "app/practice/answer_mark.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/study/study_hall.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"

namespace
{

const char kTextsRadio[] = "打字课文单选框";
const char kKindBox[] = "打字类型组合框";
const char kInput[] = "打字输入框";
const char kReadingLabel[] = "打字假名显示标签";
const char kPromptLabel[] = "打字答案显示标签";
const char kAnswerLabel[] = "打字正确答案显示标签";
const char kMark[] = "打字显示正确错误图片框";
const char kAnswerBox[] = "打字显示答案选择框";
const char kReadingBox[] = "打字显示假名选择框";
const char kMuteBox[] = "打字关闭声音选择框";

// The values are compared with the selected index of the kind box, so they have to follow the
// order of its entries.
enum TypingKind
{
    kCopyTyping = 0,
    kDictation = 1,
    kChineseToJapanese = 2
};

void PlayUnlessMuted()
{
    if (!MainWindow_Form()[kMuteBox].Checked())
        StudyHall_PlayItemAudio();
}

void FollowBox(const char *box, const char *label)
{
    Form &form = MainWindow_Form();
    form[label].SetVisible(form[box].Checked());
}

// The texts have to be equal to the last character: nothing is trimmed here, so an extra space
// makes the answer wrong.
void CheckInput()
{
    Form &form = MainWindow_Form();
    bool right = form[kInput].Text() == form[kAnswerLabel].Text();
    AnswerMark_Show(form[kMark], right);
    form[kAnswerLabel].SetVisible(true);
    g_typingResultShown = 1;
}

void MoveTo(int index)
{
    g_practiceIndex = index;
    TypingPractice_ResetItem();
    PracticeHall_ShowProgress();
    TypingPractice_ShowItem();
}

} // namespace

void TypingPractice_BindEvents(Form &mainForm)
{
    mainForm.OnClick(kTextsRadio, TypingPractice_LoadItems);
    mainForm.OnClick("打字单词单选框", TypingPractice_LoadItems);
    mainForm.OnSelectionChanged(kKindBox, [](int) {
        TypingPractice_LoadItems();
    });
    mainForm.OnKeyDown(kInput, TypingPractice_OnInputKey);
    mainForm.OnClick(kAnswerBox, [] {
        FollowBox(kAnswerBox, kAnswerLabel);
    });
    mainForm.OnClick(kReadingBox, [] {
        FollowBox(kReadingBox, kReadingLabel);
    });
    mainForm.OnClick("打字声音播放按钮", PlayUnlessMuted);
    mainForm.OnClick("打字练习上一个按钮", TypingPractice_Previous);
    mainForm.OnClick("打字练习下一个按钮", TypingPractice_Next);
}

void TypingPractice_LoadItems()
{
    PracticeHall_LoadStudyItems(MainWindow_Form()[kTextsRadio]);
    MoveTo(0);
}

void TypingPractice_ResetItem()
{
    Form &form = MainWindow_Form();
    form[kAnswerBox].SetChecked(false);
    // Hidden outright, since CheckInput shows the answer without ticking its box.
    form[kAnswerLabel].SetVisible(false);
    g_typingResultShown = 0;
    form[kMark].SetVisible(false);
    form[kInput].SetText("");
    FollowBox(kReadingBox, kReadingLabel);
    int kind = form[kKindBox].SelectedIndex();
    // With nothing selected the index is negative and the prompt keeps its visibility. Dictation
    // hides the prompt, though ShowItem still fills it.
    if (kind >= 0)
        form[kPromptLabel].SetVisible(kind != kDictation);
}

void TypingPractice_ShowItem()
{
    Form &form = MainWindow_Form();
    RecordSet &records = PracticeHall_OpenStudyItem(form["打字打乱顺序选择框"]);
    form[kReadingLabel].SetText(PracticeHall_ReadField(records, kStudyReading));
    bool chinesePrompt = form[kKindBox].SelectedIndex() == kChineseToJapanese;
    form[kPromptLabel].SetText(PracticeHall_ReadField(records, chinesePrompt ? kStudyChinese : kStudyJapanese));
    form[kAnswerLabel].SetText(PracticeHall_ReadField(records, kStudyJapanese));
    // Set before playing, or the previous item's sound would be heard.
    PracticeHall_SetItemSound(PracticeHall_ReadField(records, kStudySound));
    PlayUnlessMuted();
}

bool TypingPractice_OnInputKey(int key)
{
    if (key != VK_RETURN)
        return false;
    if (g_typingResultShown == 0)
    {
        CheckInput();
    }
    else
    {
        TypingPractice_Next();
        // MoveTo clears this too; clearing it here makes the next Enter check again even when the
        // step did not call MoveTo.
        g_typingResultShown = 0;
    }
    return true;
}

void TypingPractice_Next()
{
    PracticeHall_Step(1, MoveTo);
}

void TypingPractice_Previous()
{
    PracticeHall_Step(-1, MoveTo);
}
