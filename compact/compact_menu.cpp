/*
 * Builds the bar's right-click menu and carries out its commands. A right click tracks the menu,
 * and the chosen item's action calls one of the handlers here, which pass the work on to playback,
 * the course window or the bar. The check marks live in the menu object, and the always-on-top
 * command reads its current state from there. Going back to the main program gives up the database
 * first and takes it back if the start fails.
 */
#include "compact/compact_menu.h"

#include <memory>

#include "app/data/course_paths.h"
#include "app/data/course_schema.h"
#include "app/data/run_directory.h"
#include "compact/compact_bar.h"
#include "compact/compact_course_window.h"
#include "compact/compact_playback.h"
#include "compact/compact_state.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/program_launcher.h"
#include "platform/media/media_player.h"

namespace
{

std::vector<MenuItemDef> MenuTable()
{
    auto item = [](const char *text, int command, std::function<void()> action, bool checked = false) {
        MenuItemDef def;
        def.text = text;
        def.command = command;
        def.checked = checked;
        def.action = std::move(action);
        return def;
    };
    // The helper itself captures by reference and is used just inside this function. The action it
    // stores copies the command number, because it runs after MenuTable has returned.
    auto part = [&](const char *text, int command, bool checked) {
        return item(
            text, command,
            [command] {
                Compact_OnMenuPart(command);
            },
            checked);
    };
    auto display = [&](const char *text, int command, bool checked) {
        return item(
            text, command,
            [command] {
                Compact_OnMenuDisplay(command);
            },
            checked);
    };
    MenuItemDef separator;
    separator.text = "-";
    MenuItemDef parts;
    parts.text = "学习主题";
    // The initial checks here and below must agree with the bar's starting state: dialogue part,
    // both text labels visible, topmost window.
    parts.submenu = {part("会话", kCmdPartDialogue, true), part("课文", kCmdPartText, false),
                     part("课文单词", kCmdPartWords, false)};
    MenuItemDef displays;
    displays.text = "显示主题";
    displays.submenu = {display("仅显示日文", kCmdShowJapanese, false), display("仅显示中文", kCmdShowChinese, false),
                        display("显示中日文", kCmdShowBoth, true)};
    return {item("开始朗读", kCmdStart, Compact_OnMenuStart),
            item("暂停朗读", kCmdPause, Compact_OnMenuPause),
            item("重新开始", kCmdRestart, Compact_OnMenuRestart),
            separator,
            parts,
            displays,
            item("选择课程", kCmdCourse, Compact_OnMenuCourse),
            separator,
            item("总在最前面", kCmdAlwaysOnTop, Compact_OnMenuAlwaysOnTop, true),
            separator,
            item("返回主窗口", kCmdBackToMain, Compact_OnMenuBackToMain),
            item("退出软件", kCmdExit, Compact_OnMenuExit)};
}

std::unique_ptr<PopupMenu> &MenuHolder()
{
    static std::unique_ptr<PopupMenu> menu;
    return menu;
}

// Checks `chosen` and unchecks the other commands of its group.
void CheckOneOf(std::initializer_list<int> group, int chosen)
{
    // With the text part chosen, the dialogue and words commands compare false and lose their
    // check, so one mark remains in the group.
    for (int command : group)
        Compact_Menu().SetChecked(command, command == chosen);
}

} // namespace

PopupMenu &Compact_Menu()
{
    if (!MenuHolder())
        Compact_ResetMenu();
    return *MenuHolder();
}

void Compact_ResetMenu()
{
    // This destroys the previous menu, so a reference taken from Compact_Menu() before the call is
    // no longer valid after it.
    MenuHolder() = std::make_unique<PopupMenu>(MenuTable());
}

void Compact_CheckPart(int partCommand)
{
    CheckOneOf({kCmdPartDialogue, kCmdPartText, kCmdPartWords}, partCommand);
}

void Compact_OnRightButton()
{
    Compact_Menu().TrackAndDispatch(Compact_BarForm().Handle());
}

void Compact_OnMenuStart()
{
    Compact_PlayItem();
}

void Compact_OnMenuPause()
{
    // The timer goes first, so it cannot move on to the next item once the player has stopped.
    Compact_BarForm().StopTimer(kNextTimer);
    Compact_Player().Stop();
}

void Compact_OnMenuRestart()
{
    Compact_LoadPart();
}

void Compact_OnMenuPart(int partCommand)
{
    Compact_CheckPart(partCommand);
    // Any command other than text or words falls through to dialogue. The part must be set before
    // the load that follows.
    g_compactPart = partCommand == kCmdPartText ? kPartText : partCommand == kCmdPartWords ? kPartWords : kPartDialogue;
    Compact_LoadPart();
}

void Compact_OnMenuDisplay(int displayCommand)
{
    CheckOneOf({kCmdShowJapanese, kCmdShowChinese, kCmdShowBoth}, displayCommand);
    Form &bar = Compact_BarForm();
    // Each label is hidden just by the command for the other language: "Japanese only" passes the
    // first test and fails the second, and "both" passes the two.
    bar[kJapaneseLabel].SetVisible(displayCommand != kCmdShowChinese);
    bar[kChineseLabel].SetVisible(displayCommand != kCmdShowJapanese);
}

void Compact_OnMenuCourse()
{
    Compact_CourseWindowForm().ShowModal(Compact_BarForm().Handle());
}

void Compact_OnMenuAlwaysOnTop()
{
    // The check mark serves as the stored state: if it is set, onTop becomes false, and the mark
    // and the window's topmost setting are cleared together.
    const bool onTop = !Compact_Menu().IsChecked(kCmdAlwaysOnTop);
    Compact_Menu().SetChecked(kCmdAlwaysOnTop, onTop);
    Compact_BarForm().SetTopmost(onTop);
}

std::string Compact_MainProgramPath()
{
    return RunDirectory() + "\\Quendle-Marrowby.exe";
}

void Compact_OnMenuBackToMain()
{
    // The main program finds the database free while the bar is on its way out.
    Compact_Records().Close();
    Compact_Connection().Close();
    const std::string program = Compact_MainProgramPath();
    // On success Compact_End closes the record set and connection once more, so their Close must
    // accept being called twice.
    if (Forms_Launcher().StartProgram(program, RunDirectory()))
    {
        Compact_End();
        return;
    }
    // Reopened before the box appears, because a running timer can still tick while the box is
    // open and the bar carries on afterwards.
    Compact_Connection().Open(StudyDatabase(), "");
    Compact_Records().Bind(Compact_Connection());
    Forms_MessageBoxes().Show(Compact_BarForm().Handle(), "主程序未能启动：\n" + program, "温馨提示", MsgButtons::Ok,
                              MsgIcon::Warning);
}

void Compact_OnMenuExit()
{
    Compact_End();
}
