#pragma once
// Program state of the compact bar: one block that lives for the whole run.
#include <string>

#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

class MediaPlayer;

extern std::string g_compactPart;        // part word: "会话", "课文" or "单词"
extern std::string g_compactCourseIndex; // current CourseIndex, from setting.ini or the course window
extern std::string g_compactPartKey;     // CourseIndex + part word
extern int g_compactIndex;               // 0-based row of the item on show in 逐句跟读顺序列表框
extern int g_compactCount;               // items of the part
extern std::string g_compactItemKey;     // ItemKey on show; empty when the part has no item to show
extern std::string g_compactSoundName;   // sound of the item on show
extern std::string g_compactAudioFolder; // "kewen" or "sc"
extern int g_repeatCount;                // plays per item, 1 to 3
extern int g_nextPlayNumber;             // number of the next play of the current item

// 数据库连接1 and 记录集1 of the bar: the StudyDatabase.
DbConnection &Compact_Connection();
RecordSet &Compact_Records();

// 媒体播放1: the real MCI player unless a test set another.
MediaPlayer &Compact_Player();
// Replaces the player (not owned; must outlive its use); nullptr restores the real one.
void Compact_SetPlayer(MediaPlayer *player);
