// The scroll bars on their host's messages: painting, hover, press, drag, hold-to-repeat on the host's
// timers, the wheel and the end of the host.
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_scroll_bar.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// The messages a hidden bar leaves to the host.
bool IsInput(UINT message)
{
    switch (message)
    {
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSELEAVE:
        return true;
    default:
        return false;
    }
}
} // namespace

// Apart from WM_ERASEBKGND and a stand-alone bar's WM_PAINT, which return their own answer, each
// message still reaches the replaced procedure after the bar has acted on it, so the host sees the
// input as well.
LRESULT SkinScrollBar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only input is passed by while hidden; WM_NCDESTROY must still get through to the switch so
    // that the bar detaches.
    if (shown == 0 && IsInput(message))
        return CallWindowProcA(oldWndProc, window, message, wParam, lParam);
    // The cast to short keeps the sign: during a captured drag the pointer can be left of or above
    // the host, and 0xFFFB has to read as -5, not 65531.
    const int x = static_cast<short>(Skin_LoWord(lParam));
    const int y = static_cast<short>(Skin_HiWord(lParam));
    switch (message)
    {
    case WM_MOVE:
        if (embedded == 0)
            Paint();
        break;
    case WM_SIZE:
        // The buffer no longer fits the host, so the next WM_PAINT renders again instead of
        // copying the old picture.
        dirty = 1;
        break;
    case WM_PAINT:
        if (embedded == 0)
            return SkinWidget_Paint<&SkinScrollBar::Paint, &SkinScrollBar::Present>(this, dirty, window, wParam,
                                                                                    lParam);
        break;
    case WM_ERASEBKGND:
        return SkinWidget_EraseBackground(wParam);
    case WM_NCDESTROY:
        // An embedded bar's targetDc belongs to the owner and must not be released here.
        if (embedded == 0)
            Skin_ReleaseBackBufferDC(targetDc);
        Detach();
        break;
    case WM_TIMER:
        // WM_LBUTTONDOWN only records the action for buttons and track; the steps themselves are
        // made here, one per tick, until buttonDown falls to 0.
        if (buttonDown != 0 && (heldAction == ScrollAction_LineBack || heldAction == ScrollAction_LineForward))
            Scroll(0, heldAction);
        else if (buttonDown != 0 && heldAction == ScrollAction_Page)
            Scroll(pageForward, ScrollAction_Page);
        break;
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        // A leave request is used up by the WM_MOUSELEAVE it delivers, so it is renewed on each
        // move.
        TrackMouseEvent(&track);
        if (heldAction == ScrollAction_ThumbDrag && buttonDown != 0)
            Scroll(lParam, ScrollAction_ThumbDrag);
        SetHotPart(HitTest(x, y));
        break;
    }
    case WM_LBUTTONDOWN:
        buttonDown = 1;
        switch (HitTest(x, y))
        {
        case ScrollBarPart_Thumb:
            BeginThumbDrag(lParam);
            heldAction = ScrollAction_ThumbDrag;
            // Capture keeps the moves and the release coming once the pointer is dragged off the
            // host.
            SetCapture(window);
            break;
        case ScrollBarPart_BackButton:
            heldAction = ScrollAction_LineBack;
            break;
        case ScrollBarPart_ForwardButton:
            heldAction = ScrollAction_LineForward;
            break;
        case ScrollBarPart_Track: {
            heldAction = ScrollAction_Page;
            const float along = static_cast<float>(vertical_ ? y : x);
            const float thumb = vertical_ ? thumbRect.y : thumbRect.x;
            // HitTest tries the thumb before the track, so a track hit lies outside the thumb and
            // its start alone decides: with the thumb at 40, a press at 39 pages back and one at
            // 90 pages forward.
            pageForward = along < thumb - 1e-7f ? 0 : 1;
            break;
        }
        default:
            heldAction = ScrollAction_None;
            break;
        }
        break;
    case WM_LBUTTONUP:
        buttonDown = 0;
        heldAction = ScrollAction_None;
        ReleaseCapture();
        break;
    case WM_MOUSEWHEEL:
        // The wheel delta is signed: 120 gives direction 0 (back), while -120 arrives as 0xFF88
        // and gives 1 only because of the cast.
        if (vertical_)
            Scroll(static_cast<short>(HIWORD(wParam)) > 0 ? 0 : 1, ScrollAction_Wheel);
        break;
    case WM_MOUSELEAVE:
        // heldAction keeps its value, but the timer and drag branches also test buttonDown, so
        // repeat and drag stop here.
        buttonDown = 0;
        SetHotPart(ScrollBarPart_None);
        break;
    default:
        break;
    }
    return CallWindowProcA(oldWndProc, window, message, wParam, lParam);
}

void SkinScrollBar::SetHotPart(ScrollBarPart part)
{
    // Only moves that stay on the track skip the repaint; for other parts each call paints.
    if (part == lastHotPart && part == ScrollBarPart_Track)
        return;
    hotPart = part;
    Paint();
    lastHotPart = part;
}

void SkinScrollBar::Present(HDC)
{
    if (embedded != 0)
        return;
    SkinWidget_PresentClient(host, targetDc);
}
