#pragma once
// The main window: start-up sequence, navigation, the compact switch and the page layouts.
// GUI thread only.
#include <windows.h>

// Creation handler: skins the window, opens the course's study list and the practice hall, starts 公告提示时钟.
void MainWindow_OnCreate();
// Which main window MainWindow_Form gives: the skinned one (the program's, the default) or, for comparison,
// the same table built as an ordinary captioned window whose creation leaves out every skin step. Switch
// only while the main window is closed.
void MainWindow_SetSkinned(bool skinned);
bool MainWindow_IsSkinned();
// Reads CourseSelection into g_courseName and g_courseIndex and shows the name.
void MainWindow_LoadCourseFromIni();
// Point 数据库连接1 at StudyDatabase or ExerciseDatabase and bind 记录集1 to it.
// Return false when the file is missing or no database; the connection is then closed.
bool MainWindow_OpenStudyDatabase();
bool MainWindow_OpenExerciseDatabase();

// The navigation bar's callback with the 1-based item (学习大厅 ... 帮助中心). Returns 0.
INT_PTR CALLBACK MainWindow_OnNavItem(INT_PTR item);
// Selects an item of g_mainNavBar and, when fire is set, runs its action. Returns 0 for an item outside
// 1 to 7, else 1.
int MainWindow_SelectNavItem(int item, bool fire);
// The selected item of g_mainNavBar, 1 to 7.
int MainWindow_SelectedNavItem();
// Starts Pocketlet.exe from RunDirectory and ends; keeps running, with a message, when it does not start.
void MainWindow_OnCompactModeButton();

// Lays the three pages out for the window's client size.
void MainWindow_OnResize();
void MainWindow_LayoutStudyPage();
void MainWindow_LayoutBasicsPage();
void MainWindow_LayoutPracticePage();
