#pragma once
// Self-drawn scroll bars that live on a host window: SkinVScrollBar (vertical, with the wheel) and its twin
// along x, SkinHScrollBar. A bar subclasses its host and takes hover, press, drag and hold-to-repeat from the
// host's messages (timer 1 at 10 ms on the host, shared by the bars of one host), paints in the theme colour
// and reports each scroll step's new position to its handler through Skin_CallRoutineWithArgs.
// Stand-alone: the bar is the whole host and keeps its own back buffer. Embedded: a 17-pixel strip at the
// host's right (bottom) edge, painted into the DC the host's owner hands over with SetHostDc while the owner
// shows it (SetShown); a hidden bar keeps no DC, paints nothing and takes no input.
// A range whose maximum is not above its minimum, or a track leaving the thumb no travel, keeps the thumb at
// its start and makes a drag give the minimum. Coordinates are host client coordinates. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "gfx/gfx_types.h"
#include "skin/thunk/skin_thunk.h"

class GfxGraphics;

enum ScrollBarPart : int32_t
{
    ScrollBarPart_None = -1,
    ScrollBarPart_Thumb = 1,
    ScrollBarPart_Track = 2,
    ScrollBarPart_BackButton = 3,
    ScrollBarPart_ForwardButton = 4,
};

enum ScrollAction : int32_t
{
    ScrollAction_None = 0,
    ScrollAction_ThumbDrag = 1,
    ScrollAction_LineBack = 2,
    ScrollAction_LineForward = 3,
    ScrollAction_Page = 4,
    // Vertical bar only.
    ScrollAction_Wheel = 5,
};

// Each rectangle truncated toward zero: {trunc x, trunc y, trunc(x + width), trunc(y + height)}.
struct ScrollBarPartRects
{
    RECT track;
    RECT backButton;
    RECT forwardButton;
    RECT thumb;
};

class SkinScrollBar
{
public:
    SkinScrollBar(const SkinScrollBar &) = delete;
    SkinScrollBar &operator=(const SkinScrollBar &) = delete;

    // Builds wndProcThunk again, replacing the one held.
    void Init();
    // The host's window procedure while attached, reached through wndProcThunk.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Stores the range and options, lays the bar out, starts timer 1 and subclasses the host; the bar is
    // shown. A track colour not given is the platform's window background colour. Refused while the bar is
    // attached (the bar would pass the host's messages to itself).
    void Attach(HWND host, int standAlone = 0, int minimum = 1, int maximum = 100, int lineStep = 1, int pageStep = 10,
                int position = 1, std::optional<COLORREF> trackColour = std::nullopt, int trackAlpha = 0);
    // Measures the host's window rectangle and places the rectangles; track length and thumb position and
    // length stay.
    void Layout();
    void PlaceThumb();
    // The DC an embedded bar paints into; it stays the owner's. Repaints. A hidden bar keeps none.
    void SetHostDc(HDC dc);
    // Embedded bars: the owner shows or hides the bar. Hiding drops the DC the owner handed over and ends a
    // held press, its repeat and a drag's capture; a hidden bar paints nothing, hits nothing and leaves the
    // host's input messages to the host. A stand-alone bar is its whole host and stays shown.
    void SetShown(bool show);
    // Stand-alone: copies the back buffer to the host through a window DC of its own; `dc` stays the caller's.
    void Present(HDC dc);
    void SetHotPart(ScrollBarPart part);
    // Draws the bar into targetDc and copies its rectangle to `dc` (or to the host's window DC); nothing while
    // hidden.
    void Paint(HDC dc = nullptr);
    void Refresh();
    // With a value: stores it unclamped (stand-alone: places the thumb and refreshes). Returns the position.
    int Position(std::optional<int> position = std::nullopt);
    // Stores each value given; nothing is clamped, placed or repainted.
    void SetRange(std::optional<int> minimum = std::nullopt, std::optional<int> maximum = std::nullopt,
                  std::optional<int> lineStep = std::nullopt, std::optional<int> pageStep = std::nullopt,
                  std::optional<int> position = std::nullopt);
    // One scroll step, a repaint and the handler. The argument is a packed point for a thumb drag (and when
    // no action is given), the direction (0 back) for page and wheel. 0 when the position ends at the
    // minimum or maximum, else 1.
    int Scroll(LPARAM argument, std::optional<ScrollAction> action = std::nullopt);
    ScrollBarPartRects GetPartRects() const;
    // Edges included; thumb first, then the buttons, then the track. A hidden bar: none.
    ScrollBarPart HitTest(int x, int y) const;
    void SetScrollHandler(INT_PTR routine);
    void BeginThumbDrag(LPARAM lParam);
    void ClearDraggedFlag();
    // Length along the bar's axis; neither lays out nor repaints.
    void SetThumbLength(int pixels);
    void SetTrackLength(int pixels);
    // Stops timer 1 on the host and forgets host, range and state; the host keeps the bar's procedure.
    void Detach();

    HWND host = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    HDC targetDc = nullptr;
    int32_t embedded = 0;
    int32_t dirty = 0;
    int32_t dragAnchor = 0;
    int32_t thumbDragged = 0;
    int32_t buttonDown = 0;
    ScrollAction heldAction = ScrollAction_None;
    int32_t pageForward = 0;
    // 0: no solid fill under the track gradient.
    COLORREF trackColour = 0;
    int32_t trackAlpha = 0;
    int32_t minimum = 1;
    int32_t maximum = 100;
    int32_t position = 1;
    int32_t lineStep = 1;
    int32_t pageStep = 10;
    GfxRectF trackRect;
    GfxRectF thumbRect;
    GfxRectF backButtonRect;
    GfxRectF forwardButtonRect;
    MethodThunk wndProcThunk;
    WNDPROC oldWndProc = nullptr;
    INT_PTR scrollHandler = 0;
    ScrollBarPart hotPart = static_cast<ScrollBarPart>(0);
    ScrollBarPart lastHotPart = static_cast<ScrollBarPart>(0);
    // 1 from Attach until SetShown hides the bar or Detach.
    int32_t shown = 0;

protected:
    explicit SkinScrollBar(bool vertical);

private:
    // Position and extent of a rectangle along the bar's axis and across it.
    float &Along(GfxRectF &rect) const
    {
        return vertical_ ? rect.y : rect.x;
    }
    float Along(const GfxRectF &rect) const
    {
        return vertical_ ? rect.y : rect.x;
    }
    float &Length(GfxRectF &rect) const
    {
        return vertical_ ? rect.height : rect.width;
    }
    float Length(const GfxRectF &rect) const
    {
        return vertical_ ? rect.height : rect.width;
    }
    float &Across(GfxRectF &rect) const
    {
        return vertical_ ? rect.x : rect.y;
    }
    float &Thickness(GfxRectF &rect) const
    {
        return vertical_ ? rect.width : rect.height;
    }
    // The signed coordinate of a packed point along the axis.
    int AlongOf(LPARAM point) const;
    // Pixels the thumb can move; the range and travel allow a thumb mapping.
    int Travel() const;
    bool MapsThumb() const;
    void ThumbDrag(LPARAM point);
    void PaintButton(GfxGraphics &graphics, const GfxRectF &button, bool hot, bool back);

    const bool vertical_;
};

class SkinVScrollBar : public SkinScrollBar
{
public:
    SkinVScrollBar() : SkinScrollBar(true)
    {
    }
};

class SkinHScrollBar : public SkinScrollBar
{
public:
    SkinHScrollBar() : SkinScrollBar(false)
    {
    }
};
