/*
 * Measures and queries windows for the skin code. The rectangle helpers read screen rectangles and
 * subtract an origin, which is either another window's corner or the parent's client corner. The
 * DC and invalidation helpers walk the direct children, and the clipping one builds on the
 * parent-client rectangle and the transparency test.
 */
#include "skin/helpers/skin_window_utils.h"

#include <vector>

#include "skin/manager/skin_form_table.h"

namespace
{
LONG StyleOf(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE);
}

// The direct children in Z order, topmost first.
std::vector<HWND> DirectChildren(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child != nullptr;
         child = FindWindowExA(window, child, nullptr, nullptr))
        children.push_back(child);
    return children;
}

// Takes the origin's position, not a shift: a left edge of 150 with dx 100 becomes 50.
RECT OffsetRectBy(RECT rect, int dx, int dy)
{
    OffsetRect(&rect, -dx, -dy);
    return rect;
}
} // namespace

RECT Skin_GetRectRelativeTo(HWND reference, HWND window)
{
    RECT rect{}, origin{};
    GetWindowRect(window, &rect);
    GetWindowRect(reference, &origin);
    return OffsetRectBy(rect, origin.left, origin.top);
}

RECT Skin_GetRectInRootWindow(HWND window)
{
    return Skin_GetRectRelativeTo(GetAncestor(window, GA_ROOT), window);
}

RECT Skin_GetRectInParentClient(HWND window)
{
    // A skinned form is answered before its parent is asked for, since its place in a parent has
    // no meaning here.
    if (Skin_FindFormIndex(window) > 0)
        return RECT{};
    POINT origin{};
    ClientToScreen(GetParent(window), &origin);
    RECT rect{};
    GetWindowRect(window, &rect);
    return OffsetRectBy(rect, origin.x, origin.y);
}

RECT Skin_ClientRectInWindow(HWND window)
{
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const LONG style = StyleOf(window);
    // GetClientRect leaves the scroll bars out, so they are added back before centring. A window
    // 200 wide with a client width of 179 and a vertical bar counts as 196, which puts the client
    // area at 2 to 181.
    const int visibleWidth = client.right + ((style & WS_VSCROLL) != 0 ? 17 : 0);
    const int visibleHeight = client.bottom + ((style & WS_HSCROLL) != 0 ? 17 : 0);
    // Floor division: a window smaller than its client area still rounds down.
    auto halfDown = [](int value) {
        // Plain division would round -3 / 2 to -1; this gives -((1 + 3) / 2) = -2.
        return value >= 0 ? value / 2 : -((1 - value) / 2);
    };
    const int left = halfDown((outer.right - outer.left) - visibleWidth);
    const int top = halfDown((outer.bottom - outer.top) - visibleHeight);
    return RECT{left, top, left + client.right, top + client.bottom};
}

void Skin_MakeChildWindow(HWND window, HWND newParent)
{
    LONG style = StyleOf(window);
    if ((style & WS_POPUP) != 0)
        style &= ~(WS_POPUP | WS_CLIPCHILDREN);
    // SetParent leaves these style bits alone, so they are set here first; WS_POPUP and WS_CHILD
    // must not stand together.
    SetWindowLongA(window, GWL_STYLE, style | WS_CHILD);
    SetParent(window, newParent);
}

int Skin_LoWord(LPARAM value)
{
    return static_cast<int>(static_cast<DWORD_PTR>(value) & 0xFFFF);
}

int Skin_HiWord(LPARAM value)
{
    return static_cast<int>((static_cast<DWORD_PTR>(value) >> 16) & 0xFFFF);
}

std::string Skin_GetClassName(HWND window)
{
    char name[255] = {};
    const int length = GetClassNameA(window, name, static_cast<int>(sizeof name));
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string Skin_GetWindowText(HWND window)
{
    // One more for the closing zero. The reported length can exceed the real one, so the text is
    // cut to what was copied.
    const int capacity = GetWindowTextLengthA(window) + 1;
    std::string text(static_cast<size_t>(capacity), '\0');
    const int length = GetWindowTextA(window, text.data(), capacity);
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}

bool Skin_IsOwnerDrawListBox(HWND window)
{
    // The class is tested too because the same style bits mean other things in other classes.
    return Skin_GetClassName(window) == "ListBox" &&
           (StyleOf(window) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool Skin_IsAutoRadioButton(HWND window)
{
    // The low four bits hold one button type as a number, not as flags, hence the comparison for
    // equality.
    return (StyleOf(window) & 0xF) == BS_AUTORADIOBUTTON;
}

bool Skin_IsTransparentExStyle(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

HDC Skin_GetDcExcludingChildren(HWND window, HDC dc)
{
    if (dc == nullptr)
        dc = GetDC(window);
    for (HWND child : DirectChildren(window))
        if (IsWindowVisible(child) && !Skin_IsTransparentExStyle(child))
        {
            // The rectangle is in client coordinates, so a DC passed in must have its origin at
            // the client corner.
            const RECT r = Skin_GetRectInParentClient(child);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
    return dc;
}

void Skin_InvalidateVisibleChildren(HWND window)
{
    for (HWND child : DirectChildren(window))
        if (IsWindowVisible(child))
            InvalidateRect(child, nullptr, TRUE);
}
