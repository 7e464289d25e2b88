/*
 * Joins fixed tails, and parts given by the caller, to RunDirectory(). The base folder is asked
 * for again on each call, so an override set later already counts for the next path. Functions
 * taking a text first pass it through PathText_IsSafePart, which only inspects the characters;
 * whether a file exists is not checked here.
 */
#include "app/data/course_paths.h"

#include "app/data/path_text.h"
#include "app/data/run_directory.h"

std::string StudyDatabase()
{
    return RunDirectory() + "\\pic\\lianxi\\dc.bmp";
}
std::string ExerciseDatabase()
{
    return RunDirectory() + "\\pic\\lianxi\\lianxi.bmp";
}
std::string SettingsIniPath()
{
    return RunDirectory() + "\\setting\\setting.ini";
}
std::string NoticeIniPath()
{
    return RunDirectory() + "\\setting\\gonggao.ini";
}
std::string RecordingPath()
{
    return RunDirectory() + "\\temp\\yulan.wav";
}

std::string ItemAudioPath(const std::string &courseIndex, const std::string &folder, const std::string &soundName)
{
    // Checked part by part before joining, since the joined path has backslashes of its own.
    if (!PathText_IsSafePart(courseIndex) || !PathText_IsSafePart(folder) || !PathText_IsSafePart(soundName))
        return std::string();
    return RunDirectory() + "\\music\\" + courseIndex + "\\" + folder + "\\" + soundName + ".mp3";
}

std::string LevelPicturePath(const std::string &level)
{
    if (!PathText_IsSafePart(level))
        return std::string();
    return RunDirectory() + "\\pic\\" + level + "x.jpg";
}

std::string AnswerMarkPath(bool right)
{
    return RunDirectory() + (right ? "\\图片\\输入正确.jpg" : "\\图片\\输入错误.jpg");
}

std::string AnimationPath(const std::string &name)
{
    if (!PathText_IsSafePart(name))
        return std::string();
    return RunDirectory() + "\\flash\\" + name + ".swf";
}
