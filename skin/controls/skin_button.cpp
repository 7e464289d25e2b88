#include "skin/controls/skin_button.h"

#include "skin/controls/skin_installer.h"
#include "skin/core/skin_settings.h"
#include "skin/core/skin_window_utils.h"

namespace
{
LONG StyleOf(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE);
}

bool IsOwnerDrawn(HWND window)
{
    return (StyleOf(window) | BS_OWNERDRAW) == StyleOf(window);
}

// A new record of the kind for the button, subclassed and tagged.
SkinButtonRecord &InstallButton(SkinFormRecord &form, int formIndex, HWND button, SkinButtonKind kind)
{
    SkinButtonRecord &record =
        *form.buttons.At(SkinControl_Install(form.buttons, formIndex, button, SkinButton_WindowProc));
    record.kind = kind;
    record.caption = Skin_GetWindowText(button);
    return record;
}

void PaintPlainButton(const DRAWITEMSTRUCT &item)
{
    RECT rect = item.rcItem;
    UINT state = DFCS_BUTTONPUSH;
    if ((item.itemState & ODS_SELECTED) != 0)
        state |= DFCS_PUSHED;
    if ((item.itemState & ODS_DISABLED) != 0)
        state |= DFCS_INACTIVE;
    DrawFrameControl(item.hDC, &rect, DFC_BUTTON, state);

    HGDIOBJ oldFont = nullptr;
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)); font != nullptr)
        oldFont = SelectObject(item.hDC, font);
    const int oldMode = SetBkMode(item.hDC, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(
        item.hDC, GetSysColor((item.itemState & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    std::string caption = Skin_GetWindowText(item.hwndItem);
    DrawTextA(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(item.hDC, oldColour);
    SetBkMode(item.hDC, oldMode);
    if (oldFont != nullptr)
        SelectObject(item.hDC, oldFont);

    if ((item.itemState & ODS_FOCUS) != 0)
    {
        RECT focus = item.rcItem;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(item.hDC, &focus);
    }
}
} // namespace

bool SkinButton_IsPushStyle(HWND window)
{
    const LONG style = StyleOf(window);
    return (style & 0x2) == 0 && (style & 0x9) != 0x9 && (style & 0x4) == 0;
}

bool SkinButton_IsCheckBoxStyle(HWND window)
{
    const LONG style = StyleOf(window);
    return (style & 0x2) != 0 && (style & 0x4) == 0;
}

void SkinButton_AttachPushButtons(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND child : SkinControl_ChildrenOfClass(parent, "BUTTON"))
    {
        if (IsOwnerDrawn(child) || !SkinButton_IsPushStyle(child) || SkinButton_FindIndex(formIndex, child) > 0)
            continue;
        InstallButton(*form, formIndex, child, SkinButtonKind::PushButton);
        SkinButton_MakeOwnerDrawn(child);
    }
}

void SkinButton_AttachCheckBoxesAndRadios(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND child : SkinControl_ChildrenOfClass(parent, "BUTTON"))
    {
        const bool checkBox = SkinButton_IsCheckBoxStyle(child);
        if ((!checkBox && !Skin_IsAutoRadioButton(child)) || IsOwnerDrawn(child))
            continue;
        InstallButton(*form, formIndex, child, checkBox ? SkinButtonKind::CheckBox : SkinButtonKind::AutoRadioButton);
    }
}

void SkinButton_MakeOwnerDrawn(HWND button)
{
    SetWindowLongA(button, GWL_STYLE, (StyleOf(button) & ~BS_TYPEMASK) | BS_OWNERDRAW);
}

int SkinButton_FindIndex(int formIndex, HWND button)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? 0 : form->buttons.Find(button);
}

LRESULT CALLBACK SkinButton_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}

bool SkinButton_OnDrawItem(int formIndex, const DRAWITEMSTRUCT &item)
{
    if (item.CtlType != ODT_BUTTON)
        return false;
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinButtonRecord *record =
        form == nullptr ? nullptr : form->buttons.At(Skin_GetPropIndex(item.hwndItem, SkinProp::Hw_lbID));
    if (record == nullptr || record->window != item.hwndItem)
        return false;
    switch (record->kind)
    {
    case SkinButtonKind::PushButton:
    case SkinButtonKind::ImageButton:
    case SkinButtonKind::FourStateButton:
        PaintPlainButton(item);
        return true;
    default:
        return false;
    }
}
