/*
 * Checks that the fake player and recorder move only with their manual clock. The player test
 * follows one object through a finished play, a failed open and a default-length open; the
 * recorder test reads its saved file back from disk.
 */
#include <gtest/gtest.h>

#include "platform/media/fake_media.h"
#include "platform/media/tests/media_test_support.h"
#include "platform/media/tests/wav_header.h"

namespace
{

TEST(FakeMediaPlayerTest, ClockPlaysToTheEndAndMissingFilesStayStopped)
{
    FakeMediaPlayer player;
    player.SetFileLength("a.mp3", 1000);
    player.SetMissing("gone.mp3");
    ASSERT_TRUE(player.Open("a.mp3"));
    player.Play();
    player.Advance(600);
    EXPECT_EQ(player.State(), MediaState::Playing);
    EXPECT_EQ(player.PositionMs(), 600);
    // 600 + 600 would be 1200, but the position is capped at the length of 1000, and reaching it
    // stops the player.
    player.Advance(600);
    EXPECT_TRUE(player.IsStopped());
    EXPECT_EQ(player.PositionMs(), 1000);

    EXPECT_FALSE(player.Open("gone.mp3"));
    // Still recorded in Calls, though without an open file it starts nothing.
    player.Play();
    EXPECT_TRUE(player.IsStopped());
    EXPECT_EQ(player.LengthMs(), 0);
    EXPECT_TRUE(player.Open("other.mp3"));
    EXPECT_EQ(player.LengthMs(), 1000) << "default length";
    EXPECT_EQ(player.Calls(),
              (std::vector<std::string>{"open a.mp3", "play", "open gone.mp3", "play", "open other.mp3"}));
}

TEST(FakeSoundRecorderTest, ClockCountsBytesAndSaveWritesAMatchingWav)
{
    const std::string path = ScratchPath("fake.wav");
    FakeSoundRecorder recorder;
    ASSERT_TRUE(recorder.Start());
    recorder.Advance(250);
    recorder.Stop();
    // Adds nothing after Stop: only the first 250 ms count, at 16 bytes each, giving 4000.
    recorder.Advance(250);
    EXPECT_EQ(recorder.RecordedBytes(), 4000);
    ASSERT_TRUE(recorder.SaveAs(path));
    WavHeader wav = ReadWavHeader(path);
    EXPECT_TRUE(wav.valid);
    EXPECT_EQ(wav.avgBytesPerSec, 16000);
    EXPECT_EQ(wav.dataBytes, 4000u);
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

} // namespace
