// Child-control steps of the form window procedure. Controls inside containers that are not registered
// reach them too: the forms run time passes its containers' notifications on to the form.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "skin/controls/skin_button.h"
#include "skin/form/skin_form_messages.h"
#include "skin/helpers/skin_child_brushes.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_settings.h"

namespace
{
bool SeeThroughChildren()
{
    return g_skinChildControls && g_transparentChildren;
}

// The notifications after which a see-through control repaints over its background.
bool RepaintsAfter(const std::string &className, UINT code)
{
    if (className == "Edit")
        return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
    if (className == "ListBox")
        return code == LBN_SELCHANGE || code == LBN_SELCANCEL;
    if (className == "ComboBox")
        return code == CBN_KILLFOCUS || code == CBN_SELCHANGE;
    return false;
}
} // namespace

SkinAnswer SkinForm_OnDrawItem(int formIndex, const SkinFormMessage &m)
{
    const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT *>(m.lParam);
    SkinButton_OnDrawItem(formIndex, item);
    return std::nullopt;
}

SkinAnswer SkinForm_OnControlColour(int formIndex, const SkinFormMessage &m)
{
    HWND control = reinterpret_cast<HWND>(m.lParam);
    HDC dc = reinterpret_cast<HDC>(m.wParam);
    switch (m.message)
    {
    case WM_CTLCOLOREDIT:
        // The edit inside a combo box: the combo skin gives its background.
        if (Skin_GetClassName(GetParent(control)) == "ComboBox")
            return std::nullopt;
        [[fallthrough]];
    case WM_CTLCOLORSTATIC:
        if (!SeeThroughChildren())
            return std::nullopt;
        return reinterpret_cast<LRESULT>(Skin_GivePatternBackground(formIndex, control, dc));
    case WM_CTLCOLORLISTBOX:
        if (!SeeThroughChildren() || Skin_GetClassName(control) != "ListBox" || Skin_IsOwnerDrawListBox(control))
            return std::nullopt;
        return reinterpret_cast<LRESULT>(Skin_GiveHollowBackground(formIndex, control, dc));
    case WM_CTLCOLORBTN:
        if (!SeeThroughChildren())
            return std::nullopt;
        return reinterpret_cast<LRESULT>(Skin_GiveHollowBackground(formIndex, control, dc));
    default:
        return std::nullopt;
    }
}

SkinAnswer SkinForm_OnCommand(const SkinFormMessage &m)
{
    HWND control = reinterpret_cast<HWND>(m.lParam);
    if (SeeThroughChildren() && control != nullptr && RepaintsAfter(Skin_GetClassName(control), HIWORD(m.wParam)))
        InvalidateRect(control, nullptr, TRUE);
    return std::nullopt;
}

SkinAnswer SkinForm_OnNotify(const SkinFormMessage &m)
{
    // WM_NOTIFY is never sent across processes: lParam points into this one, as every later procedure in
    // the chain also reads it.
    if (m.lParam == 0)
        return std::nullopt;
    const NMHDR header = *reinterpret_cast<const NMHDR *>(m.lParam);
    if (header.code == TVN_ITEMEXPANDEDA || header.code == TVN_ITEMEXPANDINGA)
        InvalidateRect(header.hwndFrom, nullptr, TRUE);
    return std::nullopt;
}
