// The list view on its host's messages: painting, size, hover marks, presses with the selection rules and
// the five handlers, hit tests, selection from code, refresh and the end of the host.
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// Turns the host's messages into list state, single-row redraws and handler calls. Pointer
// positions are tried on the scroll bars, then on the rows, then on the cells of the row found.
// The cell and button tests read hotItem and hotColumn instead of taking them as arguments, so
// those members must be set first, in that order. The tests also rely on the rectangles of the
// last layout. Selection marks live in the items, while anchorItem and currentItem remember where
// the last press landed.
constexpr float kTolerance = 1e-7f;

// Inclusive on all four edges, so a point on the border between two rows lies in both and the
// caller's scan order decides.
bool Contains(float left, float top, float w, float h, float x, float y)
{
    return x - left >= -kTolerance && x - (left + w) <= kTolerance && y - top >= -kTolerance &&
           y - (top + h) <= kTolerance;
}
} // namespace

LRESULT SkinListView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast to short keeps the sign: a low word of 0xFFFF becomes -1, not 65535, as happens
    // left of the client area during capture or on a second monitor.
    const int x = static_cast<short>(Skin_LoWord(lParam));
    const int y = static_cast<short>(Skin_HiWord(lParam));
    switch (message)
    {
    case WM_NCDESTROY:
        EndOnHost();
        break;
    case WM_MOVE:
        Render();
        break;
    case WM_SIZE:
        dirty = 1;
        // For WM_SIZE the two words are the client size. They must be stored before the layouts
        // below, which compute from width and height.
        width = x;
        height = y;
        if (mode == ListViewMode_Grid)
        {
            LayoutGrid();
            PositionGridItems();
        }
        else if (mode == ListViewMode_Report)
            LayoutReport();
        break;
    case WM_ERASEBKGND:
        return SkinWidget_EraseBackground(wParam);
    case WM_PAINT:
        return SkinWidget_Paint<&SkinListView::Render, &SkinListView::Present>(this, dirty, window, wParam, lParam);
    case WM_MOUSEMOVE: {
        // A leave request is used up once WM_MOUSELEAVE is delivered, so it is made again on each
        // move.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
        const ScrollBarPart part = BarPartAt(x, y);
        // Must come before HitTestCell, which looks for the cell inside the row hotItem names.
        hotItem = HitTestItem(x, y);
        if (mode == ListViewMode_Report)
            hotColumn = HitTestCell(x, y);
        if (part >= 0)
        {
            // Over a bar the rows lose their hover. Zeroing lastHotItem makes a return to the same
            // row count as a new entry, so it is marked again.
            ClearHover(lastHotItem);
            hotItem = 0;
            lastHotItem = 0;
        }
        else if (hotItem != lastHotItem && hotItem != -1)
        {
            ClearHover(lastHotItem);
            if (SkinListViewItem *item = Item(hotItem))
            {
                // Column 1 is the item itself, so cells start at column 2: column 3 is cells[1].
                if (mode == ListViewMode_Report && hotColumn > 1 &&
                    hotColumn - 2 < static_cast<int>(item->cells.size()))
                    item->cells[static_cast<size_t>(hotColumn - 2)].hovered = 1;
                item->hovered = 1;
                RedrawItem(hotItem);
            }
            lastHotItem = hotItem;
        }
        else if (SkinListViewItem *item = hotItem > 0 ? Item(hotItem) : nullptr;
                 item != nullptr && hotColumn != lastHotColumn)
        {
            // Same row, other cell: the mark moves from the old cell to the new one. Both indexes
            // are checked because a row may hold fewer cells than there are columns.
            const int cells = static_cast<int>(item->cells.size());
            if (lastHotColumn > 1 && lastHotColumn - 2 < cells)
                item->cells[static_cast<size_t>(lastHotColumn - 2)].hovered = 0;
            if (hotColumn > 1 && hotColumn - 2 < cells)
                item->cells[static_cast<size_t>(hotColumn - 2)].hovered = 1;
            if (mode == ListViewMode_Report)
            {
                RedrawItem(hotItem);
                lastHotColumn = hotColumn;
            }
        }
        break;
    }
    case WM_MOUSELEAVE:
        ClearHover(lastHotItem);
        lastHotItem = 0;
        break;
    case WM_LBUTTONDOWN: {
        if (BarPartAt(x, y) != ScrollBarPart_None)
            break;
        // The item and cell under the press itself, not those of the last move: a press may come without a
        // move (after a wheel scroll, from a sent message) or after the rows moved under a still pointer.
        hotItem = HitTestItem(x, y);
        hotColumn = mode == ListViewMode_Report ? HitTestCell(x, y) : 0;
        // A local copy, because any later move message rewrites hotItem.
        const int pressedItem = hotItem;
        if (HitTestCellButton(lParam) == 1)
        {
            // A press on a cell button goes to its handler alone: the selection stays as it was
            // and no item click is reported.
            Skin_CallRoutineWithArgs(onCellButton, {pressedItem, hotColumn});
            break;
        }
        // Must be read before OnMouseDown, which ends by setting anchorItem to the pressed item.
        const int previous = anchorItem;
        OnMouseDown(wParam, lParam);
        if (pressedItem > 0 && onItemClick != 0)
        {
            Skin_CallRoutineWithArgs(onItemClick, {pressedItem});
            // The handler may have run a modal loop that changed the list: read the current item again.
            if (currentItem != previous)
                Skin_CallRoutineWithArgs(onSelectionChanged, {currentItem});
        }
        break;
    }
    case WM_LBUTTONDBLCLK:
        // Uses the item left by the first press of the pair; there is no new hit test.
        if (currentItem > 0)
            Skin_CallRoutineWithArgs(onDoubleClick, {currentItem});
        break;
    case WM_RBUTTONUP: {
        const int n = HitTestItem(x, y);
        if (n > 0)
            Skin_CallRoutineWithArgs(onRightButtonUp, {n});
        break;
    }
    default:
        break;
    }
    return CallWindowProcA(oldWndProc, window, message, wParam, lParam);
}

// Runs on WM_NCDESTROY, the last message a window receives. The buffer handle is cleared right
// after its release because the row and header drawing test it for null before painting outside a
// full render.
void SkinListView::EndOnHost()
{
    Skin_ReleaseBackBufferDC(backBufferDc);
    backBufferDc = nullptr;
    // The tooltip belongs to the host's top-level window, which may outlive the host.
    toolTip = ToolTip();
    Reset();
}

ScrollBarPart SkinListView::BarPartAt(int x, int y) const
{
    // A hidden bar hits nothing: the rows under its strip keep their presses and hover.
    const ScrollBarPart vertical = vBar.HitTest(x, y);
    return vertical != ScrollBarPart_None ? vertical : hBar.HitTest(x, y);
}

void SkinListView::RedrawItem(int item)
{
    // Left unattached: with false as the last argument DrawReportRow attaches it to the back
    // buffer itself and copies the result to the window.
    GfxGraphics graphics;
    if (mode == ListViewMode_Report)
        DrawReportRow(item, graphics, false);
    else if (mode == ListViewMode_Grid)
        DrawGridCell(item, graphics, false);
}

// Clears the marks of all cells, so callers need not know which one was hot. An item number
// without a record does nothing.
void SkinListView::ClearHover(int item)
{
    SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return;
    record->hovered = 0;
    for (SkinListViewCell &cell : record->cells)
        cell.hovered = 0;
    RedrawItem(item);
}

bool SkinListView::MeetsBand(int item) const
{
    // A vertical test for redraws, where touching an edge counts. With topMargin 0 and height 200,
    // a row starting at 190 passes and one starting at 201 does not.
    const SkinListViewItem *record = Item(item);
    return record != nullptr && (record->rect.y + record->rect.height) - topMargin >= -kTolerance &&
           record->rect.y - height <= kTolerance;
}

int SkinListView::HitTestItem(int x, int y) const
{
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // The header's lower edge still belongs to the header: with topMargin 0 and headerHeight 24, y
    // 24 gives -1 and y 25 goes on to the rows.
    if (headerVisible != 0 && py - static_cast<float>(topMargin + headerHeight) <= kTolerance)
        return -1;
    // Bounded by both counts: items added since the last layout have no rectangle yet, and
    // laidOutItemCount may exceed a list that has shrunk.
    for (int n = 1; n <= laidOutItemCount && n <= static_cast<int>(items.size()); ++n)
    {
        const GfxRectF &r = items[static_cast<size_t>(n - 1)].rect;
        if (Contains(r.x, r.y, r.width, r.height, px, py))
            return n;
    }
    return 0;
}

int SkinListView::HitTestCell(int x, int y) const
{
    const SkinListViewItem *item = hotItem >= 1 ? Item(hotItem) : nullptr;
    if (item == nullptr || columns.empty())
        return 0;
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // Column 1 has no cell record, so its area is the row's rectangle cut to the first column's
    // width.
    if (Contains(item->rect.x, item->rect.y, static_cast<float>(columns[0].width), item->rect.height, px, py))
        return 1;
    for (size_t k = 0; k < item->cells.size(); ++k)
    {
        const GfxRectF &r = item->cells[k].rect;
        if (Contains(r.x, r.y, r.width, r.height, px, py))
            return static_cast<int>(k) + 2;
    }
    return 0;
}

int SkinListView::HitTestCellButton(LPARAM lParam) const
{
    const SkinListViewItem *item = hotItem >= 1 ? Item(hotItem) : nullptr;
    const SkinListViewColumn *column = Column(hotColumn);
    if (item == nullptr || hotColumn <= 1 || column == nullptr || column->kind != 1 ||
        hotColumn - 2 >= static_cast<int>(item->cells.size()))
        return 0;
    const GfxRectF &cell = item->cells[static_cast<size_t>(hotColumn - 2)].rect;
    const int x = static_cast<short>(Skin_LoWord(lParam));
    const int y = static_cast<short>(Skin_HiWord(lParam));
    // The button is inset 2 pixels at each side and 20 high, centred in the cell. A cell at 100,50
    // of 80 by 30 accepts x 102 to 178 and y 55 to 75.
    const int left = static_cast<int>(cell.x + 2.0f);
    const int w = static_cast<int>(cell.width);
    const int h = static_cast<int>(cell.height);
    const int top = static_cast<int>(cell.y + (h - 20) / 2);
    return left <= x && x <= left + w - 4 && top <= y && y <= top + 20 ? 1 : 0;
}

// Applies a press to the selection. The key state is compared for equality, so Ctrl and Shift held
// together match neither branch and act as a plain press.
void SkinListView::OnMouseDown(WPARAM keys, LPARAM lParam)
{
    const int x = static_cast<short>(Skin_LoWord(lParam));
    const int y = static_cast<short>(Skin_HiWord(lParam));
    currentItem = HitTestItem(x, y);
    auto setSelected = [this](int n, int value) {
        if (SkinListViewItem *item = Item(n))
        {
            item->selected = value;
            RedrawItem(n);
        }
    };
    if (multiSelect == 0)
    {
        // Pressing the selected item again leaves it selected. A press beside the rows clears the
        // selection.
        if (currentItem != anchorItem)
        {
            setSelected(anchorItem, 0);
            if (currentItem > 0)
                setSelected(currentItem, 1);
            else
                ClearSelection();
        }
    }
    else if (keys == (MK_LBUTTON | MK_CONTROL))
    {
        if (const SkinListViewItem *item = currentItem > 0 ? Item(currentItem) : nullptr)
            setSelected(currentItem, item->selected == 0 ? 1 : 0);
    }
    else if (keys == (MK_LBUTTON | MK_SHIFT))
    {
        if (currentItem > 0 && currentItem != anchorItem)
        {
            // Walks from the item after the anchor to the pressed one, in either direction: anchor
            // 3 and press 6 marks 4, 5 and 6. Rows already selected elsewhere stay so.
            const int step = currentItem > anchorItem ? 1 : -1;
            for (int n = anchorItem + step;; n += step)
            {
                if (SkinListViewItem *item = Item(n))
                {
                    item->selected = 1;
                    // Rows outside the band get the mark without a redraw; it shows when they are
                    // next drawn.
                    if (MeetsBand(n))
                        RedrawItem(n);
                }
                if (n == currentItem)
                    break;
            }
        }
    }
    else if (currentItem > 0 && currentItem != anchorItem)
    {
        // A plain press on another item replaces the whole selection; on the anchor itself it
        // changes nothing.
        ClearSelection();
        setSelected(anchorItem, 0);
        setSelected(currentItem, 1);
    }
    else if (currentItem < 1 && vBar.HitTest(x, y) < 0)
    {
        ClearSelection();
    }
    // The anchor follows each press, Ctrl and Shift presses included, so the next range starts
    // here.
    anchorItem = currentItem;
}

void SkinListView::ClearSelection()
{
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
    {
        SkinListViewItem &item = items[static_cast<size_t>(n - 1)];
        if (item.selected == 0)
            continue;
        item.selected = 0;
        if (MeetsBand(n))
            RedrawItem(n);
    }
}

// The layout is redone at once, not at the next paint, so hit tests and GetItemRect already see
// the new rectangles.
void SkinListView::Refresh()
{
    dirty = 1;
    if (mode == ListViewMode_Grid)
    {
        LayoutGrid();
        PositionGridItems();
    }
    else if (mode == ListViewMode_Report)
        LayoutReport();
    InvalidateRect(host, nullptr, FALSE);
}

int SkinListView::SelectItem(int item, int selected)
{
    SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return 0;
    record->selected = selected;
    RedrawItem(item);
    // In single selection the old anchor loses its mark here, before anchorItem is overwritten
    // below.
    if (multiSelect == 0 && selected != 0 && anchorItem != item)
        if (SkinListViewItem *anchor = Item(anchorItem))
        {
            anchor->selected = 0;
            RedrawItem(anchorItem);
        }
    if (selected != 0)
    {
        currentItem = item;
        anchorItem = item;
    }
    else if (multiSelect == 0)
    {
        currentItem = 0;
        anchorItem = 0;
    }
    else if (currentItem == item)
    {
        // The item's own mark is already gone, so the search finds the first one still selected,
        // or 0.
        currentItem = GetFirstSelected();
        anchorItem = currentItem;
    }
    return 1;
}
