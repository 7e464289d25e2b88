#pragma once
// Plays one sound file at a time (mp3 or wav). Paths are code page 936 texts.
// All calls come from the GUI thread.
#include <string>

enum class MediaState
{
    Stopped, // nothing open, a failed open, after Stop, or after the end of the file
    Playing,
};

class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;

    // Closes what was open, then opens path; "" only releases the open file.
    // Returns true when a file is open afterwards; after "" or a failed open the player is stopped with length 0.
    virtual bool Open(const std::string &path) = 0;
    // Plays the open file from its start; does nothing without an open file.
    virtual void Play() = 0;
    virtual void Stop() = 0;

    virtual MediaState State() const = 0;
    bool IsStopped() const
    {
        return State() == MediaState::Stopped;
    }
    // Length of the open file and playback position, in milliseconds; 0 without an open file.
    virtual int LengthMs() const = 0;
    virtual int PositionMs() const = 0;
};
