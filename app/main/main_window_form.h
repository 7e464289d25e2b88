#pragma once
// The main window's control table: the frame, the three pages and the hidden storage lists.
#include <string>
#include <vector>

#include "platform/forms/form_def.h"

FormDef MainWindowForm_Def();
// Every control of the main window, parents before their children.
std::vector<ControlDef> MainWindowForm_Controls();

// The parts of the table, in the order MainWindowForm_Controls joins them.
std::vector<ControlDef> MainWindowForm_StudyPage();    // page 0 on 学习大厅页, with the comparison panel
std::vector<ControlDef> MainWindowForm_PracticePage(); // page 1 on 练习大厅页

// A drop-down list row of the pages: its entries, entry `selected` chosen at creation.
ControlDef MainWindowForm_Combo(const char *name, const char *parent, int left, int top, int width,
                                std::vector<std::string> items, int selected = 0);
