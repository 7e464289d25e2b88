// Registration of colour-keyed containers and their window procedure with its two paint variants.
#include "skin/controls/skin_keyed_container.h"

#include <string>

#include "skin/controls/skin_list_control.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/manager/skin_settings.h"

namespace
{
// The record named by the window's Kj_FuID and Kj_lbID; nullptr when they name none, or a record of another
// window.
const SkinKeyedContainerRecord *KeyedRecord(HWND window)
{
    const SkinFormRecord *form = Skin_FormRecord(Skin_GetPropIndex(window, SkinProp::Kj_FuID));
    const SkinKeyedContainerRecord *record =
        form == nullptr ? nullptr : form->keyedContainers.At(Skin_GetPropIndex(window, SkinProp::Kj_lbID));
    return record != nullptr && record->window == window ? record : nullptr;
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = Skin_GetPropHandle<WNDPROC>(window, SkinProp::Kj_hProc);
    if (previous == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

// Classes that draw into the DC handed to them in wParam.
bool PaintsIntoBuffer(const std::string &className)
{
    for (const char *name :
         {"SysMonthCal32", "SysTabControl32", "ToolbarWindow32", "msctls_statusbar32", "Button", "msctls_trackbar32"})
        if (className == name)
            return true;
    return false;
}

// The control draws into a buffer over its background; that goes over the veiled background with its key
// pixels left out, and the result to the paint DC.
LRESULT PaintBuffered(HWND window, const SkinKeyedContainerRecord &record, LPARAM lParam)
{
    RECT client{};
    GetClientRect(window, &client);
    const int w = client.right;
    const int h = client.bottom;
    HDC background = Skin_CreateBackgroundDC(window, client);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const LRESULT result =
        CallWindowProcA(record.previousProc, window, WM_PAINT, reinterpret_cast<WPARAM>(background), lParam);
    HDC veiled = SkinList_CreateClientBackground(window);
    TransparentBlt(veiled, 0, 0, w, h, background, 0, 0, w, h, record.keyColour);
    BitBlt(dc, 0, 0, w, h, veiled, 0, 0, SRCCOPY);
    Skin_ReleaseBackBufferDC(background);
    Skin_ReleaseBackBufferDC(veiled);
    EndPaint(window, &paint);
    return result;
}

// The control paints as it always does; then what the screen shows in the update rectangle goes over the
// background with its key pixels left out, and back to the screen.
LRESULT PaintOnScreen(HWND window, const SkinKeyedContainerRecord &record, LPARAM lParam)
{
    HDC dc = GetDC(window);
    RECT update{};
    GetUpdateRect(window, &update, FALSE);
    const int w = update.right - update.left;
    const int h = update.bottom - update.top;
    HDC buffer = Skin_CreateBackgroundDC(window, update);
    const LRESULT result =
        CallWindowProcA(record.previousProc, window, WM_PAINT, reinterpret_cast<WPARAM>(buffer), lParam);
    if (w > 0 && h > 0)
    {
        TransparentBlt(buffer, 0, 0, w, h, dc, update.left, update.top, w, h, record.keyColour);
        BitBlt(dc, update.left, update.top, w, h, buffer, 0, 0, SRCCOPY);
    }
    // A control that painted into the buffer never began a paint cycle: without this the update region
    // stays and WM_PAINT comes again at once.
    ValidateRect(window, &update);
    Skin_ReleaseBackBufferDC(buffer);
    ReleaseDC(window, dc);
    Skin_InvalidateVisibleChildren(window);
    return result;
}
} // namespace

void SkinManager::SkinKeyedContainer(HWND window, std::optional<COLORREF> keyColour, COLORREF fillColour, int fillAlpha)
{
    const int formIndex = Skin_FindOwnerFormIndex(window);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr || form->keyedContainers.Find(window) > 0)
        return;
    const int position = form->keyedContainers.TakeOrAppend();
    SkinKeyedContainerRecord &record = *form->keyedContainers.At(position);
    record.window = window;
    // The platform's window background colour, the value g_baseColour starts with.
    record.keyColour = keyColour.value_or(GetSysColor(COLOR_BTNFACE));
    record.previousProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    // The properties are in place before the first message reaches the keyed procedure.
    Skin_SetProp(window, SkinProp::Kj_lbID, position);
    Skin_SetProp(window, SkinProp::Kj_FuID, formIndex);
    Skin_SetProp(window, SkinProp::Kj_hProc, reinterpret_cast<INT_PTR>(record.previousProc));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinContainer_KeyedWindowProc));
    if (FindWindowExA(window, nullptr, nullptr, nullptr) != nullptr)
        SkinManager_SkinContainer(window, 0, fillColour, fillAlpha);
}

LRESULT CALLBACK SkinContainer_KeyedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const SkinKeyedContainerRecord *found = KeyedRecord(window);
    if (found == nullptr)
        return PassOn(window, message, wParam, lParam);
    // A copy: the control's own painting runs in between and may change the form's lists.
    const SkinKeyedContainerRecord record = *found;
    switch (message)
    {
    case WM_MOVE:
        if (g_transparentChildren)
            InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_ERASEBKGND:
        if (!g_transparentChildren)
            break;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    case WM_PAINT:
        if (!g_skinChildControls)
            break;
        return PaintsIntoBuffer(Skin_GetClassName(window)) ? PaintBuffered(window, record, lParam)
                                                           : PaintOnScreen(window, record, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Skin_GetClassName(window) == "RichEdit20A")
            InvalidateRect(window, nullptr, FALSE);
        break;
    default:
        break;
    }
    return PassOn(window, message, wParam, lParam);
}
