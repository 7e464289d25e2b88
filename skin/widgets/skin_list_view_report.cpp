// The report rendering: the full render into a fresh back buffer, header cells, rows with their fills,
// highlights, icons, texts, cells, cell buttons and grid lines, and the text measure of second lines.
#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_list_view_draw.h"
#include "skin/widgets/skin_widget_draw.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// Draws the report into a memory buffer and copies it to the window. A full render renews the
// buffer, then paints background, border, header and visible rows, hands the buffer to the bars
// and clears dirty. A single row or header cell can also be redrawn alone: it restores the
// parent's background under itself in the existing buffer, draws, and copies its own area. Both
// ways use the same drawing code, switched by inRender, and depend on the rectangles of the last
// layout.
constexpr int kAlignNear = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignFar = 2;

int Trunc(float value)
{
    // Cuts toward zero, so 7.9 gives 7 and -0.5 gives 0; it puts scaled sizes and scrolled
    // positions on whole pixels.
    return static_cast<int>(value);
}

void FillOpaque(GfxGraphics &graphics, COLORREF colour, float x, float y, float w, float h)
{
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(colour, 255));
    graphics.FillRectangle(brush, x, y, w, h);
}

void StrokeRect(GfxGraphics &graphics, GfxArgb colour, float x, float y, float w, float h)
{
    GfxPen pen;
    pen.Create(colour, 1.0f);
    graphics.DrawRectangle(pen, x, y, w, h);
}

void Line(GfxGraphics &graphics, COLORREF colour, int alpha, float x1, float y1, float x2, float y2)
{
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(colour, alpha), 1.0f);
    graphics.DrawLine(pen, x1, y1, x2, y2);
}

// The first colour that is set.
COLORREF FirstSet(COLORREF first, COLORREF second, COLORREF fallback)
{
    if (first != kListViewNoColour)
        return first;
    return second != kListViewNoColour ? second : fallback;
}

// A cell button's face and outlines, with the glow of a hovered cell.
void DrawCellButton(GfxGraphics &graphics, const GfxRectF &cell, COLORREF buttonColour, bool hovered)
{
    const float bh = 20.0f;
    const float cx = static_cast<float>(Trunc(cell.x));
    const float cy = static_cast<float>(Trunc(cell.y));
    const float cw = static_cast<float>(Trunc(cell.width));
    const float ch = static_cast<float>(Trunc(cell.height));
    // Centres the face together with 2 spare pixels: a cell at y 50 of height 30 puts it at 54,
    // ending at 74.
    const float by = cy + (ch - bh - 2.0f) / 2.0f;
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, cx + 2.0f, by, cw - 4.0f, bh, 5);
    GfxLinearGradientBrush face;
    // The gradient line ends 2 pixels below the face, so the lower edge stays inside it and does
    // not meet the point where a linear gradient starts to repeat.
    face.Create(GfxPointF{cx + 3.0f, by}, GfxPointF{cx + 3.0f, by + bh + 2.0f}, SkinDraw_RgbToArgb(kWhite, 80),
                SkinDraw_RgbToArgb(buttonColour, 100));
    graphics.FillPath(face, path);
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(kBlack, 60), 1.0f);
    graphics.DrawPath(outline, path);
    // A light line one pixel inside the dark outline gives the face its bevel.
    SkinWidget_StrokeRoundRect(graphics, cx + 3.0f, by + 1.0f, cw - 6.0f, bh - 2.0f, 3,
                               SkinDraw_RgbToArgb(kWhite, 100));
    if (!hovered)
        return;
    GfxPath glow;
    glow.Create();
    // The glow fills the lower part: for a cell at y 50 of height 30 it begins at 65 and is 12
    // high. It fades from opaque white in the middle to almost nothing at the rim.
    glow.AddEllipse(cx + 3.0f, cy + (ch - bh) / 2.0f + bh * 0.5f, cw - 6.0f, bh * 0.6f);
    GfxPathGradientBrush brush;
    brush.CreateFromPath(glow);
    brush.SetCenterColor(SkinDraw_RgbToArgb(kWhite, 255));
    brush.SetSurroundColors({SkinDraw_RgbToArgb(kWhite, 5)});
    graphics.FillPath(brush, glow);
}
} // namespace

// Full render. The background goes first because much of what follows is translucent and blends
// with it. Rows use rectangles already laid out, so a changed size or list needs LayoutReport
// before this.
void SkinListView::RenderReport(HDC dc)
{
    const RECT client = SkinWidget_RenewClientBackBuffer(host, backBufferDc);
    const int w = client.right - client.left;
    const int h = client.bottom - client.top;
    {
        // This object lives in its own block so that it is gone before FinishRender copies from
        // the same DC.
        GfxGraphics graphics;
        graphics.CreateFromHdc(backBufferDc);
        FillBackground(graphics, client);
        DrawBorder(graphics, w, h);
        if (headerVisible != 0)
            for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
                DrawHeaderCell(c, graphics, true);
        for (int i = 1; i <= laidOutItemCount && i <= static_cast<int>(items.size()); ++i)
        {
            // Rows scrolled off above the view are skipped but do not end the loop, since visible
            // ones may follow.
            if (IsItemVisible(i))
                DrawReportRow(i, graphics, true);
            const GfxRectF &rect = items[static_cast<size_t>(i - 1)].rect;
            // Rows run downward, so the first one starting beyond the client ends the drawing.
            // LayoutReport places that row too, which makes the test reliable.
            if (rect.x - static_cast<float>(width) > 1e-7f || rect.y - static_cast<float>(height) > 1e-7f)
                break;
        }
        // A hidden bar takes no buffer: it keeps no target into one a later render releases.
        vBar.SetHostDc(backBufferDc);
        hBar.SetHostDc(backBufferDc);
    }
    FinishRender(dc, w, h);
}

void SkinListView::DrawBorder(GfxGraphics &graphics, int w, int h) const
{
    if (border == 0)
        return;
    // Sizes are reduced by one because a one-pixel pen also draws on the far edge: at width 200
    // the outer line runs from 0 to 199. The light line lies one pixel inside it.
    StrokeRect(graphics, SkinDraw_RgbToArgb(kBlack, 50), 0.0f, 0.0f, w - 1.0f, h - 1.0f);
    StrokeRect(graphics, SkinDraw_RgbToArgb(kWhite, 80), 1.0f, 1.0f, w - 3.0f, h - 3.0f);
}

void SkinListView::FinishRender(HDC dc, int w, int h)
{
    SkinWidget_CopyToHostAroundChildren(host, dc, w, h, backBufferDc);
    // Cleared after the copy, when buffer and window agree with the list's state.
    dirty = 0;
}

void SkinListView::FillBackground(GfxGraphics &graphics, const RECT &rect)
{
    // Zero stands for no fill and lets the parent's background show, so pure black, which is also
    // 0, cannot be used as the back colour.
    if (backColour == 0)
        return;
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(backColour, backAlpha));
    graphics.FillRectangle(brush, static_cast<float>(rect.left), static_cast<float>(rect.top),
                           static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top));
}

// Draws one header cell. With inRender the caller supplies a graphics object already attached to
// the buffer; without it the cell prepares its own background, attaches the object, and copies
// itself to the window at the end.
void SkinListView::DrawHeaderCell(int column, GfxGraphics &graphics, bool inRender)
{
    const SkinListViewColumn *record = Column(column);
    if (record == nullptr)
        return;
    const GfxRectF &r = record->rect;
    const int L = Trunc(r.x);
    const int T = Trunc(r.y);
    int R = Trunc(r.x + r.width);
    const int B = Trunc(r.y + r.height);
    const int Wd = Trunc(r.width);
    const int Ht = Trunc(r.height);
    const float hh = static_cast<float>(headerHeight);
    if (!inRender)
    {
        if (backBufferDc == nullptr)
            return;
        // Keeps the restored area off the bar's strip: at width 300 it ends at 282.
        if (vBarVisible != 0 && R > width - 18)
            R = width - 18;
        const RECT area{L, T, R, B};
        // The old picture must be replaced first: the face is translucent, and drawing it over
        // itself would darken it with each redraw.
        Skin_PaintParentBackground(host, backBufferDc, area);
        graphics.CreateFromHdc(backBufferDc);
        FillBackground(graphics, area);
    }
    // In a full render the cells share one graphics object, so a clip set for the previous cell
    // has to be lifted before this one.
    graphics.ResetClip();
    if (vBarVisible != 0 && L + Wd > width - 18)
        graphics.SetClipRect(static_cast<float>(L), static_cast<float>(T), static_cast<float>(width - 18 - L),
                             static_cast<float>(Ht));
    {
        GfxLinearGradientBrush face;
        face.Create(GfxPointF{static_cast<float>(L), static_cast<float>(T)},
                    GfxPointF{static_cast<float>(L), static_cast<float>(T + Ht)}, SkinDraw_RgbToArgb(kWhite, 30),
                    SkinDraw_RgbToArgb(g_themeColour, 60));
        graphics.FillRectangle(face, static_cast<float>(L), static_cast<float>(T), static_cast<float>(Wd),
                               static_cast<float>(Ht));
    }
    // The separator stands 2 pixels inside the right edge and fades from dark to light downward. A
    // lone column has nothing to separate and gets none.
    if (columns.size() > 1)
    {
        const float x = static_cast<float>(L + Wd - 2);
        GfxPath path;
        path.Create();
        path.AddLine(x, static_cast<float>(T), x, static_cast<float>(T + Ht - 2));
        GfxLinearGradientBrush fade;
        fade.Create(GfxPointF{x, static_cast<float>(T)}, GfxPointF{x, static_cast<float>(T + Ht)},
                    SkinDraw_RgbToArgb(kBlack, 80), SkinDraw_RgbToArgb(kWhite, 10));
        GfxPen pen;
        pen.CreateFromBrush(fade, 1.0f);
        graphics.DrawPath(pen, path);
    }
    // The width is needed below to place the icon: icon and title are aligned as one block.
    const int tw = record->title.empty() ? 0 : Skin_MeasureTextWidth(record->title, kSkinDefaultFontName, 12);
    float s = 0.0f;
    int ix = 0;
    if (!record->icon.empty())
    {
        const GfxImage *cachedIcon = SkinDraw_CachedImage(record->icon);
        // An image missing from the cache is replaced by an empty one, so the title still leaves
        // the icon's space free.
        const GfxImage noPicture;
        const GfxImage &icon = cachedIcon != nullptr ? *cachedIcon : noPicture;
        // The icon is a square of 0.8 of the header height: 24 gives 19.2, cut to 19.
        s = static_cast<float>(Trunc(hh * 0.8f));
        const float cx = r.x;
        switch (record->headerAlign)
        {
        case 0:
            ix = Trunc(cx + 2.0f);
            break;
        case 1:
            // Column at 100, width 120, title 50 and icon 19: (120 - 50 - 19 - 2) / 2 is 24.5, so
            // the icon starts at 124. Aligned right it starts at 149.
            ix = Trunc(cx + (Wd - tw - s - 2.0f) / 2.0f);
            break;
        case 2:
            ix = Trunc(cx + Wd - tw - s - 2.0f);
            break;
        default:
            break;
        }
        const int iy = Trunc(r.y + (hh - s) / 2.0f);
        graphics.DrawImageRect(icon, static_cast<float>(ix), static_cast<float>(iy), s, s);
    }
    if (!record->title.empty())
    {
        // With an icon the title follows it by 2 pixels, wherever headerAlign has put it. Without
        // one the title starts 2 pixels inside the left edge.
        const GfxRectF box = record->icon.empty() ? GfxRectF{r.x + 2.0f, r.y + (hh - 13.0f) / 2.0f, r.width - 2.0f, hh}
                                                  : GfxRectF{ix + s + 2.0f, r.y + (hh - 13.0f) / 2.0f, r.width - s, hh};
        GfxFont font;
        font.CreateFromName(kSkinDefaultFontName, 12.0f);
        GfxSolidBrush black;
        black.Create(SkinDraw_RgbToArgb(kBlack, 255));
        graphics.DrawString(record->title, font, black, box);
    }
    if (!inRender)
    {
        // The copy comes before Delete, which detaches the object so that the caller can attach it
        // again.
        SkinWidget_CopyToHost(host, nullptr, L, T, Wd, Ht, backBufferDc, L, T);
        graphics.Delete();
    }
}

// Tells whether some part of the row shows between header, margins and bars, so a partly hidden
// row counts as visible. DrawReportRow relies on it to leave early.
bool SkinListView::IsItemVisible(int item) const
{
    const SkinListViewItem *record = Item(item);
    if (record == nullptr)
        return false;
    const GfxRectF &r = record->rect;
    const int L = Trunc(r.x);
    const int T = Trunc(r.y);
    const int R = Trunc(r.x + r.width);
    const int B = Trunc(r.y + r.height);
    // With the horizontal bar at height 200 a row starting at 182 still counts and one at 183 does
    // not; without the bar the limit is 200 itself.
    if (hBarVisible != 0 ? T > height - 18 : T >= height)
        return false;
    if (vBarVisible != 0 ? L >= width - 18 : L >= width)
        return false;
    if (headerVisible != 0 ? B <= headerHeight : B <= topMargin)
        return false;
    return R > leftMargin;
}

// Draws one row in layers: background, own colours or highlight, first column, the other cells,
// grid lines. Later layers cover earlier ones, so their order matters. Rows outside the view are
// left alone, and a single redraw needs an existing back buffer.
void SkinListView::DrawReportRow(int item, GfxGraphics &graphics, bool inRender)
{
    // The column test also protects the use of columns[0] below.
    if (!IsItemVisible(item) || columns.empty())
        return;
    if (!inRender && backBufferDc == nullptr)
        return;
    const SkinListViewItem &row = items[static_cast<size_t>(item - 1)];
    const SkinListViewColumn &c1 = columns[0];
    const GfxRectF &r = row.rect;
    const float L = static_cast<float>(Trunc(r.x));
    const float T = static_cast<float>(Trunc(r.y));
    const float W = static_cast<float>(Trunc(r.width));
    const float H = static_cast<float>(Trunc(r.height));
    const float rh = static_cast<float>(rowHeight);
    // The part of the row that may be painted, cut back from border, header and bars. At width 300
    // with a vertical bar it ends at 282; under a 24-pixel header a row scrolled to y 14 starts at
    // 25.
    RECT C{Trunc(r.x), Trunc(r.y), Trunc(r.x + r.width), Trunc(r.y + r.height)};
    if (C.left <= leftMargin)
        C.left = leftMargin + 1;
    const int right = width - (vBarVisible != 0 ? 18 : 2);
    if (C.right >= right)
        C.right = right;
    const int top = headerVisible != 0 ? headerHeight : topMargin;
    if (C.top <= top)
        C.top = top + 1;
    const int bottom = height - (hBarVisible != 0 ? 18 : 2);
    if (C.bottom >= bottom)
        C.bottom = bottom;

    if (!inRender)
    {
        // The highlights are translucent, so the old picture is wiped first; otherwise a row that
        // loses its hover would keep the glow.
        Skin_PaintParentBackground(host, backBufferDc, C);
        graphics.CreateFromHdc(backBufferDc);
        FillBackground(graphics, C);
    }
    // Drawing below uses the full row rectangle, and this clip keeps it out of the header and
    // bars. Set for each row, it also replaces the previous row's clip.
    graphics.SetClipRect(static_cast<float>(C.left), static_cast<float>(C.top), static_cast<float>(C.right - C.left),
                         static_cast<float>(C.bottom - C.top));

    // A row with neither icon nor text in its first column ends here, without cells or grid lines.
    // A single redraw is still copied, so that what stood there before disappears.
    if (row.icon.empty() && row.text.empty())
    {
        if (!inRender)
        {
            SkinWidget_CopyToHost(host, nullptr, C.left, C.top, Trunc(W), Trunc(H), backBufferDc, C.left, C.top);
            graphics.Delete();
        }
        return;
    }

    const bool hoverLook = row.hovered != 0 && hoverEffect != 0;
    // Row, cell and column fills appear just on plain rows; a highlighted row shows the highlight
    // over the list's background instead.
    const bool plain = !hoverLook && row.selected == 0;
    if (plain)
    {
        // Passing kListViewNoColour as the fallback lets the next line see that neither row nor
        // column has a fill.
        const COLORREF fill = FirstSet(row.backColour, c1.backColour, kListViewNoColour);
        if (fill != kListViewNoColour)
            FillOpaque(graphics, fill, L + 2.0f, T, c1.width - 4.0f, H);
    }
    if (hoverLook || row.selected != 0)
    {
        const bool rowLines = gridLines == 1 || gridLines == 3;
        // With horizontal lines the shape begins one pixel higher. For T 40 and H 20 it spans 39
        // to 58, otherwise 40 to 58; both stop above the grid line at 59.
        const GfxRectF shape =
            rowLines ? GfxRectF{L + 2.0f, T - 1.0f, W - 4.0f, H - 1.0f} : GfxRectF{L + 2.0f, T, W - 4.0f, H - 2.0f};
        // Selection wins over hover. With selectionAlpha 100 the three last values are 50, 100 and
        // 120; a hoverAlpha of 100 gives 30, 100 and 120.
        if (row.selected != 0)
            SkinListView_DrawHighlight(graphics, shape, shape.y, T + H - 2.0f, 80,
                                       static_cast<int>(selectionAlpha * 0.5), selectionAlpha, selectionAlpha + 20);
        else
            SkinListView_DrawHighlight(graphics, shape, shape.y, T + H - 2.0f, 80, static_cast<int>(hoverAlpha * 0.3),
                                       hoverAlpha, hoverAlpha + 20);
    }

    float iw = 0.0f;
    float ih = 0.0f;
    const float ix = L + 3.0f;
    if (!row.icon.empty())
    {
        const GfxImage *cachedIcon = SkinDraw_CachedImage(row.icon);
        const GfxImage noPicture;
        const GfxImage &icon = cachedIcon != nullptr ? *cachedIcon : noPicture;
        iw = static_cast<float>(icon.GetWidth());
        ih = static_cast<float>(icon.GetHeight());
        // An icon too tall for the row becomes a square: in a row of 20 a 32-pixel icon is drawn
        // 16 by 16. Smaller ones keep their size and are centred vertically.
        if (ih - 4.0f > rh)
            iw = ih = rh - 4.0f;
        graphics.DrawImageRect(icon, ix, T + (rh - ih) / 2.0f, iw, ih);
    }
    if (!row.text.empty())
    {
        GfxRectF box = !row.icon.empty() ? GfxRectF{ix + iw + 2.0f, T + 2.0f, c1.width - iw - 2.0f, 0.0f}
                                         : GfxRectF{L + 2.0f, T + 2.0f, c1.width - 4.0f, 0.0f};
        float h1 = 0.0f;
        int lineAlign = kAlignCentre;
        if (row.secondLine.empty())
            box.height = rh - 4.0f;
        else
        {
            // Measured within the box's width, so a second line that wraps counts with its full
            // height.
            const int m = MeasureText(row.secondLine, kSkinDefaultFontName, 12.0f, 0, Trunc(box.width), rowHeight).cy;
            // Height of the first line's box. Row 40 and measure 14: (40 - 14 + 15) / 2 = 20.5,
            // which leaves 19.5 for the second. Row 30 and measure 14: 29 reaches the limit of 28,
            // so the first gets a fixed 17.
            h1 = m + 15 >= rowHeight - 2 ? 17.0f : (rh - m + 15.0f) / 2.0f;
            box.height = h1;
            // The first line sits at the bottom of its box and the second at the top of its own,
            // which keeps the two together.
            lineAlign = kAlignFar;
        }
        // The selected colour overrides the colours of row, column and list. The second line below
        // keeps its own colour even then.
        const COLORREF colour =
            row.selected != 0 ? selectedTextColour : FirstSet(row.textColour, c1.textColour, textColour);
        SkinListView_DrawText(graphics, row.text, box, colour, c1.textAlign, lineAlign);
        if (!row.secondLine.empty())
            SkinListView_DrawText(graphics, row.secondLine, GfxRectF{box.x, T + h1, box.width, rh - h1},
                                  row.secondLineColour, kAlignNear, kAlignNear);
    }

    if (columns.size() > 1)
        for (size_t k = 1; k <= row.cells.size() && k < columns.size(); ++k)
        {
            // Column index k pairs with cells[k - 1], because column 0 was drawn from the row
            // itself.
            const SkinListViewCell &cell = row.cells[k - 1];
            const SkinListViewColumn &col = columns[k];
            const float cx = static_cast<float>(Trunc(cell.rect.x));
            const float cy = static_cast<float>(Trunc(cell.rect.y));
            const float cw = static_cast<float>(Trunc(cell.rect.width));
            const float ch = static_cast<float>(Trunc(cell.rect.height));
            if (plain)
            {
                const COLORREF fill = FirstSet(cell.backColour, col.backColour, kListViewNoColour);
                // Starts 2 pixels to the left to meet the previous fill: a first column of 100 at
                // L 0 is filled from 2 to 98, and the next fill begins at 98.
                if (fill != kListViewNoColour)
                    FillOpaque(graphics, fill, cx - 2.0f, cy, cw, ch);
            }
            const bool button = col.kind == 1;
            if (button)
                DrawCellButton(graphics, cell.rect, col.buttonColour, cell.hovered != 0);
            float cellIconWidth = 0.0f;
            float iconX = cx + 2.0f;
            if (!cell.icon.empty())
            {
                const GfxImage *cachedIcon = SkinDraw_CachedImage(cell.icon);
                const GfxImage noPicture;
                const GfxImage &icon = cachedIcon != nullptr ? *cachedIcon : noPicture;
                float w = static_cast<float>(icon.GetWidth());
                float h = static_cast<float>(icon.GetHeight());
                if (button)
                {
                    // On a button the icon is sized from the 20-pixel face, not from the row, and
                    // moves 2 pixels further in.
                    w = h = static_cast<float>(Trunc(20.0f * 0.7f));
                    iconX = cx + 4.0f;
                }
                else if (h - rh * 0.7f > 1e-7f)
                    w = h = static_cast<float>(Trunc(rh * 0.7f));
                graphics.DrawImageRect(icon, iconX, cy + (rh - h) / 2.0f, w, h);
                cellIconWidth = w;
            }
            if (!cell.text.empty())
            {
                const GfxRectF box = !cell.icon.empty() ? GfxRectF{iconX + cellIconWidth + 2.0f, cy + 2.0f,
                                                                   cw - cellIconWidth - 2.0f, rh - 4.0f}
                                                        : GfxRectF{cx + 2.0f, cy + 2.0f, cw - 4.0f, rh - 4.0f};
                const COLORREF colour =
                    row.selected != 0 ? selectedTextColour : FirstSet(cell.textColour, col.textColour, textColour);
                // A button without an icon centres its caption, whatever the column's alignment.
                const int align = button && cell.icon.empty() ? kAlignCentre : col.textAlign;
                SkinListView_DrawText(graphics, cell.text, box, colour, align, kAlignCentre);
            }
        }

    // gridLines 1 draws the horizontal line, 2 the vertical ones and 3 both. They come last, so
    // fills and highlights do not cover them.
    if (gridLines == 1 || gridLines == 3)
        Line(graphics, gridLineColour, 80, L, T + H - 1.0f, L + W - 2.0f, T + H - 1.0f);
    if ((gridLines == 2 || gridLines == 3) && columns.size() > 1)
        for (const SkinListViewColumn &column : columns)
        {
            // Taken from the column rectangles, which scroll with the header, so the lines stay
            // under its separators.
            const float x = column.rect.x + column.width - 2.0f;
            Line(graphics, gridLineColour, 80, x, T, x, T + H - 1.0f);
        }

    if (!inRender)
    {
        // Copies the clipped area, so the neighbouring header, border and bars in the window stay
        // untouched.
        CopyToWindow(C);
        graphics.Delete();
    }
}

// Measures on a temporary memory DC, so it works without a back buffer or a paint in progress. The
// text wraps within layoutWidth, and fractions of a pixel are cut off the result.
SIZE SkinListView::MeasureText(const std::string &text, const std::string &fontName, float size, int style,
                               int layoutWidth, int layoutHeight)
{
    HDC dc = CreateCompatibleDC(nullptr);
    GfxRectF bounds;
    {
        // The inner block destroys font and graphics before DeleteDC removes the DC they work on.
        GfxGraphics graphics;
        graphics.CreateFromHdc(dc);
        GfxFont font;
        font.CreateFromName(fontName, size, style);
        graphics.MeasureString(text, font,
                               GfxRectF{0.0f, 0.0f, static_cast<float>(layoutWidth), static_cast<float>(layoutHeight)},
                               bounds);
    }
    DeleteDC(dc);
    return SIZE{Trunc(bounds.width), Trunc(bounds.height)};
}
