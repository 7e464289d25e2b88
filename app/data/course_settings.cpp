/*
 * Maps the chosen course and the notice to sections and keys of two ini files. Reading reports no
 * failure: a key that is missing falls back to its built-in text. Writing hands both course keys
 * to one Ini_WriteKeys call, and when that returns false the caller can show
 * CourseSelection_NotStoredText.
 */
#include "app/data/course_settings.h"

#include "app/data/course_paths.h"
#include "app/data/ini_file.h"

namespace
{

const char kCourseSection[] = "课程选择";
const char kCourseNameKey[] = "课程名称";
const char kCourseIndexKey[] = "课程索引";
const char kDefaultCourseName[] = "Lesson1  家庭问候";
// Must name the same course as kDefaultCourseName, because study keys and the audio folder are
// built from the index.
const char kDefaultCourseIndex[] = "Lesson1";

const char kNoticeSection[] = "公告";
const char kNoticeTitleKey[] = "公告标题";
const char kNoticeBodyKey[] = "公告内容";
const char kNoticeAddressKey[] = "公告网址";
// Shown when gonggao.ini lacks a key.
const char kDefaultNoticeTitle[] = "学习公告";
const char kDefaultNoticeBody[] = "欢迎使用日语学习软件，每天坚持学习一课，祝您学习愉快！";
const char kDefaultNoticeAddress[] = "https://www.example.com/notice";

} // namespace

CourseSelection CourseSelection_Read()
{
    const std::string file = SettingsIniPath();
    return CourseSelection{Ini_Read(file, kCourseSection, kCourseNameKey, kDefaultCourseName),
                           Ini_Read(file, kCourseSection, kCourseIndexKey, kDefaultCourseIndex)};
}

bool CourseSelection_Write(const CourseSelection &selection)
{
    return Ini_WriteKeys(SettingsIniPath(), kCourseSection,
                         {{kCourseNameKey, selection.courseName}, {kCourseIndexKey, selection.courseIndex}});
}

std::string CourseSelection_NotStoredText()
{
    return "新选择的课程未能保存，设置文件可能正被其他程序占用：\r\n" + SettingsIniPath() +
           "\r\n\r\n保存的课程没有改变。";
}

NoticeSettings NoticeSettings_Read()
{
    const std::string file = NoticeIniPath();
    // Each key falls back on its own: a file with only a title gives that title beside the default
    // body and address.
    return NoticeSettings{Ini_Read(file, kNoticeSection, kNoticeTitleKey, kDefaultNoticeTitle),
                          Ini_Read(file, kNoticeSection, kNoticeBodyKey, kDefaultNoticeBody),
                          Ini_Read(file, kNoticeSection, kNoticeAddressKey, kDefaultNoticeAddress)};
}
