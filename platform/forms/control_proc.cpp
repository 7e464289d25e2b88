// The subclass every control gets: mouse and key events, container forwarding, picture painting,
// tab page layout.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "platform/forms/forms_internal.h"

// Sits in front of the window class of each control and handles the tab pages. Forms_ControlProc
// finds the record by window handle, fires mouse and key handlers, paints picture boxes and the
// backgrounds of pages and hosts, and passes notifications from the children of containers to the
// form; other messages go on to the class's own procedure. EraseBrush chooses the background for
// both EraseClient and Forms_PaintPicture. Handlers run in the middle of a message and may destroy
// the window, which the procedure checks before it goes on after a mouse event.
void Forms_LayoutPages(ControlRecord &tab)
{
    if (tab.hwnd == nullptr)
        return;
    RECT area;
    GetClientRect(tab.hwnd, &area);
    // TCM_ADJUSTRECT with FALSE shrinks the client area to the part left for pages. Without
    // headers the pages take the whole client area.
    if (!(tab.def.flags & CtlFlag::NoTabHeaders))
        SendMessageA(tab.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    for (ControlRecord *page : tab.pages)
        if (page->hwnd != nullptr)
            MoveWindow(page->hwnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

// An index that matches no page, such as the -1 of a tab control without a selection, hides them
// all.
void Forms_ShowPage(ControlRecord &tab, int index)
{
    for (size_t i = 0; i < tab.pages.size(); ++i)
        if (tab.pages[i]->hwnd != nullptr)
            ShowWindow(tab.pages[i]->hwnd, static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

namespace
{
// Pages and picture boxes without a colour of their own take the brush their parent answers to
// WM_CTLCOLORSTATIC for them (the form's answer is their effective brush); a parent that answers
// with no brush, and every other window, gets the effective brush. The brush stays its owner's.
HBRUSH EraseBrush(const ControlRecord &record, HDC dc)
{
    const ControlKind kind = record.def.kind;
    const bool seeThrough =
        kind == ControlKind::TabPage || (kind == ControlKind::PictureBox && record.backColour == kDefaultColour);
    if (seeThrough)
    {
        // A parent that is a container sends this question on to the form through its own
        // Forms_ControlProc, so a nested box is answered by the form too. The handle in lParam
        // tells which control is meant.
        auto answer =
            reinterpret_cast<HBRUSH>(SendMessageA(GetParent(record.hwnd), WM_CTLCOLORSTATIC,
                                                  reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(record.hwnd)));
        if (answer != nullptr)
            return answer;
    }
    return Forms_EffectiveBackBrush(record);
}

void EraseClient(const ControlRecord &record, HDC dc)
{
    RECT client;
    GetClientRect(record.hwnd, &client);
    FillRect(dc, &client, EraseBrush(record, dc));
}

// A picture box without a picture shows its caption, centred, in its text colour.
void PaintCaption(const ControlRecord &record, HDC dc, RECT client)
{
    const int length = GetWindowTextLengthA(record.hwnd);
    if (length <= 0)
        return;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // The length reported beforehand may be larger than the text, so the string is cut to the
    // number of characters really copied.
    text.resize(static_cast<size_t>(GetWindowTextA(record.hwnd, &text[0], length + 1)));
    // The device context may belong to a caller, so its font, colour and background mode are put
    // back at the end.
    const int saved = SaveDC(dc);
    if (HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(record.hwnd, WM_GETFONT, 0, 0)))
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, record.textColour != kDefaultColour ? record.textColour : GetSysColor(COLOR_WINDOWTEXT));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

// Tells whether a handler ran, since only then may the window have vanished.
bool FireMouse(const MouseHandler &handler, MouseButton button, WPARAM wParam, LPARAM lParam)
{
    if (!handler)
        return false;
    MouseEvent event;
    event.button = button;
    // The coordinates are signed: with the mouse captured, a point left of the window is negative,
    // and an unsigned reading would turn -5 into 65531.
    event.x = GET_X_LPARAM(lParam);
    event.y = GET_Y_LPARAM(lParam);
    event.shift = (wParam & MK_SHIFT) != 0;
    event.control = (wParam & MK_CONTROL) != 0;
    Forms_Fire(handler, event);
    return true;
}

// The notifications and colour questions that a child sends to its parent window. The form answers
// them, not the container that happens to stand between.
bool IsForwarded(UINT msg)
{
    switch (msg)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}
} // namespace

// Paints into whatever device context it gets: that of WM_PAINT, one passed with WM_PRINTCLIENT,
// or the memory one of CaptureFace.
void Forms_PaintPicture(const ControlRecord &record, HDC dc)
{
    RECT client;
    GetClientRect(record.hwnd, &client);
    // The background is filled under a picture as well, because an unstretched one may not cover
    // the box: a picture of 100 by 50 in a box of 200 by 80 leaves a strip at the right and one
    // below.
    FillRect(dc, &client, EraseBrush(record, dc));
    if (record.picture.IsEmpty())
    {
        PaintCaption(record, dc, client);
        return;
    }
    if (record.def.flags & CtlFlag::StretchPicture)
        record.picture.Draw(dc, 0, 0, client.right, client.bottom);
    else
        record.picture.Draw(dc, 0, 0, record.picture.Width(), record.picture.Height());
}

LRESULT CALLBACK Forms_ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ControlRecord *record = Forms_RecordOf(hwnd);
    if (record == nullptr)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    // Copied first: after a mouse handler has run, the code below uses this copy and no longer
    // reads the record.
    WNDPROC previous = record->previousProc;
    bool mouse = false;
    switch (msg)
    {
    // The second press of a quick pair can arrive as a double click in place of a button down, so
    // both count as a press.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        mouse = FireMouse(record->onMouseDown, MouseButton::Left, wParam, lParam);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        mouse = FireMouse(record->onMouseDown, MouseButton::Right, wParam, lParam);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        mouse = FireMouse(record->onMouseDown, MouseButton::Middle, wParam, lParam);
        break;
    case WM_LBUTTONUP:
        mouse = FireMouse(record->onMouseUp, MouseButton::Left, wParam, lParam);
        break;
    case WM_RBUTTONUP:
        mouse = FireMouse(record->onMouseUp, MouseButton::Right, wParam, lParam);
        break;
    case WM_MBUTTONUP:
        mouse = FireMouse(record->onMouseUp, MouseButton::Middle, wParam, lParam);
        break;
    case WM_KEYDOWN:
        // A handled key that makes no character, such as F5, leaves the flag set; clearing it here
        // keeps it from eating the character of the next key.
        record->swallowChar = false;
        if (record->onKeyDown && Forms_Fire(record->onKeyDown, static_cast<int>(wParam)))
        {
            // The character of a key arrives as a separate WM_CHAR, so returning 0 here does not
            // stop it; the flag does.
            record->swallowChar = true;
            return 0;
        }
        break;
    case WM_CHAR:
        if (record->swallowChar)
        {
            record->swallowChar = false;
            return 0;
        }
        break;
    case WM_SIZE:
        if (record->def.kind == ControlKind::TabControl)
        {
            // The tab control must take in its new size first, because the page area is then asked
            // from it.
            LRESULT result = CallWindowProcA(previous, hwnd, msg, wParam, lParam);
            Forms_LayoutPages(*record);
            return result;
        }
        break;
    case WM_ERASEBKGND:
        // Reports the background as erased without drawing; WM_PAINT fills it together with the
        // picture, which avoids flicker.
        if (record->def.kind == ControlKind::PictureBox)
            return 1;
        if (record->def.kind == ControlKind::TabPage || record->def.kind == ControlKind::Host)
        {
            EraseClient(*record, reinterpret_cast<HDC>(wParam));
            return 1;
        }
        break;
    case WM_PAINT:
        if (record->def.kind == ControlKind::PictureBox)
        {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Forms_PaintPicture(*record, dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        break;
    case WM_SETTEXT:
        // The static control would paint its own text over the picture at once.
        if (record->def.kind == ControlKind::PictureBox)
        {
            // DefWindowProcA stores the text without drawing it; the repaint requested next shows
            // it as the caption if the box has no picture.
            LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        break;
    case WM_PRINTCLIENT:
        if (record->def.kind == ControlKind::PictureBox)
        {
            Forms_PaintPicture(*record, reinterpret_cast<HDC>(wParam));
            return 0;
        }
        break;
    case WM_NCDESTROY: {
        // The last message of the window. The handle is taken out of the register and the record,
        // so later calls find no window, and the class still gets the message through the copied
        // procedure to clean up.
        Forms_Unregister(hwnd);
        record->hwnd = nullptr;
        record->swallowChar = false;
        return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
    }
    default:
        if (Forms_IsContainer(record->def.kind) && IsForwarded(msg))
        {
            // If the form has no window, the message goes to the control's own class instead.
            HWND form = record->form->Hwnd();
            if (form != nullptr)
                return SendMessageA(form, msg, wParam, lParam);
        }
        break;
    }
    // A handler may have closed the form and with it this window.
    if (mouse && !IsWindow(hwnd))
        return 0;
    return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}
