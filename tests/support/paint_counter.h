#pragma once
// Counts the WM_PAINT and WM_ERASEBKGND messages of this thread's windows while a PaintCounter lives:
// those sent (UpdateWindow, RedrawWindow with RDW_UPDATENOW, a window's own SendMessage) and those taken
// from the queue. One counter at a time; GUI thread only.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

struct PaintCount
{
    int paints = 0;
    int erases = 0;
};

class PaintCounter
{
public:
    PaintCounter();
    ~PaintCounter();
    PaintCounter(const PaintCounter &) = delete;
    PaintCounter &operator=(const PaintCounter &) = delete;

    PaintCount Of(HWND window) const;
    const std::map<HWND, PaintCount> &All() const
    {
        return counts_;
    }

private:
    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnTaken(int code, WPARAM wParam, LPARAM lParam);
    void Count(HWND window, UINT message);

    HHOOK sent_ = nullptr;
    HHOOK taken_ = nullptr;
    std::map<HWND, PaintCount> counts_;
};

// The window and every window below it, the window first.
std::vector<HWND> PaintCounter_WindowTree(HWND top);
// Whether the window shows any pixel: visible, with a part inside the client area of each of its ancestors.
bool PaintCounter_ShowsPixels(HWND window);
// Whether the window holds an update region that no WM_PAINT has answered yet.
bool PaintCounter_HasPendingPaint(HWND window);
// The window's class, text and place in its parent's client area, for a person reading a failure.
std::string PaintCounter_Describe(HWND window);

// The windows of a tree that break the paint rule of one redraw: a window that shows pixels is painted
// once and erased at most once; a window that shows none is neither painted nor erased; none is left with
// an update region.
struct PaintRuleBreaks
{
    std::vector<HWND> unpainted;     // shows pixels, not painted
    std::vector<HWND> repainted;     // painted more than once
    std::vector<HWND> erasedAgain;   // erased more than once
    std::vector<HWND> hiddenPainted; // shows no pixel, painted or erased
    std::vector<HWND> leftPending;   // an update region left after the redraw

    bool None() const
    {
        return unpainted.empty() && repainted.empty() && erasedAgain.empty() && hiddenPainted.empty() &&
               leftPending.empty();
    }
};

// Checks `shown` (windows expected to be painted once) and `hidden` (windows expected untouched).
PaintRuleBreaks PaintCounter_Check(const PaintCounter &counter, const std::vector<HWND> &shown,
                                   const std::vector<HWND> &hidden);
// The tree of `top` split by PaintCounter_ShowsPixels, checked as above.
PaintRuleBreaks PaintCounter_CheckTree(const PaintCounter &counter, HWND top);
