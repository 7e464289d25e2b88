// The navigation bar on its host's messages: painting, hover tracking and fades, press, click and the end
// of the host.
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// The fade timer's id is the host handle.
UINT_PTR FadeTimerId(HWND window)
{
    return reinterpret_cast<UINT_PTR>(window);
}
} // namespace

LRESULT NavBar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MOVE:
        Render();
        break;
    case WM_NCDESTROY:
        EndOnHost(window);
        break;
    case WM_PAINT:
        return SkinWidget_Paint<&NavBar::Render, &NavBar::Present>(this, dirty, window, wParam, lParam);
    case WM_ERASEBKGND:
        return SkinWidget_EraseBackground(wParam);
    case WM_SIZE:
        dirty = 1;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        if (tracking == 0)
        {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, 1};
            TrackMouseEvent(&track);
        }
        break;
    case WM_MOUSEHOVER:
        tracking = 1;
        SetTimer(window, FadeTimerId(window), 20, nullptr);
        break;
    case WM_MOUSELEAVE:
        tracking = 0;
        fadeIn = {};
        mouseItem = 0;
        // A press holds the mouse and goes on; without it the release would come where the bar never hears.
        if (GetCapture() != window)
            buttonDown = 0;
        if (hotItem > 0)
        {
            FinishFadeOut();
            fadeOut = {hotItem, 0};
        }
        hotItem = 0;
        break;
    case WM_TIMER:
        if (wParam == FadeTimerId(window))
            FadeTick(window);
        break;
    case WM_LBUTTONDOWN:
        fadeIn = {};
        if (mouseItem > 0)
        {
            GfxGraphics graphics;
            DrawItem(mouseItem, graphics, 0, 0, 1);
        }
        // The release comes to the bar wherever the pointer is then.
        SetCapture(window);
        buttonDown = 1;
        break;
    case WM_LBUTTONUP:
        if (buttonDown != 0)
        {
            buttonDown = 0;
            if (GetCapture() == window)
                ReleaseCapture();
            OnClick(lParam);
            // A handler that destroyed the host has reset the bar, and may have attached it elsewhere: the
            // window and the procedure held for it are gone.
            if (host != window)
                return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the press is given up.
        buttonDown = 0;
        break;
    default:
        break;
    }
    return CallWindowProcA(oldWndProc, window, message, wParam, lParam);
}

void NavBar::EndOnHost(HWND window)
{
    if (GetCapture() == window)
        ReleaseCapture();
    KillTimer(window, FadeTimerId(window));
    Skin_ReleaseBackBufferDC(backBuffer);
    backBuffer = nullptr;
    // The tooltip belongs to the host's top-level window, which may outlive the host.
    toolTip = ToolTip();
    buttonDown = 0;
    Reset();
}

// An unfinished fade-out ends at once in the plain look.
void NavBar::FinishFadeOut()
{
    if (fadeOut.step < 8)
        DrawItemState(fadeOut.item, 0);
}

void NavBar::OnMouseMove(LPARAM lParam)
{
    mouseItem = HitTest(lParam);
    if (mouseItem > 0 && mouseItem != hotItem)
    {
        if (hotItem > 0)
        {
            fadeIn = {};
            FinishFadeOut();
            fadeOut = {hotItem, 0};
        }
        hotItem = mouseItem;
        fadeIn = {mouseItem, 0};
    }
    else if (mouseItem == 0 && hotItem > 0)
    {
        fadeIn = {};
        FinishFadeOut();
        fadeOut = {hotItem, 0};
        hotItem = 0;
    }
}

void NavBar::FadeTick(HWND window)
{
    if (fadeIn.item > 0 && fadeIn.step < 8)
    {
        ++fadeIn.step;
        GfxGraphics graphics;
        DrawItem(fadeIn.item, graphics, 0, 1, 0, 20 * fadeIn.step);
    }
    if (fadeOut.item > 0 && fadeOut.step < 8)
    {
        ++fadeOut.step;
        GfxGraphics graphics;
        DrawItem(fadeOut.item, graphics, 0, 0, 0, 160 - 20 * fadeOut.step);
    }
    if (fadeOut.step >= 8 && tracking == 0)
    {
        fadeIn = {};
        fadeOut = {};
        KillTimer(window, FadeTimerId(window));
    }
}

void NavBar::ShowPage(int item, int command)
{
    const NavBarItem *record = Item(item);
    if (record != nullptr && record->page != nullptr)
        ShowWindow(record->page, command);
}

void NavBar::OnClick(LPARAM lParam)
{
    const int b = HitTest(lParam);
    const NavBarItem *hit = Item(b);
    if (hit == nullptr)
        return;
    int c = 0;
    if (hit->hasSecondary != 0)
    {
        const float x = static_cast<float>(static_cast<short>(Skin_LoWord(lParam)));
        const float y = static_cast<float>(static_cast<short>(Skin_HiWord(lParam)));
        for (size_t i = 0; i < items.size() && c == 0; ++i)
        {
            const GfxRectF &r = itemRects[i];
            if (r.x + static_cast<float>(items[i].secondaryLeft) < x && x < r.x + r.width && r.y < y &&
                y <= r.y + r.height)
                c = static_cast<int>(i) + 1;
        }
    }
    int wasChecked = 0;
    if (tabMode != 0)
    {
        wasChecked = hit->checked;
        lastSelected = b;
        if (c == 0)
        {
            for (NavBarItem &each : items)
                each.checked = 0;
            Item(b)->checked = 1;
            if (selectedItem >= 1 && selectedItem != b)
            {
                DrawItemState(selectedItem, 0);
                ShowPage(selectedItem, SW_HIDE);
            }
        }
    }
    else if (hit->checkable != 0 && c == 0)
    {
        Item(b)->checked = (hit->checked & 1) ^ 1;
    }
    if (c == 0)
    {
        hotItem = b;
        if (tabMode != 0 || (hit->checkable != 0 && hit->checked != 0))
            DrawItemState(b, 1);
        else
            fadeIn = {b, 0};
        if (tabMode != 0 && b != selectedItem)
            ShowPage(b, SW_SHOWNA);
        // The handler may change the bar; nothing read from it is used afterwards. When it ended the host
        // the bar was reset, and the selection belongs to whatever the bar is attached to now.
        const HWND clickedHost = host;
        if (tabMode == 0 || (b != selectedItem && wasChecked == 0))
            Skin_CallRoutineWithArgs(onClick, {b});
        if (host != clickedHost)
            return;
        selectedItem = b;
        return;
    }
    Skin_CallRoutineWithArgs(onSecondaryClick, {c});
}
