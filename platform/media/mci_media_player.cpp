#include "platform/media/mci_media_player.h"

#include <shlwapi.h>

namespace
{

// PathFindExtensionA walks the text by characters, so a double-byte name cannot fake an extension.
const char *DeviceTypeFor(const std::string &path)
{
    return lstrcmpiA(PathFindExtensionA(path.c_str()), ".wav") == 0 ? "waveaudio" : "mpegvideo";
}

} // namespace

bool MciMediaPlayer::Open(const std::string &path)
{
    device_.Close();
    path_ = path;
    if (!OpenDevice())
        path_.clear();
    return !path_.empty();
}

bool MciMediaPlayer::OpenDevice()
{
    played_ = false;
    if (path_.empty() || !device_.Open(DeviceTypeFor(path_), path_))
        return false;
    device_.SetTimeFormat(MCI_FORMAT_MILLISECONDS);
    return true;
}

void MciMediaPlayer::Play()
{
    if (path_.empty())
        return;
    if (played_ && !OpenDevice())
    {
        path_.clear();
        return;
    }
    played_ = true;
    stopped_ = false;
    MCI_PLAY_PARMS play = {};
    play.dwFrom = 0;
    device_.Send(MCI_PLAY, MCI_FROM, &play);
}

void MciMediaPlayer::Stop()
{
    MCI_GENERIC_PARMS stop = {};
    device_.Send(MCI_STOP, MCI_WAIT, &stop);
    stopped_ = true;
}

MediaState MciMediaPlayer::State() const
{
    // The mode may come back as a resource value: the mode is its low word.
    switch (LOWORD(device_.Status(MCI_STATUS_MODE)))
    {
    case MCI_MODE_PLAY:
    case MCI_MODE_SEEK:
        return MediaState::Playing;
    default:
        return MediaState::Stopped;
    }
}

int MciMediaPlayer::LengthMs() const
{
    return static_cast<int>(device_.Status(MCI_STATUS_LENGTH));
}

int MciMediaPlayer::PositionMs() const
{
    // An mpegvideo device rewinds to 0 when it reaches the end; a play that ran out ends at the length.
    if (played_ && !stopped_ && State() == MediaState::Stopped)
        return LengthMs();
    return static_cast<int>(device_.Status(MCI_STATUS_POSITION));
}
