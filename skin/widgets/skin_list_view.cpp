// The list view's object: attach in either mode, reset, items, cells and columns, the scroll notification
// and the copy of the kept buffer to the host.
#include "skin/widgets/skin_list_view.h"

#include <algorithm>
#include <cstddef>

#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_widget_host.h"

SkinListView::SkinListView()
{
    Init();
}

// Both thunks are bound to this object's address, so the object must not move while the host or a
// scroll bar can call them. The attach functions do nothing while wndProcEntry is 0, so this has
// to run first.
void SkinListView::Init()
{
    wndProcThunk = SkinWidget_BuildWindowThunk<&SkinListView::WindowProc>(this);
    wndProcEntry = Skin_GetThunkEntry(wndProcThunk);
    scrollThunk = Skin_BuildMethodThunk(this, &SkinMemberMethod<&SkinListView::OnScrolled>::Call, 1);
    scrollEntry = Skin_GetThunkEntry(scrollThunk);
}

SkinListViewItem *SkinListView::Item(int item)
{
    // Positions count from 1: with three items, 3 gives items[2], while 0 and 4 give null. The
    // pointer goes stale once an item is inserted or erased.
    return item >= 1 && item <= static_cast<int>(items.size()) ? &items[static_cast<size_t>(item - 1)] : nullptr;
}

const SkinListViewItem *SkinListView::Item(int item) const
{
    // The lookup itself changes nothing, so sharing it keeps the range rule in one place.
    return const_cast<SkinListView *>(this)->Item(item);
}

SkinListViewColumn *SkinListView::Column(int column)
{
    return column >= 1 && column <= static_cast<int>(columns.size()) ? &columns[static_cast<size_t>(column - 1)]
                                                                     : nullptr;
}

const SkinListViewColumn *SkinListView::Column(int column) const
{
    return const_cast<SkinListView *>(this)->Column(column);
}

// Sets what both modes share. It neither marks the list dirty nor subclasses the host; each attach
// function does that itself after adding its own measures.
void SkinListView::AttachCommon(HWND newHost, ListViewMode newMode, int multiple, int frame, COLORREF fill,
                                int fillAlpha, COLORREF text)
{
    host = newHost;
    toolTip.Create(newHost);
    border = frame;
    backColour = fill;
    backAlpha = fillAlpha;
    textColour = text;
    selectedTextColour = text;
    multiSelect = multiple;
    mode = newMode;
    hoverAlpha = 30;
    selectionAlpha = 60;
    redrawOnInsert = 1;
    RECT window{};
    // This is the outer window rectangle, so width and height include any border and caption of
    // the host, unlike the client sizes used for inserting and presenting.
    GetWindowRect(newHost, &window);
    width = window.right - window.left;
    height = window.bottom - window.top;
}

void SkinListView::AttachReport(HWND newHost, int rows, int header, int multiple, int hover, int lines, int frame,
                                COLORREF fill, int fillAlpha, COLORREF text)
{
    // A second attach to the same host would save this object's own procedure as the previous one,
    // and messages passed on would come back without end.
    if (host != nullptr || wndProcEntry == 0)
        return;
    AttachCommon(newHost, ListViewMode_Report, multiple, frame, fill, fillAlpha, text);
    toolTip.SetMaxWidth(400);
    rowHeight = rows;
    headerVisible = header;
    gridLines = lines;
    hoverEffect = hover;
    headerHeight = header != 0 ? 20 : 0;
    leftMargin = 1;
    topMargin = 1;
    // A report starts with one column, which shows the item's own text and icon. Cells exist from
    // column 2 on, so an item has one cell fewer than there are columns.
    columns.assign(1, SkinListViewColumn{});
    // A host 300 pixels wide gives a first column of 300 - 1 - 18 = 281 pixels.
    columns[0].width = width - leftMargin - 18;
    hBar.Attach(newHost, 0, 1, 100, 1, 10, 1, fill, fillAlpha);
    // Both bars report to the same entry, so OnScrolled cannot tell which one moved and lays out
    // everything again.
    hBar.SetScrollHandler(scrollEntry);
    vBar.Attach(newHost, 0, 1, 100, 1, 10, 1, fill, fillAlpha);
    vBar.SetScrollHandler(scrollEntry);
    ShowBars();
    dirty = 1;
    // Comes last, so WindowProc gets its first message when the columns and both bars are already
    // set up.
    oldWndProc = SkinWidget_SubclassHost(newHost, wndProcThunk);
}

void SkinListView::AttachGrid(HWND newHost, int multiple, int frame, COLORREF fill, int fillAlpha, COLORREF text)
{
    if (host != nullptr || wndProcEntry == 0)
        return;
    AttachCommon(newHost, ListViewMode_Grid, multiple, frame, fill, fillAlpha, text);
    // A 74-pixel cell around a 46-pixel icon leaves 28 pixels in each direction for the rest of
    // the cell.
    gridCellWidth = 74;
    gridCellHeight = 74;
    gridIconWidth = 46;
    gridIconHeight = 46;
    gridSpacingX = 1.0f;
    gridSpacingY = 1.0f;
    leftMargin = 10;
    topMargin = 5;
    dirty = 1;
    oldWndProc = SkinWidget_SubclassHost(newHost, wndProcThunk);
    // Grid mode attaches the vertical bar alone.
    vBar.Attach(newHost, 0, 1, 100, 1, 10, 1, fill, fillAlpha);
    vBar.SetScrollHandler(scrollEntry);
    ShowBars();
}

void SkinListView::ShowBars()
{
    vBar.SetShown(vBarVisible != 0);
    hBar.SetShown(hBarVisible != 0);
}

// Takes the object back to its unattached state, except that the back buffer, the previous window
// procedure, the double-click and right-button handlers and the thunks stay. The buffer is not
// released here, and a window procedure can still pass a message on to oldWndProc after this call.
void SkinListView::Reset()
{
    const HDC keptBuffer = backBufferDc;
    const WNDPROC keptProc = oldWndProc;
    const INT_PTR keptDoubleClick = onDoubleClick;
    const INT_PTR keptRightButtonUp = onRightButtonUp;
    // A null host is what lets the attach functions accept the object again.
    host = nullptr;
    mode = ListViewMode_Grid;
    width = height = border = vBarVisible = hBarVisible = 0;
    backColour = 0;
    backAlpha = 0;
    textColour = 0;
    multiSelect = dirty = hoverEffect = 0;
    hotItem = lastHotItem = hotColumn = lastHotColumn = currentItem = anchorItem = 0;
    onCellButton = onItemClick = onSelectionChanged = 0;
    gridCellWidth = gridCellHeight = gridIconWidth = gridIconHeight = 0;
    gridSpacingX = gridSpacingY = 0.0f;
    columnCount = visibleRows = laidOutItemCount = gridRowCount = leftMargin = topMargin = 0;
    items.clear();
    columns.clear();
    rowHeight = headerVisible = headerHeight = gridLines = 0;
    gridLineColour = 0;
    hoverAlpha = selectionAlpha = 0;
    selectedTextColour = 0;
    hostedWindow = nullptr;
    hostedItem = hostedColumn = hostedVisible = redrawOnInsert = 0;
    backBufferDc = keptBuffer;
    oldWndProc = keptProc;
    onDoubleClick = keptDoubleClick;
    onRightButtonUp = keptRightButtonUp;
    vBar.Detach();
    hBar.Detach();
}

int SkinListView::SetRedrawOnInsert(int flag)
{
    // With 0, InsertItem just stores the record, which spares a layout and a redraw per item in a
    // long fill; the new items have no place on screen until a later layout.
    redrawOnInsert = flag;
    return flag;
}

// The unnamed string is ignored, and the second line with its colour is kept in report mode only.
// Returns the new item's position, or 0 when the position is refused.
int SkinListView::InsertItem(int position, const std::vector<uint8_t> &icon, const std::string &text,
                             const std::string &secondLine, COLORREF secondLineColour, const std::string &,
                             int userData)
{
    RECT client{};
    GetClientRect(host, &client);
    const int count = static_cast<int>(items.size());
    // With three items, 1 to 3 insert before that item and -1 appends; 4 is refused. An empty list
    // therefore takes -1 only.
    if (position == 0 || position < -1 || position > count)
        return 0;
    SkinListViewItem record;
    record.icon = icon;
    record.text = text;
    record.userData = userData;
    if (mode == ListViewMode_Report)
    {
        record.secondLine = secondLine;
        record.secondLineColour = secondLineColour;
        if (!columns.empty())
            record.cells.resize(columns.size() - 1);
    }
    const int number = position == -1 ? count + 1 : position;
    items.insert(items.begin() + (number - 1), std::move(record));
    if (redrawOnInsert == 0)
        return number;
    if (mode == ListViewMode_Report)
        LayoutReport(number);
    else if (mode == ListViewMode_Grid)
    {
        LayoutGrid();
        PositionGridItems(number);
    }
    // The new item pushes the later ones along, so drawing runs from it to the first item that
    // starts below the client area. With a client bottom of 200, an item at y = 200 is still drawn
    // and one at 201 ends the loop.
    for (int n = number; n <= static_cast<int>(items.size()); ++n)
    {
        if (items[static_cast<size_t>(n - 1)].rect.y - static_cast<float>(client.bottom) > 1e-7f)
            break;
        GfxGraphics graphics;
        if (mode == ListViewMode_Report)
            DrawReportRow(n, graphics, false);
        else if (mode == ListViewMode_Grid)
            DrawGridCell(n, graphics, false);
    }
    return number;
}

int SkinListView::DeleteItem(int item, int refresh)
{
    if (Item(item) == nullptr)
        return 0;
    // Must come before the erase, while the number still means this item; 0 stands for no item.
    for (int32_t *field : {&currentItem, &anchorItem, &lastHotItem, &hotItem})
        if (*field == item)
            *field = 0;
    // Tools go by position, so the highest number is the one that falls free: deleting item 2 of 5
    // removes tool 5 and leaves 1 to 4 for the remaining items. The count has to be read before
    // the erase.
    toolTip.DeleteTool(static_cast<int>(items.size()));
    items.erase(items.begin() + (item - 1));
    // A caller that deletes several items can pass 0 and refresh once at the end.
    if (refresh != 0)
        Refresh();
    return 1;
}

void SkinListView::DeleteAllItems()
{
    // Runs before the clear, which would take away the count the loop needs.
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        toolTip.DeleteTool(n);
    items.clear();
    currentItem = anchorItem = hotItem = lastHotItem = 0;
    vBar.SetRange(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    Refresh();
}

int SkinListView::SetItem(int item, std::optional<int> column, const std::optional<std::string> &text,
                          const std::optional<std::vector<uint8_t>> &icon, const std::optional<std::string> &secondLine)
{
    SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return 0;
    GfxGraphics graphics;
    // A grid item has no columns, so `column` and `secondLine` are ignored here, and a value left
    // out keeps the old one.
    if (mode == ListViewMode_Grid)
    {
        record->text = text.value_or(record->text);
        record->icon = icon.value_or(record->icon);
        DrawGridCell(item, graphics, false);
        return 1;
    }
    // Without a column the item's own content in column 1 is meant.
    const int c = column.value_or(1);
    if (c == 1)
    {
        record->text = text.value_or(record->text);
        record->icon = icon.value_or(record->icon);
        record->secondLine = secondLine.value_or(record->secondLine);
    }
    else
    {
        // Column 2 is cells[0], hence c - 2. Column() refuses 0, negative and too large numbers,
        // and the second test covers an item with fewer cells than the columns call for.
        if (Column(c) == nullptr || c - 2 >= static_cast<int>(record->cells.size()))
            return 0;
        SkinListViewCell &cell = record->cells[static_cast<size_t>(c - 2)];
        // Unlike in column 1, a text or icon left out here empties that part of the cell.
        cell.text = text.value_or(std::string());
        cell.icon = icon.value_or(std::vector<uint8_t>());
    }
    DrawReportRow(item, graphics, false);
    return 1;
}

// Restores the rule of one cell per column after the first: four columns give three cells. It adds
// or drops at the end of the row, so a cell that belongs in the middle must be placed beforehand.
void SkinListView::MatchCellsToColumns()
{
    const size_t cells = columns.empty() ? 0 : columns.size() - 1;
    for (SkinListViewItem &item : items)
        item.cells.resize(cells);
}

bool SkinListView::InsertColumn(int columnWidth, const std::string &title, const std::vector<uint8_t> &icon, int kind,
                                COLORREF buttonColour, int position)
{
    if (mode != ListViewMode_Report)
        return false;
    const int count = static_cast<int>(columns.size());
    // -1 appends; 1 to count inserts before that column.
    if (position == 0 || position > count)
        return false;
    if (position >= -1)
    {
        SkinListViewColumn column;
        column.width = columnWidth;
        column.kind = kind;
        column.icon = icon;
        column.title = title;
        // The colour is kept for kind 1 alone; other kinds store 0.
        column.buttonColour = kind == 1 ? buttonColour : 0;
        if (position == -1)
        {
            columns.push_back(std::move(column));
        }
        else
        {
            columns.insert(columns.begin() + (position - 1), std::move(column));
            // The new empty cell takes its column's place, so every other column keeps its texts. Column 1
            // shows the item's own content, so a column inserted before it leaves the old column 1, now
            // column 2, with the empty cell.
            const size_t place = position >= 2 ? static_cast<size_t>(position - 2) : 0;
            // Inserting at 3 gives place 1, so cells a, b, c become a, empty, b, c: old column 2
            // stays put and old column 3 moves to 4 with its text. A shorter row gets the empty
            // cell at its end.
            if (columns.size() >= 2)
                for (SkinListViewItem &item : items)
                    item.cells.insert(item.cells.begin() +
                                          static_cast<std::ptrdiff_t>(std::min(place, item.cells.size())),
                                      SkinListViewCell{});
        }
        MatchCellsToColumns();
    }
    Refresh();
    return true;
}

int SkinListView::GetColumnWidth(int column) const
{
    // Outside report mode the lookup is skipped, so -1 covers both the wrong mode and an unknown
    // column.
    const SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    return record != nullptr ? record->width : -1;
}

int SkinListView::GetColumnTextAlign(int column) const
{
    const SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    return record != nullptr ? record->textAlign : -1;
}

int SkinListView::GetHeaderAlign(int column) const
{
    const SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    return record != nullptr ? record->headerAlign : -1;
}

int SkinListView::SetColumnWidth(int column, int value)
{
    SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    if (record == nullptr)
        return 0;
    record->width = value;
    Refresh();
    return 1;
}

int SkinListView::SetColumnTextAlign(int column, int value)
{
    SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    if (record == nullptr)
        return 0;
    record->textAlign = value;
    Refresh();
    return 1;
}

int SkinListView::SetHeaderAlign(int column, int value)
{
    // Setting the alignment needs a visible header, although GetHeaderAlign reads it without one.
    SkinListViewColumn *record = mode == ListViewMode_Report && headerVisible != 0 ? Column(column) : nullptr;
    if (record == nullptr)
        return 0;
    record->headerAlign = value;
    Refresh();
    return 1;
}

void SkinListView::SetGridLines(int style)
{
    if (mode != ListViewMode_Report)
        return;
    gridLines = style;
    Refresh();
}

int SkinListView::SetGridLineColour(COLORREF colour)
{
    // Refused while grid lines are off, so SetGridLines has to come first.
    if (mode != ListViewMode_Report || gridLines == 0)
        return 0;
    gridLineColour = colour;
    Refresh();
    return 1;
}

void SkinListView::SetColumnTitle(int column, const std::string &title, const std::optional<std::vector<uint8_t>> &icon)
{
    SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    if (record == nullptr)
        return;
    // Stores without a Refresh, so the new title shows when the header is next drawn.
    record->title = title;
    record->icon = icon.value_or(record->icon);
}

// Layout comes before rendering, because a scroll changes the positions that the renderers draw
// from.
INT_PTR SkinListView::OnScrolled(INT_PTR)
{
    if (mode == ListViewMode_Grid)
    {
        LayoutGrid();
        PositionGridItems();
        RenderGrid();
    }
    else if (mode == ListViewMode_Report)
    {
        LayoutReport();
        // A sideways scroll moves the header cells too, so they are drawn again on each
        // notification.
        if (headerVisible != 0)
            for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
            {
                GfxGraphics graphics;
                DrawHeaderCell(c, graphics, false);
            }
        RenderReport();
    }
    return 0;
}

// Draws with the positions it finds and does no layout itself; a mode other than the two draws
// nothing.
void SkinListView::Render(HDC dc)
{
    if (mode == ListViewMode_Grid)
        RenderGrid(dc);
    else if (mode == ListViewMode_Report)
        RenderReport(dc);
}

void SkinListView::Present(HDC)
{
    RECT client{};
    GetClientRect(host, &client);
    // Going around the children keeps the copy from painting over a window placed on the list.
    SkinWidget_CopyToHostAroundChildren(host, nullptr, client.right, client.bottom, backBufferDc);
}

// Buffer and client area share their coordinates, so one rectangle serves both: (10, 20, 110, 60)
// copies 100 by 40 pixels from (10, 20) to the same point.
void SkinListView::CopyToWindow(const RECT &area) const
{
    HDC window = Skin_GetDcExcludingChildren(host);
    BitBlt(window, area.left, area.top, area.right - area.left, area.bottom - area.top, backBufferDc, area.left,
           area.top, SRCCOPY);
    ReleaseDC(host, window);
}
