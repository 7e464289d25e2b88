#pragma once
// Records from the default input as 8000 Hz, 16-bit, mono PCM: 16000 bytes a second.
// All calls come from the GUI thread.
#include <string>

class SoundRecorder
{
public:
    static constexpr int kBytesPerSecond = 16000;

    virtual ~SoundRecorder() = default;

    // Starts a new recording, dropping one that was not saved. Returns false when no device opens.
    virtual bool Start() = 0;
    // Stops recording; what was recorded stays until SaveAs or the next Start.
    virtual void Stop() = 0;
    virtual bool IsRecording() const = 0;
    // Bytes recorded so far by the current (or last stopped) recording; 0 before the first Start.
    virtual int RecordedBytes() const = 0;
    // Stops if needed and writes the last recording as a wav file at path, replacing an existing file.
    // The file is closed afterwards, so it can be played or deleted at once.
    // Returns false when nothing was recorded (no successful Start) or the file cannot be written.
    virtual bool SaveAs(const std::string &path) = 0;
};
