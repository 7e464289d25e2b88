#pragma once
// The main program's state: one block of named values shared by the main window and the halls.
// Texts are owned copies, flags are 0 or 1. GUI thread only.
#include <string>

#include "platform/db/sql_query.h"

class DbConnection;
class Form;
class MediaPlayer;
class RecordSet;
class SoundRecorder;

extern std::string g_courseIndex;    // CourseIndex of the current course, from setting.ini
extern std::string g_courseName;     // shown in 当前课程名称标签
extern std::string g_audioFolder;    // folder word of the next playback: "kewen" or "sc"
extern std::string g_soundName;      // sound name the shared player plays next
extern SqlQuery g_sqlText;           // the last query built, with its bound values
extern std::string g_fieldValue;     // receives a field read before it is shown
extern std::string g_currentItemKey; // ItemKey of the practice item on show
extern int g_textSection;            // 1: the study section is dialogue or text; 0: a word list
extern int g_studyRow;               // 0-based row of 全文学习列表框 on show
extern int g_studyRowCount;
extern int g_autoMode;
extern int g_playNumber;       // number the next play of the current study item will have
extern int g_studyRepeatCount; // plays per item; 0 until the first section change or choice
extern int g_intervalSeconds;
extern int g_studyRecall;
extern std::string g_recallKind; // "日文回想" or "中文回想"
extern int g_recallCountdown;    // 100 down to 0
extern int g_bookView;
extern std::string g_bookLevel;
extern std::string g_bookTitle;
extern int g_comparisonOpen;
extern int g_testIdle; // 1 when no choice test runs
extern int g_practiceIndex;
extern int g_practiceCount;
extern std::string g_exerciseSetKey;
extern std::string g_choiceMode;
extern int g_redoWrongOnly;
extern std::string g_chosenOption;
extern int g_wrongCount;
extern int g_recallChineseGiven;
extern int g_recallChineseShown;
extern int g_recallJapaneseGiven;
extern int g_recallJapaneseShown;
extern int g_typingResultShown;
extern std::string g_basicsTopic;
extern std::string g_basicsAnimationPath; // "\flash\" + name + ".swf"

// Gives every value above its start value: the one list of them, run first by the entry and by each test's
// fresh main window.
void ProgramState_Reset();

// The main window's form with every control of its three pages; defined in main_window.cpp.
// Lives for the whole run; it can be created, destroyed and created again (tests do).
Form &MainWindow_Form();

// The main window's one connection 数据库连接1 and its record set 记录集1 (bound to it).
DbConnection &MainWindow_Connection();
RecordSet &MainWindow_Records();

// The shared player 媒体播放1 and the recorder 录音1: the MCI ones unless a test put others in.
// Set* takes no ownership (the object must outlive its use); nullptr restores the MCI one.
MediaPlayer &MainWindow_Player();
void MainWindow_SetPlayer(MediaPlayer *player);
SoundRecorder &MainWindow_Recorder();
void MainWindow_SetRecorder(SoundRecorder *recorder);
