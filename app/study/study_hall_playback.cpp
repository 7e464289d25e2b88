// The study hall's playback: the shared player routine, manual play with its repeats, and the
// automatic mode's state machine over 间隔秒数时钟 (I), 播放计次时钟 (P) and the recall's 回想计时钟 (R).
#include "app/data/course_paths.h"
#include "app/study/study_hall.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_hall_timers.h"
#include "app/study/study_recall.h"
#include "platform/media/media_player.h"

namespace
{

constexpr char kProgressBar[] = "朗读进度条";

} // namespace

void StudyHall_PlayItemAudio()
{
    MediaPlayer &player = MainWindow_Player();
    player.Open(ItemAudioPath(g_courseIndex, g_audioFolder, g_soundName));
    Control bar = StudyControl(kProgressBar);
    bar.SetRange(0, player.LengthMs() / 100); // tenths of a second
    bar.SetPosition(0);
    player.Play();
}

void StudyHall_PlayCurrent()
{
    if (StudyControl("关闭声音选择框").Checked() || g_autoMode == 1)
        return;
    // A countdown still running from the previous play would cut this one's repeats short.
    StudyHall_Timers().Stop(kRecallTimer);
    StudyHall_PlayItemAudio();
    StudyHall_Timers().Start(kIntervalTimer, 1000);
    g_playNumber = 2;
}

void StudyHall_AutoOn()
{
    StudyControl("开启自动模式按钮").SetVisible(false);
    StudyControl("关闭自动模式按钮").SetVisible(true);
    g_autoMode = 1;
    StudyControl(kStudyList).SelectRow(0);
    g_studyRow = 0;
    g_playNumber = 2;
    HallTimers &timers = StudyHall_Timers();
    timers.Stop(kRecallTimer); // the recall of each item starts its own countdown
    timers.Start(kIntervalTimer, 100);
}

void StudyHall_AutoOff()
{
    StudyControl("关闭自动模式按钮").SetVisible(false);
    StudyControl("开启自动模式按钮").SetVisible(true);
    HallTimers &timers = StudyHall_Timers();
    timers.Stop(kPlayCountTimer);
    timers.Stop(kIntervalTimer);
    timers.Stop(kRecallTimer);
    MainWindow_Player().Stop();
    g_autoMode = 0;
    g_playNumber = 2;
}

void StudyHall_OnIntervalTimer()
{
    if (g_autoMode == 1)
        StudyHall_AutoStep();
    HallTimers &timers = StudyHall_Timers();
    timers.Start(kPlayCountTimer, 200);
    timers.Stop(kIntervalTimer);
}

void StudyHall_AutoStep()
{
    Control list = StudyControl(kStudyList);
    list.SelectRow(g_studyRow);
    list.EnsureRowVisible(g_studyRow);
    g_soundName = list.Cell(g_studyRow, kColumnSound);
    StudyControl("日文显示框").SetText(list.Cell(g_studyRow, kColumnJapanese));
    StudyControl("发音显示框").SetText(list.Cell(g_studyRow, kColumnReading));
    StudyControl("中文显示框").SetText(list.Cell(g_studyRow, kColumnChinese));
    // The vocabulary buttons write the item in 编号内容框: keep it on the item that plays.
    StudyControl(kItemKeyBox).SetText(list.Cell(g_studyRow, kColumnItemKey));
    // The recalled side stays hidden through every play of the item, revealed or listed or not.
    if (g_studyRecall == 1)
        StudyRecall_HideSide();
    StudyHall_PlayItemAudio();
    if (g_studyRepeatCount < g_playNumber)
    {
        ++g_studyRow;
        g_playNumber = 2;
        if (g_studyRecall == 1)
            StudyHall_Timers().Start(kRecallTimer, 25);
    }
    else
    {
        ++g_playNumber;
    }
    list.Focus();
}

void StudyHall_OnPlayCountTimer()
{
    Control bar = StudyControl(kProgressBar);
    bar.SetPosition(bar.Position() + 2);
    if (!MainWindow_Player().IsStopped())
        return;
    bar.SetPosition(bar.Maximum());
    HallTimers &timers = StudyHall_Timers();
    if (g_autoMode == 1)
    {
        // A running recall countdown owns the pause after the item (and the end of the list).
        if (timers.IsRunning(kRecallTimer))
            return;
        if (g_studyRow + 1 > g_studyRowCount)
            StudyHall_AutoOff();
        else if (!timers.IsRunning(kIntervalTimer))
            timers.Start(kIntervalTimer, g_intervalSeconds * 800);
    }
    else if (g_studyRepeatCount < g_playNumber)
    {
        timers.Stop(kPlayCountTimer);
        timers.Start(kRecallTimer, 25);
    }
    else
    {
        StudyHall_PlayItemAudio();
        ++g_playNumber;
    }
}
