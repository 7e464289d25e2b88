/*
 * Runs the recorder on the real default input, so a machine without one fails at Start. Samples
 * arrive in the background, hence the tests poll with WaitFor instead of expecting a count at a
 * given moment. Saved files are read back with ReadWavHeader and then deleted, which also shows
 * that no handle to them stayed open.
 */
#include <gtest/gtest.h>

#include "platform/media/mci_media_player.h"
#include "platform/media/wave_in_recorder.h"
#include "platform/media/tests/media_test_support.h"
#include "platform/media/tests/wav_header.h"

namespace
{

// A failed ASSERT_TRUE leaves only this helper; the calling test goes on. The derived values are
// blockAlign = 1 channel × 16 bits / 8 = 2 and 8000 × 2 = 16000 bytes a second.
void ExpectRecordingFormat(const WavHeader &wav)
{
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.samplesPerSec, 8000);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.avgBytesPerSec, 16000);
    EXPECT_EQ(wav.blockAlign, 2);
}

TEST(WaveInSoundRecorderTest, CountsGrowingBytesAndSavesThemAsPcmWav)
{
    const std::string path = ScratchPath("first.wav");
    DeleteFileA(path.c_str());
    WaveInSoundRecorder recorder;
    EXPECT_EQ(recorder.RecordedBytes(), 0);
    ASSERT_TRUE(recorder.Start());
    EXPECT_TRUE(recorder.IsRecording());
    ASSERT_TRUE(WaitFor([&] {
        return recorder.RecordedBytes() > 0;
    }));
    // Waiting for a second growth shows that buffers keep arriving after the first one.
    const int early = recorder.RecordedBytes();
    ASSERT_TRUE(WaitFor([&] {
        return recorder.RecordedBytes() > early;
    }));
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    // Read after Stop, which still collects the last, partly filled buffer; an earlier count could
    // be smaller than the file.
    const int bytes = recorder.RecordedBytes();

    ASSERT_TRUE(recorder.SaveAs(path));
    // Saving leaves the samples in the recorder.
    EXPECT_EQ(recorder.RecordedBytes(), bytes);
    WavHeader wav = ReadWavHeader(path);
    ExpectRecordingFormat(wav);
    EXPECT_EQ(wav.dataBytes, static_cast<uint32_t>(bytes));

    MciMediaPlayer player;
    ASSERT_TRUE(player.Open(path));
    // 16000 bytes a second are 16 a millisecond, so 3200 bytes would last 200 ms.
    EXPECT_NEAR(player.LengthMs(), bytes / 16, 50);
    // Releases the player's hold on the file so that the deletion can succeed.
    player.Open("");
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "error " << GetLastError();
}

TEST(WaveInSoundRecorderTest, SecondRecordingReplacesTheSavedFile)
{
    const std::string path = ScratchPath("again.wav");
    WaveInSoundRecorder recorder;
    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(WaitFor([&] {
        return recorder.RecordedBytes() > 0;
    }));
    ASSERT_TRUE(recorder.SaveAs(path));
    // SaveAs has stopped the recording, so this count is final.
    const int first = recorder.RecordedBytes();

    ASSERT_TRUE(recorder.Start());
    ASSERT_TRUE(WaitFor([&] {
        // The second recording must outgrow the first, or a file left from the first could pass
        // for it.
        return recorder.RecordedBytes() > first;
    }));
    ASSERT_TRUE(recorder.SaveAs(path)) << "saved while still recording";
    EXPECT_FALSE(recorder.IsRecording());
    WavHeader wav = ReadWavHeader(path);
    ExpectRecordingFormat(wav);
    EXPECT_EQ(wav.dataBytes, static_cast<uint32_t>(recorder.RecordedBytes()));
    EXPECT_GT(wav.dataBytes, static_cast<uint32_t>(first));
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "error " << GetLastError();
}

TEST(WaveInSoundRecorderTest, SaveBeforeAnyRecordingFailsAndWritesNothing)
{
    const std::string path = ScratchPath("nothing.wav");
    // A file left by an earlier run would make the last check fail.
    DeleteFileA(path.c_str());
    WaveInSoundRecorder recorder;
    EXPECT_FALSE(recorder.SaveAs(path));
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Stopping at once, restarting and destroying a running recorder must leave the device usable.
TEST(WaveInSoundRecorderTest, StopsAndRestartsInAnyState)
{
    {
        // This recorder goes out of scope while recording, so its destructor has to release the
        // device before the next one starts.
        WaveInSoundRecorder recorder;
        ASSERT_TRUE(recorder.Start());
        recorder.Stop();
        EXPECT_FALSE(recorder.IsRecording());
        ASSERT_TRUE(recorder.Start());
        ASSERT_TRUE(recorder.Start()) << "a second Start replaces the running recording";
    }
    WaveInSoundRecorder next;
    ASSERT_TRUE(next.Start());
    EXPECT_TRUE(WaitFor([&] {
        return next.RecordedBytes() > 0;
    }));
}

} // namespace
