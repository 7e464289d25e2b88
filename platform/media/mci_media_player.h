#pragma once
// MediaPlayer over MCI: "waveaudio" for .wav files, "mpegvideo" for everything else (mp3).
// Every play after the first opens the file afresh: an mpegvideo device that has reached the end
// neither restarts nor reports its mode reliably.
#include "platform/media/mci_device.h"
#include "platform/media/media_player.h"

class MciMediaPlayer : public MediaPlayer
{
public:
    MciMediaPlayer() = default;
    MciMediaPlayer(const MciMediaPlayer &) = delete;
    MciMediaPlayer &operator=(const MciMediaPlayer &) = delete;

    bool Open(const std::string &path) override;
    void Play() override;
    void Stop() override;
    MediaState State() const override;
    int LengthMs() const override;
    int PositionMs() const override;

private:
    bool OpenDevice();

    MciDevice device_;
    std::string path_;     // the open file, "" when none
    bool played_ = false;  // the device has been played since it was opened
    bool stopped_ = false; // Stop was called since the last play
};
