/*
 * Lets the learner record an item and compare it with the model recording, both played through one
 * shared player. The captions of the three buttons hold the state: a handler reads its own
 * button's caption to choose between start and stop, and Comparison_Close and the playback tick
 * call the same handlers to end what is running. Both kinds of playback pass through
 * Comparison_Play and Comparison_Stop and share one timer. Opening sets g_autoMode to 1 and locks
 * the hall's playback controls; closing undoes this and deletes the recording.
 */
#include "app/study/read_aloud.h"

#include <windows.h>

#include <algorithm>

#include "app/data/course_paths.h"
#include "app/data/path_text.h"
#include "app/study/read_aloud_times.h"
#include "app/study/study_hall.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_hall_timers.h"
#include "app/study/study_recall.h"
#include "platform/media/media_player.h"
#include "platform/media/sound_recorder.h"

namespace
{

constexpr char kPanel[] = "朗读对比分组框";
constexpr char kDisplay[] = "录音对比显示框";
constexpr char kStateBox[] = "播放状态标签";
constexpr char kProgressBar[] = "对比进度条";
constexpr char kRecordButton[] = "录音按钮";
constexpr char kPlayOriginalButton[] = "播放原音按钮";
constexpr char kPlayRecordingButton[] = "播放录音按钮";

// A button whose text equals neither of its two captions ignores clicks, so the form's own texts
// have to match these exactly, including the two spaces in the record caption.
constexpr char kRecordCaption[] = "录  音";
constexpr char kStopRecordCaption[] = "停止录音";
constexpr char kPlayOriginalCaption[] = "播放原音";
constexpr char kStopOriginalCaption[] = "停止播放";
constexpr char kPlayRecordingCaption[] = "播放录音";
constexpr char kStopRecordingCaption[] = "录放停止";

// Whether 播放录音按钮 was disabled when the model recording started playing.
bool playRecordingWasDisabled = true;

bool Shows(const char *button, const char *caption)
{
    return StudyControl(button).Text() == caption;
}

// The attribute query also succeeds for a folder, so this tells that the path exists, not that it
// is a regular file.
bool FileExists(const std::string &path)
{
    return !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The state box's width where the bar has room: the longest state, the recording text, fits.
constexpr int kStateWidth = 150;

// The times keep to the right end of the button bar, the state box lies left of them and the progress bar
// takes what is left between the buttons and the state box.
void PlaceBarTexts(const Control &bar)
{
    // Placed from right to left, since each label needs the left edge of the one before. With a
    // bar of 600 and widths 50, 40 and 50, the left edges become 547, 505 and 451.
    Control total = StudyControl("总时间标签");
    total.SetLeft(bar.Width() - 3 - total.Width());
    Control totalCaption = StudyControl("总时间文字标签");
    totalCaption.SetLeft(total.Left() - 2 - totalCaption.Width());
    Control time = StudyControl("时间标签");
    time.SetLeft(totalCaption.Left() - 4 - time.Width());
    const Control record = StudyControl(kRecordButton);
    Control state = StudyControl(kStateBox);
    // With the time label at 451 the state box starts at 297 and is 150 wide. If the record button
    // ends at 320, the box starts at 326 instead and shrinks to 121, so it does not cover the
    // button.
    const int stateLeft = std::max(record.Left() + record.Width() + 6, time.Left() - 4 - kStateWidth);
    state.Move(stateLeft, state.Top(), time.Left() - 4 - stateLeft, state.Height());
    Control progress = StudyControl(kProgressBar);
    progress.SetWidth(std::max(0, stateLeft - 6 - progress.Left()));
}

} // namespace

void Comparison_Open()
{
    // Has to come first: the reset calls Comparison_Close and enables the very controls that are
    // locked below.
    StudyHall_ResetControls();
    StudyRecall_Leave();
    Control list = StudyControl(kStudyList);
    Control copy = StudyControl(kStudyCopyList);
    // Puts the full texts back into both text columns from the copy list, which has the same row
    // order. The sound, reading and key columns are left alone.
    for (int row = 0; row < g_studyRowCount; ++row)
    {
        list.SetCell(row, kColumnJapanese, copy.Cell(row, kColumnJapanese));
        list.SetCell(row, kColumnChinese, copy.Cell(row, kColumnChinese));
    }
    Comparison_Layout();
    StudyControl(kPanel).SetVisible(true);

    g_autoMode = 1; // blocks manual playback and the list's selection event
    StudyControl("朗读次数组合框").SetEnabled(false);
    Control mute = StudyControl("关闭声音选择框");
    mute.SetChecked(true);
    mute.SetEnabled(false);
    g_studyRepeatCount = 1;
    StudyControl("开启自动模式按钮").SetEnabled(false);
    StudyControl(kStudyHint).SetText("复读对比");
    g_comparisonOpen = 1;
}

void Comparison_Close()
{
    StudyControl(kPanel).SetVisible(false);
    g_autoMode = 0;
    StudyControl("朗读次数组合框").SetEnabled(true);
    Control mute = StudyControl("关闭声音选择框");
    mute.SetChecked(false);
    mute.SetEnabled(true);
    // Opening forced the count to 1, so the learner's choice is read again from the combo box.
    g_studyRepeatCount = StudyHall_ComboNumber("朗读次数组合框");
    StudyControl("开启自动模式按钮").SetEnabled(true);
    StudyControl(kStudyHint).SetText(g_bookView == 1 ? g_bookTitle : StudyHall_SectionHint());

    StudyControl(kStateBox).SetText("");
    // The handlers are toggles, so each is called only while its stop caption shows; otherwise the
    // call would start something. Stopping a recording saves it, so this must precede the deletion
    // below.
    if (Shows(kRecordButton, kStopRecordCaption))
        Comparison_OnRecordButton();
    if (Shows(kPlayRecordingButton, kStopRecordingCaption))
        Comparison_OnPlayRecordingButton();
    if (Shows(kPlayOriginalButton, kStopOriginalCaption))
        Comparison_OnPlayOriginalButton();

    const std::string recording = RecordingPath();
    if (FileExists(recording))
    {
        MainWindow_Player().Open(""); // the player may still hold the file
        DeleteFileA(recording.c_str());
    }
    // Stopping a recording above enables this button, but its file is now gone.
    StudyControl(kPlayRecordingButton).SetEnabled(false);
    g_comparisonOpen = 0;
}

void Comparison_Layout()
{
    Control panel = StudyControl(kPanel);
    Control display = StudyControl(kDisplay);
    const int showWidth = StudyControl("学习大厅显示外形框").Width();
    // For a frame 800 wide the panel is 795, or 710 beside a book view. The display is then 4
    // narrower and the text boxes another 25, giving 766 without a book view.
    panel.Move(2, 1, showWidth - (g_bookView == 1 ? 90 : 5), panel.Height());
    display.Move(2, 2, panel.Width() - 4, display.Height());
    Control close = StudyControl("关闭朗读对比按钮");
    close.SetLeft(display.Width() - 4 - close.Width());
    Control buttons = StudyControl("朗读对比控制按钮框");
    buttons.Move(2, display.Top() + display.Height(), panel.Width() - 4, buttons.Height());
    // Needs the new width of the button bar, so it follows the move.
    PlaceBarTexts(buttons);
    const int boxWidth = display.Width() - 25;
    for (const char *box : {"日文显示框1", "日文显示框2"})
        StudyControl(box).Move(0, 4, boxWidth, StudyControl(box).Height());
    StudyControl("中文显示框1").Move(0, 30, boxWidth, StudyControl("中文显示框1").Height());
    StudyControl("发音显示框1").Move(0, 56, boxWidth, StudyControl("发音显示框1").Height());
}

void Comparison_OnRecordButton()
{
    HallTimers &timers = StudyHall_Timers();
    SoundRecorder &recorder = MainWindow_Recorder();
    Control button = StudyControl(kRecordButton);
    if (button.Text() == kRecordCaption)
    {
        // Both play buttons stay locked during a recording, and the player lets go of its file
        // before the old recording is deleted.
        StudyControl(kPlayRecordingButton).SetEnabled(false);
        StudyControl(kPlayOriginalButton).SetEnabled(false);
        MediaPlayer &player = MainWindow_Player();
        player.Stop();
        player.Open("");
        // The old recording goes first: nothing older may be played as the new one.
        DeleteFileA(RecordingPath().c_str());
        // On failure the caption is still the start caption, so the next click tries again. The
        // button for playing the recording stays disabled because the old file has been deleted.
        if (!recorder.Start())
        {
            StudyControl(kPlayOriginalButton).SetEnabled(true);
            StudyHall_ShowNotice("无法开始录音，请检查录音设备（麦克风）是否可用。");
            return;
        }
        button.SetText(kStopRecordCaption);
        StudyControl(kStateBox).SetText("正在录音...");
        timers.Start(kRecordTimer, 100);
    }
    else if (button.Text() == kStopRecordCaption)
    {
        button.SetText(kRecordCaption);
        StudyControl(kPlayRecordingButton).SetEnabled(true);
        StudyControl(kPlayOriginalButton).SetEnabled(true);
        recorder.Stop();
        timers.Stop(kRecordTimer);
        StudyControl(kStateBox).SetText("录音停止...");
        const std::string recording = RecordingPath();
        // Creates just the last folder of the path. If it already exists the call fails, which
        // does no harm as the result is ignored.
        CreateDirectoryA(PathText_Parent(recording).c_str(), nullptr); // "\temp\" may be missing
        recorder.SaveAs(recording);
    }
}

void Comparison_OnRecordTimer()
{
    // The clock follows the recorder's byte count rather than the number of ticks, so late ticks
    // do not make it drift.
    StudyControl(kStateBox).SetText(Comparison_RecordingText(MainWindow_Recorder().RecordedBytes()));
}

void Comparison_OnPlayOriginalButton()
{
    Control button = StudyControl(kPlayOriginalButton);
    Control playRecording = StudyControl(kPlayRecordingButton);
    if (button.Text() == kPlayOriginalCaption)
    {
        // Remembered because the button may be disabled for want of a recording; stopping the
        // model must not enable it then.
        playRecordingWasDisabled = !playRecording.Enabled();
        playRecording.SetEnabled(false);
        StudyControl(kRecordButton).SetEnabled(false);
        button.SetText(kStopOriginalCaption);
        Comparison_Play(true);
    }
    else if (button.Text() == kStopOriginalCaption)
    {
        playRecording.SetEnabled(!playRecordingWasDisabled);
        StudyControl(kRecordButton).SetEnabled(true);
        Comparison_Stop();
        button.SetText(kPlayOriginalCaption);
    }
}

void Comparison_OnPlayRecordingButton()
{
    Control button = StudyControl(kPlayRecordingButton);
    if (button.Text() == kPlayRecordingCaption)
    {
        button.SetText(kStopRecordingCaption);
        // Recording is locked out during playback, as starting one would delete the file being
        // played.
        StudyControl(kPlayOriginalButton).SetEnabled(false);
        StudyControl(kRecordButton).SetEnabled(false);
        Comparison_Play(false);
    }
    else if (button.Text() == kStopRecordingCaption)
    {
        StudyControl(kPlayOriginalButton).SetEnabled(true);
        StudyControl(kRecordButton).SetEnabled(true);
        Comparison_Stop();
        button.SetText(kPlayRecordingCaption);
    }
}

void Comparison_Play(bool model)
{
    HallTimers &timers = StudyHall_Timers();
    // Ends the ticks of an earlier playback before the player gets a new file.
    timers.Stop(kComparisonPlayTimer);
    MediaPlayer &player = MainWindow_Player();
    player.Open(model ? ItemAudioPath(g_courseIndex, g_audioFolder, g_soundName) : RecordingPath());
    StudyControl(kStateBox).SetText(model ? "正在播放原音" : "正在播放录音");

    // The length belongs to the file just opened. 3000 ms gives a maximum of 150, which the tick
    // fills in 30 steps of 5.
    const int lengthMs = player.LengthMs();
    const int maximum = lengthMs / 20; // 50 steps a second
    StudyControl("朗读进度条").SetRange(0, maximum);
    Control bar = StudyControl(kProgressBar);
    bar.SetRange(0, maximum);
    bar.SetPosition(0);
    timers.Start(kComparisonPlayTimer, 100);
    player.Play();
    StudyControl("总时间标签").SetText(Comparison_TotalText(lengthMs));
}

// Leaves captions and enabled states to the button handlers that call it.
void Comparison_Stop()
{
    StudyHall_Timers().Stop(kComparisonPlayTimer);
    MainWindow_Player().Stop();
    StudyControl(kStateBox).SetText("已停止...");
}

void Comparison_OnPlayTimer()
{
    Control bar = StudyControl(kProgressBar);
    bar.SetPosition(bar.Position() + 5);
    MediaPlayer &player = MainWindow_Player();
    // Read before the branch below, whose handlers stop the player, so the time label keeps the
    // position reached.
    const int positionMs = player.PositionMs();
    // Playback ended by itself: the handler whose stop caption shows resets the buttons as a click
    // would.
    if (player.IsStopped())
    {
        if (Shows(kPlayOriginalButton, kStopOriginalCaption))
            Comparison_OnPlayOriginalButton();
        else if (Shows(kPlayRecordingButton, kStopRecordingCaption))
            Comparison_OnPlayRecordingButton();
        // The ticks only estimate progress, so the bar is filled at the end whatever it had
        // reached.
        bar.SetPosition(bar.Maximum());
        StudyHall_Timers().Stop(kComparisonPlayTimer);
    }
    StudyControl("时间标签").SetText(Comparison_PositionText(positionMs));
}
