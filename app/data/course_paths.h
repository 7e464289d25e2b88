#pragma once
// Every file of the course data, as a full path under RunDirectory. Values that become a part of a
// path are refused when they could leave their folder ("\", "/", ":", ".."); a refused value gives an
// empty path, so a player plays nothing and a picture stays empty.
#include <string>

std::string StudyDatabase();    // "\pic\lianxi\dc.bmp": tables study and kecheng
std::string ExerciseDatabase(); // "\pic\lianxi\lianxi.bmp": table lianxi
std::string SettingsIniPath();  // "\setting\setting.ini"
std::string NoticeIniPath();    // "\setting\gonggao.ini"
std::string RecordingPath();    // "\temp\yulan.wav"

// "\music\" + courseIndex + "\" + folder ("kewen" or "sc") + "\" + soundName + ".mp3"
std::string ItemAudioPath(const std::string &courseIndex, const std::string &folder, const std::string &soundName);
// "\pic\" + level + "x.jpg"; level "1", "2" or "3"
std::string LevelPicturePath(const std::string &level);
// "\图片\输入正确.jpg" or "\图片\输入错误.jpg"
std::string AnswerMarkPath(bool right);
// "\flash\" + name + ".swf"
std::string AnimationPath(const std::string &name);
