#include "skin/controls/skin_list_control.h"

#include <commctrl.h>

#include "skin/controls/skin_installer.h"

namespace
{
bool HasStyleBit(HWND window, LONG bit)
{
    return (GetWindowLongA(window, GWL_STYLE) & bit) != 0;
}

// The "ComboLBox" of each "ComboBox" child that is not owner-drawn fixed; a combo box without one (every
// drop-down kind) is passed over.
std::vector<HWND> ComboLists(HWND parent)
{
    std::vector<HWND> lists;
    for (HWND combo : SkinControl_ChildrenOfClass(parent, "ComboBox"))
        if (HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
            list != nullptr && !HasStyleBit(list, LBS_OWNERDRAWFIXED))
            lists.push_back(list);
    return lists;
}

std::vector<HWND> UnsortedListViews(HWND parent)
{
    std::vector<HWND> listViews;
    for (HWND listView : SkinControl_ChildrenOfClass(parent, WC_LISTVIEWA))
        if (!HasStyleBit(listView, LVS_SORTASCENDING))
            listViews.push_back(listView);
    return listViews;
}

void Install(int formIndex, const std::vector<HWND> &children)
{
    SkinControl_InstallEach(formIndex, children, &SkinFormRecord::listControls, SkinList_WindowProc);
}
} // namespace

void SkinList_AttachAll(int formIndex, HWND parent)
{
    Install(formIndex, SkinControl_ChildrenOfClass(parent, "ListBox"));
    Install(formIndex, ComboLists(parent));
    Install(formIndex, UnsortedListViews(parent));
    for (const char *className : {WC_TREEVIEWA, "SysIPAddress32", "SysDateTimePick32"})
        Install(formIndex, SkinControl_ChildrenOfClass(parent, className));
}

LRESULT CALLBACK SkinList_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
