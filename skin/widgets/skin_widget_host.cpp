/*
 * Connects a widget to its host window: it swaps in the window procedure, renews the back buffer
 * that the widget draws into, and copies that buffer to the screen. Renewal comes before drawing
 * and copying, because it discards the earlier picture.
 */
#include "skin/widgets/skin_widget_host.h"

#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_widget_draw.h"

WNDPROC SkinWidget_SubclassHost(HWND host, const MethodThunk &thunk)
{
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host, GWLP_WNDPROC, static_cast<LONG_PTR>(Skin_GetThunkEntry(thunk))));
}

LRESULT SkinWidget_EraseBackground(WPARAM wParam)
{
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return 1;
}

void SkinWidget_RenewBackBuffer(HWND host, const RECT &area, HDC &buffer)
{
    // The old DC goes first, since the assignment below overwrites the only handle this function
    // has to it.
    Skin_ReleaseBackBufferDC(buffer);
    buffer = Skin_CreateBackgroundDC(host, area);
}

RECT SkinWidget_RenewClientBackBuffer(HWND host, HDC &buffer)
{
    RECT client{};
    GetClientRect(host, &client);
    SkinWidget_RenewBackBuffer(host, client, buffer);
    return client;
}

void SkinWidget_PresentClient(HWND host, HDC buffer)
{
    RECT client{};
    GetClientRect(host, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    SkinWidget_CopyToHost(host, nullptr, 0, 0, client.right, client.bottom, buffer, 0, 0);
}

void SkinWidget_CopyToHostAroundChildren(HWND host, HDC dc, int width, int height, HDC buffer)
{
    HDC target = dc != nullptr ? dc : Skin_GetDcExcludingChildren(host);
    BitBlt(target, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
    if (dc == nullptr)
        ReleaseDC(host, target);
}
