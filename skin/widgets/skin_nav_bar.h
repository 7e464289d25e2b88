#pragma once
// NavBar: a self-drawn bar of large icon items on a host window of a skinned form. It subclasses the host,
// draws into a back buffer that holds the background under the host, fades a hover highlight on a 20 ms timer
// (id = the host handle) and reports clicks to ControlCallback routines (one argument: the 1-based item number),
// fired through Skin_CallRoutineWithArgs after the bar's own state change. Tab mode keeps one item selected
// and shows its page window; toggle mode flips checkable items. A press holds the mouse until its release, so
// that a press may leave the bar and come back; the release clicks the item under it. Items are numbered from
// 1; a number outside 1..count is refused everywhere. The host's WM_NCDESTROY ends the bar's life there and
// leaves the object ready to attach to another host; a click handler may destroy the host, which ends the
// click there.
// GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_types.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_tooltip.h"
#include "skin/thunk/skin_thunk.h"

// An item whose highlight is fading, and how far (0..8).
struct NavBarFade
{
    int32_t item = 0;
    int32_t step = 0;
};

struct NavBarItem
{
    // A picture GDI+ loads from memory (the main program passes icon files).
    std::vector<uint8_t> icon;
    // Empty: icon only.
    std::string caption;
    // 0: icon above the caption, glossy hover; 1: icon left of the caption, soft hover; other: glossy hover and,
    // with a caption, neither icon nor caption.
    int32_t style = 0;
    std::string tooltip;
    int32_t hasSecondary = 0;
    // Toggle mode only: a click flips `checked`.
    int32_t checkable = 0;
    // Nonzero draws checked; only 1 counts for IsItemChecked.
    int32_t checked = 0;
    // x offset and width of the secondary strip inside the item; 0 without one.
    int32_t secondaryLeft = 0;
    int32_t secondaryWidth = 0;
    // Shown while the item is selected (tab mode, row placement); not owned.
    HWND page = nullptr;
};

class NavBar
{
public:
    // A zeroed bar with its window-procedure thunk built.
    NavBar();
    NavBar(const NavBar &) = delete;
    NavBar &operator=(const NavBar &) = delete;

    // Builds wndProcThunk again, replacing the one held.
    void Init();
    // The host's window procedure, reached through wndProcThunk.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void SetClickHandler(INT_PTR routine);
    void SetSecondaryClickHandler(INT_PTR routine);
    // Attached: the next WM_PAINT renders the whole bar.
    void Invalidate();
    // Resets the bar and subclasses the host. Refused while the bar is attached (the bar would pass the
    // host's messages to itself). Nothing is drawn until the host's next WM_PAINT.
    void Attach(HWND host, int itemWidth, int itemHeight, COLORREF plainTextColour = 0, COLORREF backColour = 0,
                int tabMode = 0, int vertical = 0);
    // Appends an item and places it after the last; a page in tab mode with row placement is made a child of
    // the host's parent and docked in the form's or the container's list. Nothing is redrawn.
    void AddItem(const std::vector<uint8_t> &icon, const std::string &caption = "", int style = 0,
                 const std::string &tooltip = "", int hasSecondary = 0, int checkable = 0, int checked = 0,
                 std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt,
                 HWND page = nullptr);
    // A separator line after the item; the number is not checked. Returns it.
    int AddSeparator(int item);
    // 1 removed (later items move down), 0 not an item.
    int RemoveItem(int item);
    // Re-places every item and moves its tooltip.
    void LayoutItems();
    void SetFont(const std::string &name = kSkinDefaultFontName, int size = 13, COLORREF textColour = 0,
                 COLORREF haloColour = 0xFFFFFF, int halo = 0);
    // Item under the client point in lParam; an item's left and right edges are outside it. 0 for none.
    int HitTest(LPARAM lParam) const;
    void OnMouseMove(LPARAM lParam);
    void OnClick(LPARAM lParam);
    // Copies the whole back buffer to the host through a DC of its own; the DC passed in stays the caller's.
    void Present(HDC dc);
    // Selects (tab mode) or sets (checkable item in toggle mode) an item from code: 1 done, 0 refused.
    int SelectItem(int item, int checked);
    // 1 when the item exists and its `checked` is exactly 1.
    int IsItemChecked(int item) const;
    // Re-places the page windows under the host in the form or container that holds them.
    void LayoutPages();
    // {left, top, right, bottom} of the item, truncated; all 0 for a number outside 1..count.
    RECT GetItemRect(int item) const;
    // Forgets the host, the items and the look; the thunk, the tooltip object and the back buffer stay.
    void Reset();
    void SetTextColourMode(int mode = 1);

    // Drawing (skin_nav_bar_paint.cpp). inRender 1: `graphics` already draws into the back buffer and nothing
    // is copied; 0: the item's background is restored, `graphics` is created on the buffer and only the item's
    // rectangle is copied to `dc` (or to a DC got for the host). A number outside 1..count draws nothing.
    void DrawItem(int item, GfxGraphics &graphics, int inRender, int hover = 0, int pressed = 0, int alpha = 0,
                  HDC dc = nullptr);
    void DrawSeparators(GfxGraphics &graphics, int flag);
    // The item's plain (or checked) look without fade alpha.
    void DrawItemState(int item, int hover);
    // A new back buffer with every item drawn, copied to `dc` (or to a DC got for the host).
    void Render(HDC dc = nullptr);

    HWND host = nullptr;
    WNDPROC oldWndProc = nullptr;
    MethodThunk wndProcThunk;
    int32_t itemWidth = 0;
    int32_t itemHeight = 0;
    int32_t hostWidth = 0;
    int32_t hostHeight = 0;
    COLORREF plainTextColour = 0;
    // 1: plain captions in the inverse of g_baseColour; 0: in plainTextColour.
    int32_t textColourMode = 0;
    // Fill of the whole bar; 0: the host's background shows.
    COLORREF backColour = 0;
    std::vector<NavBarItem> items;
    // Item numbers after which a separator line is drawn.
    std::vector<int32_t> separators;
    int32_t mouseItem = 0;
    // Float rectangles in host client coordinates, one per item.
    std::vector<GfxRectF> itemRects;
    int32_t hotItem = 0;
    INT_PTR onClick = 0;
    INT_PTR onSecondaryClick = 0;
    int32_t secondaryAreaWidth = 0;
    int32_t dirty = 1;
    int32_t tabMode = 0;
    int32_t lastSelected = 0;
    int32_t selectedItem = 0;
    // Registered back buffer (Skin_CreateBackgroundDC); 0 before the first render.
    HDC backBuffer = nullptr;
    // Tool ids are item numbers.
    ToolTip toolTip;
    int32_t halo = 0;
    int32_t fontSet = 0;
    COLORREF fontColour = 0;
    COLORREF haloColour = 0;
    std::string fontName;
    int32_t fontSize = 0;
    // 0 one row, 1 one column; other values place nothing.
    int32_t vertical = 0;
    NavBarFade fadeIn;
    NavBarFade fadeOut;
    int32_t tracking = 0;
    int32_t buttonDown = 0;

private:
    // The item of a number, nullptr outside 1..count.
    NavBarItem *Item(int item);
    const NavBarItem *Item(int item) const;
    void PlaceItem(int item);
    void DockPage(HWND page);
    void FinishFadeOut();
    void FadeTick(HWND window);
    void ShowPage(int item, int command);
    // The host's final destroy message: timer, back buffer, tooltip window, held press and mouse go.
    void EndOnHost(HWND window);
};
