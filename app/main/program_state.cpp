/*
 * Holds the values that the main window and the halls share, together with the database
 * connection, record set, player and recorder they use. The values are plain globals that
 * ProgramState_Reset brings to a known start. The objects are function-local statics, built on
 * first use, and the accessors for player and recorder prefer a replacement when one has been set.
 */
#include "app/main/program_state.h"

#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/media/mci_media_player.h"
#include "platform/media/wave_in_recorder.h"

// Their start values are set by ProgramState_Reset, which the entry runs first.
std::string g_courseIndex;
std::string g_courseName;
std::string g_audioFolder;
std::string g_soundName;
SqlQuery g_sqlText;
std::string g_fieldValue;
std::string g_currentItemKey;
// Before the reset these numbers are merely zero, which is not the start value of g_textSection,
// g_intervalSeconds or g_testIdle.
int g_textSection;
int g_studyRow;
int g_studyRowCount;
int g_autoMode;
int g_playNumber;
int g_studyRepeatCount;
int g_intervalSeconds;
int g_studyRecall;
std::string g_recallKind;
int g_recallCountdown;
int g_bookView;
std::string g_bookLevel;
std::string g_bookTitle;
int g_comparisonOpen;
int g_testIdle;
int g_practiceIndex;
int g_practiceCount;
std::string g_exerciseSetKey;
std::string g_choiceMode;
int g_redoWrongOnly;
std::string g_chosenOption;
int g_wrongCount;
int g_recallChineseGiven;
int g_recallChineseShown;
int g_recallJapaneseGiven;
int g_recallJapaneseShown;
int g_typingResultShown;
std::string g_basicsTopic;
std::string g_basicsAnimationPath;

namespace
{

// Both public accessors come through here, so the record set and its callers share one connection.
DbConnection &Connection()
{
    static DbConnection connection;
    return connection;
}

// Returns the pointer by reference, so the setter can assign through it; null means that no
// replacement is set.
MediaPlayer *&PlayerOverride()
{
    static MediaPlayer *player = nullptr;
    return player;
}

SoundRecorder *&RecorderOverride()
{
    static SoundRecorder *recorder = nullptr;
    return recorder;
}

} // namespace

// A value added to the globals needs a line here too, or it would carry over from one test's main
// window to the next. The connection, the record set and any replaced player or recorder are left
// as they are.
void ProgramState_Reset()
{
    g_courseIndex.clear();
    g_courseName.clear();
    g_audioFolder = "kewen";
    g_soundName.clear();
    g_sqlText = SqlQuery{};
    g_fieldValue.clear();
    g_currentItemKey.clear();
    g_textSection = 1;
    g_studyRow = 0;
    g_studyRowCount = 0;
    g_autoMode = 0;
    g_playNumber = 0;
    g_studyRepeatCount = 0;
    g_intervalSeconds = 3;
    g_studyRecall = 0;
    g_recallKind.clear();
    g_recallCountdown = 0;
    g_bookView = 0;
    g_bookLevel.clear();
    g_bookTitle.clear();
    g_comparisonOpen = 0;
    g_testIdle = 1;
    g_practiceIndex = 0;
    g_practiceCount = 0;
    g_exerciseSetKey.clear();
    g_choiceMode.clear();
    g_redoWrongOnly = 0;
    g_chosenOption.clear();
    g_wrongCount = 0;
    g_recallChineseGiven = 0;
    g_recallChineseShown = 0;
    g_recallJapaneseGiven = 0;
    g_recallJapaneseShown = 0;
    g_typingResultShown = 0;
    g_basicsTopic.clear();
    g_basicsAnimationPath.clear();
}

DbConnection &MainWindow_Connection()
{
    return Connection();
}

RecordSet &MainWindow_Records()
{
    // Calling Connection() here completes the connection before the record set, and since statics
    // are destroyed in reverse order, the connection also outlives it.
    static RecordSet records(Connection());
    return records;
}

MediaPlayer &MainWindow_Player()
{
    static MciMediaPlayer player;
    // The choice is made on each call, so a replacement takes effect at the next call, while a
    // reference fetched earlier still names the previous player. The MCI player is constructed on
    // the first call even when a replacement is in use.
    return PlayerOverride() ? *PlayerOverride() : player;
}

void MainWindow_SetPlayer(MediaPlayer *player)
{
    PlayerOverride() = player;
}

SoundRecorder &MainWindow_Recorder()
{
    static WaveInSoundRecorder recorder;
    // Works as for the player: a replacement, when set, wins over the static recorder.
    return RecorderOverride() ? *RecorderOverride() : recorder;
}

void MainWindow_SetRecorder(SoundRecorder *recorder)
{
    RecorderOverride() = recorder;
}
