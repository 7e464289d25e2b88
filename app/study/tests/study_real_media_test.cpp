// The study hall with the real player, the real recorder and the form's own timers.
#include "app/study/tests/study_test_support.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/data/course_paths.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/media/mci_media_player.h"
#include "platform/media/media_player.h"
#include "platform/media/sound_recorder.h"

namespace
{

// ReadWav fills this while it walks the chunks. The numbers may be set even when valid is false,
// so the tests assert valid before using them.
struct WavInfo
{
    bool valid = false; // RIFF/WAVE with its sizes matching the file, a fmt and a data chunk
    unsigned formatTag = 0;
    unsigned channels = 0;
    unsigned samplesPerSec = 0;
    unsigned bytesPerSec = 0;
    unsigned bitsPerSample = 0;
    uint32_t dataBytes = 0;
};

// Reads the given number of bytes, lowest first, by starting at the highest: 10 27 hex gives 0x27,
// then 0x2710. The caller keeps at + bytes inside b, and bytes at 4 or less, the width of the
// result.
uint32_t Le(const std::vector<unsigned char> &b, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[at + i];
    return value;
}

WavInfo ReadWav(const std::string &path)
{
    WavInfo info;
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first so that the compares and Le stay inside the buffer; a file that
    // cannot be opened reads as empty and ends here. RIFF's size leaves out the first 8 bytes: a
    // file of 8044 bytes must say 8036.
    if (b.size() < 12 || memcmp(b.data(), "RIFF", 4) != 0 || memcmp(b.data() + 8, "WAVE", 4) != 0 ||
        Le(b, 4, 4) != b.size() - 8)
        return info;
    bool format = false;
    bool data = false;
    for (size_t at = 12; at + 8 <= b.size();)
    {
        const uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size())
            return info;
        // The body starts at at + 8 and holds the bits per sample at its byte 14, so it needs 16
        // bytes. A shorter fmt chunk does not count as a format.
        if (memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16)
        {
            info.formatTag = Le(b, at + 8, 2);
            info.channels = Le(b, at + 10, 2);
            info.samplesPerSec = Le(b, at + 12, 4);
            info.bytesPerSec = Le(b, at + 16, 4);
            info.bitsPerSample = Le(b, at + 22, 2);
            format = true;
        }
        else if (memcmp(b.data() + at, "data", 4) == 0)
        {
            info.dataBytes = size;
            data = true;
        }
        // Chunks are padded to an even length, and size does not count the pad byte: a chunk of 5
        // bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    info.valid = format && data;
    return info;
}

bool HallIdle()
{
    const Form &form = MainWindow_Form();
    return !form.IsTimerRunning("播放计次时钟") && !form.IsTimerRunning("间隔秒数时钟") &&
           !form.IsTimerRunning("回想计时钟");
}

class RealMediaTest : public StudyHallTest
{
protected:
    // The base installs the fakes and creates the window, so the switch to the real devices has to
    // follow it. The inherited fake player, recorder and clock are then out of play.
    void SetUp() override
    {
        StudyHallTest::SetUp();
        MainWindow_SetPlayer(nullptr);
        MainWindow_SetRecorder(nullptr);
        StudyHall_SetTimers(nullptr);
    }
    void TearDown() override
    {
        MainWindow_Player().Open("");
        StudyHallTest::TearDown();
    }
};

TEST_F(RealMediaTest, RowClickPlaysThatItemsRecordingFromTheCourse)
{
    Control list = C("全文学习列表框");
    ClickRow(2);
    MediaPlayer &player = MainWindow_Player();
    EXPECT_EQ(C("日文显示框").Text(), list.Cell(2, 0));
    ASSERT_FALSE(player.IsStopped());
    const int lengthMs = player.LengthMs();
    EXPECT_GT(lengthMs, 0);
    EXPECT_EQ(C("朗读进度条").Maximum(), lengthMs / 100);

    // The form's timers poll until the recording has ended, then run the (empty) countdown.
    ASSERT_TRUE(Forms_PumpMessages(30000, [&] {
        // A stopped player alone is not enough: the poll notices the end only at its next tick,
        // and the countdown comes after that.
        return player.IsStopped() && HallIdle();
    }));
    EXPECT_EQ(C("朗读进度条").Position(), C("朗读进度条").Maximum());

    // What played was that row's recording of the sample course.
    player.Open("");
    MciMediaPlayer probe;
    ASSERT_TRUE(probe.Open(ItemAudioPath(g_courseIndex, "kewen", list.Cell(2, 2))));
    EXPECT_EQ(probe.LengthMs(), lengthMs);
}

TEST_F(RealMediaTest, RecordingIsSavedAsWavReplacedByTheNextAndDeletedOnClose)
{
    SoundRecorder &recorder = MainWindow_Recorder();
    Click("朗读对比按钮");
    Click("录音按钮");
    // Waits for both: 4000 bytes, a quarter second of sound, and a label that has moved on from
    // its opening text.
    ASSERT_TRUE(Forms_PumpMessages(10000, [&] {
        return recorder.RecordedBytes() >= 4000 && C("播放状态标签").Text() != "正在录音...";
    }));
    EXPECT_EQ(C("播放状态标签").Text().rfind("正在录音...已录制", 0), 0u) << C("播放状态标签").Text();
    Click("录音按钮");
    const WavInfo first = ReadWav(RecordingPath());
    ASSERT_TRUE(first.valid);
    EXPECT_EQ(first.formatTag, 1u);
    EXPECT_EQ(first.channels, 1u);
    EXPECT_EQ(first.bytesPerSec, 16000u);
    EXPECT_EQ(first.bitsPerSample, 16u);
    EXPECT_EQ(first.dataBytes, static_cast<uint32_t>(recorder.RecordedBytes()));

    Click("录音按钮");
    // 8000 more bytes are half a second at 16000 bytes a second, so the second file is longer and
    // cannot be mistaken for the first.
    ASSERT_TRUE(Forms_PumpMessages(10000, [&] {
        return recorder.RecordedBytes() >= static_cast<int>(first.dataBytes) + 8000;
    }));
    Click("录音按钮");
    const WavInfo second = ReadWav(RecordingPath());
    ASSERT_TRUE(second.valid);
    EXPECT_EQ(second.dataBytes, static_cast<uint32_t>(recorder.RecordedBytes()));
    EXPECT_GT(second.dataBytes, first.dataBytes);

    // Closed while the recording plays: the player lets go of the file, so it can be deleted.
    Click("播放录音按钮");
    EXPECT_FALSE(MainWindow_Player().IsStopped());
    Click("关闭朗读对比按钮");
    EXPECT_EQ(GetFileAttributesA(RecordingPath().c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(g_comparisonOpen, 0);
}

} // namespace
