/*
 * Shows one item at a time with a side hidden, and lets clicks uncover it and then move on. Loads
 * and steps within the list meet in MoveTo, which stores the position, resets both sides for the
 * selected kind and then reads the item. Each side has two flags: given marks a side open from the
 * start, shown marks one the learner has uncovered. Position, count and order lists are those of
 * the practice hall, so a load must come before a step.
 */
#include "app/practice/recall_practice.h"

#include "app/data/course_schema.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/study/study_hall.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"

namespace
{

const char kTextsRadio[] = "回想课文单选框";
const char kKindBox[] = "回想类型组合框";
const char kJapaneseBox[] = "回想日文显示框";
const char kJapaneseLabel[] = "回想显示日文标签";
const char kChineseBox[] = "回想中文显示框";
const char kChineseLabel[] = "回想显示中文标签";
const char kMuteBox[] = "回想关闭声音选择框";
const char kShuffleBox[] = "回想打乱顺序选择框";
const char kJapaneseCover[] = "点击显示日文";
const char kChineseCover[] = "点击显示中文";

enum RecallKind
{
    kRecallJapanese = 0,
    kRecallChinese = 1,
    kRecallBoth = 2
};

// One side of an item: its display box, its click area with the cover text, and its two flags.
struct RecallSide
{
    const char *box;
    const char *label;
    const char *cover;
    // References to the program-wide flags, so Cover, Give and OnSideLabel write through a const
    // and temporary RecallSide.
    int &given;
    int &shown;
};

RecallSide JapaneseSide()
{
    return {kJapaneseBox, kJapaneseLabel, kJapaneseCover, g_recallJapaneseGiven, g_recallJapaneseShown};
}

RecallSide ChineseSide()
{
    return {kChineseBox, kChineseLabel, kChineseCover, g_recallChineseGiven, g_recallChineseShown};
}

void Cover(const RecallSide &side)
{
    Form &form = MainWindow_Form();
    form[side.box].SetVisible(false);
    form[side.label].SetText(side.cover);
    side.given = 0;
    side.shown = 0;
}

void Give(const RecallSide &side)
{
    Form &form = MainWindow_Form();
    form[side.box].SetVisible(true);
    form[side.label].SetText("");
    side.given = 1;
}

void OnSideLabel(const RecallSide &side)
{
    // A given side has nothing to uncover, so one click moves on; a covered side needs two, the
    // first to uncover and the second to move on.
    if (side.given == 1)
    {
        RecallPractice_Next();
        return;
    }
    Form &form = MainWindow_Form();
    if (side.shown == 0)
    {
        form[side.box].SetVisible(true);
        form[side.label].SetText("");
        side.shown = 1;
        return;
    }
    // Covered again before the step, because at the last item PracticeHall_Step only shows its
    // message and never reaches MoveTo, which would otherwise reset the side.
    form[side.box].SetVisible(false);
    form[side.label].SetText(side.cover);
    side.shown = 0;
    RecallPractice_Next();
}

void PlayUnlessMuted()
{
    if (!MainWindow_Form()[kMuteBox].Checked())
        StudyHall_PlayItemAudio();
}

void MoveTo(int index)
{
    g_practiceIndex = index;
    // The sides are covered before the new texts are written, so the answer does not appear for a
    // moment. The index is already stored, as the two calls below read it.
    RecallPractice_ResetCover();
    PracticeHall_ShowProgress();
    RecallPractice_ShowItem();
}

void OnLeftDown(Form &mainForm, const char *control, void (*action)())
{
    mainForm.OnMouseDown(control, [action](const MouseEvent &event) {
        if (event.button == MouseButton::Left)
            action();
    });
}

} // namespace

void RecallPractice_BindEvents(Form &mainForm)
{
    mainForm.OnClick(kTextsRadio, RecallPractice_LoadItems);
    mainForm.OnClick("回想单词单选框", RecallPractice_LoadItems);
    mainForm.OnSelectionChanged(kKindBox, [](int) {
        RecallPractice_LoadItems();
    });
    OnLeftDown(mainForm, kJapaneseLabel, RecallPractice_OnJapaneseLabel);
    OnLeftDown(mainForm, kChineseLabel, RecallPractice_OnChineseLabel);
    mainForm.OnClick("回想声音播放按钮", PlayUnlessMuted);
    mainForm.OnClick(kShuffleBox, RecallPractice_OnShuffleBox);
    mainForm.OnClick("回想练习上一个按钮", RecallPractice_Previous);
    mainForm.OnClick("回想练习下一个按钮", RecallPractice_Next);
}

void RecallPractice_LoadItems()
{
    PracticeHall_LoadStudyItems(MainWindow_Form()[kTextsRadio]);
    MoveTo(0);
}

void RecallPractice_ResetCover()
{
    switch (MainWindow_Form()[kKindBox].SelectedIndex())
    {
    case kRecallJapanese:
        Cover(JapaneseSide());
        Give(ChineseSide());
        break;
    case kRecallChinese:
        Give(JapaneseSide());
        Cover(ChineseSide());
        break;
    case kRecallBoth:
        Cover(JapaneseSide());
        Cover(ChineseSide());
        break;
    default:
        break;
    }
}

void RecallPractice_ShowItem()
{
    Form &form = MainWindow_Form();
    RecordSet &records = PracticeHall_OpenStudyItem(form[kShuffleBox]);
    // Copies, because PracticeHall_ReadField returns the same buffer each time; as references,
    // both names would show the Japanese text.
    std::string reading = PracticeHall_ReadField(records, kStudyReading);
    std::string japanese = PracticeHall_ReadField(records, kStudyJapanese);
    form["回想发音显示框"].SetText(reading);
    bool showJapanese = form["回想显示日文选择框"].Checked();
    bool showReading = form["回想显示假名选择框"].Checked();
    bool words = !form[kTextsRadio].Checked();
    std::string text;
    // With both boxes checked a word reads like "学校(がっこう)", while a text shows its Japanese alone.
    // With neither checked the box stays empty.
    if (showJapanese && showReading && words)
        text = japanese + "(" + reading + ")";
    else if (showJapanese)
        text = japanese;
    else if (showReading)
        text = reading;
    form[kJapaneseBox].SetText(text);
    form[kChineseBox].SetText(PracticeHall_ReadField(records, kStudyChinese));
    // Kept even when the sound is off, so PracticeHall_RestoreItemAudio comes back to this item.
    PracticeHall_SetItemSound(PracticeHall_ReadField(records, kStudySound));
    PlayUnlessMuted();
}

void RecallPractice_OnJapaneseLabel()
{
    OnSideLabel(JapaneseSide());
}

void RecallPractice_OnChineseLabel()
{
    OnSideLabel(ChineseSide());
}

void RecallPractice_Next()
{
    PracticeHall_Step(1, MoveTo);
}

void RecallPractice_Previous()
{
    PracticeHall_Step(-1, MoveTo);
}

void RecallPractice_OnShuffleBox()
{
    Form &form = MainWindow_Form();
    // The item on show stays; the new order counts from the next item that is opened. The position
    // is kept, so switching in the middle may repeat or skip items.
    form["打乱顺序选择框"].SetChecked(form[kShuffleBox].Checked());
}
