#pragma once
// SoundRecorder over the wave input API (waveIn*): the samples are kept in memory and written as a
// wav file by SaveAs, so no device ever holds the saved file. A worker thread owned by the recording
// hands filled buffers back to the device; Stop ends and joins it before the device is closed.
// Call it from one thread.
#include <memory>
#include <vector>

#include "platform/media/sound_recorder.h"

class WaveInSoundRecorder : public SoundRecorder
{
public:
    WaveInSoundRecorder();
    ~WaveInSoundRecorder() override;
    WaveInSoundRecorder(const WaveInSoundRecorder &) = delete;
    WaveInSoundRecorder &operator=(const WaveInSoundRecorder &) = delete;

    bool Start() override;
    void Stop() override;
    bool IsRecording() const override
    {
        return capture_ != nullptr;
    }
    int RecordedBytes() const override;
    // Writes the last recording; it stays available, so it can be saved again.
    bool SaveAs(const std::string &path) override;

private:
    class Capture;

    std::unique_ptr<Capture> capture_; // the running recording, or null
    std::vector<char> samples_;        // the last stopped recording
    bool hasRecording_ = false;
};
