#pragma once
// The bar's pop-up menu and its commands.
#include <string>

#include "platform/forms/popup_menu.h"

enum CompactCommand
{
    kCmdStart = 1,    // "开始朗读"
    kCmdPause,        // "暂停朗读"
    kCmdRestart,      // "重新开始"
    kCmdPartDialogue, // "学习主题" > "会话"
    kCmdPartText,     // "学习主题" > "课文"
    kCmdPartWords,    // "学习主题" > "课文单词"
    kCmdShowJapanese, // "显示主题" > "仅显示日文"
    kCmdShowChinese,  // "显示主题" > "仅显示中文"
    kCmdShowBoth,     // "显示主题" > "显示中日文"
    kCmdCourse,       // "选择课程"
    kCmdAlwaysOnTop,  // "总在最前面"
    kCmdBackToMain,   // "返回主窗口"
    kCmdExit,         // "退出软件"
};

// The menu with its check marks; rebuilt with the marks of the start by Compact_ResetMenu.
PopupMenu &Compact_Menu();
void Compact_ResetMenu();
// Checks one part item (kCmdPartDialogue, kCmdPartText or kCmdPartWords) and unchecks the other two.
void Compact_CheckPart(int partCommand);

// Right button down on the bar: pops the menu up at the mouse and runs the chosen command.
void Compact_OnRightButton();

void Compact_OnMenuStart();
void Compact_OnMenuPause();
void Compact_OnMenuRestart();
// partCommand: kCmdPartDialogue, kCmdPartText or kCmdPartWords.
void Compact_OnMenuPart(int partCommand);
// displayCommand: kCmdShowJapanese, kCmdShowChinese or kCmdShowBoth.
void Compact_OnMenuDisplay(int displayCommand);
void Compact_OnMenuCourse();
void Compact_OnMenuAlwaysOnTop();
// Starts the main program by its full path in the run directory and ends the bar. When it does not
// start, says so and keeps running.
void Compact_OnMenuBackToMain();
void Compact_OnMenuExit();

// The main program's file in the run directory.
std::string Compact_MainProgramPath();
