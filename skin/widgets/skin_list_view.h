#pragma once
// SkinListView: a self-drawn list on a host window of a skinned form, in report mode (rows of columns with
// an optional header, cell buttons, a second text line, a window hosted in one cell, both scroll bars) or
// grid mode (icon cells in rows, the vertical bar only). In report mode it subclasses the host after its two
// embedded bars, so the host's messages reach the list, then the vertical bar, then the horizontal bar, then
// the host; in grid mode it subclasses the host first, so they reach the vertical bar, then the list. It
// draws into a back buffer that holds the background under the host and copies it to the screen.
// Items and columns are numbered from 1; a number outside 1..count is refused with a neutral result.
// Handlers are ControlCallback routines fired through Skin_CallRoutineWithArgs after the list's own state
// changes (a handler may run a modal loop). The host's WM_NCDESTROY releases the buffer and the tooltip and
// leaves the object ready to attach to another host. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_types.h"
#include "skin/helpers/skin_tooltip.h"
#include "skin/thunk/skin_thunk.h"
#include "skin/widgets/skin_scroll_bar.h"

enum ListViewMode : int32_t
{
    ListViewMode_Grid = 0,
    ListViewMode_Report = 2,
};

// An item, column or cell colour that is not set.
constexpr COLORREF kListViewNoColour = CLR_INVALID;

struct SkinListViewCell
{
    GfxRectF rect;
    std::vector<uint8_t> icon;
    std::string text;
    COLORREF backColour = kListViewNoColour;
    COLORREF textColour = kListViewNoColour;
    // The pointer is over this cell of a button column.
    int32_t hovered = 0;
};

struct SkinListViewItem
{
    // Row (report) or cell (grid) in host client coordinates.
    GfxRectF rect;
    // Picture file bytes GDI+ decodes (icon files in the main program); may be empty.
    std::vector<uint8_t> icon;
    std::string text;
    int32_t userData = 0;
    std::string secondLine;
    COLORREF secondLineColour = 0x606060;
    int32_t hovered = 0;
    int32_t selected = 0;
    COLORREF backColour = kListViewNoColour;
    COLORREF textColour = kListViewNoColour;
    // Report mode: cell k belongs to column k + 1.
    std::vector<SkinListViewCell> cells;
};

struct SkinListViewColumn
{
    // Header cell, set by LayoutReport.
    GfxRectF rect;
    int32_t width = 0;
    // 0 text column, 1 cell-button column.
    int32_t kind = 0;
    // 0 left, 1 centre, 2 right.
    int32_t textAlign = 0;
    int32_t headerAlign = 0;
    std::vector<uint8_t> icon;
    std::string title;
    COLORREF buttonColour = 0;
    COLORREF backColour = kListViewNoColour;
    COLORREF textColour = kListViewNoColour;
};

class SkinListView
{
public:
    // A zeroed list with both thunks built.
    SkinListView();
    SkinListView(const SkinListView &) = delete;
    SkinListView &operator=(const SkinListView &) = delete;

    // Builds wndProcThunk and scrollThunk again, replacing those held.
    void Init();

    // Records and changes (skin_list_view.cpp).
    // The host's window procedure, reached through wndProcThunk (skin_list_view_input.cpp).
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Either bar's scroll handler; the position is not used.
    INT_PTR OnScrolled(INT_PTR position);
    // Refused while attached. Nothing is drawn until the host's next WM_PAINT.
    void AttachGrid(HWND host, int multiSelect = 1, int border = 1, COLORREF backColour = 0, int backAlpha = 0,
                    COLORREF textColour = 0);
    void AttachReport(HWND host, int rowHeight = 26, int headerVisible = 1, int multiSelect = 1, int hoverEffect = 1,
                      int gridLines = 0, int border = 1, COLORREF backColour = 0, int backAlpha = 0,
                      COLORREF textColour = 0);
    // Frees items and columns and detaches the bars; back buffer, old procedure and the double-click and
    // right-click handlers stay. The host keeps the list's procedure.
    void Reset();
    int SetRedrawOnInsert(int flag = 1);
    // -1 appends; 1..count inserts at that number. The new number, 0 for another position. Items carry no
    // tooltips: the tooltip text is accepted and dropped.
    int InsertItem(int position = -1, const std::vector<uint8_t> &icon = {}, const std::string &text = "",
                   const std::string &secondLine = "", COLORREF secondLineColour = 0x606060,
                   const std::string &toolTipText = "", int userData = 0);
    int DeleteItem(int item, int refresh = 1);
    void DeleteAllItems();
    // Report column 1 (or none): each value replaced only when given; a further column: the cell's text and
    // icon both replaced, an absent one emptied. Redraws the item. 0 for a number out of range.
    int SetItem(int item, std::optional<int> column = std::nullopt,
                const std::optional<std::string> &text = std::nullopt,
                const std::optional<std::vector<uint8_t>> &icon = std::nullopt,
                const std::optional<std::string> &secondLine = std::nullopt);

    // Grid layout (skin_list_view_grid.cpp). A start outside 1..count places every item.
    void PositionGridItems(int start = 0);
    void LayoutGrid();
    // Report layout (skin_list_view_layout.cpp): every rectangle and both bars; firstItem in 1..count starts
    // the row pass there. Paints nothing.
    void LayoutReport(int firstItem = 0);

    // Report columns (skin_list_view.cpp). Position -1 appends; false in grid mode or out of range.
    bool InsertColumn(int width = 50, const std::string &title = "", const std::vector<uint8_t> &icon = {},
                      int kind = 0, COLORREF buttonColour = 0xDDCA22, int position = -1);
    // -1 outside report mode or for a column out of range.
    int GetColumnWidth(int column) const;
    int GetColumnTextAlign(int column) const;
    int GetHeaderAlign(int column) const;
    // 1 stored and refreshed, else 0.
    int SetColumnWidth(int column, int value);
    int SetColumnTextAlign(int column, int value);
    // Only while the header is shown.
    int SetHeaderAlign(int column, int value);
    void SetGridLines(int style);
    // Only in report mode with grid lines on.
    int SetGridLineColour(COLORREF colour);
    void SetColumnTitle(int column, const std::string &title,
                        const std::optional<std::vector<uint8_t>> &icon = std::nullopt);
    // Copies the back buffer to the host through a window DC of its own; `dc` stays the caller's.
    void Present(HDC dc);

    // Drawing (skin_list_view_report.cpp, skin_list_view_grid.cpp). A full render replaces the back buffer,
    // hands it to the shown bars and copies it to `dc` or to a DC got for the host. Outside a render
    // (inRender false) a row, cell or header cell is drawn over its restored background in the kept buffer
    // with `graphics` (a fresh object) created on it, and only its rectangle is copied to the window; before
    // the first render nothing shows.
    void RenderGrid(HDC dc = nullptr);
    void RenderReport(HDC dc = nullptr);
    // The full render of the list's mode.
    void Render(HDC dc = nullptr);
    void DrawHeaderCell(int column, GfxGraphics &graphics, bool inRender = false);
    bool IsItemVisible(int item) const;
    void DrawReportRow(int item, GfxGraphics &graphics, bool inRender = false);
    // backColour at backAlpha over the rectangle; nothing for backColour 0.
    void FillBackground(GfxGraphics &graphics, const RECT &rect);
    void DrawGridCell(int item, GfxGraphics &graphics, bool inRender = false);

    // Interaction (skin_list_view_input.cpp). Edges are inside; -1 the header, 0 nothing.
    int HitTestItem(int x, int y) const;
    // The column of hotItem's cell under the point, 0 none.
    int HitTestCell(int x, int y) const;
    void OnMouseDown(WPARAM keys, LPARAM lParam);
    void ClearSelection();
    // Marks the list dirty, lays it out and invalidates the host.
    void Refresh();
    // 1 when the point lies on the button box of hotItem's cell in column hotColumn of a button column.
    int HitTestCellButton(LPARAM lParam) const;

    // Queries and settings (skin_list_view_queries.cpp).
    void SetHighlightAlphas(int hoverAlpha, int selectionAlpha);
    void SetSelectedTextColour(COLORREF colour);
    void SetTextColours(std::optional<COLORREF> textColour = std::nullopt,
                        std::optional<COLORREF> selectedTextColour = std::nullopt);
    void SetCellButtonHandler(INT_PTR routine);
    void SetItemClickHandler(INT_PTR routine);
    void SetRightClickHandler(INT_PTR routine);
    void SetSelectionChangedHandler(INT_PTR routine);
    void SetDoubleClickHandler(INT_PTR routine);
    int GetItemCount() const;
    int GetColumnCount() const;
    // Appends the selected numbers in ascending order; returns how many.
    int GetSelectedItems(std::vector<int> &selected) const;
    // Fires no handler. 0 for a number out of range.
    int SelectItem(int item, int selected = 1);
    int GetFirstSelected() const;
    int IsSelected(int item) const;
    int GetItemData(int item) const;
    std::string GetItemText(int item, int column = 1) const;
    int SetItemData(int item, int value);
    // -1 for none, an empty text or a start out of range.
    int FindItem(const std::string &text, int start = 1, int exact = 1) const;
    int GetCurrentItem() const;
    RECT GetItemRect(int item) const;
    int SetColumnColours(int column, std::optional<COLORREF> textColour = std::nullopt,
                         std::optional<COLORREF> backColour = std::nullopt);
    int SetItemColours(int item, std::optional<int> column = std::nullopt,
                       std::optional<COLORREF> textColour = std::nullopt,
                       std::optional<COLORREF> backColour = std::nullopt);

    // The hosted window (skin_list_view_hosted.cpp); report mode only. The window stays its creator's.
    void HostWindow(HWND window);
    int PlaceHostedWindow(std::optional<int> item = std::nullopt, std::optional<int> column = std::nullopt,
                          std::optional<int> show = std::nullopt);

    // Size of the text laid out in a width x height box, measured on a memory DC.
    static SIZE MeasureText(const std::string &text, const std::string &fontName, float size, int style,
                            int layoutWidth, int layoutHeight);

    HWND host = nullptr;
    ListViewMode mode = ListViewMode_Grid;
    int32_t width = 0;
    int32_t height = 0;
    int32_t border = 0;
    int32_t vBarVisible = 0;
    int32_t hBarVisible = 0;
    SkinVScrollBar vBar;
    SkinHScrollBar hBar;
    // 0: no background fill.
    COLORREF backColour = 0;
    int32_t backAlpha = 0;
    COLORREF textColour = 0;
    // Registered back buffer of the last full render; 0 before it.
    HDC backBufferDc = nullptr;
    int32_t multiSelect = 0;
    int32_t dirty = 0;
    MethodThunk wndProcThunk;
    INT_PTR wndProcEntry = 0;
    WNDPROC oldWndProc = nullptr;
    int32_t hoverEffect = 0;
    // 1-based item under the pointer, 0 none, -1 the header.
    int32_t hotItem = 0;
    int32_t lastHotItem = 0;
    int32_t hotColumn = 0;
    int32_t lastHotColumn = 0;
    int32_t currentItem = 0;
    int32_t anchorItem = 0;
    INT_PTR onCellButton = 0;
    ToolTip toolTip;
    MethodThunk scrollThunk;
    INT_PTR scrollEntry = 0;
    INT_PTR onItemClick = 0;
    INT_PTR onSelectionChanged = 0;
    INT_PTR onDoubleClick = 0;
    INT_PTR onRightButtonUp = 0;
    int32_t gridCellWidth = 0;
    int32_t gridCellHeight = 0;
    int32_t gridIconWidth = 0;
    int32_t gridIconHeight = 0;
    float gridSpacingX = 0.0f;
    float gridSpacingY = 0.0f;
    // Report: columns at the last layout; grid: cells per row.
    int32_t columnCount = 0;
    int32_t visibleRows = 0;
    int32_t laidOutItemCount = 0;
    int32_t gridRowCount = 0;
    int32_t leftMargin = 0;
    int32_t topMargin = 0;
    std::vector<SkinListViewItem> items;
    std::vector<SkinListViewColumn> columns;
    int32_t rowHeight = 0;
    int32_t headerVisible = 0;
    int32_t headerHeight = 0;
    // 0 none, 1 rows, 2 columns, 3 both.
    int32_t gridLines = 0;
    COLORREF gridLineColour = 0;
    int32_t hoverAlpha = 0;
    int32_t selectionAlpha = 0;
    COLORREF selectedTextColour = 0;
    HWND hostedWindow = nullptr;
    int32_t hostedItem = 0;
    int32_t hostedColumn = 0;
    int32_t hostedVisible = 0;
    int32_t redrawOnInsert = 0;

private:
    // The item or column of a number, nullptr outside 1..count.
    SkinListViewItem *Item(int item);
    const SkinListViewItem *Item(int item) const;
    SkinListViewColumn *Column(int column);
    const SkinListViewColumn *Column(int column) const;
    // Grid or report painter of one item outside a render; nothing in another mode.
    void RedrawItem(int item);
    // The item's and its cells' hover marks cleared and the item redrawn; nothing out of range.
    void ClearHover(int item);
    // The row meets the strip from topMargin to height.
    bool MeetsBand(int item) const;
    // Both bars' hit test: the vertical one first, then the horizontal one. Hidden bars hit nothing.
    ScrollBarPart BarPartAt(int x, int y) const;
    // Each bar shown or hidden as vBarVisible and hBarVisible say; a hidden bar takes no input and keeps
    // no target into the back buffer.
    void ShowBars();
    // Every item's cells brought to one per column after the first.
    void MatchCellsToColumns();
    // Copies the area of the back buffer to the host through a DC with its visible children clipped out.
    void CopyToWindow(const RECT &area) const;
    // The two-line outer border of a full render when `border` is set.
    void DrawBorder(GfxGraphics &graphics, int w, int h) const;
    // Copies the whole new buffer to `dc` (or to a DC got for the host) and clears dirty.
    void FinishRender(HDC dc, int w, int h);
    // What both attach operations set: host, tooltip, look, selection mode, alphas and the host's size.
    void AttachCommon(HWND host, ListViewMode mode, int multiSelect, int border, COLORREF backColour, int backAlpha,
                      COLORREF textColour);
    // The end of the host: back buffer and tooltip window go, the object is reset.
    void EndOnHost();
};
