/*
 * Fits a form's docked windows between their own top and the status bar, and keeps each control's
 * text colour as a window property that is read when its DC is prepared.
 */
#include "skin/helpers/skin_docking.h"

#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

void SkinManager_LayoutDockedChildren(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    RECT client{};
    GetClientRect(form->window, &client);
    // With a client area of 800 x 600, top 60 and status height 25, the window becomes 796 x 512
    // at (2, 60).
    for (const auto &entry : form->dockedChildren)
        if (entry->window != nullptr)
            MoveWindow(entry->window, 2, entry->top, client.right - 4,
                       client.bottom - entry->top - form->statusHeight - 3, TRUE);
}

void SkinManager_SetControlTextColour(HWND control, COLORREF colour)
{
    if (control == nullptr)
        return;
    HWND target = control;
    // A combo box shows its text in a child edit control, so the colour goes there; without one
    // nothing is stored.
    if (Skin_GetClassName(control) == "ComboBox")
        target = FindWindowExA(control, nullptr, "Edit", nullptr);
    if (target != nullptr)
        Skin_SetProp(target, SkinProp::Kj_Ztys, static_cast<INT_PTR>(colour));
}

COLORREF SkinManager_GetBaseColour()
{
    return g_baseColour;
}
