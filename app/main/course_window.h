#pragma once
// The course window: the lessons of table kecheng; OK stores the chosen one as the CourseSelection,
// which the main program uses from its next start. GUI thread only.
#include "platform/db/sql_query.h"

class Form;

// The course button and navigation item 选择课程: opens the window modal over the main window, or,
// while a choice test runs, refuses and brings the practice hall to the front.
void CourseWindow_OnCourseButton();

// The window's form (created on each opening; tests may create it themselves).
Form &CourseWindow_Form();
void CourseWindow_OnCreate();
// Lists the rows of query (CourseListQuery) on the window's own connection to StudyDatabase.
void CourseWindow_FillList(const SqlQuery &query);
void CourseWindow_OnResize();
void CourseWindow_OnRowPick();
// Writes the chosen course and closes; without a row picked it only closes. A write that fails is
// named to the learner and the window stays open.
void CourseWindow_OnOk();
