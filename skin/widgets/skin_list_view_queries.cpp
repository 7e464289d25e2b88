// The list view's settings and queries: highlight alphas, text colours, the five handlers, counts, the
// selection, item data and texts, search, item rectangles and per-column and per-item colours.
#include "skin/widgets/skin_list_view.h"

// Stores settings and answers questions about the list, working directly on the item and column
// records. Item and column numbers start at 1; column 1 is kept in the item itself and column c
// above it in cells[c - 2]. An unknown item is answered with 0, -1 or an empty value, not an
// error. Some setters repaint and others just store, so a caller changing looks must know which is
// which.
void SkinListView::SetHighlightAlphas(int hover, int selection)
{
    hoverAlpha = hover;
    selectionAlpha = selection;
}

// Stored without a repaint; a selected row shows it when next drawn.
void SkinListView::SetSelectedTextColour(COLORREF colour)
{
    selectedTextColour = colour;
}

// A colour not given keeps its value. Refresh lays out and repaints the whole list.
void SkinListView::SetTextColours(std::optional<COLORREF> text, std::optional<COLORREF> selectedText)
{
    textColour = text.value_or(textColour);
    selectedTextColour = selectedText.value_or(selectedTextColour);
    Refresh();
}

// The routine receives the item and the column of the pressed button, both counted from 1.
void SkinListView::SetCellButtonHandler(INT_PTR routine)
{
    onCellButton = routine;
}

// Zero turns the call off, and with it the selection-changed call, which WindowProc makes right
// after this one.
void SkinListView::SetItemClickHandler(INT_PTR routine)
{
    onItemClick = routine;
}

void SkinListView::SetRightClickHandler(INT_PTR routine)
{
    onRightButtonUp = routine;
}

// Called when a press on a row leaves a current item other than the earlier anchor. SelectItem
// does not call it.
void SkinListView::SetSelectionChangedHandler(INT_PTR routine)
{
    onSelectionChanged = routine;
}

void SkinListView::SetDoubleClickHandler(INT_PTR routine)
{
    onDoubleClick = routine;
}

// Counts the stored items, which may differ from laidOutItemCount until the next layout.
int SkinListView::GetItemCount() const
{
    return static_cast<int>(items.size());
}

int SkinListView::GetColumnCount() const
{
    return mode == ListViewMode_Report ? static_cast<int>(columns.size()) : 0;
}

// Appends in ascending order without clearing the vector, and returns just the number added.
int SkinListView::GetSelectedItems(std::vector<int> &selected) const
{
    int appended = 0;
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        if (items[static_cast<size_t>(n - 1)].selected != 0)
        {
            selected.push_back(n);
            ++appended;
        }
    return appended;
}

int SkinListView::GetFirstSelected() const
{
    // Single selection gives 0 even when an item is selected; GetCurrentItem answers there.
    if (multiSelect == 0)
        return 0;
    // Matches the value 1 exactly, while GetSelectedItems takes any nonzero mark.
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        if (items[static_cast<size_t>(n - 1)].selected == 1)
            return n;
    return 0;
}

int SkinListView::IsSelected(int item) const
{
    const SkinListViewItem *record = Item(item);
    return record != nullptr ? record->selected : 0;
}

int SkinListView::GetItemData(int item) const
{
    const SkinListViewItem *record = Item(item);
    // A stored value of -1 cannot be told from an unknown item.
    return record != nullptr ? record->userData : -1;
}

std::string SkinListView::GetItemText(int item, int column) const
{
    const SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return std::string();
    if (mode == ListViewMode_Grid || (mode == ListViewMode_Report && column == 1))
        return record->text;
    // A row may have fewer cells than there are columns; a missing cell reads as empty text.
    if (mode == ListViewMode_Report && Column(column) != nullptr && column - 2 < static_cast<int>(record->cells.size()))
        return record->cells[static_cast<size_t>(column - 2)].text;
    return std::string();
}

int SkinListView::SetItemData(int item, int value)
{
    SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return 0;
    record->userData = value;
    return 1;
}

// The start item is included, so a search for the next match passes the last result plus 1. Only
// the first column's text is compared, with case.
int SkinListView::FindItem(const std::string &text, int start, int exact) const
{
    if (Item(start) == nullptr || text.empty())
        return -1;
    for (int n = start; n <= static_cast<int>(items.size()); ++n)
    {
        const std::string &candidate = items[static_cast<size_t>(n - 1)].text;
        // Without exact a prefix is enough: "Rep" finds "Report". A candidate shorter than the
        // text does not match.
        if (exact != 0 ? candidate == text : candidate.compare(0, text.size(), text) == 0)
            return n;
    }
    return -1;
}

// Besides 0 for none this can be -1, after a press on the header.
int SkinListView::GetCurrentItem() const
{
    return currentItem;
}

// Client coordinates of the last layout, cut to whole pixels; they can lie outside the window for
// scrolled rows.
RECT SkinListView::GetItemRect(int item) const
{
    const SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return RECT{};
    const GfxRectF &r = record->rect;
    return RECT{static_cast<LONG>(r.x), static_cast<LONG>(r.y), static_cast<LONG>(r.x + r.width),
                static_cast<LONG>(r.y + r.height)};
}

int SkinListView::SetColumnColours(int column, std::optional<COLORREF> text, std::optional<COLORREF> back)
{
    SkinListViewColumn *record = mode == ListViewMode_Report ? Column(column) : nullptr;
    if (record == nullptr)
        return 0;
    // Column colours are fallbacks, used where a row or cell has none of its own. Nothing is
    // repainted here.
    record->textColour = text.value_or(record->textColour);
    record->backColour = back.value_or(record->backColour);
    return 1;
}

int SkinListView::SetItemColours(int item, std::optional<int> column, std::optional<COLORREF> text,
                                 std::optional<COLORREF> back)
{
    SkinListViewItem *record = mode == ListViewMode_Report ? Item(item) : nullptr;
    if (record == nullptr || (column.has_value() && Column(*column) == nullptr))
        return 0;
    auto set = [&text, &back](COLORREF &textField, COLORREF &backField) {
        textField = text.value_or(textField);
        backField = back.value_or(backField);
    };
    // Without a column the colours go to the item and to each of its cells.
    if (!column.has_value())
    {
        set(record->textColour, record->backColour);
        for (SkinListViewCell &cell : record->cells)
            set(cell.textColour, cell.backColour);
    }
    else if (*column == 1)
        set(record->textColour, record->backColour);
    else if (*column - 2 < static_cast<int>(record->cells.size()))
    {
        SkinListViewCell &cell = record->cells[static_cast<size_t>(*column - 2)];
        set(cell.textColour, cell.backColour);
    }
    // Also reached, with result 1, when the column exists but this row has no cell for it.
    RedrawItem(item);
    return 1;
}
