// The window a report list hosts in one of its cells: adopted as a child of the host, then kept over its
// cell by every layout.
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_list_view.h"

void SkinListView::HostWindow(HWND window)
{
    if (mode != ListViewMode_Report)
        return;
    hostedWindow = window;
    ShowWindow(window, SW_HIDE);
    Skin_MakeChildWindow(window, host);
    RECT rect{};
    GetWindowRect(window, &rect);
    MoveWindow(window, 0, 0, rect.right - rect.left, rect.bottom - rect.top, FALSE);
}

int SkinListView::PlaceHostedWindow(std::optional<int> item, std::optional<int> column, std::optional<int> show)
{
    if (mode != ListViewMode_Report)
        return 0;
    const int n = item.value_or(hostedItem);
    const int c = column.value_or(hostedColumn);
    const int visible = show.value_or(hostedVisible);
    const SkinListViewItem *record = Item(n);
    const SkinListViewColumn *cell = Column(c);
    if (record == nullptr || cell == nullptr || hostedWindow == nullptr)
        return 0;
    hostedItem = n;
    hostedColumn = c;
    hostedVisible = visible;
    MoveWindow(hostedWindow, static_cast<int>(cell->rect.x + 3.0f),
               static_cast<int>((rowHeight - 15) / 2.0f + record->rect.y), static_cast<int>(cell->rect.width - 6.0f),
               15, FALSE);
    ShowWindow(hostedWindow, visible != 0 ? SW_SHOWNA : SW_HIDE);
    return 1;
}
