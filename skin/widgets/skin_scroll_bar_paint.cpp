// The scroll bars' drawing: track gradient, thumb and arrow buttons in the theme colour, copied to the host.
#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_scroll_bar.h"
#include "skin/widgets/skin_widget_draw.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{

void RoundRectPath(GfxPath &path, float x, float y, float width, float height, int corner)
{
    path.Create();
    SkinDraw_AddRoundRectPath(path, x, y, width, height, corner);
}

// The two points set the line the colours run along and may lie outside the path, as the hot
// thumb's do.
void FillLinear(GfxGraphics &graphics, const GfxPath &path, const GfxPointF &from, const GfxPointF &to,
                GfxArgb fromColour, GfxArgb toColour)
{
    GfxLinearGradientBrush brush;
    brush.Create(from, to, fromColour, toColour);
    graphics.FillPath(brush, path);
}
} // namespace

void SkinScrollBar::PaintButton(GfxGraphics &graphics, const GfxRectF &b, bool hot, bool back)
{
    GfxPath path;
    // A one-pixel pen on the far edges needs the last pixel: a button 17 wide at 0 gets an outline
    // from 0 to 16.
    RoundRectPath(path, b.x, b.y, b.width - 1.0f, b.height - 1.0f, 5);
    // A button that is not hot gets no fill, so the track gradient shows through it.
    if (hot)
        FillLinear(graphics, path, GfxPointF{b.x, b.y}, GfxPointF{b.x, b.y + b.height}, SkinDraw_RgbToArgb(kWhite, 250),
                   SkinDraw_RgbToArgb(g_themeColour, 150));
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(kBlack, 60), 1.0f);
    graphics.DrawPath(outline, path);
    // The light line runs one pixel inside the dark one: for a width of 17 it spans 1 to 15 within
    // 0 to 16.
    SkinWidget_StrokeRoundRect(graphics, b.x + 1.0f, b.y + 1.0f, b.width - 3.0f, b.height - 3.0f, 3,
                               SkinDraw_RgbToArgb(kWhite, 150));
    const std::vector<uint8_t> bytes = vertical_
                                           ? (back ? Skin_PictureBytes(UpArrowPictureBytes, UpArrowPictureSize)
                                                   : Skin_PictureBytes(DownArrowPictureBytes, DownArrowPictureSize))
                                           : (back ? Skin_PictureBytes(LeftArrowPictureBytes, LeftArrowPictureSize)
                                                   : Skin_PictureBytes(RightArrowPictureBytes, RightArrowPictureSize));
    const GfxImage *cachedArrow = SkinDraw_CachedImage(bytes);
    const GfxImage noPicture;
    // With no cached picture the empty image stands in, so the size queries and the draw below
    // have an object to work on. It must live as long as the reference does.
    const GfxImage &arrow = cachedArrow != nullptr ? *cachedArrow : noPicture;
    const float pictureWidth = static_cast<float>(arrow.GetWidth());
    const float pictureHeight = static_cast<float>(arrow.GetHeight());
    // The centred position is cut to a whole pixel: an 8-pixel picture in a 17-pixel button at 0
    // goes to 4, not 4.5.
    graphics.DrawImage(arrow, static_cast<float>(static_cast<int>(b.x + (b.width - pictureWidth) / 2.0f)),
                       static_cast<float>(static_cast<int>(b.y + (b.height - pictureHeight) / 2.0f)));
}

// Redraws the whole bar from back to front, whatever changed: background, track, thumb, buttons,
// and then one copy to the host, so half-drawn states stay in targetDc.
void SkinScrollBar::Paint(HDC dc)
{
    if (shown == 0)
        return;
    const int x = static_cast<int>(trackRect.x);
    const int y = static_cast<int>(trackRect.y);
    const int w = static_cast<int>(trackRect.width);
    const int h = static_cast<int>(trackRect.height);
    const RECT area{x, y, x + w, y + h};
    // A stand-alone bar owns targetDc and replaces it on each paint. An embedded one draws into
    // the owner's DC, so it only restores the background under its own strip there.
    if (embedded == 0)
        SkinWidget_RenewBackBuffer(host, area, targetDc);
    else
        Skin_PaintParentBackground(host, targetDc, area);
    {
        // This block ends the graphics object before targetDc is used as the source of the copy
        // below.
        GfxGraphics graphics;
        graphics.CreateFromHdc(targetDc);
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        // The fill has to come before the gradient, which is nearly transparent (40) at its themed
        // edge and opaque white (255) at the other, so the fill shows mainly on the themed side.
        if (trackColour != 0)
        {
            GfxSolidBrush fill;
            fill.Create(SkinDraw_RgbToArgb(trackColour, trackAlpha));
            graphics.FillRectangle(fill, fx, fy, fw, fh);
        }
        {
            GfxLinearGradientBrush across;
            // The gradient runs across the bar, not along it: left to right when vertical, top to
            // bottom when horizontal.
            across.Create(GfxPointF{fx, fy}, vertical_ ? GfxPointF{fx + fw, fy} : GfxPointF{fx, fy + fh},
                          SkinDraw_RgbToArgb(g_themeColour, 40), SkinDraw_RgbToArgb(kWhite, 255));
            graphics.FillRectangle(across, fx, fy, fw, fh);
        }

        const GfxRectF &t = thumbRect;
        GfxPath thumb;
        RoundRectPath(thumb, t.x, t.y, t.width - 1.0f, t.height - 1.0f, 5);
        if (hotPart == ScrollBarPart_Thumb)
            FillLinear(graphics, thumb, vertical_ ? GfxPointF{t.x - 1.0f, t.y} : GfxPointF{t.x, t.y - 1.0f},
                       vertical_ ? GfxPointF{t.x + t.width, t.y} : GfxPointF{t.x, t.y + t.height},
                       SkinDraw_RgbToArgb(kWhite, 200), SkinDraw_RgbToArgb(g_themeColour, 150));
        else
        {
            GfxSolidBrush solid;
            solid.Create(SkinDraw_RgbToArgb(g_themeColour, 120));
            graphics.FillPath(solid, thumb);
        }
        GfxPen outline;
        outline.Create(SkinDraw_RgbToArgb(kBlack, 60), 1.0f);
        graphics.DrawPath(outline, thumb);
        // With a thickness of 17 the inner line spans 1 to 15 on a vertical bar and 1 to 14 on a
        // horizontal one, while the dark outline spans 0 to 16 on both.
        const float inset = vertical_ ? 3.0f : 4.0f;
        SkinWidget_StrokeRoundRect(graphics, t.x + 1.0f, t.y + 1.0f, t.width - inset, t.height - inset, 3,
                                   SkinDraw_RgbToArgb(kWhite, vertical_ ? 120 : 150));

        PaintButton(graphics, backButtonRect, hotPart == ScrollBarPart_BackButton, true);
        PaintButton(graphics, forwardButtonRect, hotPart == ScrollBarPart_ForwardButton, false);
    }
    // targetDc is drawn in host client coordinates, so source and destination are the same point.
    SkinWidget_CopyToHost(host, dc, x, y, w, h, targetDc, x, y);
    // Paint also runs outside WM_PAINT, for instance from SetHotPart; clearing the mark here lets
    // the next WM_PAINT just copy the buffer.
    dirty = 0;
}
