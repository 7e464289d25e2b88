#pragma once
// Plain-control stand-ins for the self-drawn navigation bar and the two skinned lists: seven buttons on
// 图片框2 and a plain list on each list host, calling the same callbacks with the same 1-based numbers
// (MainWindow_OnNavItem, BasicsWindow_OnTopic, PracticeHall_OnMode).
#include <vector>

#include "platform/forms/form_def.h"

class Form;

// The buttons and lists, as rows of the main window's table (their hosts come first).
std::vector<ControlDef> MainWindowStandIns_Controls();
// Attaches their clicks; called once before the main form is first created.
void MainWindowStandIns_Attach(Form &form);

// Start-up steps: the bar with 学习大厅 selected; the five basics topics; the five practice modes with
// mode 1 selected (selecting calls nothing).
void MainWindow_SetupNavBar();
void BasicsWindow_SetupTopicList();
void MainWindow_SetupPracticeModeList();
// Gives each list its host's size; run after the page layout.
void MainWindowStandIns_FitLists();
