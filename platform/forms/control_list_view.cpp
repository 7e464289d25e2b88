// Control: list view columns, rows, cells, selection and cell marks.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "platform/forms/forms_internal.h"

namespace
{
// Works a list view through its window messages; rows, texts and selection live in the window and
// are read afresh on each call, and only the image list is kept in the record. The methods do
// nothing, or return an empty, zero, false or -1 result, unless IsList finds a live list view, and
// indexes are checked against the current counts. Columns should exist before rows are added,
// because InsertCells fills only the columns present. SetCellImages supplies the pictures that
// SetCellImage then refers to by index.
bool IsList(const ControlRecord *record)
{
    return record != nullptr && record->hwnd != nullptr && record->def.kind == ControlKind::ListView;
}

// The list has no message for its column count, so the items of its header are counted; without a
// header the count is 0.
int Columns(HWND list)
{
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    return header != nullptr ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int Rows(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// Negative indexes fail too, so the -1 of SelectedRow can be passed on as a row and is simply
// refused.
bool InRange(HWND list, int row, int column)
{
    return row >= 0 && column >= 0 && row < Rows(list) && column < Columns(list);
}

// Inserts a row at `row` of a list with `columns` columns; returns its index, -1 on failure.
// Every cell starts without a mark, so that a list with marks shows none until one is set.
int InsertCells(HWND list, int row, int columns, const std::vector<std::string> &cells)
{
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iImage = I_IMAGENONE;
    std::string first = cells.empty() ? std::string() : cells[0];
    item.pszText = const_cast<char *>(first.c_str());
    // Inserting can only fill column 0; the other cells are set afterwards, at the index the list
    // reports for the new row.
    const int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (index < 0)
        return -1;
    // Missing cells become empty and surplus ones are dropped: with three columns, a row of one
    // text gets two empty cells, and a row of five loses the last two.
    for (int column = 1; column < columns; ++column)
    {
        std::string text = static_cast<size_t>(column) < cells.size() ? cells[column] : std::string();
        LVITEMA cell{};
        cell.mask = LVIF_TEXT | LVIF_IMAGE;
        cell.iItem = index;
        cell.iSubItem = column;
        cell.iImage = I_IMAGENONE;
        cell.pszText = const_cast<char *>(text.c_str());
        SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&cell));
    }
    return index;
}

// The rows that are selected or focused, in order.
std::vector<int> MarkedRows(HWND list)
{
    std::vector<int> rows;
    // The search starts after the given row, so -1 begins at row 0, and it answers -1 when no
    // selected row is left.
    for (int row = -1;;)
    {
        row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED));
        if (row < 0)
            break;
        rows.push_back(row);
    }
    const int focused = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    // The focused row need not be selected. It is inserted at its sorted place and not twice:
    // selected 1 and 4 with focus on 3 give 1, 3, 4.
    if (focused >= 0 && std::find(rows.begin(), rows.end(), focused) == rows.end())
        rows.insert(std::upper_bound(rows.begin(), rows.end(), focused), focused);
    return rows;
}
} // namespace

int Control::ColumnCount() const
{
    return IsList(record_) ? Columns(record_->hwnd) : 0;
}

void Control::AddColumn(const std::string &title, int width)
{
    InsertColumn(ColumnCount(), title, width);
}

void Control::InsertColumn(int index, const std::string &title, int width)
{
    // An index equal to the count is allowed and appends, which is how AddColumn works.
    if (!IsList(record_) || index < 0 || index > ColumnCount())
        return;
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char *>(title.c_str());
    column.iSubItem = index;
    SendMessageA(record_->hwnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void Control::DeleteColumn(int index)
{
    if (IsList(record_) && index >= 0 && index < ColumnCount())
        SendMessageA(record_->hwnd, LVM_DELETECOLUMN, static_cast<WPARAM>(index), 0);
}

void Control::ClearColumns()
{
    // Goes from the last column to the first, so that a deletion does not shift the indexes still
    // to come.
    for (int i = ColumnCount() - 1; i >= 0; --i)
        DeleteColumn(i);
}

int Control::ColumnWidth(int index) const
{
    if (!IsList(record_) || index < 0 || index >= ColumnCount())
        return 0;
    return static_cast<int>(SendMessageA(record_->hwnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index), 0));
}

std::string Control::ColumnTitle(int index) const
{
    if (!IsList(record_) || index < 0 || index >= ColumnCount())
        return {};
    // Room for 255 characters and the terminator; a longer title comes back cut.
    char title[256] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = static_cast<int>(sizeof title);
    if (!SendMessageA(record_->hwnd, LVM_GETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)))
        return {};
    return title;
}

void Control::SetColumnWidth(int index, int width)
{
    if (IsList(record_) && index >= 0 && index < ColumnCount())
        SendMessageA(record_->hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0));
}

int Control::RowCount() const
{
    return IsList(record_) ? Rows(record_->hwnd) : 0;
}

int Control::AddRow(const std::vector<std::string> &cells)
{
    return InsertRow(RowCount(), cells);
}

int Control::InsertRow(int row, const std::vector<std::string> &cells)
{
    // A row equal to the count appends, as AddRow does.
    if (!IsList(record_) || row < 0 || row > RowCount())
        return -1;
    return InsertCells(record_->hwnd, row, ColumnCount(), cells);
}

int Control::AddRows(const std::vector<std::vector<std::string>> &rows)
{
    if (!IsList(record_) || rows.empty())
        return -1;
    const int first = RowCount();
    const int columns = ColumnCount();
    int added = 0;
    // Only successful inserts move the position on, so a failure leaves no gap. With 5 rows
    // present and the second of three failing, the others land at 5 and 6 and the result is 5.
    for (const std::vector<std::string> &cells : rows)
        if (InsertCells(record_->hwnd, first + added, columns, cells) >= 0)
            ++added;
    return added > 0 ? first : -1;
}

void Control::DeleteRow(int row)
{
    if (IsList(record_) && row >= 0 && row < RowCount())
        SendMessageA(record_->hwnd, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
}

void Control::ClearRows()
{
    if (IsList(record_))
        SendMessageA(record_->hwnd, LVM_DELETEALLITEMS, 0, 0);
}

std::string Control::Cell(int row, int column) const
{
    if (!IsList(record_) || !InRange(record_->hwnd, row, column))
        return {};
    std::string text;
    // The list cuts a long text without saying so, so a buffer filled to its last character is
    // taken as too small and the next try is four times as large. A text of 300 characters fills
    // the 256 buffer with 255 and is read whole with 1024. Growth stops at 1048576, where a longer
    // text is returned cut.
    for (size_t size = 256;; size *= 4)
    {
        text.assign(size, '\0');
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = &text[0];
        item.cchTextMax = static_cast<int>(size);
        LRESULT length =
            SendMessageA(record_->hwnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        if (length < static_cast<LRESULT>(size) - 1 || size >= (1u << 20))
        {
            // Drops the terminator and the unused rest of the buffer.
            text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
            return text;
        }
    }
}

bool Control::SetCell(int row, int column, const std::string &text)
{
    if (!IsList(record_) || !InRange(record_->hwnd, row, column))
        return false;
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char *>(text.c_str());
    return SendMessageA(record_->hwnd, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) !=
           FALSE;
}

// The topmost selected row, or -1 if none is; a row that only has the focus does not count.
int Control::SelectedRow() const
{
    if (!IsList(record_))
        return -1;
    return static_cast<int>(SendMessageA(record_->hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Makes this row the only selected and focused one. A negative row just clears the selection,
// while a row past the end changes nothing. MarkedRows returns a finished copy, so clearing the
// states does not disturb the loop.
void Control::SelectRow(int row)
{
    if (!IsList(record_) || row >= RowCount())
        return;
    HWND list = record_->hwnd;
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    // Row by row: a change of every row at once notifies the parent of each row.
    for (int marked : MarkedRows(list))
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(marked), reinterpret_cast<LPARAM>(&item));
    if (row < 0)
        return;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void Control::EnsureRowVisible(int row)
{
    // FALSE means that a partly visible row is not enough: the list scrolls until the whole row
    // shows.
    if (IsList(record_) && row >= 0 && row < RowCount())
        SendMessageA(record_->hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// Replaces all pictures at once. The old ones are gone before the new ones are loaded, so after a
// failure there the list has no images.
bool Control::SetCellImages(const std::vector<std::vector<uint8_t>> &pictures, int width, int height)
{
    if (!IsList(record_) || width <= 0 || height <= 0)
        return false;
    HWND list = record_->hwnd;
    // The list must let go of the old image list before the record releases it, or it would draw
    // from a destroyed one.
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
    record_->cellImages.Reset();
    HIMAGELIST images = ImageList_Create(width, height, ILC_COLOR32, static_cast<int>(pictures.size()), 1);
    if (images == nullptr)
        return false;
    // The image list is made without a mask, so the pictures are composed on the background colour
    // in force at this moment.
    COLORREF back = record_->backColour != kDefaultColour ? record_->backColour : GetSysColor(COLOR_WINDOW);
    for (const std::vector<uint8_t> &bytes : pictures)
    {
        PictureBitmap picture;
        GdiObject<HBITMAP> composed;
        if (picture.Load(bytes.data(), bytes.size()))
            composed.Reset(picture.CreateComposed(width, height, back));
        // One unusable picture rejects the whole set, so an image index is always the position in
        // pictures. ImageList_Add copies the bitmap, so composed can be released after each round.
        if (!composed || ImageList_Add(images, composed.Get(), nullptr) < 0)
        {
            ImageList_Destroy(images);
            return false;
        }
    }
    // From here the record owns the image list; until now the failure path had to destroy it.
    record_->cellImages.Reset(images);
    // Without this style a list view shows images in its first column only.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_SUBITEMIMAGES, LVS_EX_SUBITEMIMAGES);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    return true;
}

bool Control::SetCellImage(int row, int column, int image)
{
    if (!IsList(record_) || !InRange(record_->hwnd, row, column))
        return false;
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    // Any negative index removes the mark from the cell.
    item.iImage = image >= 0 ? image : I_IMAGENONE;
    return SendMessageA(record_->hwnd, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

int Control::CellImage(int row, int column) const
{
    if (!IsList(record_) || !InRange(record_->hwnd, row, column))
        return -1;
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    item.iImage = -1;
    if (!SendMessageA(record_->hwnd, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return -1;
    // I_IMAGENONE is itself negative, so a cell without a mark gives -1, the same as a failed
    // read.
    return item.iImage >= 0 ? item.iImage : -1;
}
