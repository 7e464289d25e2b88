// The skinned panel's drawing: the full render into a fresh back buffer, the restore of one rectangle, and
// the copies of the buffer to the host.
#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush_texture.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_colours.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_properties.h"
#include "skin/widgets/skin_panel.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{

void StrokeLine(GfxGraphics &graphics, GfxArgb colour, float x1, float y1, float x2, float y2)
{
    GfxPen pen;
    pen.Create(colour, 1.0f);
    graphics.DrawLine(pen, x1, y1, x2, y2);
}
} // namespace

// Gives the area left once the edge band is taken off. A 200 by 100 client with an edge of 5 on
// all sides gives x 5, y 5, width 190, height 90. An unknown side gives an empty rectangle.
GfxRectF SkinPanel::ContentRect(int width, int height) const
{
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float s = static_cast<float>(edgeSize);
    auto truncated = [](float value) {
        return static_cast<float>(static_cast<int>(value));
    };
    switch (edgeSide)
    {
    case PanelEdgeSide_All:
        return GfxRectF{s, s, truncated(w - 2.0f * s), truncated(h - 2.0f * s)};
    case PanelEdgeSide_Top:
        return GfxRectF{0.0f, s, w, truncated(h - s)};
    case PanelEdgeSide_Bottom:
        return GfxRectF{0.0f, 0.0f, w, truncated(h - s)};
    case PanelEdgeSide_Left:
        return GfxRectF{s, 0.0f, truncated(w - s), h};
    case PanelEdgeSide_Right:
        return GfxRectF{0.0f, 0.0f, truncated(w - s), h};
    case PanelEdgeSide_None:
        return GfxRectF{0.0f, 0.0f, w, h};
    default:
        return GfxRectF{};
    }
}

// Adds nothing for the line shapes, so their path stays empty until DrawEtchedLine puts its strip
// there.
void SkinPanel::AddShapeFigure(GfxPath &path, float x, float y, float width, float height) const
{
    if (shape == PanelShape_Rectangle)
        path.AddRectangle(x, y, width, height);
    else if (shape == PanelShape_RoundRect)
        SkinDraw_AddRoundRectPath(path, x, y, width, height, edgeSize);
    else if (shape == PanelShape_Ellipse)
        path.AddEllipse(x, y, width, height);
}

// Places the picture by layout but sets no clip itself. The callers clip to the panel's shape
// first, which trims a picture larger than the content.
void SkinPanel::DrawPicture(GfxGraphics &graphics, const GfxImage &picture, const GfxRectF &content) const
{
    const float iw = static_cast<float>(picture.GetWidth());
    const float ih = static_cast<float>(picture.GetHeight());
    switch (imageLayout)
    {
    case PanelImageLayout_Natural:
        graphics.DrawImage(picture, content.x, content.y);
        break;
    case PanelImageLayout_TopRight:
        // Content 100 wide at x 5 puts a picture 30 wide at 75. A picture as wide as the content
        // or wider starts at the left edge, so its right part is what gets cut off.
        graphics.DrawImage(picture, iw >= content.width ? content.x : content.x + content.width - iw, content.y);
        break;
    case PanelImageLayout_Centred:
        // Centred in a box of the content size at the client origin.
        graphics.DrawImageRect(picture, (content.width - iw) / 2.0f, (content.height - ih) / 2.0f, iw, ih);
        break;
    case PanelImageLayout_Stretch:
        graphics.DrawImageRect(picture, content.x, content.y, content.width, content.height);
        break;
    case PanelImageLayout_Tile: {
        GfxTextureBrush brush;
        brush.Create(picture);
        graphics.FillRectangle(brush, content.x, content.y, content.width, content.height);
        break;
    }
    default:
        break;
    }
}

// Draws a dark line with a light one a pixel before it, which reads as a groove. The path comes
// back holding a strip 4 pixels thick, which Render then hands to the gradient overlay. The clip
// set here also stays on the canvas.
void SkinPanel::DrawEtchedLine(GfxGraphics &graphics, GfxPath &path, int width, int height) const
{
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    path.Reset();
    if (shape == PanelShape_HorizontalLine)
    {
        // With a height of 20 the strip covers y 8 to 12, the dark line lies at 10 and the light
        // one at 9.
        path.AddRectangle(0.0f, h / 2.0f - 2.0f, w, 4.0f);
        graphics.SetClipPath(path);
        StrokeLine(graphics, SkinDraw_RgbToArgb(lineColour, 120), 0.0f, h / 2.0f, w, h / 2.0f);
        StrokeLine(graphics, SkinDraw_RgbToArgb(kWhite, 100), 0.0f, h / 2.0f - 1.0f, w, h / 2.0f - 1.0f);
    }
    else
    {
        path.AddRectangle(w / 2.0f - 2.0f, 0.0f, 4.0f, h);
        graphics.SetClipPath(path);
        StrokeLine(graphics, SkinDraw_RgbToArgb(lineColour, 120), w / 2.0f, 0.0f, w / 2.0f, h);
        StrokeLine(graphics, SkinDraw_RgbToArgb(kWhite, 120), w / 2.0f - 1.0f, 0.0f, w / 2.0f - 1.0f, h);
    }
}

// Strokes two nested outlines, the border colour outside and a translucent white one pixel further
// in. For a shape without a figure both paths are empty.
void SkinPanel::DrawBorder(GfxGraphics &graphics, const GfxRectF &content) const
{
    GfxPath outer;
    outer.Create();
    // A stroke lands on its end coordinate, so one pixel comes off to stay inside: content 100
    // wide at x 0 has its outer right edge at 99. The inner figure starts at 1 with width 97 and
    // ends at 98.
    AddShapeFigure(outer, content.x, content.y, content.width - 1.0f, content.height - 1.0f);
    GfxPen outerPen;
    outerPen.Create(SkinDraw_RgbToArgb(borderColour, borderAlpha), 1.0f);
    graphics.DrawPath(outerPen, outer);
    GfxPath inner;
    inner.Create();
    AddShapeFigure(inner, content.x + 1.0f, content.y + 1.0f, content.width - 3.0f, content.height - 3.0f);
    GfxPen innerPen;
    innerPen.Create(SkinDraw_RgbToArgb(kWhite, 120), 1.0f);
    graphics.DrawPath(innerPen, inner);
}

// Rebuilds the back buffer from scratch, each layer over the last: glow, picture, etched line,
// gradient, image items, text items, border. A change of order changes what covers what. The
// finished buffer then goes to dc.
void SkinPanel::Render(HDC dc)
{
    RECT client{};
    {
        // Held while the buffer is replaced and drawn, and released before the copy to the host.
        const std::lock_guard<std::mutex> lock(bufferLock);
        client = SkinWidget_RenewClientBackBuffer(host, backBuffer);
        // Published before anything is drawn: the layers below complete it before any child paints.
        Skin_SetProp(host, SkinProp::Wxk_Cj, reinterpret_cast<INT_PTR>(backBuffer));
        GfxGraphics canvas;
        canvas.CreateFromHdc(backBuffer);
        const GfxRectF content = ContentRect(client.right, client.bottom);
        if (edgeSide != PanelEdgeSide_None)
            DrawEdgeGlow(canvas, edgeSide);
        GfxPath path;
        path.Create();
        AddShapeFigure(path, content.x, content.y, content.width, content.height);
        // The listed shapes are those for which AddShapeFigure supplies an outline to clip the
        // picture to.
        if (!imageBytes.empty() &&
            (shape == PanelShape_Rectangle || shape == PanelShape_RoundRect || shape == PanelShape_Ellipse))
        {
            GfxBitmap picture;
            picture.CreateFromBytes(imageBytes);
            canvas.SetClipPath(path);
            DrawPicture(canvas, picture, content);
        }
        if (shape == PanelShape_HorizontalLine || shape == PanelShape_VerticalLine)
            DrawEtchedLine(canvas, path, client.right, client.bottom);
        // The path now holds either the shape's figure or the strip from DrawEtchedLine, so the
        // overlay fills whichever was drawn.
        if (gradientMode != 0)
            DrawGradientOverlay(canvas, path);
        path.Delete();
        // Items are numbered from 1, hence the added 1. The last argument makes each item draw on
        // this open canvas without a background restore or a blit of its own.
        for (size_t i = 0; i < imageItems.size(); ++i)
            DrawImageItem(static_cast<int>(i) + 1, canvas, 1);
        for (size_t i = 0; i < textItems.size(); ++i)
            DrawTextItem(static_cast<int>(i) + 1, canvas, 1);
        if (border == 1)
            DrawBorder(canvas, content);
    }
    SkinWidget_CopyToHostAroundChildren(host, dc, client.right, client.bottom, backBuffer);
}

// Copies the buffer as it stands and redraws nothing, so it shows the result of the last render
// and of later item draws.
void SkinPanel::Present(HDC dc)
{
    RECT client{};
    GetClientRect(host, &client);
    SkinWidget_CopyToHostAroundChildren(host, Skin_GetDcExcludingChildren(host, dc), client.right, client.bottom,
                                        backBuffer);
}

// Rebuilds the background of one rectangle in the back buffer, first the parent's background and
// then the panel's picture over it. With graphicsReady at 0 the canvas is opened and closed here,
// otherwise the caller's open canvas is used and left open. A non-zero blit also copies the
// rectangle to the host.
void SkinPanel::RenderBackgroundRect(const RECT &rect, GfxGraphics &canvas, int graphicsReady, int blit)
{
    RECT client{};
    GetClientRect(host, &client);
    // The content area is worked out for the whole client, not for rect, so the restored piece of
    // the picture lines up with what surrounds it.
    const GfxRectF content = ContentRect(client.right, client.bottom);
    Skin_PaintParentBackground(host, backBuffer, rect);
    if (graphicsReady == 0)
        canvas.CreateFromHdc(backBuffer);
    {
        GfxPath path;
        path.Create();
        AddShapeFigure(path, content.x, content.y, content.width, content.height);
        GfxBitmap picture;
        if (!imageBytes.empty())
            picture.CreateFromBytes(imageBytes);
        canvas.SetClipPath(path);
        // Intersect keeps the shape's clip in force. The picture is drawn at its full place but
        // changes only pixels inside both the shape and the rectangle.
        canvas.SetClipRect(static_cast<float>(rect.left), static_cast<float>(rect.top),
                           static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top),
                           kGfxCombineIntersect);
        path.Delete();
        DrawPicture(canvas, picture, content);
    }
    // BeginItemDraw goes on to draw with this canvas, and without the reset its item would be cut
    // to the shape.
    canvas.ResetClip();
    if (graphicsReady == 0)
        canvas.Delete();
    if (blit != 0)
        BlitToHost(rect);
}

// The DC leaves out child windows, so the copy doesn't paint over them. It is released here after
// the blit.
void SkinPanel::BlitToHost(const RECT &rect)
{
    HDC dc = Skin_GetDcExcludingChildren(host);
    BlitRect(dc, rect);
    ReleaseDC(host, dc);
}

// Source and target use the same coordinates, as the back buffer is laid out like the host's
// client area.
void SkinPanel::BlitRect(HDC dc, const RECT &rect)
{
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, backBuffer, rect.left, rect.top,
           SRCCOPY);
}
