#pragma once
// The two ini files of the course data: the chosen course and the notice.
#include <string>

// Section "课程选择" of the settings file.
struct CourseSelection
{
    std::string courseName;  // key "课程名称", default "Lesson1  家庭问候"
    std::string courseIndex; // key "课程索引", default "Lesson1"
};

// Section "公告" of the notice file; each missing key takes the built-in default.
struct NoticeSettings
{
    std::string title;   // key "公告标题"
    std::string body;    // key "公告内容"
    std::string address; // key "公告网址"
};

CourseSelection CourseSelection_Read();
// Writes both keys in one write of the file: afterwards it holds the new name and index, or, on
// failure (false), the ones stored before.
bool CourseSelection_Write(const CourseSelection &selection);
// What the learner is told when CourseSelection_Write failed: the settings file, and that the stored
// course stays.
std::string CourseSelection_NotStoredText();
NoticeSettings NoticeSettings_Read();
