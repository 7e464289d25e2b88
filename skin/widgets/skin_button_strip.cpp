// The button strip's object: attach, buttons and their layout, hit test, selection from code and reset.
#include "skin/widgets/skin_button_strip.h"

#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// Gap between two buttons.
constexpr int kItemGap = 3;

// A stored position after `removed` went: the one removed becomes 0, later ones move up with their buttons.
int32_t FollowRemoval(int32_t stored, int removed)
{
    // Position 0 means none and positions start at 1. When 2 is removed, a stored 4 becomes 3, a
    // stored 2 becomes 0, and 1 or 0 stays as it is.
    if (stored == removed)
        return 0;
    return stored > removed ? stored - 1 : stored;
}
} // namespace

ButtonStrip::ButtonStrip()
{
    Init();
}

void ButtonStrip::Init()
{
    windowProcThunk = SkinWidget_BuildWindowThunk<&ButtonStrip::WindowProc>(this);
    // Is 0 if no thunk could be built; Attach then refuses to take a host.
    windowProcEntry = Skin_GetThunkEntry(windowProcThunk);
    dirty = 1;
}

// Takes a 1-based position and gives null for 0 or anything past the end, so a stored "none" can
// be looked up directly. The pointer goes stale when buttons are added or removed.
ButtonStripItem *ButtonStrip::Item(int position)
{
    return position >= 1 && position <= static_cast<int>(items.size()) ? &items[static_cast<size_t>(position - 1)]
                                                                       : nullptr;
}

const ButtonStripItem *ButtonStrip::Item(int position) const
{
    return const_cast<ButtonStrip *>(this)->Item(position);
}

void ButtonStrip::Attach(HWND newHost, int width, int highlight, int frame, int selectableStrip, COLORREF colour,
                         int alpha, COLORREF background)
{
    // A strip that already has a host ignores the call; Reset must clear it first.
    if (host != nullptr || windowProcEntry == 0)
        return;
    host = newHost;
    RECT client{};
    GetClientRect(newHost, &client);
    frameStyle = frame;
    selectable = selectableStrip;
    selectionColour = colour;
    highlightStyle = highlight;
    selectionAlpha = alpha;
    backgroundColour = background;
    itemWidth = width;
    originX = 0;
    originY = 0;
    margin = 2;
    // A client rectangle starts at 0, 0, so its bottom is the height.
    height = client.bottom;
    // Comes after the fields are set, because the host's messages can reach this object once it is
    // subclassed.
    previousProc = SkinWidget_SubclassHost(newHost, windowProcThunk);
}

// With margin 2, width 40 and origin 0, button 1 spans 2 to 42 and button 2 starts at 2 + 43 = 45.
void ButtonStrip::PlaceItem(ButtonStripItem &item, int position) const
{
    item.index = position;
    item.rect.left = margin + originX + (position - 1) * (itemWidth + kItemGap);
    item.rect.top = margin + originY;
    item.rect.right = item.rect.left + itemWidth;
    item.rect.bottom = originY + height - 3;
}

int ButtonStrip::AddItem(const std::string &caption, const std::vector<uint8_t> &icon, COLORREF captionColour)
{
    items.emplace_back();
    const int n = static_cast<int>(items.size());
    ButtonStripItem &item = items.back();
    // In a selectable strip the first button starts out selected, without a click call.
    if (n == 1 && selectable != 0)
    {
        item.selected = 1;
        selectedItem = 1;
    }
    item.caption = caption;
    item.captionColour = captionColour;
    item.icon = icon;
    PlaceItem(item, n);
    // Both margins, all the widths and the gaps between them: three buttons of 40 with margin 2
    // need 4 + 120 + 6 = 130.
    contentWidth = 2 * margin + n * itemWidth + kItemGap * (n - 1);
    return contentWidth;
}

int ButtonStrip::RemoveItem(int position)
{
    if (Item(position) == nullptr)
        return 0;
    if (position == itemUnderMouse)
        hotItem = 0;
    // The stored positions are shifted before Invalidate, whose ForgetHover looks hotItem up in
    // the list as it is after the erase.
    itemUnderMouse = FollowRemoval(itemUnderMouse, position);
    hotItem = FollowRemoval(hotItem, position);
    selectedItem = FollowRemoval(selectedItem, position);
    items.erase(items.begin() + (position - 1));
    LayoutItems();
    Invalidate();
    return 1;
}

int ButtonStrip::LayoutItems()
{
    const int n = static_cast<int>(items.size());
    for (int position = 1; position <= n; ++position)
        PlaceItem(items[static_cast<size_t>(position - 1)], position);
    contentWidth = 2 * margin + n * itemWidth + kItemGap * (n - 1);
    return n;
}

int ButtonStrip::HitTest(LPARAM lParam) const
{
    // The cast to short keeps the sign: a word of 0xFFFF is -1, left of or above the strip, not
    // 65535.
    const int x = static_cast<short>(Skin_LoWord(lParam));
    const int y = static_cast<short>(Skin_HiWord(lParam));
    for (size_t i = 0; i < items.size(); ++i)
    {
        const RECT &r = items[i].rect;
        // Right and bottom edges count as inside, so of the 3-pixel step between buttons only 2
        // columns hit nothing.
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void ButtonStrip::SelectItem(int position)
{
    ButtonStripItem *item = Item(position);
    if (selectable == 0 || item == nullptr)
        return;
    item->selected = 1;
    // Selecting the current button again causes no redraw and no click call.
    if (position == selectedItem)
        return;
    if (ButtonStripItem *previous = Item(selectedItem))
    {
        previous->selected = 0;
        DrawItem(selectedItem);
    }
    DrawItem(position);
    selectedItem = position;
    // Runs last, so the handler already sees the new selection. With handler 0 nothing is called.
    Skin_CallRoutineWithArgs(clickHandler, {position});
}

// Reads the buttons' own flags, so it gives 0 once the selected button has been removed.
int ButtonStrip::GetSelectedItem() const
{
    if (selectable == 0)
        return 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].selected != 0)
            return static_cast<int>(i) + 1;
    return 0;
}

// The routine takes one argument, the 1-based position, and must remove it itself (stdcall). 0
// turns the notification off.
INT_PTR ButtonStrip::SetClickHandler(INT_PTR routine)
{
    clickHandler = routine;
    return routine;
}

void ButtonStrip::Invalidate()
{
    if (host == nullptr)
        return;
    dirty = 1;
    ForgetHover();
    // FALSE asks for a repaint without erasing the background first.
    InvalidateRect(host, nullptr, FALSE);
}

void ButtonStrip::ForgetHover()
{
    if (ButtonStripItem *item = Item(hotItem))
        item->hovered = 0;
    hotItem = 0;
}

void ButtonStrip::SetSelectionAlpha(int alpha)
{
    selectionAlpha = alpha;
    Invalidate();
}

RECT ButtonStrip::GetItemRect(int position) const
{
    const ButtonStripItem *item = Item(position);
    // An unknown position gives an all-zero rectangle.
    return item == nullptr ? RECT{} : item->rect;
}

int ButtonStrip::SetCaptionColourMode(int mode)
{
    captionColourMode = mode;
    return mode;
}

// Keeps the thunk and its entry, so the object can be attached again. It only clears fields and
// does not change the old host's window procedure.
void ButtonStrip::Reset()
{
    host = nullptr;
    frameStyle = 0;
    itemWidth = 0;
    items.clear();
    originX = originY = contentWidth = height = 0;
    previousProc = nullptr;
    margin = hotItem = selectedItem = itemUnderMouse = 0;
    clickHandler = 0;
    backBuffer = nullptr;
    // A new host starts without a picture: its first WM_PAINT renders.
    dirty = 1;
    selectable = 0;
    selectionColour = 0;
    selectionAlpha = 0;
    backgroundColour = 0;
    highlightStyle = 0;
    captionColourMode = 0;
}
