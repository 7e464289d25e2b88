/*
 * Holds the start values of the bar's playback state and hands out its one connection, record set
 * and player, each built on first use.
 */
#include "compact/compact_state.h"

#include "app/data/course_schema.h"
#include "platform/media/mci_media_player.h"

std::string g_compactPart = kPartDialogue;
std::string g_compactCourseIndex;
std::string g_compactPartKey;
int g_compactIndex = 0;
int g_compactCount = 0;
std::string g_compactItemKey;
std::string g_compactSoundName;
std::string g_compactAudioFolder = kFolderTexts;
int g_repeatCount = 1;
int g_nextPlayNumber = 2;

namespace
{

MediaPlayer *g_playerOverride = nullptr;

} // namespace

DbConnection &Compact_Connection()
{
    static DbConnection connection;
    return connection;
}

RecordSet &Compact_Records()
{
    static RecordSet records;
    return records;
}

MediaPlayer &Compact_Player()
{
    // The real player is constructed even while another one is set, since its static comes before
    // the choice.
    static MciMediaPlayer player;
    return g_playerOverride ? *g_playerOverride : player;
}

void Compact_SetPlayer(MediaPlayer *player)
{
    g_playerOverride = player;
}
