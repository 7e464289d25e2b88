// The navigation bar's drawing: the full render into a fresh back buffer, separator lines, one item in any
// of its looks over its restored background, and the copy of the buffer to the host.
#include <algorithm>
#include <cmath>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/skin_widget_draw.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
// The fills and both outlines of an item share this radius, so their corners keep in step when it
// changes.
constexpr int kCornerRadius = 5;

// Fills a rounded rectangle (or, with `tab`, the open tab outline) with a vertical linear gradient.
void FillGradientShape(GfxGraphics &graphics, bool tab, float x, float y, float width, float height,
                       const GfxPointF &from, const GfxPointF &to, GfxArgb fromColour, GfxArgb toColour)
{
    GfxPath path;
    path.Create();
    // The tab outline takes whole pixels, so its position and size lose their fractions here; the
    // rounded rectangle keeps them.
    if (tab)
        SkinDraw_AddTabPath(path, static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                            static_cast<int>(height), kCornerRadius);
    else
        SkinDraw_AddRoundRectPath(path, x, y, width, height, kCornerRadius);
    GfxLinearGradientBrush brush;
    // The gradient runs between the two points given, not over the bounds of the shape, so a
    // caller can end it beyond the shape's lower edge.
    brush.Create(from, to, fromColour, toColour);
    graphics.FillPath(brush, path);
}

// A one-pixel vertical line in a gradient that runs from its top to its bottom.
void GradientLine(GfxGraphics &graphics, float x, float top, float bottom, COLORREF colour)
{
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{x, top}, GfxPointF{x, bottom}, SkinDraw_RgbToArgb(colour, 100),
                 SkinDraw_RgbToArgb(colour, 10));
    GfxPen pen;
    pen.CreateFromBrush(brush, 1.0f);
    graphics.DrawLine(pen, x, top, x, bottom);
}

// The lower half-ellipse glow of the glossy hover look: the upper half of an ellipse closed by its chord,
// white at `alpha` at the item's bottom centre fading to nothing at its outline.
void FillGlossGlow(GfxGraphics &graphics, float x, float y, float w, float h, int alpha)
{
    GfxPath path;
    path.Create();
    // The ellipse's box starts at 0.65h and is 0.65h high. With h = 40 it spans 26 to 66... only
    // its upper half is used, so the visible arc runs from 26 down to its chord at 39.
    path.AddArc(x + 1.0f, y + 0.65f * h, w - 3.0f, h - 0.35f * h, 180.0f, 180.0f);
    path.CloseFigure();
    GfxPathGradientBrush brush;
    brush.CreateFromPath(path);
    brush.SetCenterPoint(GfxPointF{x + w / 2.0f, y + h});
    brush.SetCenterColor(SkinDraw_RgbToArgb(kWhite, alpha));
    brush.SetSurroundColors({SkinDraw_RgbToArgb(kWhite, 0)});
    graphics.FillPath(brush, path);
}
} // namespace

void NavBar::Render(HDC dc)
{
    SkinWidget_RenewClientBackBuffer(host, backBuffer);
    {
        // The block ends the life of this object before the buffer is copied, so no GDI+ drawing
        // is still open on the DC at that point.
        GfxGraphics graphics;
        graphics.CreateFromHdc(backBuffer);
        // 0 means no fill and leaves what the renewed buffer already holds, so pure black cannot
        // be chosen as the back colour.
        if (backColour != 0)
            graphics.Clear(SkinDraw_RgbToArgb(backColour, 255));
        // Separators go first, so an item that reaches over one covers it.
        DrawSeparators(graphics, 0);
        for (int n = 1; n <= static_cast<int>(items.size()); ++n)
            DrawItem(n, graphics, 1);
    }
    SkinWidget_CopyToHost(host, dc, 0, 0, hostWidth, hostHeight, backBuffer, 0, 0);
    dirty = 0;
}

void NavBar::DrawSeparators(GfxGraphics &graphics, int)
{
    GfxPen dark;
    // A translucent dark line with a light one beside it gives the etched look on any background.
    dark.Create(SkinDraw_RgbToArgb(kBlack, 60), 1.0f, kGfxUnitPixel);
    GfxPen light;
    light.Create(SkinDraw_RgbToArgb(kWhite, 150), 1.0f, kGfxUnitPixel);
    for (int32_t k : separators)
    {
        // A separator after a number that names no item is skipped.
        if (Item(k) == nullptr)
            continue;
        // Separators hold item numbers counted from 1, while itemRects counts from 0 and must have
        // a rectangle for each item.
        const GfxRectF &rect = itemRects[static_cast<size_t>(k - 1)];
        if (vertical == 0)
        {
            // The position is cut to a whole pixel. An item at 10.5 that is 60 wide gives 72.5, so
            // the dark line lies at 72 and the light one at 73.
            const float p = static_cast<float>(static_cast<int>(rect.x + rect.width + 2.0f));
            const float end = static_cast<float>(itemHeight - 4);
            graphics.DrawLine(dark, p, 4.0f, p, end);
            graphics.DrawLine(light, p + 1.0f, 4.0f, p + 1.0f, end);
        }
        else
        {
            // The same rule turned by a quarter: the lines lie below the item and stop 4 pixels
            // short of either side.
            const float p = static_cast<float>(static_cast<int>(rect.y + rect.height + 2.0f));
            const float end = static_cast<float>(itemWidth - 4);
            graphics.DrawLine(dark, 4.0f, p, end, p);
            graphics.DrawLine(light, 4.0f, p + 1.0f, end, p + 1.0f);
        }
    }
}

// With inRender nonzero the caller's graphics is already on the buffer and nothing is copied. With
// 0 the item restores its own background, draws and copies itself to the host. hover only brings
// out the divider of the secondary part; alpha is the strength of the look that is neither checked
// nor pressed.
void NavBar::DrawItem(int item, GfxGraphics &graphics, int inRender, int hover, int pressed, int alpha, HDC dc)
{
    const NavBarItem *record = Item(item);
    if (record == nullptr)
        return;
    const GfxRectF &rect = itemRects[static_cast<size_t>(item - 1)];
    // Whole pixels are used from here on, so that the restored area, the clip and the final copy
    // cover the same rectangle.
    const int xi = static_cast<int>(rect.x);
    const int yi = static_cast<int>(rect.y);
    const int wi = static_cast<int>(rect.width);
    const int hi = static_cast<int>(rect.height);
    const float x = static_cast<float>(xi);
    const float y = static_cast<float>(yi);
    const float w = static_cast<float>(wi);
    const float h = static_cast<float>(hi);
    const float secW = static_cast<float>(record->secondaryWidth);

    if (inRender == 0)
    {
        const RECT area{xi, yi, xi + wi, yi + hi};
        // The looks are translucent, so drawing over the old picture would add up with each state
        // change. The background must be back before they are drawn.
        Skin_PaintParentBackground(host, backBuffer, area);
        graphics.CreateFromHdc(backBuffer);
        // Clear fills the whole clip region; without this clip it would wipe the other items from
        // the buffer.
        graphics.SetClipRectI(xi, yi, wi, hi);
        if (backColour != 0)
            graphics.Clear(SkinDraw_RgbToArgb(backColour, 255));
    }

    if (record->secondaryWidth > 0 && (hover != 0 || pressed != 0 || record->checked != 0))
    {
        // The divider covers the middle 80 percent of the height: with h = 40 it runs from 4 to
        // 36, black with white one pixel to its right.
        const float lineX = x + static_cast<float>(record->secondaryLeft);
        GradientLine(graphics, lineX, y + 0.1f * h, y + 0.9f * h, kBlack);
        GradientLine(graphics, lineX + 1.0f, y + 0.1f * h, y + 0.9f * h, kWhite);
    }

    if (record->checked == 0 && pressed == 0)
    {
        if (record->style == 1)
        {
            graphics.SetSmoothingMode(4);
            FillGradientShape(graphics, false, x + 1.0f, y + 1.0f, w - 3.0f, h - 3.0f, GfxPointF{x + 1.0f, y + 1.0f},
                              GfxPointF{x + 1.0f, y + h - 2.0f}, SkinDraw_RgbToArgb(kWhite, alpha),
                              SkinDraw_RgbToArgb(kWhite, alpha / 10));
        }
        else
        {
            // The bright part covers the upper half. With h = 40 the shape is 19 high and the
            // gradient 20 long, so the fill stops just before the gradient's end.
            FillGradientShape(graphics, true, x + 1.0f, y + 1.0f, w - 3.0f,
                              static_cast<float>(static_cast<int>((h - 2.0f) * 0.5f)), GfxPointF{x + 1.0f, y + 1.0f},
                              GfxPointF{x + 1.0f, y + 1.0f + 0.5f * h}, SkinDraw_RgbToArgb(kWhite, alpha),
                              SkinDraw_RgbToArgb(kWhite, alpha / 20));
            FillGlossGlow(graphics, x, y, w, h, alpha);
        }
        // The black outline lies on the item's edge and the white one a pixel inside it. The size
        // is one less than the item's because a one-pixel outline also covers its end pixel.
        SkinWidget_StrokeRoundRect(graphics, x, y, w - 1.0f, h - 1.0f, kCornerRadius,
                                   SkinDraw_RgbToArgb(kBlack, alpha));
        SkinWidget_StrokeRoundRect(graphics, x + 1.0f, y + 1.0f, w - 3.0f, h - 3.0f, kCornerRadius,
                                   SkinDraw_RgbToArgb(kWhite, alpha));
    }
    else
    {
        // A checked or pressed item uses fixed strengths, so alpha has no effect on it.
        SkinWidget_StrokeRoundRect(graphics, x, y, w - 1.0f, h - 1.0f, kCornerRadius, SkinDraw_RgbToArgb(kBlack, 120));
        SkinWidget_StrokeRoundRect(graphics, x + 1.0f, y + 1.0f, w - 3.0f, h - 3.0f, kCornerRadius,
                                   SkinDraw_RgbToArgb(kWhite, 150));
        // Pressed wins over checked. Its white grows towards the bottom, while a checked item is
        // lit at the top and fades out by the middle.
        if (pressed != 0)
            FillGradientShape(graphics, true, x + 1.0f, y + 1.0f, w - 3.0f, h - 2.0f, GfxPointF{x + 1.0f, y + 1.0f},
                              GfxPointF{x + 1.0f, y + 1.0f + h - 2.0f}, SkinDraw_RgbToArgb(kWhite, 0),
                              SkinDraw_RgbToArgb(kWhite, 100));
        else
        {
            // With h = 41 this is 20, and the gradient is 21 long, one pixel more than the shape.
            const float half = std::floor(h / 2.0f);
            FillGradientShape(graphics, true, x + 1.0f, y + 1.0f, w - 3.0f, half, GfxPointF{x + 1.0f, y + 1.0f},
                              GfxPointF{x + 1.0f, y + 1.0f + half + 1.0f}, SkinDraw_RgbToArgb(kWhite, 100),
                              SkinDraw_RgbToArgb(kWhite, 0));
        }
    }

    {
        GfxSolidBrush textBrush;
        // A nonzero mode takes the inverse of the base colour: 0x102030 gives 0xEFDFCF in its low
        // three bytes. Only the plain text below uses this brush; halo and glow text take
        // fontColour.
        textBrush.Create(SkinDraw_RgbToArgb(textColourMode != 0 ? ~g_baseColour : plainTextColour, 255));
        GfxFont font;
        font.CreateFromName(fontName, static_cast<float>(fontSize));
        GfxStringFormat format;
        format.Create();
        const GfxImage *cachedIcon = SkinDraw_CachedImage(record->icon);
        const GfxImage noPicture;
        // An icon that is not available becomes an empty picture, so the layout below needs no
        // null checks.
        const GfxImage &icon = cachedIcon != nullptr ? *cachedIcon : noPicture;

        GfxRectF layout;
        // Stays false for an empty caption, which leaves the icon alone in the middle, and for a
        // style other than 0 and 1, which then draws neither icon nor text.
        bool drawCaption = false;
        if (record->caption.empty())
        {
            // The square's side comes from the width without the secondary part: w = 50 and secW =
            // 10 give 28, with 6 pixels left on either side.
            const float s = 0.7f * (w - secW);
            graphics.DrawImageRect(icon, x + (w - secW - s) / 2.0f, y + (h - s) / 2.0f, s, s);
        }
        else if (record->style == 0)
        {
            format.SetAlign(1);
            // The icon stands above the caption and is limited by both height and width. With h =
            // 60, font size 10, w = 50 and no secondary part it is min(40, 46) = 40, and the text
            // starts at 3 + 40 + 3 = 46.
            const float s = std::min(0.8f * (h - static_cast<float>(fontSize)), w - secW - 4.0f);
            const float top = y + std::floor(0.05f * h);
            graphics.DrawImageRect(icon, x + (w - s - secW) / 2.0f, top, s, s);
            layout = GfxRectF{x, top + s + 3.0f, w - secW, h - s};
            drawCaption = true;
        }
        else if (record->style == 1)
        {
            format.SetAlign(0);
            format.SetLineAlign(1);
            // The icon stands left of the caption. With h = 40 it is 32 wide and ends at 35; the
            // text starts at 37 and stops 2 pixels before the secondary part.
            const float s = 0.8f * h;
            graphics.DrawImageRect(icon, x + 3.0f, y + (h - s) / 2.0f, s, s);
            layout = GfxRectF{x + s + 5.0f, y + 2.0f, w - secW - s - 7.0f, h - 2.0f};
            drawCaption = true;
        }

        if (drawCaption)
        {
            const float size = static_cast<float>(fontSize);
            if (halo != 0)
                SkinDraw_DrawHaloText(graphics, record->caption, layout, fontColour, haloColour, 1, fontName, 0, size,
                                      1, 0);
            else if (fontSet != 0)
                SkinDraw_DrawGlowText(graphics, record->caption, layout, fontColour, haloColour, 4, fontName, 0, size,
                                      1, record->style == 0 ? 0 : 1);
            else
                graphics.DrawString(record->caption, font, textBrush, layout, format);
        }
    }

    if (record->secondaryWidth > 0)
    {
        // The arrow shows in every state, unlike the divider, and is left out when its picture is
        // not available. The offset centres a height of 5 pixels.
        if (const GfxImage *arrow =
                SkinDraw_CachedImage(Skin_PictureBytes(NavBarArrowPictureBytes, NavBarArrowPictureSize)))
            graphics.DrawImage(*arrow, x + static_cast<float>(record->secondaryLeft) + 2.0f,
                               rect.y + (h - 5.0f) / 2.0f);
    }

    if (inRender == 0)
    {
        // The graphics must let go of the DC before GDI copies from it, since GDI+ may still hold
        // back drawing.
        graphics.Delete();
        SkinWidget_CopyToHost(host, dc, xi, yi, wi, hi, backBuffer, xi, yi);
    }
}

void NavBar::DrawItemState(int item, int hover)
{
    // Left empty on purpose: DrawItem creates it on the buffer, which must already exist from a
    // render.
    GfxGraphics graphics;
    DrawItem(item, graphics, 0, hover);
}

void NavBar::Present(HDC)
{
    // Copies the finished buffer without drawing; the DC passed in is not used.
    SkinWidget_PresentClient(host, backBuffer);
}
