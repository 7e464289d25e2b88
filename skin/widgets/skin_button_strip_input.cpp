// The button strip on its host's messages: painting, hover, press and release, and the end of the host.
#include "skin/helpers/skin_back_buffer.h"
#include "skin/widgets/skin_button_strip.h"
#include "skin/widgets/skin_widget_host.h"

LRESULT ButtonStrip::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MOVE:
        Render();
        break;
    case WM_SIZE:
        dirty = 1;
        ForgetHover();
        break;
    case WM_PAINT:
        return SkinWidget_Paint<&ButtonStrip::Render, &ButtonStrip::Present>(this, dirty, window, wParam, lParam);
    case WM_ERASEBKGND:
        return SkinWidget_EraseBackground(wParam);
    case WM_NCDESTROY: {
        Skin_ReleaseBackBufferDC(backBuffer);
        const WNDPROC kept = previousProc;
        Reset();
        return CallWindowProcA(kept, window, message, wParam, lParam);
    }
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case WM_LBUTTONDOWN:
        OnPress(lParam);
        break;
    case WM_LBUTTONUP:
        // The pointer may have moved off the pressed button before the release.
        LiftPressedItems();
        break;
    case WM_MOUSELEAVE: {
        ReleaseCapture();
        const int left = hotItem;
        ForgetHover();
        // The release may come outside the host, where the strip never hears of it.
        LiftPressedItems(left);
        break;
    }
    default:
        break;
    }
    return CallWindowProcA(previousProc, window, message, wParam, lParam);
}

void ButtonStrip::LiftPressedItems(int alsoDraw)
{
    for (int position = 1; position <= static_cast<int>(items.size()); ++position)
    {
        ButtonStripItem &item = items[static_cast<size_t>(position - 1)];
        if (item.pressed == 0 && position != alsoDraw)
            continue;
        item.pressed = 0;
        DrawItem(position);
    }
}

void ButtonStrip::LeaveHotItem()
{
    const int left = hotItem;
    ForgetHover();
    DrawItem(left);
}

void ButtonStrip::OnMouseMove(LPARAM lParam)
{
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, host, 0};
    TrackMouseEvent(&track);
    itemUnderMouse = HitTest(lParam);
    if (itemUnderMouse >= 1 && itemUnderMouse != hotItem)
    {
        LeaveHotItem();
        Item(itemUnderMouse)->hovered = 1;
        DrawItem(itemUnderMouse);
        hotItem = itemUnderMouse;
    }
    else if (itemUnderMouse == 0)
    {
        LeaveHotItem();
    }
}

void ButtonStrip::OnPress(LPARAM lParam)
{
    // A press need not follow a move to the same point (a sent message, a pointer that jumped): the
    // button is the one under the press point.
    itemUnderMouse = HitTest(lParam);
    ButtonStripItem *item = Item(itemUnderMouse);
    if (selectable != 0)
    {
        if (item != nullptr && itemUnderMouse != selectedItem)
        {
            if (ButtonStripItem *previous = Item(selectedItem))
            {
                previous->selected = 0;
                DrawItem(selectedItem);
            }
            item->selected = 1;
            DrawItem(itemUnderMouse);
            selectedItem = itemUnderMouse;
        }
    }
    else if (item != nullptr)
    {
        item->pressed = 1;
        DrawItem(itemUnderMouse);
    }
    Skin_CallRoutineWithArgs(clickHandler, {itemUnderMouse});
}
