// Grid mode: cells per row and their spacing, the vertical bar, the cell rectangles, the full render and one
// cell with its highlight, icon and caption.
#include <cmath>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_encoders.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_list_view_draw.h"
#include "skin/widgets/skin_widget_draw.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// Slack in pixels for float comparisons, so that rounding does not decide whether a cell that just
// touches an edge is drawn.
constexpr float kTolerance = 1e-7f;
// A picture whose raw format equals this string is drawn through an HICON; the others go through
// DrawImageRect.
constexpr char kIconFormat[] = "{B96B3CB5-0728-11D3-9D7B-0000F81EF32E}";
constexpr int kAlignCentre = 1;

// Cuts toward zero, so a cell scrolled to -3.7 starts at -3, not -4.
int Trunc(double value)
{
    return static_cast<int>(value);
}
} // namespace

void SkinListView::LayoutGrid()
{
    const int n = static_cast<int>(items.size());
    laidOutItemCount = n;
    // A width of 425 with no left margin and cells of 76 gives floor(406 / 76) = 5 columns. A cell
    // width of 0 or less gives one column instead of a division by zero.
    columnCount = gridCellWidth > 0 ? static_cast<int32_t>(std::floor((width - 19.0 - leftMargin) / gridCellWidth)) : 1;
    // A host narrower than one cell would give 0 or less, and columnCount is a divisor below.
    if (columnCount < 1)
        columnCount = 1;
    const int rowPitch = gridCellHeight + 1;
    visibleRows = static_cast<int32_t>(std::floor(static_cast<double>(height - topMargin) / rowPitch));
    if (height % rowPitch != 0)
        ++visibleRows;
    // Rounds up, so a part-filled last row counts: 11 items in 5 columns make 3 rows.
    gridRowCount = n / columnCount + (n % columnCount != 0 ? 1 : 0);
    // Spreads the spare width over the gaps between columns: (425 - 25 - 5 * 76) / 4 = 5 pixels
    // each. A single column has no gap and would divide by zero, so the old spacing stays.
    if (columnCount > 1)
        gridSpacingX = static_cast<float>(
            (width - 25.0 - leftMargin - static_cast<double>(columnCount) * gridCellWidth) / (columnCount - 1));
    const double content = static_cast<double>(gridRowCount) * rowPitch;
    if (gridRowCount > visibleRows || content + topMargin - height > 1e-7)
    {
        vBarVisible = 1;
        vBar.SetTrackLength(Trunc(height - 2.0));
        // The range is in pixels, since PositionGridItems subtracts the bar's position from each
        // y. Content of 810 in a view of 400 leaves 410 to scroll.
        vBar.SetRange(std::nullopt, Trunc(content - (height - topMargin)), std::nullopt, Trunc(height - topMargin));
        const RECT track = vBar.GetPartRects().track;
        // The thumb's share of the track follows the view's share of the rows. The added 1.0 keeps
        // the divisor above zero when the cell height is 0.
        const int thumb = Trunc((track.bottom - track.top - 30.0) * (height - topMargin) /
                                (static_cast<double>(gridRowCount) * gridCellHeight + 1.0));
        vBar.SetThumbLength(thumb < 10 ? 10 : thumb);
    }
    else
    {
        vBarVisible = 0;
        vBar.SetRange(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    }
    ShowBars();
}

// Needs LayoutGrid first, for the column count, the spacing and the laid-out item count. Numbers
// turn into zero-based places: with 5 per row, item 8 goes to column 2 of row 1.
void SkinListView::PositionGridItems(int start)
{
    RECT client{};
    GetClientRect(host, &client);
    const int s = start >= 1 && start <= laidOutItemCount ? start : 1;
    const int perRow = columnCount < 1 ? 1 : columnCount;
    int col = (s - 1) % perRow;
    int row = (s - 1) / perRow;
    // Both bounds matter when items changed since the last layout: added ones wait for the next
    // layout, and removed ones are not indexed.
    for (int n = s; n <= laidOutItemCount && n <= static_cast<int>(items.size()); ++n)
    {
        const float p = static_cast<float>(vBar.Position());
        GfxRectF &rect = items[static_cast<size_t>(n - 1)].rect;
        rect.x = leftMargin + col * (gridCellWidth + gridSpacingX);
        rect.y = topMargin + row * (gridCellHeight + gridSpacingY) - p;
        rect.width = static_cast<float>(gridCellWidth);
        rect.height = static_cast<float>(gridCellHeight);
        if (++col == perRow)
        {
            col = 0;
            ++row;
        }
        // Tested after the rectangle is stored, so the first item below the client area is still
        // placed; those after it keep their earlier rectangles.
        if (rect.y - static_cast<float>(client.bottom) > kTolerance)
            break;
    }
}

void SkinListView::RenderGrid(HDC dc)
{
    const RECT client = SkinWidget_RenewClientBackBuffer(host, backBufferDc);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    {
        GfxGraphics graphics;
        graphics.CreateFromHdc(backBufferDc);
        FillBackground(graphics, client);
        DrawBorder(graphics, w, h);
        for (int i = 1; i <= laidOutItemCount && i <= static_cast<int>(items.size()); ++i)
        {
            const GfxRectF &rect = items[static_cast<size_t>(i - 1)].rect;
            // Admits cells cut by the top margin or the bottom edge as well as whole ones.
            if (rect.y + rect.height - static_cast<float>(topMargin) >= -kTolerance &&
                rect.y - static_cast<float>(height) <= kTolerance)
                DrawGridCell(i, graphics, true);
            if (rect.x - static_cast<float>(width) > kTolerance || rect.y - static_cast<float>(height) > kTolerance)
                break;
        }
        // A hidden bar takes no buffer: it keeps no target into one a later render releases.
        vBar.SetHostDc(backBufferDc);
    }
    FinishRender(dc, w, h);
}

void SkinListView::DrawGridCell(int item, GfxGraphics &graphics, bool inRender)
{
    if (!IsItemVisible(item))
        return;
    if (!inRender && backBufferDc == nullptr)
        return;
    const SkinListViewItem &cell = items[static_cast<size_t>(item - 1)];
    const GfxRectF &r = cell.rect;
    const int X = Trunc(r.x);
    const int Y = Trunc(r.y);
    const int W = Trunc(r.width);
    const int H = Trunc(r.height);
    // C is the area that may be painted, while X, Y, W and H keep the full cell, so a partly
    // hidden cell keeps its shape and centring.
    RECT C{X, Y, Trunc(r.x + r.width), Trunc(r.y + r.height)};
    if (C.left <= leftMargin)
        C.left = leftMargin;
    // Leaves 18 pixels for a shown bar, else 2 at the edge: a width of 400 gives 382 or 398.
    const int right = width - (vBarVisible != 0 ? 18 : 2);
    if (C.right >= right)
        C.right = right;
    if (C.top <= topMargin)
        C.top = topMargin - 1;
    if (C.bottom >= height - 2)
        C.bottom = height - 2;
    if (!inRender)
    {
        if (Y <= 0)
            C.top = topMargin;
        // The old drawing must go first: FillBackground blends at backAlpha, and repeated redraws
        // would otherwise build up colour and leave old highlights behind.
        Skin_PaintParentBackground(host, backBufferDc, C);
        graphics.CreateFromHdc(backBufferDc);
        FillBackground(graphics, C);
    }
    graphics.SetClipRect(static_cast<float>(C.left), static_cast<float>(C.top), static_cast<float>(C.right - C.left),
                         static_cast<float>(C.bottom - C.top));
    // An empty cell gets no highlight even when selected; outside a render its background is still
    // restored and copied.
    const bool empty = cell.icon.empty() && cell.text.empty();
    int copyWidth = W;
    int copyHeight = H;
    // Keeps the copy off the two border pixels: width 400, X 350 and W 80 give 48.
    if (!empty && border != 0 && X + W >= width)
        copyWidth = width - X - 2;
    if (!empty && border != 0 && Y + H >= height)
        copyHeight = height - Y - 2;

    if (!empty)
    {
        // One pixel short each way, so the outline's right and bottom lines fall inside the cell.
        const GfxRectF shape{static_cast<float>(X), static_cast<float>(Y), W - 1.0f, H - 1.0f};
        // Start alphas below 0 are held at 0 and outline alphas above 255 at 255.
        if (cell.selected != 0)
            SkinListView_DrawHighlight(graphics, shape, shape.y, Y + H - 1.0f, 120, selectionAlpha - 30, selectionAlpha,
                                       selectionAlpha + 30);
        else if (cell.hovered != 0)
            SkinListView_DrawHighlight(graphics, shape, shape.y, Y + H - 1.0f, 120, hoverAlpha - 30, hoverAlpha,
                                       hoverAlpha + 30);

        float iw = 0.0f;
        float ih = 0.0f;
        float yo = 0.0f;
        if (!cell.icon.empty())
        {
            GfxBitmap bitmap;
            bitmap.CreateFromBytes(cell.icon);
            iw = static_cast<float>(bitmap.GetWidth());
            ih = static_cast<float>(bitmap.GetHeight());
            HICON icon = bitmap.GetRawFormat() == kIconFormat ? bitmap.GetHicon() : nullptr;
            if (ih > gridIconHeight)
                ih = static_cast<float>(gridIconHeight);
            // With a caption, 26 pixels are held back below the picture: a cell height of 100 and
            // a picture of 48 give an offset of 13.
            yo = cell.text.empty() ? (gridCellHeight - ih) / 2.0f : (gridCellHeight - ih - 26.0f) / 2.0f;
            // Runs after the height is limited, so a 128 x 128 picture in a 48 x 48 box becomes 48
            // x 48.
            if (iw > gridIconWidth)
                iw = ih;
            const float xo = (gridCellWidth - iw) / 2.0f;
            if (icon != nullptr)
            {
                DrawIconEx(backBufferDc, Trunc(X + xo), Trunc(Y + yo), icon, Trunc(iw), Trunc(ih), 0, nullptr,
                           DI_NORMAL);
                // The handle from GetHicon belongs to the caller and would leak on each redraw.
                DestroyIcon(icon);
            }
            else
            {
                graphics.DrawImageRect(bitmap, X + xo, Y + yo, iw, ih);
            }
        }
        if (!cell.text.empty())
        {
            // ih above 0 means a picture was placed, and the caption starts one pixel under it;
            // otherwise the caption is centred in nearly the whole cell.
            const GfxRectF box = ih > 0.0f ? GfxRectF{X + 3.0f, Y + yo + ih + 1.0f, gridCellWidth - 6.0f, 30.0f}
                                           : GfxRectF{X + 3.0f, Y + 1.0f, gridCellWidth - 6.0f, gridCellHeight - 2.0f};
            SkinListView_DrawText(graphics, cell.text, box, cell.selected != 0 ? selectedTextColour : textColour,
                                  kAlignCentre, kAlignCentre);
        }
    }
    if (!inRender)
    {
        SkinWidget_CopyToHost(host, nullptr, C.left, C.top, copyWidth, copyHeight, backBufferDc, C.left, C.top);
        // Ends the context created above on the kept buffer; during a render the context stays
        // open for the next cells.
        graphics.Delete();
    }
}
