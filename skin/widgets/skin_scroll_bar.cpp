// The scroll bars' geometry and stepping: attach, layout, thumb placement, range, scroll steps, hit tests
// and detach.
#include "skin/widgets/skin_scroll_bar.h"

#include <cmath>

#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// The buttons are 15 pixels long; the embedded strip is 17 pixels thick, 18 from the host's far edge.
constexpr int kButtonsLength = 30;
// Slack for comparing float coordinates, so a rounding error at an edge doesn't decide the result.
constexpr float kTolerance = 1e-7f;

// Right and bottom are summed before the fraction is dropped: x 2.6 with width 15.6 gives right
// 18, not 2 + 15 = 17.
RECT Truncated(const GfxRectF &r)
{
    return RECT{static_cast<LONG>(r.x), static_cast<LONG>(r.y), static_cast<LONG>(r.x + r.width),
                static_cast<LONG>(r.y + r.height)};
}

// All four edges count as inside, so touching parts share a border. The order of tests in HitTest
// settles which one wins.
bool Contains(const GfxRectF &r, float x, float y)
{
    return x >= r.x - kTolerance && x <= r.x + r.width + kTolerance && y >= r.y - kTolerance &&
           y <= r.y + r.height + kTolerance;
}
} // namespace

SkinScrollBar::SkinScrollBar(bool vertical) : vertical_(vertical)
{
    Init();
}

// Ties the window procedure to this object's address. Attach refuses to work while the thunk is
// empty.
void SkinScrollBar::Init()
{
    wndProcThunk = SkinWidget_BuildWindowThunk<&SkinScrollBar::WindowProc>(this);
}

// Picks the coordinate that runs along the bar. The cast to short keeps the sign, so a pointer
// dragged outside the host, such as 0xFFFB, reads as -5.
int SkinScrollBar::AlongOf(LPARAM point) const
{
    return static_cast<short>(vertical_ ? Skin_HiWord(point) : Skin_LoWord(point));
}

// Does nothing while a host is attached, so Detach has to come before a move to another window.
// The start position is stored as given, without a check against the range.
void SkinScrollBar::Attach(HWND newHost, int standAlone, int low, int high, int line, int page, int start,
                           std::optional<COLORREF> colour, int alpha)
{
    if (host != nullptr || wndProcThunk.IsEmpty())
        return;
    minimum = low;
    maximum = high;
    lineStep = line;
    pageStep = page;
    position = start;
    trackColour = colour.value_or(GetSysColor(COLOR_BTNFACE));
    trackAlpha = alpha;
    embedded = standAlone == 0 ? 1 : 0;
    // The embedded horizontal bar keeps its thumb length until the owner sets one.
    if (vertical_ || embedded == 0)
        Length(thumbRect) = 30.0f;
    host = newHost;
    shown = 1;
    // PlaceThumb reads the track and the back button, so the layout has to come first.
    Layout();
    PlaceThumb();
    dirty = 1;
    SetTimer(newHost, 1, 10, nullptr);
    // Hooked in last, so the first message to reach WindowProc finds the range, geometry and timer
    // in place.
    oldWndProc = SkinWidget_SubclassHost(newHost, wndProcThunk);
}

// Recomputes the track and buttons from the host's window size. The thumb gets only its cross
// placement here, while PlaceThumb or ThumbDrag sets where it stands along the bar. An embedded
// bar keeps the track length set through SetTrackLength.
void SkinScrollBar::Layout()
{
    RECT window{};
    GetWindowRect(host, &window);
    width = window.right - window.left;
    height = window.bottom - window.top;
    if (embedded != 0)
    {
        // A vertical bar in a host 200 wide starts at 182 and, being 17 thick, ends at 199, one
        // pixel short of the edge.
        Across(trackRect) = static_cast<float>((vertical_ ? width : height) - 18);
        Along(trackRect) = 2.0f;
        Thickness(trackRect) = 17.0f;
    }
    else
    {
        trackRect = GfxRectF{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    }
    for (GfxRectF *button : {&backButtonRect, &forwardButtonRect})
    {
        Across(*button) = Across(trackRect) + 1.0f;
        Thickness(*button) = Thickness(trackRect) - 2.0f;
        Length(*button) = 15.0f;
    }
    Along(backButtonRect) = Along(trackRect);
    // For a track at 0 with length 100 the button starts at 84 and ends at 99.
    Along(forwardButtonRect) = Along(trackRect) + Length(trackRect) - 16.0f;
    Across(thumbRect) = Across(trackRect) + 1.0f;
    Thickness(thumbRect) = Thickness(trackRect) - 2.0f;
}

// The pixels the thumb can move: a track of 100 with a thumb of 30 leaves 100 - 30 - 30 = 40. The
// result can be zero or negative on a short track.
int SkinScrollBar::Travel() const
{
    return static_cast<int>(Length(trackRect) - static_cast<float>(kButtonsLength) - Length(thumbRect));
}

// Guards the divisions in PlaceThumb and ThumbDrag, which need a range and a travel above zero.
bool SkinScrollBar::MapsThumb() const
{
    return maximum > minimum && Travel() > 0;
}

// Turns the position into a thumb offset, the reverse of what ThumbDrag does. For a range of 1 to
// 101, a travel of 40 and position 51, the offset is 50 * 40 / 100 = 20 pixels past the back
// button. With no usable range or travel the thumb rests against that button.
void SkinScrollBar::PlaceThumb()
{
    double offset = 0.0;
    if (MapsThumb())
    {
        const double travel = Travel();
        const double range = static_cast<double>(maximum) - static_cast<double>(minimum);
        const double steps = static_cast<double>(position) - 1.0;
        offset = std::floor(vertical_ ? steps * (travel / range) : steps * travel / range);
    }
    Along(thumbRect) = Along(backButtonRect) + Length(backButtonRect) + static_cast<float>(offset);
}

// Takes the DC and paints at once through Refresh. A hidden bar ignores it and so holds no DC
// while out of view.
void SkinScrollBar::SetHostDc(HDC dc)
{
    if (shown == 0)
        return;
    targetDc = dc;
    Refresh();
}

// Applies to embedded bars only. Showing just sets the flag, and the bar appears once SetHostDc
// supplies a DC. Hiding also ends any press or drag in progress.
void SkinScrollBar::SetShown(bool show)
{
    if (embedded == 0)
        return;
    shown = show ? 1 : 0;
    if (show)
        return;
    // The owner may release the DC it handed over while the bar is hidden.
    targetDc = nullptr;
    // Capture is given up only if this bar's drag holds it through the host. The test reads
    // heldAction, so it must come before the reset below.
    if (heldAction == ScrollAction_ThumbDrag && GetCapture() == host)
        ReleaseCapture();
    buttonDown = 0;
    heldAction = ScrollAction_None;
    hotPart = ScrollBarPart_None;
    lastHotPart = ScrollBarPart_None;
}

void SkinScrollBar::Refresh()
{
    Layout();
    dirty = 1;
    // A stand-alone bar waits for its host's paint message, while an embedded one draws directly.
    if (embedded == 0)
        InvalidateRect(host, nullptr, FALSE);
    else
        Paint();
}

// Reads the position when called without a value. A new value is stored unclamped, and only a
// stand-alone bar moves its thumb and repaints.
int SkinScrollBar::Position(std::optional<int> value)
{
    if (value.has_value())
    {
        position = *value;
        if (embedded == 0)
        {
            PlaceThumb();
            Refresh();
        }
    }
    return position;
}

// Stores the given values and keeps the rest. It neither clamps the position nor moves the thumb
// nor repaints.
void SkinScrollBar::SetRange(std::optional<int> low, std::optional<int> high, std::optional<int> line,
                             std::optional<int> page, std::optional<int> value)
{
    minimum = low.value_or(minimum);
    maximum = high.value_or(maximum);
    lineStep = line.value_or(lineStep);
    pageStep = page.value_or(pageStep);
    position = value.value_or(position);
}

// Moves the thumb by the pointer's travel since the last call, holds it between the buttons and
// derives the position from where it ends up. BeginThumbDrag must have set the anchor first.
void SkinScrollBar::ThumbDrag(LPARAM point)
{
    thumbDragged = 1;
    const int along = AlongOf(point);
    float &thumb = Along(thumbRect);
    thumb += static_cast<float>(along - dragAnchor);
    const float origin = embedded != 0 ? 16.0f : 15.0f;
    const float end = Length(trackRect) - Length(thumbRect) - (embedded != 0 ? 13.0f : 15.0f);
    if (thumb > end + kTolerance)
        thumb = end;
    if (thumb < origin - kTolerance)
        thumb = origin;
    if (MapsThumb())
    {
        // For a range of 0 to 79 and a travel of 40, each pixel is worth 80 / 40 = 2 units, so a
        // stand-alone thumb at 25 gives (25 - 15) * 2 = 20. At the far end, 55, the result is 80
        // and is clamped to 79.
        const float unitsPerPixel = static_cast<float>(maximum - minimum + 1) / static_cast<float>(Travel());
        position = static_cast<int>((thumb - origin) * unitsPerPixel);
        if (position < minimum)
            position = minimum;
        if (position > maximum)
            position = maximum;
    }
    else
    {
        position = minimum;
    }
    // The next call measures from here, so each move is counted once.
    dragAnchor = along;
}

// Carries out the given action, or finds one by hit test. The argument is a packed point for a hit
// test or a drag, and a direction for page and wheel steps, where 0 means back. Returns 0 when the
// position ends at either limit and 1 in between.
int SkinScrollBar::Scroll(LPARAM argument, std::optional<ScrollAction> given)
{
    ScrollAction action = ScrollAction_None;
    if (given.has_value())
        action = *given;
    else
        switch (HitTest(static_cast<short>(Skin_LoWord(argument)), static_cast<short>(Skin_HiWord(argument))))
        {
        case ScrollBarPart_Thumb:
            action = ScrollAction_ThumbDrag;
            break;
        case ScrollBarPart_Track:
            action = ScrollAction_Page;
            break;
        case ScrollBarPart_BackButton:
            action = ScrollAction_LineBack;
            break;
        case ScrollBarPart_ForwardButton:
            action = ScrollAction_LineForward;
            break;
        default:
            break;
        }
    // A horizontal bar doesn't answer the wheel: it is repainted, but its position stays and the
    // handler isn't called.
    if (action == ScrollAction_Wheel && !vertical_)
        action = ScrollAction_None;

    // A step back can only pass the minimum and a step forward only the maximum, so each direction
    // checks one limit.
    auto raise = [this] {
        if (position < minimum)
            position = minimum;
    };
    auto lower = [this] {
        if (position > maximum)
            position = maximum;
    };
    switch (action)
    {
    case ScrollAction_ThumbDrag:
        ThumbDrag(argument);
        break;
    case ScrollAction_LineBack:
        position -= lineStep;
        raise();
        PlaceThumb();
        break;
    case ScrollAction_LineForward:
        position += lineStep;
        lower();
        PlaceThumb();
        break;
    case ScrollAction_Page:
        if (argument == 0)
        {
            position -= pageStep;
            raise();
        }
        else
        {
            position += pageStep;
            lower();
        }
        PlaceThumb();
        break;
    case ScrollAction_Wheel: {
        // A wheel step is a tenth of a page but at least 1. A page of 25 gives 2.5, so position 10
        // moves forward to 12 or back to 7 after the fraction is dropped. A page of 5 would give
        // 0.5 and is raised to 1.
        double step = pageStep / 10.0;
        if (step < 1.0 - 1e-7)
            step = 1.0;
        if (argument == 0)
        {
            position = static_cast<int>(position - step);
            raise();
        }
        else
        {
            position = static_cast<int>(position + step);
            lower();
        }
        PlaceThumb();
        break;
    }
    default:
        break;
    }
    dirty = 1;
    Paint();
    // Called after painting, with the new position, even if a limit kept it from changing.
    if (action != ScrollAction_None)
        Skin_CallRoutineWithArgs(scrollHandler, {position});
    return position == minimum || position == maximum ? 0 : 1;
}

ScrollBarPartRects SkinScrollBar::GetPartRects() const
{
    return ScrollBarPartRects{Truncated(trackRect), Truncated(backButtonRect), Truncated(forwardButtonRect),
                              Truncated(thumbRect)};
}

ScrollBarPart SkinScrollBar::HitTest(int x, int y) const
{
    if (shown == 0)
        return ScrollBarPart_None;
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // The thumb and buttons lie within the track, so they are tested before it, or a click on them
    // would count as a page step.
    if (Contains(thumbRect, px, py))
        return ScrollBarPart_Thumb;
    if (Contains(backButtonRect, px, py))
        return ScrollBarPart_BackButton;
    if (Contains(forwardButtonRect, px, py))
        return ScrollBarPart_ForwardButton;
    if (Contains(trackRect, px, py))
        return ScrollBarPart_Track;
    return ScrollBarPart_None;
}

void SkinScrollBar::SetScrollHandler(INT_PTR routine)
{
    scrollHandler = routine;
}

// Sets the point from which the first ThumbDrag measures its move.
void SkinScrollBar::BeginThumbDrag(LPARAM lParam)
{
    dragAnchor = AlongOf(lParam);
}

void SkinScrollBar::ClearDraggedFlag()
{
    thumbDragged = 0;
}

// Only stores the length. The thumb's place and travel reflect it when they are next worked out.
void SkinScrollBar::SetThumbLength(int pixels)
{
    Length(thumbRect) = static_cast<float>(pixels);
}

// Lasts for embedded bars only, since Layout sets a stand-alone track to the size of its host
// window.
void SkinScrollBar::SetTrackLength(int pixels)
{
    Length(trackRect) = static_cast<float>(pixels);
}

void SkinScrollBar::Detach()
{
    // The timer is stopped while the host handle is still known. Clearing the handle afterwards is
    // what lets Attach accept a new host.
    KillTimer(host, 1);
    host = nullptr;
    width = height = 0;
    targetDc = nullptr;
    embedded = dirty = dragAnchor = thumbDragged = buttonDown = 0;
    heldAction = ScrollAction_None;
    pageForward = 0;
    trackColour = 0;
    trackAlpha = 0;
    minimum = maximum = position = lineStep = pageStep = 0;
    scrollHandler = 0;
    shown = 0;
}
