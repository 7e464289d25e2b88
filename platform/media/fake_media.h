#pragma once
// Thin fakes of MediaPlayer and SoundRecorder for tests of the application's timing. Both run on a
// manual clock: nothing moves until the test calls Advance. Calls are recorded as texts in order.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/media/media_player.h"
#include "platform/media/sound_recorder.h"
#include "platform/media/wav_file.h"

class FakeMediaPlayer : public MediaPlayer
{
public:
    // Every path opens with defaultLengthMs unless it has a length of its own or is missing.
    void SetDefaultLength(int ms)
    {
        defaultLengthMs_ = ms;
    }
    void SetFileLength(const std::string &path, int ms)
    {
        lengths_[path] = ms;
    }
    void SetMissing(const std::string &path)
    {
        missing_.insert(path);
    }
    // Direct settings for cases the clock does not reach.
    void SetState(MediaState state)
    {
        state_ = state;
    }
    void SetPosition(int ms)
    {
        position_ = ms;
    }

    // Moves the clock: a playing file advances and stops at its end.
    void Advance(int ms)
    {
        if (state_ != MediaState::Playing)
            return;
        position_ = std::min(position_ + ms, length_);
        if (position_ >= length_)
            state_ = MediaState::Stopped;
    }

    // "open <path>", "play", "stop", in call order.
    const std::vector<std::string> &Calls() const
    {
        return calls_;
    }
    void ClearCalls()
    {
        calls_.clear();
    }
    const std::string &OpenPath() const
    {
        return openPath_;
    }
    int PlayCount() const
    {
        return static_cast<int>(std::count(calls_.begin(), calls_.end(), "play"));
    }

    bool Open(const std::string &path) override
    {
        calls_.push_back("open " + path);
        state_ = MediaState::Stopped;
        position_ = 0;
        length_ = 0;
        openPath_.clear();
        if (path.empty() || missing_.count(path))
            return false;
        auto own = lengths_.find(path);
        length_ = own != lengths_.end() ? own->second : defaultLengthMs_;
        openPath_ = path;
        return true;
    }
    void Play() override
    {
        calls_.push_back("play");
        if (openPath_.empty())
            return;
        position_ = 0;
        state_ = length_ > 0 ? MediaState::Playing : MediaState::Stopped;
    }
    void Stop() override
    {
        calls_.push_back("stop");
        state_ = MediaState::Stopped;
    }
    MediaState State() const override
    {
        return state_;
    }
    int LengthMs() const override
    {
        return length_;
    }
    int PositionMs() const override
    {
        return position_;
    }

private:
    int defaultLengthMs_ = 1000;
    std::map<std::string, int> lengths_;
    std::set<std::string> missing_;
    std::vector<std::string> calls_;
    std::string openPath_;
    MediaState state_ = MediaState::Stopped;
    int length_ = 0;
    int position_ = 0;
};

class FakeSoundRecorder : public SoundRecorder
{
public:
    // Moves the clock: a running recording gains 16 bytes a millisecond.
    void Advance(int ms)
    {
        if (recording_)
            bytes_ += ms * (kBytesPerSecond / 1000);
    }
    void SetRecordedBytes(int bytes)
    {
        bytes_ = bytes;
    }
    // When set, Start fails as if no input device opened.
    void SetStartFails(bool fails)
    {
        startFails_ = fails;
    }

    // "start", "stop", "save <path>", in call order.
    const std::vector<std::string> &Calls() const
    {
        return calls_;
    }

    bool Start() override
    {
        calls_.push_back("start");
        bytes_ = 0;
        hasRecording_ = !startFails_;
        recording_ = hasRecording_;
        return recording_;
    }
    void Stop() override
    {
        calls_.push_back("stop");
        recording_ = false;
    }
    bool IsRecording() const override
    {
        return recording_;
    }
    int RecordedBytes() const override
    {
        return bytes_;
    }
    // Writes a real wav file of silence as long as the recording, so callers can play or delete it.
    bool SaveAs(const std::string &path) override
    {
        calls_.push_back("save " + path);
        recording_ = false;
        const std::vector<char> silence(static_cast<size_t>(bytes_), 0);
        return hasRecording_ && WriteWavFile(path, PcmFormat{8000, 16, 1}, silence.data(), silence.size());
    }

private:
    std::vector<std::string> calls_;
    bool recording_ = false;
    bool hasRecording_ = false;
    bool startFails_ = false;
    int bytes_ = 0;
};
