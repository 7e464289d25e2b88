// Wiring of page 0's events: the study hall, the recall, the vocabulary book and the comparison panel.
#include "app/study/read_aloud.h"
#include "app/study/study_hall.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_hall_timers.h"
#include "app/study/study_recall.h"
#include "app/study/vocabulary_book.h"

// Sends a tick to the function that owns the timer, chosen by name. A name not listed here is
// ignored.
void StudyHall_OnTimer(const std::string &timer)
{
    if (timer == kPlayCountTimer)
        StudyHall_OnPlayCountTimer();
    else if (timer == kIntervalTimer)
        StudyHall_OnIntervalTimer();
    else if (timer == kRecallTimer)
        StudyRecall_OnCountdownTimer();
    else if (timer == kRecordTimer)
        Comparison_OnRecordTimer();
    else if (timer == kComparisonPlayTimer)
        Comparison_OnPlayTimer();
}

// Handlers are attached by control name. They keep no reference to the form and reach controls
// through the global main form when they run.
void StudyHall_AttachHandlers(Form &form)
{
    // The lambda copies the pointer, not the text. That is enough because string literals live as
    // long as the program.
    for (const char *radio :
         {"会话选择框", "课文选择框", "生词表选择框1", "生词表选择框2", "生词表选择框3", "生词表选择框4"})
        form.OnClick(radio, [radio] {
            StudyHall_OnSectionRadio(radio);
        });
    // The row passed by the event is dropped; the handler asks the list for its selected row
    // instead.
    form.OnSelectionChanged(kStudyList, [](int) {
        StudyHall_OnListSelectionChange();
    });
    form.OnRowClick(kStudyList, [](int) {
        StudyHall_OnListClick();
    });
    form.OnRowRightClick(kStudyList, [](int) {
        VocabularyBook_OnListRightClick();
    });

    // The same function that follows a row selection, so this button also obeys mute and automatic
    // mode.
    form.OnClick("全文学习声音播放按钮", StudyHall_PlayCurrent);
    form.OnClick("上一句按钮", StudyHall_OnPreviousButton);
    form.OnClick("下一句按钮", StudyHall_OnNextButton);
    form.OnClick("开启自动模式按钮", StudyHall_AutoOn);
    form.OnClick("关闭自动模式按钮", StudyHall_AutoOff);
    form.OnSelectionChanged("朗读次数组合框", [](int) {
        StudyHall_OnRepeatCombo();
    });
    form.OnSelectionChanged("间隔秒数组合框", [](int) {
        StudyHall_OnIntervalCombo();
    });
    for (const char *box : {"显示日文选择框", "显示中文选择框", "显示发音选择框"})
        form.OnClick(box, [box] {
            StudyHall_OnShowBox(box);
        });
    for (const char *button : {"日文字体按钮", "中文字体按钮"})
        form.OnClick(button, [button] {
            StudyHall_OnFontButton(button);
        });
    form.OnClick("全文学习按钮", StudyHall_OnWholeTextButton);

    // The name tells the shared handler which of the two recalls was clicked.
    for (const char *button : {kJapaneseRecallButton, kChineseRecallButton})
        form.OnClick(button, [button] {
            StudyRecall_OnRecallButton(button);
        });

    form.OnClick("加入生词本按钮", VocabularyBook_OnAddButton);
    // The star buttons ending in 1 add to a level, while those without the digit open that level's
    // view. Levels are passed as text.
    form.OnClick("一星难度生词本按钮1", [] {
        VocabularyBook_AddToLevel("1");
    });
    form.OnClick("二星难度生词本按钮1", [] {
        VocabularyBook_AddToLevel("2");
    });
    form.OnClick("三星难度生词本按钮1", [] {
        VocabularyBook_AddToLevel("3");
    });
    form.OnClick("一星难度生词本按钮", [] {
        VocabularyBook_OpenView("1");
    });
    form.OnClick("二星难度生词本按钮", [] {
        VocabularyBook_OpenView("2");
    });
    form.OnClick("三星难度生词本按钮", [] {
        VocabularyBook_OpenView("3");
    });
    form.OnClick("关闭生词本", VocabularyBook_CloseView);

    form.OnClick("朗读对比按钮", Comparison_Open);
    form.OnClick("关闭朗读对比按钮", Comparison_Close);
    // These three are toggles that also end their action, so no separate stop buttons are wired.
    form.OnClick("录音按钮", Comparison_OnRecordButton);
    form.OnClick("播放原音按钮", Comparison_OnPlayOriginalButton);
    form.OnClick("播放录音按钮", Comparison_OnPlayRecordingButton);

    // A new timer needs an entry both in this list and in StudyHall_OnTimer; with only one of them
    // its ticks have no effect.
    for (const char *timer : {kPlayCountTimer, kIntervalTimer, kRecallTimer, kRecordTimer, kComparisonPlayTimer})
        form.OnTimer(timer, [timer] {
            StudyHall_OnTimer(timer);
        });
}
