#pragma once
// The bar's course window: lists the courses of table kecheng; OK stores the chosen course in
// setting.ini for both programs and switches the bar to it at once.
#include "platform/forms/form.h"

inline constexpr char kCourseFace[] = "课程选择图片框";
inline constexpr char kCourseCaption[] = "标签1";
inline constexpr char kCourseNameLabel[] = "课程标签";
inline constexpr char kCourseList[] = "课程列表框";
inline constexpr char kCourseOkButton[] = "确定按钮";
inline constexpr char kCourseCancelButton[] = "取消按钮";
inline constexpr char kCourseCloseButton[] = "退出软件按钮";
inline constexpr char kCourseIndexLabel[] = "kb标签";

// The course window form with its handlers attached; opened modal by "选择课程". Lives for the whole run.
Form &Compact_CourseWindowForm();

void Compact_OnCourseWindowCreate();
// Lists the courses; the window's connection stays open until the window closes.
void Compact_FillCourseList();
// The row now selected in 课程列表框.
void Compact_OnCourseRowPick(int row);
// Without a picked row the current course stays: nothing is written and the bar goes on. A write that
// fails is named to the learner; the window stays open and the bar on its course.
void Compact_OnCourseWindowOk();
void Compact_OnCourseWindowClose();
