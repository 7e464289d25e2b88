// The form's window procedure: control notifications to handlers, colours, timers, size and close.
#include <windows.h>
#include <commctrl.h>

#include "platform/forms/font_dialog.h"
#include "platform/forms/forms_internal.h"

// A static flag makes later calls return true without registering again; it is set only once all
// three classes are in. Forms get the procedure below, tab pages and hosts the system's default
// one.
bool Forms_RegisterClasses()
{
    static bool registered = false;
    if (registered)
        return true;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA form{};
    form.cbSize = sizeof(form);
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = Forms_FormProc;
    form.hInstance = instance;
    form.hCursor = LoadCursor(nullptr, IDC_ARROW);
    form.hIcon = LoadIcon(instance, MAKEINTRESOURCE(129));
    if (form.hIcon == nullptr)
        form.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    form.lpszClassName = kFormClass;
    WNDCLASSEXA child{};
    child.cbSize = sizeof(child);
    child.style = CS_DBLCLKS;
    child.lpfnWndProc = DefWindowProcA;
    child.hInstance = instance;
    child.hCursor = LoadCursor(nullptr, IDC_ARROW);
    child.lpszClassName = kTabPageClass;
    WNDCLASSEXA host = child;
    host.lpszClassName = kHostClass;
    registered = RegisterClassExA(&form) != 0 && RegisterClassExA(&child) != 0 && RegisterClassExA(&host) != 0;
    return registered;
}

HFONT Forms_CreateFont(const FontSpec &font)
{
    LOGFONTA log = Forms_LogFont(font);
    return CreateFontIndirectA(&log);
}

HBRUSH Forms_EffectiveBackBrush(const ControlRecord &record)
{
    // The climb starts at the control itself and ends at the form. It tests backBrush where the
    // colour search below tests backColour, so the two agree only while each record keeps its
    // brush in step with its colour.
    for (const ControlRecord *r = &record; r != nullptr; r = r->parent)
        if (r->backBrush)
            return r->backBrush.Get();
    return record.form->backBrush.Get();
}

COLORREF Forms_EffectiveBackColour(const ControlRecord &record)
{
    for (const ControlRecord *r = &record; r != nullptr; r = r->parent)
        if (r->backColour != kDefaultColour)
            return r->backColour;
    return record.form->def.backColour != kDefaultColour ? record.form->def.backColour : Forms_WindowColour();
}

namespace
{
bool IsButtonKind(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::ImageButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::RadioButton;
}

// Goes by group number over the whole form, not by parent window. Records without a window are
// passed over, and BM_SETCHECK raises no BN_CLICKED, so this does not come back through OnCommand.
void UncheckRadioGroup(const ControlRecord &checked)
{
    for (auto &other : checked.form->controls)
        if (other.get() != &checked && other->radioGroup == checked.radioGroup && other->hwnd != nullptr)
            SendMessageA(other->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
}

LRESULT OnCommand(FormState &state, WPARAM wParam, LPARAM lParam)
{
    ControlRecord *record = Forms_RecordOf(reinterpret_cast<HWND>(lParam));
    if (record == nullptr || record->form != &state)
        return 0;
    const UINT code = HIWORD(wParam);
    if (IsButtonKind(record->def.kind) && code == BN_CLICKED)
    {
        // The group is settled before onClick fires, so the handler finds the other radios already
        // unchecked.
        if (record->def.kind == ControlKind::RadioButton &&
            SendMessageA(record->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
            UncheckRadioGroup(*record);
        if (record->onClick)
            Forms_Fire(record->onClick);
    }
    else if (record->def.kind == ControlKind::ComboBox && code == CBN_SELCHANGE && record->onSelectionChanged)
        Forms_Fire(record->onSelectionChanged, static_cast<int>(SendMessageA(record->hwnd, CB_GETCURSEL, 0, 0)));
    return 0;
}

LRESULT OnNotify(FormState &state, LPARAM lParam)
{
    const auto *header = reinterpret_cast<const NMHDR *>(lParam);
    ControlRecord *record = header != nullptr ? Forms_RecordOf(header->hwndFrom) : nullptr;
    if (record == nullptr || record->form != &state)
        return 0;
    if (record->def.kind == ControlKind::ListView)
    {
        // Clearing a list needs no notice per row: nothing here listens to row deletions.
        if (header->code == LVN_DELETEALLITEMS)
            return TRUE;
        // iItem is -1 for a click beside the rows, and the handler receives that value too.
        if (header->code == NM_CLICK && record->onRowClick)
            Forms_Fire(record->onRowClick, reinterpret_cast<const NMITEMACTIVATE *>(lParam)->iItem);
        else if (header->code == NM_RCLICK && record->onRowRightClick)
            Forms_Fire(record->onRowRightClick, reinterpret_cast<const NMITEMACTIVATE *>(lParam)->iItem);
        else if (header->code == LVN_ITEMCHANGED && record->onSelectionChanged)
        {
            const auto *change = reinterpret_cast<const NMLISTVIEW *>(lParam);
            // Fires only on the step from unselected to selected. Moving from row 2 to row 5 sends
            // one change that clears row 2 and one that selects row 5; the handler gets just 5. An
            // index of -1 stands for all rows and is skipped.
            if (change->iItem >= 0 && (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
                !(change->uOldState & LVIS_SELECTED))
                Forms_Fire(record->onSelectionChanged, change->iItem);
        }
    }
    else if (record->def.kind == ControlKind::TabControl && header->code == TCN_SELCHANGE)
    {
        int page = static_cast<int>(SendMessageA(record->hwnd, TCM_GETCURSEL, 0, 0));
        Forms_ShowPage(*record, page);
        if (record->onSelectionChanged)
            Forms_Fire(record->onSelectionChanged, page);
    }
    return 0;
}

// Colours of our controls; other windows get the default. Radios and check boxes on a picture box with a
// picture take its face, so that they are see-through there.
bool OnControlColour(HWND form, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    ControlRecord *record = Forms_RecordOf(reinterpret_cast<HWND>(lParam));
    if (record == nullptr)
        return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    const ControlKind kind = record->def.kind;
    const bool ownsBack = record->backColour != kDefaultColour;
    if (kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::ListView)
    {
        if (!ownsBack && record->textColour == kDefaultColour)
            return false;
        // The default call prepares the DC and supplies a brush; the control's own colours must
        // come after it to override them. With a text colour alone, the default brush stays.
        result = DefWindowProcA(form, msg, wParam, lParam);
        if (record->textColour != kDefaultColour)
            SetTextColor(dc, record->textColour);
        if (ownsBack)
        {
            SetBkColor(dc, record->backColour);
            result = reinterpret_cast<LRESULT>(record->backBrush.Get());
        }
        return true;
    }
    SetTextColor(dc, record->textColour != kDefaultColour ? record->textColour : GetSysColor(COLOR_WINDOWTEXT));
    HBRUSH face = nullptr;
    // A colour of its own wins over the picture. Otherwise Forms_FaceBrush decides, and null falls
    // through to the plain colour below.
    if (!ownsBack && (kind == ControlKind::RadioButton || kind == ControlKind::CheckBox))
        face = Forms_FaceBrush(*record, dc);
    if (face != nullptr)
    {
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(face);
        return true;
    }
    if (kind == ControlKind::TransparentLabel)
    {
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        return true;
    }
    // Text background and brush come from the same kind of search, so the letters show no box of
    // another colour.
    SetBkColor(dc, Forms_EffectiveBackColour(*record));
    result = reinterpret_cast<LRESULT>(Forms_EffectiveBackBrush(*record));
    return true;
}

void OnSize(FormState &state)
{
    RECT client;
    GetClientRect(state.Hwnd(), &client);
    // The stored size starts at -1, so the first size counts as a change. A size that comes while
    // created is false is recorded but not reported, and the same size later fires nothing.
    if (client.right == state.lastClientWidth && client.bottom == state.lastClientHeight)
        return;
    state.lastClientWidth = client.right;
    state.lastClientHeight = client.bottom;
    if (state.created && state.onResized)
        Forms_Fire(state.onResized);
}

// Enables and activates the owner again. Clearing the flag first makes a second call do nothing,
// which matters because WM_CLOSE and the WM_DESTROY it leads to both come here.
void ReleaseOwner(FormState &state)
{
    if (!state.ownerDisabled)
        return;
    state.ownerDisabled = false;
    if (IsWindow(state.owner))
    {
        EnableWindow(state.owner, TRUE);
        SetActiveWindow(state.owner);
    }
}
} // namespace

LRESULT CALLBACK Forms_FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The creator passes the FormState as the create parameter. Messages that arrive before this
    // one find no state and get the default handling. WM_NCCREATE itself goes on to
    // DefWindowProcA, whose result lets creation continue.
    if (msg == WM_NCCREATE)
    {
        auto *state = static_cast<FormState *>(reinterpret_cast<const CREATESTRUCTA *>(lParam)->lpCreateParams);
        state->SetHwnd(hwnd);
        Forms_RegisterForm(hwnd, state);
    }
    FormState *state = Forms_StateOf(hwnd);
    if (state == nullptr)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    switch (msg)
    {
    case WM_COMMAND:
        if (lParam != 0)
            return OnCommand(*state, wParam, lParam);
        break;
    case WM_NOTIFY:
        return OnNotify(*state, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
        LRESULT result = 0;
        if (OnControlColour(hwnd, msg, wParam, lParam, result))
            return result;
        break;
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        // The class has no background brush, so the erasing happens here; returning 1 tells
        // Windows it is done.
        FillRect(reinterpret_cast<HDC>(wParam), &client, state->backBrush.Get());
        return 1;
    }
    case WM_SIZE:
        // Minimising is skipped, so restoring a 640 by 480 form to that same size fires nothing.
        if (wParam != SIZE_MINIMIZED)
            OnSize(*state);
        break;
    case WM_TIMER: {
        // Two lookups: id to name, then name to handler. An unknown id goes to the default
        // handling; a known timer without a handler ends here.
        auto name = state->timerNames.find(static_cast<UINT_PTR>(wParam));
        if (name == state->timerNames.end())
            break;
        auto handler = state->timerHandlers.find(name->second);
        if (handler != state->timerHandlers.end() && handler->second)
            Forms_Fire(handler->second);
        return 0;
    }
    case WM_CLOSE: {
        bool cancel = false;
        // The handler may set cancel, or destroy the form itself; the Forms_StateOf test below
        // keeps the window from being destroyed twice.
        if (state->onClose)
            Forms_Fire(state->onClose, cancel);
        if (!cancel && Forms_StateOf(hwnd) == state)
        {
            // The owner must be enabled before the form goes, or Windows would activate some other
            // window in its place.
            ReleaseOwner(*state);
            DestroyWindow(hwnd);
        }
        return 0;
    }
    case WM_DESTROY:
        ReleaseOwner(*state);
        break;
    // The window's last message: the state is reset as for a form not yet opened. The quit flag is
    // cleared too, so a later opening ends the message loop only if the flag is set again.
    case WM_NCDESTROY: {
        Forms_Unregister(hwnd);
        state->SetHwnd(nullptr);
        state->created = false;
        state->timerRunning.clear();
        state->lastClientWidth = state->lastClientHeight = -1;
        bool quit = state->quitOnDestroy;
        state->quitOnDestroy = false;
        if (quit)
            PostQuitMessage(0);
        break;
    }
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
