/*
 * Builds a native Windows pop-up menu from a table of entries, shows it and maps the chosen
 * command back to the entry's action. Checked and enabled state is read and written on the menu
 * handle, so the table holds just the starting values; actions are looked up in the table.
 * Building and lookup both recurse into submenus.
 */
#include "platform/forms/popup_menu.h"

PopupMenu::PopupMenu(std::vector<MenuItemDef> items) : items_(std::move(items))
{
    menu_ = Build(items_);
}

PopupMenu::~PopupMenu()
{
    // DestroyMenu also destroys the submenus attached to a menu, so the root handle is enough.
    if (menu_ != nullptr)
        DestroyMenu(menu_);
}

HMENU PopupMenu::Build(const std::vector<MenuItemDef> &items)
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return nullptr;
    for (const MenuItemDef &item : items)
    {
        if (item.text == "-")
        {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED) | (item.enabled ? MF_ENABLED : MF_GRAYED);
        if (!item.submenu.empty())
        {
            HMENU sub = Build(item.submenu);
            if (sub == nullptr ||
                !AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), item.text.c_str()))
            {
                // A submenu that was not attached is out of reach of the root's DestroyMenu, so it
                // is freed here.
                if (sub != nullptr)
                    DestroyMenu(sub);
            }
            continue;
        }
        AppendMenuA(menu, flags, static_cast<UINT_PTR>(item.command), item.text.c_str());
    }
    return menu;
}

const MenuItemDef *PopupMenu::Find(const std::vector<MenuItemDef> &items, int command) const
{
    for (const MenuItemDef &item : items)
    {
        if (item.command == command && item.submenu.empty() && item.text != "-")
            return &item;
        if (const MenuItemDef *inner = Find(item.submenu, command))
            return inner;
    }
    return nullptr;
}

bool PopupMenu::IsChecked(int command) const
{
    // Separators are appended with id 0, so looking up 0 by command could hit one of them.
    if (menu_ == nullptr || command == 0)
        return false;
    // A missing command gives -1, which has every bit set and would read as checked without the
    // comparison below.
    UINT state = GetMenuState(menu_, static_cast<UINT>(command), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void PopupMenu::SetChecked(int command, bool checked)
{
    if (menu_ != nullptr && command != 0)
        CheckMenuItem(menu_, static_cast<UINT>(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool PopupMenu::IsEnabled(int command) const
{
    if (menu_ == nullptr || command == 0)
        return false;
    UINT state = GetMenuState(menu_, static_cast<UINT>(command), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void PopupMenu::SetEnabled(int command, bool enabled)
{
    if (menu_ != nullptr && command != 0)
        EnableMenuItem(menu_, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

int PopupMenu::Track(HWND owner, int screenX, int screenY) const
{
    if (menu_ == nullptr || owner == nullptr)
        return 0;
    if (screenX == -1 && screenY == -1)
    {
        POINT cursor{};
        GetCursorPos(&cursor);
        screenX = cursor.x;
        screenY = cursor.y;
    }
    // The owner must be in front, or the menu does not close when the learner clicks elsewhere.
    SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the call return the command instead of a success flag, and no WM_COMMAND
    // reaches the owner.
    int chosen = static_cast<int>(
        TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screenX, screenY, 0, owner, nullptr));
    // Makes the owner's message loop turn once; otherwise the next menu may vanish as soon as it
    // opens.
    PostMessageA(owner, WM_NULL, 0, 0);
    return chosen;
}

int PopupMenu::TrackAndDispatch(HWND owner, int screenX, int screenY) const
{
    int chosen = Track(owner, screenX, screenY);
    if (chosen != 0)
        Dispatch(chosen);
    return chosen;
}

bool PopupMenu::Dispatch(int command) const
{
    const MenuItemDef *item = Find(items_, command);
    if (item == nullptr || !item->action)
        return false;
    // The copy keeps the callable alive even if the action destroys this menu and its table.
    std::function<void()> action = item->action;
    action();
    return true;
}
