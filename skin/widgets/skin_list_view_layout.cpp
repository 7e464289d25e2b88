// The report layout: column widths, both bars' visibility, ranges, track and thumb lengths, and the header
// and row rectangles, in double precision with 1e-7 comparisons.
#include <cmath>

#include "skin/widgets/skin_list_view.h"

namespace
{
// Computes where everything in the report lies, from the client size, the margins, the column
// widths and the scroll positions. It settles which bars show first, since each takes 18 pixels
// from the other direction, then sets their ranges, and after that places columns, rows and cells
// shifted by the bar positions. Thumb lengths follow once the tracks have their lengths. Drawing
// and hit tests read the rectangles left here.
constexpr double kTolerance = 1e-7;

int Trunc(double value)
{
    return static_cast<int>(value);
}

// A thumb of (track - 30) x visible / content, at least 10. Content that is not positive (no rows) fills
// the whole travel instead of dividing by zero.
int ThumbLength(int trackLength, double visible, double content)
{
    const double travel = trackLength - 30.0;
    // With a track of 230, 100 visible and content of 400 the travel is 200 and the thumb 50.
    // Content of 10000 would give 2, which is raised to 10.
    const int thumb = content > kTolerance ? Trunc(travel * visible / content) : Trunc(travel);
    return thumb < 10 ? 10 : thumb;
}
} // namespace

// A valid firstItem limits the placing to that row and those after it; earlier rows keep their
// rectangles. Any other value starts at row 1.
void SkinListView::LayoutReport(int firstItem)
{
    RECT client{};
    GetClientRect(host, &client);
    // A single column is stretched to the free width: width 300 and leftMargin 0 give 280 with the
    // vertical bar, 298 without.
    if (columns.size() == 1)
        columns[0].width = Trunc(width - leftMargin - (vBarVisible != 0 ? 20.0 : 2.0));
    double totalWidth = 0.0;
    for (const SkinListViewColumn &column : columns)
        totalWidth += column.width;
    // Reads vBarVisible as the previous layout left it, since this layout decides it further down.
    hBarVisible = totalWidth - (width - leftMargin - (vBarVisible != 0 ? 18.0 : 0.0)) > kTolerance ? 1 : 0;
    laidOutItemCount = static_cast<int32_t>(items.size());
    columnCount = static_cast<int32_t>(columns.size());

    visibleRows = 0;
    if (rowHeight > 0)
    {
        const double rows = (height - topMargin - 18.0) / rowHeight;
        visibleRows = static_cast<int32_t>(std::floor(rows));
        // A partly shown row counts. Height 200, topMargin 0 and rowHeight 20 give 182 / 20, so 9
        // whole rows and a remainder of 2 make 10.
        if (std::fabs(std::fmod(height - topMargin - 18.0, static_cast<double>(rowHeight))) > kTolerance)
            ++visibleRows;
    }

    const double h18 = hBarVisible != 0 ? 18.0 : 0.0;
    vBar.SetTrackLength(Trunc(height - topMargin - (hBarVisible != 0 ? 20.0 : 2.0)));
    const double content = static_cast<double>(laidOutItemCount) * rowHeight;
    if (laidOutItemCount > visibleRows || content + topMargin + h18 - height > kTolerance)
    {
        vBarVisible = 1;
        // What is left for rows. Height 200 with a 24-pixel header and no horizontal bar leaves
        // 176, so 50 rows of 20 can scroll by 1000 - 176 = 824.
        const double visibleHeight = height - topMargin - h18 - (headerVisible != 0 ? headerHeight : 0);
        vBar.SetRange(std::nullopt, Trunc(content - visibleHeight), std::nullopt, Trunc(visibleHeight));
    }
    else
    {
        vBarVisible = 0;
        vBar.SetRange(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    }

    const double v18 = vBarVisible != 0 ? 18.0 : 0.0;
    if (hBarVisible != 0)
    {
        hBar.SetTrackLength(Trunc(width - leftMargin - (vBarVisible != 0 ? 18.0 : 2.0)));
        hBar.SetRange(std::nullopt, Trunc(totalWidth - (width - leftMargin - v18)));
    }
    else
    {
        hBar.SetRange(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    }

    const double hPos = hBar.Position();
    double left = 0.0;
    for (SkinListViewColumn &column : columns)
    {
        // Widths of 100 and 80 with leftMargin 0, scrolled by 30, put the columns at x -29 and 71.
        column.rect = GfxRectF{static_cast<float>(leftMargin + left - hPos + 1.0), static_cast<float>(topMargin),
                               static_cast<float>(column.width), static_cast<float>(headerHeight)};
        left += column.width;
    }

    const int first = firstItem >= 1 && firstItem <= laidOutItemCount ? firstItem : 1;
    const double vPos = vBarVisible != 0 ? vBar.Position() : 0.0;
    for (int n = first; n <= laidOutItemCount; ++n)
    {
        SkinListViewItem &item = items[static_cast<size_t>(n - 1)];
        const double x = hBarVisible != 0 ? leftMargin - hPos + 1.0 : leftMargin;
        // Row 3 of height 20 below a 24-pixel header, scrolled by 10, starts at 24 + 40 - 10 = 54.
        const double y = topMargin + (headerVisible != 0 ? headerHeight : 0) + (n - 1.0) * rowHeight - vPos;
        item.rect = GfxRectF{static_cast<float>(x), static_cast<float>(y), static_cast<float>(totalWidth),
                             static_cast<float>(rowHeight)};
        // Tested after the rectangle is stored: the first row below the client needs its new place
        // because RenderReport stops there.
        if (y - client.bottom > kTolerance)
            break;
        double acc = 0.0;
        for (size_t k = 1; k < columns.size() && k <= item.cells.size(); ++k)
        {
            // Column k's cell begins after the widths of the columns before it; the loop ends at
            // the shorter of columns and cells.
            acc += columns[k - 1].width;
            item.cells[k - 1].rect = GfxRectF{static_cast<float>(x + acc), static_cast<float>(y),
                                              static_cast<float>(columns[k].width), static_cast<float>(rowHeight)};
        }
    }

    if (vBarVisible != 0)
    {
        const RECT track = vBar.GetPartRects().track;
        vBar.SetThumbLength(ThumbLength(track.bottom - track.top, height - topMargin - h18, content));
    }
    if (hBarVisible != 0)
    {
        const RECT track = hBar.GetPartRects().track;
        hBar.SetThumbLength(ThumbLength(track.right - track.left, width - leftMargin - v18, leftMargin + totalWidth));
    }
    ShowBars();
    // Comes last because it reads the column and row rectangles set above.
    PlaceHostedWindow();
}
