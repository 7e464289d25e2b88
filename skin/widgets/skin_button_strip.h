#pragma once
// ButtonStrip: a self-drawn row of equal-width buttons (optional icon and caption) in a glass frame on a host
// window of a skinned form. It subclasses the host, keeps the rendered strip in a back buffer that holds the
// background under the host, shows hover, pressed and selected looks, and reports every left-button press to
// a ControlCallback (one argument: the 1-based button under the press, 0 for none), fired through
// Skin_CallRoutineWithArgs after the strip's own state change. Buttons are numbered from 1; a number outside
// 1..count is refused everywhere. The host's WM_NCDESTROY ends the strip's life there and leaves the object
// ready to attach to another host. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx_graphics.h"
#include "skin/thunk/skin_thunk.h"

struct ButtonStripItem
{
    // Host client coordinates.
    RECT rect{};
    // 1-based position, renumbered by LayoutItems.
    int32_t index = 0;
    // Picture bytes in any format GDI+ loads; empty for none.
    std::vector<uint8_t> icon;
    std::string caption;
    // Used while captionColourMode is 0.
    COLORREF captionColour = 0;
    // Held down on a strip that is not selectable.
    int32_t pressed = 0;
    int32_t hovered = 0;
    int32_t selected = 0;
};

class ButtonStrip
{
public:
    // A zeroed strip with its window-procedure thunk built (Init).
    ButtonStrip();
    ButtonStrip(const ButtonStrip &) = delete;
    ButtonStrip &operator=(const ButtonStrip &) = delete;

    // Builds windowProcThunk and windowProcEntry again and marks the strip for a full render.
    void Init();
    // The host's window procedure, reached through windowProcThunk.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Subclasses the host and measures its client height. Refused while the strip is attached (it would
    // pass the host's messages to itself). Nothing is drawn until the host's next WM_PAINT.
    void Attach(HWND host, int itemWidth = 60, int highlightStyle = 1, int frameStyle = 3, int selectable = 1,
                COLORREF selectionColour = 0xDDCA22, int selectionAlpha = 160, COLORREF backgroundColour = 0);
    // Appends a button (the first of a selectable strip is selected) and returns the new contentWidth.
    // Nothing is repainted.
    int AddItem(const std::string &caption, const std::vector<uint8_t> &icon = {}, COLORREF captionColour = 0);
    // 1 removed (later buttons move up, the strip is invalidated), 0 not a button.
    int RemoveItem(int position);
    // Recomputes every rect, index and contentWidth; returns the count.
    int LayoutItems();
    // Copies the whole back buffer to the host through a DC of its own; the DC passed in stays the caller's.
    void Present(HDC dc);
    // Renders the whole strip into a new back buffer and copies it to `dc`, or to a DC got for the host.
    void Render(HDC dc = nullptr);
    // Draws one button into `graphics` (drawing into the back buffer during a render), or, without it, over
    // the button's own background straight to the host. A position that names no button draws nothing.
    void DrawItem(int position, GfxGraphics *graphics = nullptr);
    void DrawSelectedTab(const RECT &rect, GfxGraphics &graphics);
    // Without `graphics` it draws on a DC got for the host.
    void DrawHoverGlow(const RECT &rect, GfxGraphics *graphics = nullptr);
    // Selects a button of a selectable strip from code; a change of selection fires the click handler.
    void SelectItem(int position);
    // The selected position; 0 for none and on a strip that is not selectable.
    int GetSelectedItem() const;
    // The button under the client point in lParam, all four edges inclusive; 0 for none.
    int HitTest(LPARAM lParam) const;
    // Stores and returns the routine.
    INT_PTR SetClickHandler(INT_PTR routine);
    // Attached: the next WM_PAINT renders the whole strip.
    void Invalidate();
    void SetSelectionAlpha(int alpha);
    // A copy of the button's rect; all zero for a position outside 1..count.
    RECT GetItemRect(int position) const;
    // 0: each button's captionColour; other: the inverse of g_baseColour. Returns the mode.
    int SetCaptionColourMode(int mode = 1);
    // Forgets the host, the buttons and the look; the thunk stays, and the next WM_PAINT renders.
    // The back buffer is the caller's to release first.
    void Reset();

    HWND host = nullptr;
    MethodThunk windowProcThunk;
    INT_PTR windowProcEntry = 0;
    // 1: no frame, gloss or separators; 2: open tab outline; 3: rounded outline; other: gloss and separators.
    int32_t frameStyle = 0;
    int32_t itemWidth = 0;
    std::vector<ButtonStripItem> items;
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t contentWidth = 0;
    // The host's client height at attachment; WM_SIZE leaves it.
    int32_t height = 0;
    WNDPROC previousProc = nullptr;
    int32_t margin = 0;
    int32_t hotItem = 0;
    int32_t selectedItem = 0;
    // The last hit test on a mouse message.
    int32_t itemUnderMouse = 0;
    INT_PTR clickHandler = 0;
    // Registered back buffer (Skin_CreateBackgroundDC); 0 before the first render.
    HDC backBuffer = nullptr;
    int32_t dirty = 1;
    int32_t selectable = 0;
    COLORREF selectionColour = 0;
    int32_t selectionAlpha = 0;
    // Not 0: the strip's and each button's area is cleared to it first.
    COLORREF backgroundColour = 0;
    // 1: gradient pill; 3: selected tab; other: hover glow.
    int32_t highlightStyle = 0;
    int32_t captionColourMode = 0;

private:
    ButtonStripItem *Item(int position);
    const ButtonStripItem *Item(int position) const;
    void PlaceItem(ButtonStripItem &item, int position) const;
    // No button keeps the hover look into the next full render.
    void ForgetHover();
    // Every pressed button is lifted and drawn, and so is the button `alsoDraw` (0 for none), each once.
    void LiftPressedItems(int alsoDraw = 0);
    // The hot button, if any, loses the hover look on screen.
    void LeaveHotItem();
    void OnMouseMove(LPARAM lParam);
    void OnPress(LPARAM lParam);
    // Draws the highlight of one button whose area is (x, y, w, h) in `graphics`.
    void DrawHighlight(const ButtonStripItem &item, GfxGraphics &graphics, int x, int y, int w, int h);
    void DrawFrame(GfxGraphics &graphics);
    void DrawSeparators(GfxGraphics &graphics);
};
