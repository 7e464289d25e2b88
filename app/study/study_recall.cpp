/*
 * Hides one language side of the study list and brings it back once the recording has ended and a
 * countdown has run out. A button sets g_recallKind and starts the recall, which blanks that side
 * in the list while kStudyCopyList keeps the text. In the automatic mode StudyHall_AutoStep hides
 * the side again for each play and starts the countdown timer on an item's last one. The tick
 * handler then reveals the side and either schedules the next item or ends the mode.
 */
#include "app/study/study_recall.h"

#include "app/study/study_hall.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_hall_timers.h"
#include "platform/media/media_player.h"

namespace
{

constexpr char kJapaneseRecall[] = "日文回想";
constexpr char kChineseRecall[] = "中文回想";
constexpr char kCountdownFrame[] = "回想计时显示分组框";
constexpr char kCountdownBar[] = "回想到计时进度条";

// The recalled side of g_recallKind: its list column and display box; false for an empty kind.
bool RecalledSide(int &column, const char *&box)
{
    if (g_recallKind == kJapaneseRecall)
    {
        column = kColumnJapanese;
        box = "日文显示框";
        return true;
    }
    if (g_recallKind == kChineseRecall)
    {
        column = kColumnChinese;
        box = "中文显示框";
        return true;
    }
    return false;
}

void FillCountdown()
{
    g_recallCountdown = 100;
    StudyControl(kCountdownBar).SetPosition(100);
    StudyControl(kCountdownFrame).SetVisible(true);
}

} // namespace

void StudyRecall_OnRecallButton(const std::string &button)
{
    const bool japanese = button == kJapaneseRecallButton;
    if (!japanese && button != kChineseRecallButton)
        return;
    const char *kind = japanese ? kJapaneseRecall : kChineseRecall;
    Control self = StudyControl(button);
    const std::string caption = self.Text();
    if (caption == kind)
    {
        // Set before the call, since StudyRecall_Start picks the side from it.
        g_recallKind = kind;
        StudyRecall_Start();
        self.SetText(kCancelRecallCaption);
        // The captions are the buttons' state. Going straight from one recall to the other must
        // give the first button its own name back, or its next click would be taken as a cancel.
        StudyControl(japanese ? kChineseRecallButton : kJapaneseRecallButton)
            .SetText(japanese ? kChineseRecall : kJapaneseRecall);
    }
    else if (caption == kCancelRecallCaption)
    {
        self.SetText(kind);
        StudyHall_ChangeToCheckedSection();
    }
}

void StudyRecall_Start()
{
    StudyHall_ResetControls();
    StudyRecall_Leave();
    // Must follow StudyRecall_Leave, which clears the flag and also shows the box that an earlier
    // recall had hidden.
    g_studyRecall = 1;

    const bool japanese = g_recallKind == kJapaneseRecall;
    StudyControl(kStudyHint).SetText(g_recallKind);
    StudyControl("回想标签").SetText(japanese ? "朗读完毕6秒后显示日文" : "朗读完毕6秒后显示中文");
    StudyControl("显示日文选择框").SetEnabled(!japanese);
    StudyControl("显示中文选择框").SetEnabled(japanese);
    StudyControl(japanese ? "日文显示框" : "中文显示框").SetVisible(false);
    StudyControl(kCountdownFrame).SetLeft(japanese ? 8 : 65);

    const int hidden = japanese ? kColumnJapanese : kColumnChinese;
    const int kept = japanese ? kColumnChinese : kColumnJapanese;
    Control list = StudyControl(kStudyList);
    Control copy = StudyControl(kStudyCopyList);
    // The kept side is rewritten from the copy because a directly preceding recall of the other
    // language may have emptied it.
    for (int row = 0; row < g_studyRowCount; ++row)
    {
        list.SetCell(row, hidden, "");
        list.SetCell(row, kept, copy.Cell(row, kept));
    }
    FillCountdown();
}

void StudyRecall_Leave()
{
    g_studyRecall = 0;
    StudyControl("日文显示框").SetVisible(true);
    StudyControl("中文显示框").SetVisible(true);
    StudyControl(kCountdownFrame).SetVisible(false);
    StudyControl("显示日文选择框").SetEnabled(true);
    StudyControl("显示中文选择框").SetEnabled(true);
}

// Acts on the selected row, so the caller selects the item first, as StudyHall_AutoStep does.
void StudyRecall_HideSide()
{
    int column = 0;
    const char *box = nullptr;
    if (RecalledSide(column, box))
    {
        Control list = StudyControl(kStudyList);
        StudyControl(box).SetVisible(false);
        list.SetCell(list.SelectedRow(), column, "");
    }
    FillCountdown();
}

void StudyRecall_RevealSide()
{
    int column = 0;
    const char *box = nullptr;
    if (RecalledSide(column, box))
    {
        StudyControl(box).SetVisible(true);
        // StudyHall_OnPlayCountTimer starts the countdown timer after the last manual repeat even
        // with no recall on; in that case just the box is shown and the list is left alone.
        if (g_studyRecall == 1)
        {
            Control list = StudyControl(kStudyList);
            const int row = list.SelectedRow();
            const std::string text = StudyControl(kStudyCopyList).Cell(row, column);
            list.SetCell(row, column, text);
            StudyControl(box).SetText(text);
        }
    }
    StudyControl(kCountdownFrame).SetVisible(false);
}

void StudyRecall_OnCountdownTimer()
{
    if (!MainWindow_Player().IsStopped())
        return; // the countdown starts once the recording has ended
    HallTimers &timers = StudyHall_Timers();
    // Left running, the playback poll would start the next pause by itself as soon as the
    // countdown timer stops.
    timers.Stop(kPlayCountTimer);
    timers.Stop(kIntervalTimer);
    // From 100 the bar shows 100 down to 1, one step a tick. The tick that shows 1 also brings the
    // count to 0 and goes on to the reveal; a count already at 0 reveals at once.
    if (g_recallCountdown > 0)
    {
        StudyControl(kCountdownBar).SetPosition(g_recallCountdown);
        --g_recallCountdown;
    }
    if (g_recallCountdown > 0)
        return;
    StudyRecall_RevealSide();
    timers.Stop(kRecallTimer);
    if (g_autoMode != 1)
        return;
    // StudyHall_AutoStep has already moved g_studyRow to the next item. With 5 rows, after row 3
    // it is 4 and 5 <= 5 goes on; after the last row it is 5 and 6 <= 5 fails, so the mode ends.
    if (g_studyRow + 1 <= g_studyRowCount)
        timers.Start(kIntervalTimer, g_intervalSeconds * 1000);
    else
        StudyHall_AutoOff();
}
