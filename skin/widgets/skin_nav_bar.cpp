// The navigation bar's object: attach, items, separators, placement, selection from code, pages and reset.
#include "skin/widgets/skin_nav_bar.h"

#include <algorithm>

#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_child_record.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// The casts drop the fraction, and right and bottom are truncated from the sum rather than from
// the size: x 10.6 with width 20.6 gives left 10 and right 31, which is 21 wide.
RECT TruncatedRect(const GfxRectF &rect)
{
    return RECT{static_cast<LONG>(rect.x), static_cast<LONG>(rect.y), static_cast<LONG>(rect.x + rect.width),
                static_cast<LONG>(rect.y + rect.height)};
}

// The docked list that pages under a host with this parent join: the form's own, or that of the registered
// container the parent is; nullptr for neither. `container` tells which.
SkinList<DockedChildEntry> *DockedListOf(HWND parent, bool &container)
{
    container = false;
    // The form lookup comes first, so a parent that is itself a registered form never reaches the
    // container search.
    if (SkinFormRecord *form = Skin_FormRecord(Skin_FindFormIndex(parent)))
        return &form->dockedChildren;
    const int formIndex = Skin_FindOwnerFormIndex(parent);
    SkinFormRecord *owner = Skin_FormRecord(formIndex);
    if (owner == nullptr)
        return nullptr;
    SkinChildRecord *record = owner->containers.At(Skin_FindChildIndex(formIndex, parent));
    if (record == nullptr)
        return nullptr;
    container = true;
    return &record->dockedChildren;
}
} // namespace

NavBar::NavBar()
{
    Init();
}

void NavBar::Init()
{
    // The thunk is bound to this object's address, so the object must outlive the subclassing of
    // its host.
    wndProcThunk = SkinWidget_BuildWindowThunk<&NavBar::WindowProc>(this);
}

NavBarItem *NavBar::Item(int item)
{
    return item >= 1 && item <= static_cast<int>(items.size()) ? &items[static_cast<size_t>(item - 1)] : nullptr;
}

const NavBarItem *NavBar::Item(int item) const
{
    // Casting const away is allowed because the other overload only looks the element up; the
    // result becomes const again on return.
    return const_cast<NavBar *>(this)->Item(item);
}

void NavBar::SetClickHandler(INT_PTR routine)
{
    onClick = routine;
}

void NavBar::SetSecondaryClickHandler(INT_PTR routine)
{
    onSecondaryClick = routine;
}

void NavBar::Invalidate()
{
    if (host == nullptr)
        return;
    // WindowProc hands this flag to SkinWidget_Paint, so it must be set before the paint it asks
    // for arrives.
    dirty = 1;
    InvalidateRect(host, nullptr, FALSE);
}

void NavBar::Attach(HWND newHost, int width, int height, COLORREF plainColour, COLORREF fill, int tabs, int column)
{
    if (host != nullptr || wndProcThunk.IsEmpty())
        return;
    // Reset must run before the assignments below, which it would otherwise wipe. It also clears
    // the click handler and the font, so SetClickHandler and SetFont belong after Attach.
    Reset();
    host = newHost;
    toolTip.Create(newHost);
    RECT client{};
    GetClientRect(newHost, &client);
    hostWidth = client.right - client.left;
    hostHeight = client.bottom - client.top;
    fontName = kSkinDefaultFontName;
    fontSize = 12;
    itemWidth = width;
    itemHeight = height;
    vertical = column;
    plainTextColour = plainColour;
    backColour = fill;
    tabMode = tabs;
    secondaryAreaWidth = 13;
    // Subclassing comes last, so that WindowProc finds the fields filled when the host's messages
    // start to reach it.
    oldWndProc = SkinWidget_SubclassHost(newHost, wndProcThunk);
}

void NavBar::DockPage(HWND page)
{
    HWND parent = GetParent(host);
    Skin_MakeChildWindow(page, parent);
    bool container = false;
    SkinList<DockedChildEntry> *docked = DockedListOf(parent, container);
    if (docked == nullptr)
        return;
    // The bar's lower edge is the page's top. In a container with a 300 by 200 client area and the
    // bar ending at 60, the page goes to 2, 60 and is 296 wide and 138 high.
    const RECT r = Skin_GetRectInParentClient(host);
    RECT c{};
    GetClientRect(parent, &c);
    // A single entry without a window counts as an empty list; it is dropped so that the page
    // becomes entry 1.
    if (docked->Count() == 1 && docked->At(1)->window == nullptr)
        docked->RemoveAt(1);
    DockedChildEntry &entry = *docked->At(docked->Append());
    entry.window = page;
    entry.top = r.bottom;
    // Pages on a form are placed by the form's docked layout.
    if (container)
        MoveWindow(page, 2, r.bottom, c.right - 4, c.bottom - r.bottom - 2, FALSE);
}

void NavBar::AddItem(const std::vector<uint8_t> &icon, const std::string &caption, int style,
                     const std::string &tooltip, int hasSecondary, int checkable, int checked, std::optional<int> width,
                     std::optional<int> height, HWND page)
{
    NavBarItem record;
    record.icon = icon;
    record.caption = caption;
    record.style = style;
    record.tooltip = tooltip;
    record.hasSecondary = hasSecondary;
    if (tabMode == 0)
        record.checkable = checkable;
    // In toggle mode the checked state is taken only for a checkable item; otherwise it stays 0.
    if (tabMode != 0 || checkable != 0)
        record.checked = checked;
    // Outside tab mode with row placement the page is ignored: it is neither stored nor made a
    // child.
    if (page != nullptr && tabMode != 0 && vertical == 0)
    {
        record.page = page;
        DockPage(page);
        if (record.checked != 0)
            ShowWindow(page, SW_SHOWNA);
    }
    items.push_back(std::move(record));
    const int n = static_cast<int>(items.size());
    // itemRects runs parallel to items, so both must grow and shrink together. The reference below
    // is taken after the resize, which may move the elements.
    itemRects.resize(items.size());
    GfxRectF &rect = itemRects.back();
    PlaceItem(n);
    // With another placement value the rectangle keeps zero size, and HitTest can never hit it.
    if (vertical == 0 || vertical == 1)
    {
        rect.width = static_cast<float>(width.value_or(itemWidth));
        rect.height = static_cast<float>(height.value_or(itemHeight));
    }
    // The latest item added as checked takes the selection from earlier ones. The click handler is
    // not called.
    if (tabMode != 0 && checked != 0)
    {
        for (NavBarItem &each : items)
            each.checked = 0;
        items.back().checked = 1;
        selectedItem = n;
    }
    if (hasSecondary != 0)
    {
        // The offset is relative to the item's left edge: width 80 and a strip of 13 give 65, so
        // the strip ends 2 short of the right edge.
        items.back().secondaryLeft = static_cast<int32_t>(rect.width - static_cast<float>(secondaryAreaWidth) - 2.0f);
        items.back().secondaryWidth = secondaryAreaWidth;
    }
    if (!tooltip.empty())
        toolTip.AddTool(TruncatedRect(rect), tooltip, n);
}

// Sets only the position and leaves the size alone. It reads the previous item's rectangle, so
// that one must be final first: after an item at 0 that is 60 wide, the next starts at 65.
void NavBar::PlaceItem(int item)
{
    GfxRectF &rect = itemRects[static_cast<size_t>(item - 1)];
    const GfxRectF *previous = item > 1 ? &itemRects[static_cast<size_t>(item - 2)] : nullptr;
    if (vertical == 0)
    {
        rect.x = previous == nullptr ? 0.0f : previous->x + previous->width + 5.0f;
        rect.y = 0.0f;
    }
    else if (vertical == 1)
    {
        rect.y = previous == nullptr ? 0.0f : previous->y + previous->height + 5.0f;
        rect.x = 0.0f;
    }
}

int NavBar::AddSeparator(int item)
{
    separators.push_back(item);
    return item;
}

int NavBar::RemoveItem(int item)
{
    if (Item(item) == nullptr)
        return 0;
    if (item == mouseItem)
    {
        mouseItem = 0;
        hotItem = 0;
    }
    if (item == lastSelected)
        lastSelected = 0;
    // Tool ids are item numbers, so the highest id goes whichever item is removed. With three
    // items, removing item 1 deletes tool 3, and LayoutItems then hands ids 1 and 2 the rectangles
    // and texts of the items that moved down.
    toolTip.DeleteTool(static_cast<int>(items.size()));
    items.erase(items.begin() + (item - 1));
    itemRects.erase(itemRects.begin() + (item - 1));
    const int count = static_cast<int>(items.size());
    separators.erase(std::remove_if(separators.begin(), separators.end(),
                                    [count](int32_t k) {
                                        // The count is the one after removal. With 4 items left,
                                        // separators numbered 4 or more go, including one after
                                        // the new last item.
                                        return k >= count;
                                    }),
                     separators.end());
    LayoutItems();
    Invalidate();
    return 1;
}

void NavBar::LayoutItems()
{
    // Ascending order matters, since each position is derived from the item before it.
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
    {
        PlaceItem(n);
        toolTip.SetToolRect(n, TruncatedRect(itemRects[static_cast<size_t>(n - 1)]));
        toolTip.SetToolText(n, items[static_cast<size_t>(n - 1)].tooltip);
    }
}

// Only stores the look; items show it when they are next drawn, which Invalidate can bring about.
void NavBar::SetFont(const std::string &name, int size, COLORREF textColour, COLORREF glowColour, int haloText)
{
    fontName = name;
    fontSize = size;
    fontColour = textColour;
    haloColour = glowColour;
    fontSet = 1;
    halo = haloText;
}

int NavBar::HitTest(LPARAM lParam) const
{
    // The coordinates are signed: while a press holds the mouse, the pointer may be left of or
    // above the host. Without the cast to short, -5 would read as 65531.
    const float x = static_cast<float>(static_cast<short>(Skin_LoWord(lParam)));
    const float y = static_cast<float>(static_cast<short>(Skin_HiWord(lParam)));
    for (size_t i = 0; i < itemRects.size(); ++i)
    {
        const GfxRectF &r = itemRects[i];
        // An item at x 0 with width 60 is hit from 1 to 59, while its top and bottom edges count
        // as inside.
        if (r.x < x && x < r.x + r.width && r.y <= y && y <= r.y + r.height)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int NavBar::SelectItem(int item, int checked)
{
    NavBarItem *record = Item(item);
    if (record == nullptr)
        return 0;
    lastSelected = checked != 0 ? item : 0;
    if (tabMode == 0)
    {
        if (record->checkable == 0)
            return 0;
        record->checked = checked;
        DrawItemState(item, 0);
        return 1;
    }
    // The flags are cleared before any drawing, so the item losing the selection is redrawn
    // unchecked below.
    for (NavBarItem &each : items)
        each.checked = 0;
    record->checked = checked;
    if (selectedItem != item && checked != 0)
    {
        DrawItemState(selectedItem, 0);
        selectedItem = item;
    }
    DrawItemState(item, 0);
    // The handler runs last, after the state and the drawing are done, and also when the item was
    // already selected. Toggle mode returns earlier and does not call it.
    if (checked != 0)
        Skin_CallRoutineWithArgs(onClick, {item});
    return 1;
}

int NavBar::IsItemChecked(int item) const
{
    const NavBarItem *record = Item(item);
    return record != nullptr && record->checked == 1 ? 1 : 0;
}

void NavBar::LayoutPages()
{
    const RECT r = Skin_GetRectInParentClient(host);
    int formIndex = 0;
    int containerIndex = 0;
    HWND panelHost = nullptr;
    const bool onForm = Skin_LocateBackgroundSource(host, formIndex, containerIndex, panelHost, false);
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    HWND owner = form->window;
    int statusHeight = form->statusHeight;
    if (!onForm)
    {
        const SkinChildRecord *container = form->containers.At(containerIndex);
        if (container == nullptr)
            return;
        owner = container->window;
        // Only a form reserves room for a status bar. With a 400 by 300 client area, the bar
        // ending at 60 and a status height of 20, a page becomes 396 by 218.
        statusHeight = 0;
    }
    RECT c{};
    GetClientRect(owner, &c);
    // Hidden pages are moved too, so showing one later needs no new layout.
    for (const NavBarItem &item : items)
        if (item.page != nullptr)
            MoveWindow(item.page, 2, r.bottom, c.right - 4, c.bottom - r.bottom - statusHeight - 2, TRUE);
}

RECT NavBar::GetItemRect(int item) const
{
    if (Item(item) == nullptr)
        return RECT{};
    return TruncatedRect(itemRects[static_cast<size_t>(item - 1)]);
}

void NavBar::Reset()
{
    dirty = 1;
    // A null host lets Attach accept a new one. It also tells OnClick and WindowProc, which
    // compare it after the click handler returns, that the handler ended the host.
    host = nullptr;
    itemWidth = itemHeight = hostWidth = hostHeight = 0;
    plainTextColour = backColour = 0;
    items.clear();
    itemRects.clear();
    separators.clear();
    mouseItem = hotItem = lastSelected = selectedItem = 0;
    onClick = 0;
    halo = fontSet = 0;
    fontColour = haloColour = 0;
    fontName.clear();
    fontSize = 0;
    vertical = 0;
    fadeIn = {};
    fadeOut = {};
    tracking = 0;
}

void NavBar::SetTextColourMode(int mode)
{
    textColourMode = mode;
}
