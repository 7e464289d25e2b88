// The read-aloud comparison panel with the fake player and recorder on the manual clock.
#include "app/study/tests/study_test_support.h"

#include <windows.h>

#include "app/data/course_paths.h"
#include "app/data/path_text.h"
#include "app/main/program_state.h"
#include "app/study/read_aloud_times.h"

namespace
{

// One number serves all three texts: the recording text takes it as a byte count, the other two as
// milliseconds.
struct TimeCase
{
    int value;
    const char *recording; // Comparison_RecordingText(value) after "正在录音...已录制"
    const char *position;  // Comparison_PositionText(value)
    const char *total;     // Comparison_TotalText(value)
};

// The recording values fit bytes / 16000 for the seconds and bytes / 800 modulo 10 for the last
// digit: 61150 gives 3 and 76, hence 00:03.6. As milliseconds the same 61150 is 61 seconds and 1
// tenth, hence 01:01.1. The total drops the fraction, so 9999 still reads 00:09.00. The pair 799
// and 800 sits on either side of the first 800-byte step.
const TimeCase kTimes[] = {
    {0, "00:00.0", "00:00.0", "00:00.00"},      {799, "00:00.0", "00:00.7", "00:00.00"},
    {800, "00:00.1", "00:00.8", "00:00.00"},    {9000, "00:00.1", "00:09.0", "00:09.00"},
    {9999, "00:00.2", "00:09.9", "00:09.00"},   {61150, "00:03.6", "01:01.1", "01:01.00"},
    {978400, "01:01.3", "16:18.4", "16:18.00"},
};

TEST(ComparisonTimesTest, TextsFromByteCountsAndMilliseconds)
{
    for (const TimeCase &c : kTimes)
    {
        EXPECT_EQ(Comparison_RecordingText(c.value), std::string("正在录音...已录制") + c.recording) << c.value;
        EXPECT_EQ(Comparison_PositionText(c.value), c.position) << c.value;
        EXPECT_EQ(Comparison_TotalText(c.value), c.total) << c.value;
    }
}

bool FileExists(const std::string &path)
{
    // True for a folder as well as a file; a failed query of whatever cause counts as absent.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ComparisonTest : public StudyHallTest
{
protected:
    // Makes one complete recording: the same button starts and stops it, and the file exists after
    // the second click. The panel must be open and no recording running, or the two clicks change
    // roles.
    void Record(int bytes)
    {
        Click("录音按钮");
        recorder.SetRecordedBytes(bytes);
        clock.Run(100);
        Click("录音按钮");
    }
    std::string ModelPath() const
    {
        // Built from the globals at the time of the call, so call it once the wanted item is the
        // current one.
        return SoundPath(g_audioFolder, g_soundName);
    }
};

TEST_F(ComparisonTest, OpenShowsBothSidesAndBlocksPlayback)
{
    // The recall empties column 0 of the list, which gives the comparison something to restore:
    // the loop below would prove little on a list that had never been blanked.
    Click("日文回想按钮");
    Click("朗读对比按钮");
    Control list = C("全文学习列表框");
    for (int row = 0; row < list.RowCount(); ++row)
        EXPECT_EQ(list.Cell(row, 0), C("内容暂存列表框").Cell(row, 0)) << "row " << row;
    EXPECT_TRUE(C("朗读对比分组框").Visible());
    EXPECT_EQ(g_comparisonOpen, 1);
    EXPECT_EQ(g_studyRecall, 0);
    EXPECT_EQ(C("学习提示标签").Text(), "复读对比");
    EXPECT_TRUE(C("关闭声音选择框").Checked());
    EXPECT_FALSE(C("关闭声音选择框").Enabled());
    EXPECT_FALSE(C("朗读次数组合框").Enabled());
    EXPECT_FALSE(C("开启自动模式按钮").Enabled());
    EXPECT_EQ(g_studyRepeatCount, 1);

    // The selection event neither shows nor plays; a click shows the row in the panel only.
    list.SelectRow(3);
    EXPECT_EQ(C("日文显示框2").Text(), list.Cell(0, 0));
    ClickRow(4);
    EXPECT_EQ(C("日文显示框2").Text(), list.Cell(4, 0));
    EXPECT_EQ(C("中文显示框1").Text(), list.Cell(4, 1));
    EXPECT_EQ(player.PlayCount(), 0);
    EXPECT_FALSE(clock.AnyRunning());
}

TEST_F(ComparisonTest, RecordingLocksThePlayButtonsAndCountsItsBytes)
{
    Click("朗读对比按钮");
    EXPECT_FALSE(C("播放录音按钮").Enabled());
    Click("录音按钮");
    EXPECT_EQ(C("录音按钮").Text(), "停止录音");
    EXPECT_FALSE(C("播放录音按钮").Enabled());
    EXPECT_FALSE(C("播放原音按钮").Enabled());
    EXPECT_EQ(C("播放状态标签").Text(), "正在录音...");
    recorder.SetRecordedBytes(978400);
    // The label is refreshed by the 100 ms tick of 录音时钟, so the new byte count shows after one
    // tick. 978400 bytes are 61 whole seconds and 1223 steps of 800, whose last digit is 3.
    clock.Run(100);
    EXPECT_EQ(C("播放状态标签").Text(), "正在录音...已录制01:01.3");

    Click("录音按钮");
    EXPECT_EQ(C("录音按钮").Text(), "录  音");
    EXPECT_EQ(C("播放状态标签").Text(), "录音停止...");
    EXPECT_TRUE(C("播放录音按钮").Enabled());
    EXPECT_TRUE(C("播放原音按钮").Enabled());
    EXPECT_FALSE(clock.IsRunning("录音时钟"));
    EXPECT_TRUE(FileExists(RecordingPath()));
}

// A new recording first removes the old file; one that cannot start says so and offers nothing to
// play, so the old recording is never passed off as the new one.
TEST_F(ComparisonTest, RecordingThatCannotStartLeavesNothingToPlay)
{
    Click("朗读对比按钮");
    Record(16000);
    ASSERT_TRUE(FileExists(RecordingPath()));
    Click("播放录音按钮");
    ASSERT_TRUE(clock.RunUntilIdle()); // the recording has been in the player
    boxes.ClearCalls();

    Click("录音按钮");
    EXPECT_FALSE(FileExists(RecordingPath())) << "a new recording runs";
    Click("录音按钮");
    // The file is written when the recording stops, so its absence two lines up and its presence
    // here show the old one was removed at the start.
    ASSERT_TRUE(FileExists(RecordingPath()));
    EXPECT_TRUE(boxes.Calls().empty());

    recorder.SetStartFails(true);
    // Without this, the last call checked below could stem from an earlier click.
    player.ClearCalls();
    Click("录音按钮");
    EXPECT_FALSE(FileExists(RecordingPath()));
    EXPECT_EQ(player.Calls().back(), "open ") << "the old file released before it goes";
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, "温馨提示");
    EXPECT_FALSE(C("播放录音按钮").Enabled());
    EXPECT_TRUE(C("播放原音按钮").Enabled());
    EXPECT_EQ(C("录音按钮").Text(), "录  音");
    EXPECT_FALSE(clock.IsRunning("录音时钟"));
}

TEST_F(ComparisonTest, RecordingMakesAMissingTempFolder)
{
    const std::string temp = PathText_Parent(RecordingPath());
    // RemoveDirectoryA succeeds only on an existing, empty folder, so the assertion also proves
    // that the folder was there and is now gone.
    ASSERT_TRUE(RemoveDirectoryA(temp.c_str()));
    Click("朗读对比按钮");
    Record(16000);
    EXPECT_TRUE(FileExists(RecordingPath()));
}

TEST_F(ComparisonTest, ModelRecordingShowsItsLengthAndProgress)
{
    Click("朗读对比按钮");
    // The fake player looks the length up by path, so it is set before the click that opens the
    // file.
    player.SetFileLength(ModelPath(), 9000);
    Click("播放原音按钮");
    EXPECT_EQ(player.OpenPath(), ModelPath());
    EXPECT_EQ(C("播放原音按钮").Text(), "停止播放");
    EXPECT_EQ(C("播放状态标签").Text(), "正在播放原音");
    EXPECT_EQ(C("总时间标签").Text(), "00:09.00");
    EXPECT_EQ(C("对比进度条").Maximum(), 450);
    EXPECT_FALSE(C("播放录音按钮").Enabled());
    EXPECT_FALSE(C("录音按钮").Enabled());

    // 89 ticks of 100 ms. The bar runs to 450 for 9000 ms, that is 20 ms a unit, so each tick adds
    // 5 and 89 ticks give 445. Playback must still be on here; the one tick after this ends it and
    // resets the buttons.
    clock.Run(8900);
    EXPECT_EQ(C("对比进度条").Position(), 445);
    EXPECT_EQ(C("时间标签").Text(), "00:08.9");
    EXPECT_EQ(C("播放原音按钮").Text(), "停止播放");
    clock.Run(100);
    EXPECT_EQ(C("对比进度条").Position(), 450);
    EXPECT_EQ(C("时间标签").Text(), "00:09.0");
    EXPECT_EQ(C("播放原音按钮").Text(), "播放原音");
    EXPECT_EQ(C("播放状态标签").Text(), "已停止...");
    EXPECT_TRUE(C("录音按钮").Enabled());
    EXPECT_FALSE(clock.AnyRunning());
}

// 播放录音按钮 gets back the enabled state it had when the model recording started.
TEST_F(ComparisonTest, PlayRecordingButtonGetsItsStateBackAfterTheModel)
{
    for (bool recorded : {false, true})
    {
        Click("朗读对比按钮");
        // Recorded before the model starts, since the state to be given back is the one found at
        // that moment: disabled in the first pass, enabled in the second.
        if (recorded)
            Record(8000);
        Click("播放原音按钮");
        EXPECT_FALSE(C("播放录音按钮").Enabled());
        // The button now reads 停止播放, so this click stops the model early instead of letting it run
        // out.
        Click("播放原音按钮");
        EXPECT_EQ(C("播放录音按钮").Enabled(), recorded);
        EXPECT_EQ(C("播放原音按钮").Text(), "播放原音");
        Click("关闭朗读对比按钮");
    }
}

TEST_F(ComparisonTest, PlayingTheRecordingLocksTheOtherButtons)
{
    Click("朗读对比按钮");
    Record(32000);
    // The recorded bytes do not set the playing time of the fake player; 2000 ms matches 32000
    // bytes at 16000 a second.
    player.SetFileLength(RecordingPath(), 2000);
    Click("播放录音按钮");
    EXPECT_EQ(player.OpenPath(), RecordingPath());
    EXPECT_EQ(C("播放录音按钮").Text(), "录放停止");
    EXPECT_EQ(C("播放状态标签").Text(), "正在播放录音");
    EXPECT_FALSE(C("播放原音按钮").Enabled());
    EXPECT_FALSE(C("录音按钮").Enabled());
    // No stop click: the buttons must unlock when playback ends by itself.
    ASSERT_TRUE(clock.RunUntilIdle());
    EXPECT_EQ(C("播放录音按钮").Text(), "播放录音");
    EXPECT_TRUE(C("播放原音按钮").Enabled());
    EXPECT_TRUE(C("录音按钮").Enabled());
}

TEST_F(ComparisonTest, CloseWhileRecordingSavesReleasesAndDeletes)
{
    Click("朗读对比按钮");
    Click("录音按钮");
    // Cleared after the recording has begun, so that the exact list below holds just what closing
    // asks of the player.
    player.ClearCalls();
    Click("关闭朗读对比按钮");
    // The recorder's log is not cleared and therefore includes the start. Closing still stops and
    // saves in the usual order before the file is deleted.
    const std::vector<std::string> recorderCalls = {"start", "stop", "save " + RecordingPath()};
    EXPECT_EQ(recorder.Calls(), recorderCalls);
    EXPECT_EQ(player.Calls(), std::vector<std::string>{"open "}); // the file released before it goes
    EXPECT_FALSE(FileExists(RecordingPath()));
    EXPECT_FALSE(C("朗读对比分组框").Visible());
    EXPECT_FALSE(C("播放录音按钮").Enabled());
    EXPECT_EQ(C("录音按钮").Text(), "录  音");
    EXPECT_EQ(g_comparisonOpen, 0);
    EXPECT_EQ(g_autoMode, 0);
    EXPECT_FALSE(C("关闭声音选择框").Checked());
    EXPECT_TRUE(C("关闭声音选择框").Enabled());
    EXPECT_EQ(C("学习提示标签").Text(), "会话全文学习");
    EXPECT_FALSE(clock.AnyRunning());
}

// Beside a book view the panel leaves the book panel's edge free.
TEST_F(ComparisonTest, LayoutFollowsTheDisplayWidth)
{
    // The plain pass comes first because nothing in the loop clicks the book view off again. In
    // the second pass the book opens after the panel, so an open panel has to be laid out anew.
    for (bool book : {false, true})
    {
        Click("朗读对比按钮");
        if (book)
            Click("一星难度生词本按钮");
        const int showWidth = C("学习大厅显示外形框").Width();
        Control panel = C("朗读对比分组框");
        Control display = C("录音对比显示框");
        // For a frame 600 wide the panel is 595, the display 591 and the text boxes 566; beside a
        // book they are 510, 506 and 481.
        EXPECT_EQ(panel.Width(), showWidth - (book ? 90 : 5)) << book;
        EXPECT_EQ(display.Width(), panel.Width() - 4) << book;
        EXPECT_EQ(C("朗读对比控制按钮框").Top(), display.Top() + display.Height()) << book;
        EXPECT_EQ(C("朗读对比控制按钮框").Width(), panel.Width() - 4) << book;
        EXPECT_EQ(C("关闭朗读对比按钮").Left(), display.Width() - 4 - C("关闭朗读对比按钮").Width()) << book;
        for (const char *box : {"日文显示框2", "中文显示框1", "发音显示框1"})
            EXPECT_EQ(C(box).Width(), display.Width() - 25) << box;
        EXPECT_EQ(C("发音显示框1").Top(), 56);
        Click("关闭朗读对比按钮");
    }
}

} // namespace
