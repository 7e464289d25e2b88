#pragma once
// Pop-up menus built from a table. Items are found by their command number (unique per menu, not 0).
// GUI thread only.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One menu entry; trailing arguments may be left out: {"会话", kMenuDialogue, true}.
struct MenuItemDef
{
    MenuItemDef(std::string text = {}, int command = 0, bool checked = false, std::vector<MenuItemDef> submenu = {},
                std::function<void()> action = {}, bool enabled = true)
        : text(std::move(text)), command(command), checked(checked), submenu(std::move(submenu)),
          action(std::move(action)), enabled(enabled)
    {
    }

    std::string text; // "-" is a separator
    int command = 0;  // 0 for separators and submenu headers
    bool checked = false;
    std::vector<MenuItemDef> submenu; // not empty: this item opens a submenu
    std::function<void()> action;     // run by TrackAndDispatch when chosen; may be empty
    bool enabled = true;
};

class PopupMenu
{
public:
    explicit PopupMenu(std::vector<MenuItemDef> items);
    ~PopupMenu();
    PopupMenu(const PopupMenu &) = delete;
    PopupMenu &operator=(const PopupMenu &) = delete;

    // The menu; owned by this object. nullptr when it could not be built.
    HMENU Handle() const
    {
        return menu_;
    }
    bool IsChecked(int command) const;
    void SetChecked(int command, bool checked);
    bool IsEnabled(int command) const;
    void SetEnabled(int command, bool enabled);

    // Shows the menu at a screen point (the mouse position when both are -1) for the owner window and
    // returns the chosen command, 0 when nothing was chosen.
    int Track(HWND owner, int screenX = -1, int screenY = -1) const;
    // As Track, then runs the chosen item's action. Returns the chosen command.
    int TrackAndDispatch(HWND owner, int screenX = -1, int screenY = -1) const;
    // Runs the action of a command as if it had been chosen; false when it has none.
    bool Dispatch(int command) const;

private:
    HMENU Build(const std::vector<MenuItemDef> &items);
    const MenuItemDef *Find(const std::vector<MenuItemDef> &items, int command) const;

    std::vector<MenuItemDef> items_;
    HMENU menu_ = nullptr;
};
