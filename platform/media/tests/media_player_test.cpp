#include <gtest/gtest.h>

#include "platform/media/mci_media_player.h"
#include "platform/media/tests/media_test_support.h"
#include "platform/media/tests/wav_header.h"

namespace
{

// Length of the spoken phrase from its wav header, in milliseconds.
int PhraseMs()
{
    WavHeader wav = ReadWavHeader(FixturePath("phrase.wav"));
    return wav.avgBytesPerSec ? static_cast<int>(wav.dataBytes * 1000ull / wav.avgBytesPerSec) : 0;
}

class PlayerFileTest : public testing::TestWithParam<const char *>
{
};

TEST_P(PlayerFileTest, OpensWithItsLengthAndPlaysToTheEndTwice)
{
    ASSERT_GT(PhraseMs(), 500);
    MciMediaPlayer player;
    ASSERT_TRUE(player.Open(FixturePath(GetParam())));
    EXPECT_TRUE(player.IsStopped());
    EXPECT_NEAR(player.LengthMs(), PhraseMs(), 150);

    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        player.Play();
        EXPECT_EQ(player.State(), MediaState::Playing);
        EXPECT_TRUE(WaitFor([&] {
            return player.IsStopped();
        })) << "still playing after the wait";
        EXPECT_NEAR(player.PositionMs(), player.LengthMs(), 50);
    }
}

// The mp3 under a Chinese name proves that a code page 936 path reaches the device intact.
INSTANTIATE_TEST_SUITE_P(Files, PlayerFileTest, testing::Values("phrase.mp3", "录音测试.mp3", "phrase.wav"));

TEST(MciMediaPlayerTest, StopEndsPlaybackAndPlayStartsAgain)
{
    MciMediaPlayer player;
    ASSERT_TRUE(player.Open(FixturePath("phrase.mp3")));
    player.Play();
    ASSERT_TRUE(WaitFor([&] {
        return player.PositionMs() > 0;
    }));
    player.Stop();
    EXPECT_TRUE(player.IsStopped());

    player.Play();
    EXPECT_EQ(player.State(), MediaState::Playing);
    player.Stop();
    EXPECT_TRUE(player.IsStopped());
}

// A path that names no file, also one written like a command, opens nothing and closes the open file.
TEST(MciMediaPlayerTest, UnopenablePathIsStoppedWithLengthZeroAndReplacesTheOpenFile)
{
    for (const std::string &bad : {FixturePath("no such file.mp3"), FixturePath("phrase.mp3\" type waveaudio alias x")})
    {
        SCOPED_TRACE(bad);
        MciMediaPlayer player;
        ASSERT_TRUE(player.Open(FixturePath("phrase.mp3")));
        player.Play();

        EXPECT_FALSE(player.Open(bad));
        EXPECT_TRUE(player.IsStopped());
        EXPECT_EQ(player.LengthMs(), 0);
        player.Play();
        EXPECT_TRUE(player.IsStopped());
        EXPECT_EQ(player.PositionMs(), 0);
    }
}

class PlayerReleaseTest : public testing::TestWithParam<const char *>
{
};

// Opening another file, or "", closes the device that held the first one, so it can be deleted.
TEST_P(PlayerReleaseTest, NextOpenReleasesTheFile)
{
    const std::string held = ScratchPath("held.mp3");
    const std::string next = GetParam();
    ASSERT_TRUE(CopyFileA(FixturePath("phrase.mp3").c_str(), held.c_str(), FALSE));
    MciMediaPlayer player;
    ASSERT_TRUE(player.Open(held));
    player.Play();

    EXPECT_EQ(player.Open(next.empty() ? next : FixturePath(next)), !next.empty());
    EXPECT_TRUE(player.IsStopped());
    EXPECT_TRUE(DeleteFileA(held.c_str())) << "error " << GetLastError();
    if (next.empty())
    {
        EXPECT_EQ(player.LengthMs(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Next, PlayerReleaseTest, testing::Values("", "phrase.wav"));

} // namespace
