// Registration of containers, the tests it makes, and the layout and invalidation of what lies inside.
#include "skin/controls/skin_container.h"

#include "skin/controls/skin_control_font.h"
#include "skin/controls/skin_installer.h"
#include "skin/helpers/skin_window_utils.h"

void SkinContainer_Register(HWND container, int paintsSelf, COLORREF fillColour, int fillAlpha, int frameStyle)
{
    const int formIndex = Skin_FindOwnerFormIndex(container);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    // Registering twice would save SkinContainer_WindowProc as its own previous procedure, and
    // passing a message on would then never end.
    if (form == nullptr || form->containers.Find(container) > 0)
        return;
    const int position = form->containers.TakeOrAppend();
    SkinChildRecord &record = *form->containers.At(position);
    record.window = container;
    record.fillColour = fillColour;
    record.fillAlpha = static_cast<uint8_t>(fillAlpha);
    record.frameStyle = frameStyle;
    record.paintsSelf = paintsSelf;
    if (SkinContainer_IsGroupBox(container))
    {
        // The caption is drawn by the skin, so its font is read once here and kept in the record.
        record.isGroupBox = 1;
        ControlFontInfo font = SkinControl_ReadFont(container);
        record.fontName = font.fontName;
        record.fontSize = font.fontSize;
        record.fontStyle = font.fontStyle;
    }
    SkinControl_RunInstallers(formIndex, container);
    // Set before the procedure is swapped in, so the first WM_PAINT it handles for a container
    // that paints itself renders everything.
    record.dirty = 1;
    record.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(container, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinContainer_WindowProc)));
    Skin_SetProp(container, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(record.previousProc));
    // The container procedure finds its record through this position and the form index below;
    // without both it merely passes messages on.
    Skin_SetProp(container, SkinProp::Hw_lbID, position);
    Skin_SetProp(container, SkinProp::Hw_FuID, formIndex);
    // Stores 0 when no ancestor is marked as a panel.
    Skin_SetProp(container, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(SkinContainer_FindPanelAncestor(container)));
}

bool SkinContainer_IsGroupBox(HWND window)
{
    return Skin_GetClassName(window) == "Button" && (GetWindowLongA(window, GWL_STYLE) & 0x4) != 0;
}

HWND SkinContainer_FindPanelAncestor(HWND window)
{
    // The walk starts at the parent, so a window that is itself marked does not count as its own
    // ancestor.
    for (HWND w = GetParent(window); w != nullptr; w = GetParent(w))
        if (Skin_GetProp(w, SkinProp::Wxk_Zpf) == 1)
            return w;
    return nullptr;
}

void SkinContainer_InvalidateTransparentChildren(HWND window)
{
    // FindWindowExA does not descend, so grandchildren are left to their own parents.
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child != nullptr;
         child = FindWindowExA(window, child, nullptr, nullptr))
        if (Skin_IsTransparentExStyle(child))
            InvalidateRect(child, nullptr, FALSE);
}

void SkinContainer_LayoutDockedChildren(int formIndex, int containerIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinChildRecord *record = form == nullptr ? nullptr : form->containers.At(containerIndex);
    if (record == nullptr || record->window == nullptr)
        return;
    RECT client{};
    GetClientRect(record->window, &client);
    // In a client 300 by 200 a window with top 30 goes to (2, 30) and becomes 296 wide and 170
    // high, leaving 2 pixels free on the left and right.
    for (const auto &entry : record->dockedChildren)
        if (entry->window != nullptr)
            MoveWindow(entry->window, 2, entry->top, client.right - 4, client.bottom - entry->top, TRUE);
}
