/*
 * Turns the "BUTTON" children of a window into skinned buttons and handles their messages from
 * then on. The attach functions sort the children by style, add a record for each one they take
 * and route its messages to SkinButton_WindowProc. That procedure keeps the caption and focus in
 * the record up to date, and the painting reads them from there. Push buttons are painted through
 * SkinButton_OnDrawItem, or at once through SkinButton_RepaintNow when the mouse enters or leaves;
 * check boxes and radios are painted from the procedure itself.
 */
#include "skin/controls/skin_button.h"

#include <string>

#include "skin/controls/skin_button_paint.h"
#include "skin/controls/skin_check_radio.h"
#include "skin/controls/skin_control_font.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_settings.h"

namespace
{
LONG StyleOf(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE);
}

// BS_OWNERDRAW is 0xB, several bits that other types share, so all of them must be set.
// BS_AUTORADIOBUTTON (9) becomes 0xB when they are added, which differs from the style, so the
// answer is false. A plain "any bit set" test would also match BS_DEFPUSHBUTTON (1).
bool IsOwnerDrawn(HWND window)
{
    return (StyleOf(window) | BS_OWNERDRAW) == StyleOf(window);
}

// A new record of the kind for the button, subclassed and tagged, with the button's text.
SkinButtonRecord &InstallButton(SkinFormRecord &form, int formIndex, HWND button, SkinButtonKind kind)
{
    // SkinControl_Install gives the position of the new record, and At turns it into the record
    // that is filled in here.
    SkinButtonRecord &record =
        *form.buttons.At(SkinControl_Install(form.buttons, formIndex, button, SkinButton_WindowProc));
    record.kind = kind;
    record.caption = Skin_GetWindowText(button);
    return record;
}

void TakeFont(SkinButtonRecord &record, const ControlFontInfo &font)
{
    record.fontName = font.fontName;
    record.fontSize = font.fontSize;
    record.fontStyle = font.fontStyle;
}

// Accepts nullptr, so callers can hand over the result of a failed lookup unchecked.
bool IsCheckOrRadio(const SkinButtonRecord *record)
{
    return record != nullptr &&
           (record->kind == SkinButtonKind::CheckBox || record->kind == SkinButtonKind::AutoRadioButton);
}

// Any kind but CheckBox is painted as a radio, so callers test with IsCheckOrRadio first.
void PaintCheckOrRadio(HWND window, SkinButtonKind kind, UINT state)
{
    if (kind == SkinButtonKind::CheckBox)
        SkinButton_PaintCheckBox(window, state);
    else
        SkinButton_PaintRadio(window, state);
}

// Paints an owner-drawn kind into `dc`; false for the kinds that paint themselves.
bool PaintOwnerDrawn(HWND window, SkinButtonKind kind, HDC dc, UINT state, const RECT &rectangle)
{
    switch (kind)
    {
    case SkinButtonKind::PushButton:
        SkinButton_PaintPushButton(window, dc, state, rectangle);
        return true;
    case SkinButtonKind::ImageButton:
        SkinButton_PaintImageButton(window, dc, state, rectangle);
        return true;
    case SkinButtonKind::FourStateButton:
        SkinButton_PaintFourStateButton(window, dc, state, rectangle);
        return true;
    default:
        return false;
    }
}

// The check box or radio takes the message first, so the painter reads the new check state.
LRESULT PassOnThenPaintMark(HWND window, const SkinButtonRecord *record, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = SkinControl_PassOn(window, message, wParam, lParam);
    if (!IsCheckOrRadio(record))
        return result;
    // A radio is painted with ODS_SELECTED here, unlike in OnPaint, which passes 0 for both kinds.
    PaintCheckOrRadio(window, record->kind, record->kind == SkinButtonKind::AutoRadioButton ? ODS_SELECTED : 0);
    return 0;
}

LRESULT OnPaint(HWND window, const SkinButtonRecord *record, WPARAM wParam, LPARAM lParam)
{
    // For an owner-drawn button the standard procedure answers WM_PAINT by sending WM_DRAWITEM to
    // the parent, so these kinds are not painted here.
    if (!IsCheckOrRadio(record))
        return SkinControl_PassOn(window, WM_PAINT, wParam, lParam);
    PAINTSTRUCT paint{};
    // The painters take the window and not this DC. The BeginPaint and EndPaint pair is still
    // needed: it validates the update region, without which Windows would keep sending WM_PAINT.
    BeginPaint(window, &paint);
    PaintCheckOrRadio(window, record->kind, 0);
    EndPaint(window, &paint);
    return 0;
}
} // namespace

bool SkinButton_IsPushStyle(HWND window)
{
    // The types are numbers and not separate flags. BS_PUSHBUTTON (0) and BS_DEFPUSHBUTTON (1)
    // pass; bit 2 rules out check boxes (2 and 3), bit 4 rules out types 4 to 7 with the group box
    // among them, and the automatic radio (9) needs its own test.
    const LONG style = StyleOf(window);
    return (style & BS_CHECKBOX) == 0 && (style & BS_AUTORADIOBUTTON) != BS_AUTORADIOBUTTON &&
           (style & BS_RADIOBUTTON) == 0;
}

bool SkinButton_IsCheckBoxStyle(HWND window)
{
    const LONG style = StyleOf(window);
    // Types 2 and 3 pass, while the clear bit 4 keeps out BS_AUTO3STATE (6) and BS_GROUPBOX (7).
    // BS_OWNERDRAW (0xB) passes as well, so the caller has to test IsOwnerDrawn too.
    return (style & BS_CHECKBOX) != 0 && (style & BS_RADIOBUTTON) == 0;
}

void SkinButton_AttachPushButtons(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND child : SkinControl_ChildrenOfClass(parent, "BUTTON"))
    {
        // Makes a second call for the same parent harmless: a button that is already listed, or
        // owner-drawn since the first call, is passed over.
        if (IsOwnerDrawn(child) || !SkinButton_IsPushStyle(child) || SkinButton_FindIndex(formIndex, child) > 0)
            continue;
        SkinButtonRecord &record = InstallButton(*form, formIndex, child, SkinButtonKind::PushButton);
        // The kind is recorded before this call because the style no longer tells afterwards that
        // this was a push button.
        SkinButton_MakeOwnerDrawn(child);
        ControlFontInfo font = SkinControl_ReadFont(child);
        // Without a font name SkinButton_DrawCaption draws nothing, so a button with no readable
        // font gets the default name and a size of 12 pixels.
        if (font.fontName.empty())
            font.fontName = kSkinDefaultFontName;
        if (font.fontSize == 0)
            font.fontSize = 12;
        TakeFont(record, font);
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
        SkinButtonRecord &record = InstallButton(*form, formIndex, child,
                                                 checkBox ? SkinButtonKind::CheckBox : SkinButtonKind::AutoRadioButton);
        TakeFont(record, SkinControl_ReadFont(child));
    }
}

void SkinButton_MakeOwnerDrawn(HWND button)
{
    // The old type must be cleared first: adding 0xB to type 4 would give 0xF, which is a
    // different type.
    SetWindowLongA(button, GWL_STYLE, (StyleOf(button) & ~BS_TYPEMASK) | BS_OWNERDRAW);
}

SkinButtonRecord *SkinButton_FindRecord(HWND window)
{
    SkinButtonRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::buttons);
    // The window comparison rejects a record that was found but belongs to another window.
    return record != nullptr && record->window == window ? record : nullptr;
}

int SkinButton_FindIndex(int formIndex, HWND button)
{
    return SkinControl_FindLive(formIndex, button, &SkinFormRecord::buttons);
}

LRESULT CALLBACK SkinButton_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Can be nullptr, so each case that uses the record checks it or hands it to a function that
    // does.
    SkinButtonRecord *record = SkinButton_FindRecord(window);
    switch (message)
    {
    case WM_MOVE:
        // A button's picture includes the pixels under it, so a move makes the old picture wrong.
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (record != nullptr)
            record->focused = message == WM_SETFOCUS ? 1 : 0;
        break;
    case WM_SETTEXT:
        // A zero lParam is a valid way to clear the text, but a std::string must not be built from
        // a null pointer.
        if (record != nullptr)
            record->caption = lParam == 0 ? std::string() : reinterpret_cast<const char *>(lParam);
        break;
    case WM_PAINT:
        return OnPaint(window, record, wParam, lParam);
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, so no class brush is painted over it.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(Skin_GetProp(window, SkinProp::Kj_Ztys)));
        return 1;
    case WM_NCPAINT:
        return 1;
    case BM_SETCHECK:
    case WM_LBUTTONDOWN:
        return PassOnThenPaintMark(window, record, message, wParam, lParam);
    case WM_KEYDOWN:
        // Space is the key that toggles a button; other keys take the normal route below.
        if (wParam == VK_SPACE)
            return PassOnThenPaintMark(window, record, message, wParam, lParam);
        break;
    case WM_LBUTTONUP:
        // Breaks instead of returning, so the previous procedure still sees the release and can
        // report the click.
        SkinControl_LeaveHot(window);
        break;
    case WM_LBUTTONDBLCLK:
        return 0;
    case WM_MOUSEMOVE:
        if (SkinControl_EnterHot(window, HotChildKind::HotButton))
            SkinButton_RepaintNow(window, 0, true);
        break;
    case WM_MOUSELEAVE:
        SkinControl_LeaveHot(window);
        // Passing ODS_FOCUS brings back the focus outline, which the hot look had replaced on a
        // push button.
        SkinButton_RepaintNow(window, record != nullptr && record->focused == 1 ? ODS_FOCUS : 0, false);
        break;
    default:
        break;
    }
    // The previous procedure goes first because it may paint the control itself; the skin's
    // repaint then lands on top.
    const LRESULT result = SkinControl_PassOn(window, message, wParam, lParam);
    SkinButton_RepaintCheckOrRadioAfter(window, message);
    return result;
}

void SkinButton_RepaintNow(HWND window, UINT state, bool hot)
{
    const SkinButtonRecord *record = SkinButton_FindRecord(window);
    if (record == nullptr)
        return;
    const UINT drawState = hot ? state | ODS_HOTLIGHT : state;
    if (IsCheckOrRadio(record))
        return PaintCheckOrRadio(window, record->kind, drawState);
    HDC dc = GetDC(window);
    // ReleaseDC must follow every GetDC, also when the kind is not an owner-drawn one and nothing
    // was painted.
    PaintOwnerDrawn(window, record->kind, dc, drawState, SkinControl_ClientArea(window));
    ReleaseDC(window, dc);
}

bool SkinButton_OnDrawItem(int formIndex, const DRAWITEMSTRUCT &item)
{
    // Tested before hwndItem is used, since for a menu item that field holds a menu handle and not
    // a window.
    if (item.CtlType != ODT_BUTTON)
        return false;
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinButtonRecord *record =
        form == nullptr ? nullptr : form->buttons.At(Skin_GetPropIndex(item.hwndItem, SkinProp::Hw_lbID));
    // Positions count per form, so a button at position 2 of one form could find an unrelated
    // record at position 2 of another. The window comparison catches that.
    if (record == nullptr || record->window != item.hwndItem)
        return false;
    return PaintOwnerDrawn(item.hwndItem, record->kind, item.hDC, item.itemState, item.rcItem);
}
