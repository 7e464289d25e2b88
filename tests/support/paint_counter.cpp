/*
 * Two thread hooks feed a per-window tally of paints and erases, which the free functions then
 * compare with what one redraw should cause. The tally starts with the counter and is not reset,
 * so a check covers everything since construction. Check once the redraw is over: visibility and
 * pending updates are read at that moment, not recorded.
 */
#include "tests/support/paint_counter.h"

namespace
{

// Hook callbacks receive no user pointer, so they find the living counter here.
PaintCounter *g_counter = nullptr;

BOOL CALLBACK AddWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
    return TRUE;
}

RECT ClientOnScreen(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

} // namespace

PaintCounter::PaintCounter()
{
    g_counter = this;
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
    taken_ = SetWindowsHookExA(WH_GETMESSAGE, OnTaken, nullptr, GetCurrentThreadId());
}

PaintCounter::~PaintCounter()
{
    UnhookWindowsHookEx(taken_);
    UnhookWindowsHookEx(sent_);
    g_counter = nullptr;
}

PaintCount PaintCounter::Of(HWND window) const
{
    // A lookup with find adds no entry, so asking about an unpainted window leaves All()
    // unchanged.
    const auto found = counts_.find(window);
    return found != counts_.end() ? found->second : PaintCount{};
}

void PaintCounter::Count(HWND window, UINT message)
{
    if (message == WM_PAINT)
        ++counts_[window].paints;
    else if (message == WM_ERASEBKGND)
        ++counts_[window].erases;
}

LRESULT CALLBACK PaintCounter::OnSent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_counter != nullptr)
    {
        const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
        g_counter->Count(sent->hwnd, sent->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK PaintCounter::OnTaken(int code, WPARAM wParam, LPARAM lParam)
{
    // A message peeked at with PM_NOREMOVE passes this hook too and comes again when it is
    // removed; counting only the removal keeps it at one.
    if (code == HC_ACTION && wParam == PM_REMOVE && g_counter != nullptr)
    {
        const auto *taken = reinterpret_cast<const MSG *>(lParam);
        g_counter->Count(taken->hwnd, taken->message);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<HWND> PaintCounter_WindowTree(HWND top)
{
    std::vector<HWND> windows{top};
    // EnumChildWindows already descends to grandchildren, so AddWindow needs no recursion.
    EnumChildWindows(top, AddWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool PaintCounter_ShowsPixels(HWND window)
{
    if (!IsWindowVisible(window))
        return false;
    RECT shown{};
    GetWindowRect(window, &shown);
    // The visible part shrinks with each ancestor: a window at x 100 to 200 in a parent client of
    // 0 to 150 keeps 100 to 150, and a grandparent client of 0 to 90 then leaves nothing.
    // Overlapping siblings are not considered.
    for (HWND parent = GetAncestor(window, GA_PARENT); parent != nullptr && parent != GetDesktopWindow();
         parent = GetAncestor(parent, GA_PARENT))
    {
        const RECT client = ClientOnScreen(parent);
        if (!IntersectRect(&shown, &shown, &client))
            return false;
    }
    return !IsRectEmpty(&shown);
}

bool PaintCounter_HasPendingPaint(HWND window)
{
    // FALSE keeps the query from erasing the background, which would itself add to the counts.
    return GetUpdateRect(window, nullptr, FALSE) != 0;
}

std::string PaintCounter_Describe(HWND window)
{
    char className[64] = "";
    char text[64] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, text, sizeof text);
    RECT r{};
    GetWindowRect(window, &r);
    if (HWND parent = GetAncestor(window, GA_PARENT); parent != nullptr)
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
    // A button at 110,220 to 160,240 on screen, in a parent whose client area starts at 100,200,
    // reads: Button "OK" at 10,20 50x20.
    return std::string(className) + " \"" + text + "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) +
           " " + std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

PaintRuleBreaks PaintCounter_Check(const PaintCounter &counter, const std::vector<HWND> &shown,
                                   const std::vector<HWND> &hidden)
{
    PaintRuleBreaks breaks;
    // The lists are not exclusive: a window painted twice and erased twice lands in both repainted
    // and erasedAgain.
    for (HWND window : shown)
    {
        const PaintCount count = counter.Of(window);
        if (count.paints == 0)
            breaks.unpainted.push_back(window);
        if (count.paints > 1)
            breaks.repainted.push_back(window);
        if (count.erases > 1)
            breaks.erasedAgain.push_back(window);
    }
    for (HWND window : hidden)
    {
        const PaintCount count = counter.Of(window);
        if (count.paints > 0 || count.erases > 0)
            breaks.hiddenPainted.push_back(window);
    }
    for (const std::vector<HWND> *windows : {&shown, &hidden})
        for (HWND window : *windows)
            if (PaintCounter_HasPendingPaint(window))
                breaks.leftPending.push_back(window);
    return breaks;
}

PaintRuleBreaks PaintCounter_CheckTree(const PaintCounter &counter, HWND top)
{
    std::vector<HWND> shown;
    std::vector<HWND> hidden;
    for (HWND window : PaintCounter_WindowTree(top))
        (PaintCounter_ShowsPixels(window) ? shown : hidden).push_back(window);
    return PaintCounter_Check(counter, shown, hidden);
}
