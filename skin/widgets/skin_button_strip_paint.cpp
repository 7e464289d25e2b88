// The button strip's drawing: the full render with frame, gloss and separators, one button in its look over
// its own background, the selected-tab and hover-glow looks, and the copy of the buffer to the host.
#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_button_strip.h"
#include "skin/widgets/skin_widget_draw.h"
#include "skin/widgets/skin_widget_host.h"

namespace
{
constexpr int kOutlineCorner = 5;
// In pixels, as the font is created with kGfxUnitPixel. DrawItem also takes it as the text height
// when centring, so in a 40-pixel button the caption box starts (40 - 12) / 2 = 14 pixels down.
constexpr float kCaptionSize = 12.0f;

// Strokes a rounded rectangle, or with `tab` the open tab outline, with a one-pixel pen.
void StrokeShape(GfxGraphics &graphics, bool tab, int x, int y, int width, int height, GfxArgb colour)
{
    if (!tab)
    {
        SkinWidget_StrokeRoundRect(graphics, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                   static_cast<float>(height), kOutlineCorner, colour);
        return;
    }
    GfxPath path;
    path.Create();
    SkinDraw_AddTabPath(path, x, y, width, height, kOutlineCorner);
    GfxPen pen;
    pen.Create(colour, 1.0f);
    graphics.DrawPath(pen, path);
}

// Fills a rounded rectangle with a vertical gradient from its top edge down to `bottom`.
void FillGradientRoundRect(GfxGraphics &graphics, float x, float y, float width, float height, int corner, float bottom,
                           GfxArgb from, GfxArgb to)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, x, y, width, height, corner);
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{x, y}, GfxPointF{x, bottom}, from, to);
    graphics.FillPath(brush, path);
}

// The gradient pill in the button area (x, y, w, h): the fill runs from its top to `gradientEnd`, the outline
// is outlineWidth x outlineHeight.
void DrawPill(GfxGraphics &graphics, float x, float y, float w, float h, float gradientEnd, GfxArgb from, GfxArgb to,
              float outlineWidth, float outlineHeight)
{
    // The fill sits inside the outline: in a 60-pixel-wide button it runs from x + 2 to x + 58,
    // while an outline 57 wide runs from x + 1 to x + 58.
    FillGradientRoundRect(graphics, x + 2.0f, y + 2.0f, w - 4.0f, h - 4.0f, 2, gradientEnd, from, to);
    SkinWidget_StrokeRoundRect(graphics, x + 1.0f, y + 1.0f, outlineWidth, outlineHeight, kOutlineCorner,
                               SkinDraw_RgbToArgb(kBlack, 50));
}

// An ellipse filled from a centre point in `centre` colour out to transparent white at its outline.
void FillGlowEllipse(GfxGraphics &graphics, float x, float y, float width, float height, const GfxPointF &centre,
                     GfxArgb colour)
{
    GfxPath path;
    path.Create();
    path.AddEllipse(x, y, width, height);
    GfxPathGradientBrush brush;
    brush.CreateFromPath(path);
    brush.SetCenterPoint(centre);
    brush.SetCenterColor(colour);
    // One surround colour serves the whole outline, and its alpha of 0 lets the glow fade out
    // without a visible rim.
    brush.SetSurroundColors({SkinDraw_RgbToArgb(kWhite, 0)});
    graphics.FillPath(brush, path);
}

// A two-pixel horizontal line whose colour runs from `from` at its ends to `to` in its middle.
void GlowEdge(GfxGraphics &graphics, float left, float right, float y, GfxArgb from, GfxArgb to)
{
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{left, y}, GfxPointF{right, y}, from, to);
    // The blend peaks halfway along the line, where the colour has gone 60 percent of the way to
    // `to`, and falls back to `from` at the right end.
    brush.SetLinearBlend(0.5f, 0.6f);
    GfxPen pen;
    pen.CreateFromBrush(brush, 2.0f);
    graphics.DrawLine(pen, left, y, right, y);
}
} // namespace

// Paints in layers into a buffer of the host's current client size: background, frame and gloss,
// separators, then the buttons, whose translucent highlights and captions have to lie on top of
// the rest.
void ButtonStrip::Render(HDC dc)
{
    const RECT client = SkinWidget_RenewClientBackBuffer(host, backBuffer);
    {
        // The block ends before the copy below, because GDI+ and a GDI blit must not work on the
        // same DC at once.
        GfxGraphics graphics;
        graphics.CreateFromHdc(backBuffer);
        // Since 0 means no fill, pure black cannot be chosen as the background; 0x010101 can.
        if (backgroundColour != 0)
            graphics.Clear(SkinDraw_RgbToArgb(backgroundColour, 255));
        if (frameStyle != 1)
        {
            DrawFrame(graphics);
            DrawSeparators(graphics);
        }
        for (int position = 1; position <= static_cast<int>(items.size()); ++position)
            DrawItem(position, &graphics);
    }
    SkinWidget_CopyToHost(host, dc, 0, 0, client.right, client.bottom, backBuffer, 0, 0);
    dirty = 0;
}

void ButtonStrip::DrawFrame(GfxGraphics &graphics)
{
    if (frameStyle == 2 || frameStyle == 3)
    {
        const bool tab = frameStyle == 2;
        // The light outline nests one pixel inside the dark one: with originX 0 and contentWidth
        // 200 the dark one spans 0 to 199 and the light one 1 to 198.
        StrokeShape(graphics, tab, originX, originY, contentWidth - 1, height - 1, SkinDraw_RgbToArgb(kBlack, 40));
        StrokeShape(graphics, tab, originX + 1, originY + 1, contentWidth - 3, height - 3,
                    SkinDraw_RgbToArgb(kWhite, 130));
    }
    const float x = static_cast<float>(originX + 2);
    const float y = static_cast<float>(originY + 1);
    // Drawn for each style that gets here, not just the two outlined ones; the white fades to
    // nothing at the lower edge of the fill.
    FillGradientRoundRect(graphics, x, y, static_cast<float>(contentWidth - 4), static_cast<float>(height - 4), 3,
                          y + static_cast<float>(height - 4), SkinDraw_RgbToArgb(kWhite, 120),
                          SkinDraw_RgbToArgb(kWhite, 0));
}

void ButtonStrip::DrawSeparators(GfxGraphics &graphics)
{
    GfxPen dark;
    dark.Create(SkinDraw_RgbToArgb(kBlack, 60), 1.0f);
    GfxPen light;
    light.Create(SkinDraw_RgbToArgb(kWhite, 100), 1.0f);
    const float top = static_cast<float>(originY + margin + 5);
    const float bottom = static_cast<float>(originY + margin + height - 8);
    // Starts at 2 because a line stands before each button but the first, so an empty strip or a
    // single button gets none.
    for (int i = 2; i <= static_cast<int>(items.size()); ++i)
    {
        // With originX 0 and itemWidth 60 the dark lines stand at x = 63 and 126, each with a
        // light line one pixel to its right for an engraved look. The step has to match the
        // spacing of the button rects.
        const float x = static_cast<float>(originX + (i - 1) * (itemWidth + 3));
        graphics.DrawLine(dark, x, top, x, bottom);
        graphics.DrawLine(light, x + 1.0f, top, x + 1.0f, bottom);
    }
}

// Works in two ways. Given `graphics`, it draws at the button's place and leaves the copying to
// the caller. Without it, it builds the button in a small buffer of its own and copies the
// finished picture to the host, so a change of look does not need a full render.
void ButtonStrip::DrawItem(int position, GfxGraphics *graphics)
{
    const ButtonStripItem *item = Item(position);
    // A normal case: LeaveHotItem passes 0 when no button is hot.
    if (item == nullptr)
        return;
    const RECT &rect = item->rect;
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    int x = rect.left;
    int y = rect.top;
    HDC buffer = nullptr;
    GfxGraphics own;
    if (graphics == nullptr)
    {
        // Starting from the background wipes the old look; drawing over it would pile up
        // translucent highlights and smoothed text.
        buffer = Skin_CreateBackgroundDC(host, rect);
        if (buffer == nullptr)
            return;
        own.CreateFromHdc(buffer);
        graphics = &own;
        if (backgroundColour != 0)
            own.Clear(SkinDraw_RgbToArgb(backgroundColour, 255));
        // The small buffer begins at the button's corner, so drawing moves to (0, 0), while `rect`
        // keeps the host coordinates for the copies at the end.
        x = 0;
        y = 0;
        // The fresh background lacks the gloss that DrawFrame laid under the buttons, so a
        // matching one is drawn at the button's own height.
        if (frameStyle != 1)
        {
            GfxLinearGradientBrush gloss;
            gloss.Create(GfxPointF{0.0f, 0.0f}, GfxPointF{0.0f, static_cast<float>(h)}, SkinDraw_RgbToArgb(kWhite, 120),
                         SkinDraw_RgbToArgb(kWhite, 0));
            own.FillRectangle(gloss, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
        }
    }
    DrawHighlight(*item, *graphics, x, y, w, h);

    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    {
        GfxFont font;
        font.CreateFromName(kSkinDefaultFontName, kCaptionSize, kGfxFontStyleRegular, kGfxUnitPixel);
        GfxStringFormat format;
        format.Create();
        GfxSolidBrush brush;
        // The complement contrasts with the base colour: 0x202020 gives 0xDFDFDF in the three
        // colour bytes.
        brush.Create(SkinDraw_RgbToArgb(captionColourMode != 0 ? ~g_baseColour : item->captionColour, 255));
        GfxRectF box{fx, fy + (fh - kCaptionSize) / 2.0f, fw, fh};
        if (!item->icon.empty())
        {
            const GfxImage *cachedIcon = SkinDraw_CachedImage(item->icon);
            // Stands in when the cache returns null, so the size queries and the draw below need
            // no null check.
            const GfxImage noPicture;
            const GfxImage &icon = cachedIcon != nullptr ? *cachedIcon : noPicture;
            const float iw = static_cast<float>(icon.GetWidth());
            const float ih = static_cast<float>(icon.GetHeight());
            graphics->DrawImageRect(icon, fx + 1.0f, fy + (fh - ih) / 2.0f, iw, ih);
            format.SetAlign(0);
            // The caption takes what the icon leaves: a 16-pixel icon in a 60-pixel button puts
            // the box 18 pixels in and makes it 42 wide.
            box = GfxRectF{fx + iw + 2.0f, fy + (fh - kCaptionSize) / 2.0f, fw - iw - 2.0f, fh};
        }
        else
        {
            format.SetAlign(1);
        }
        graphics->DrawString(item->caption, font, brush, box, format);
    }

    if (buffer == nullptr)
        return;
    // `own` would otherwise live until the function returns, after its DC has been released.
    own.Delete();
    // On a selectable strip the back buffer follows each change, so a later Present still shows
    // the selection. On other strips the hover and pressed looks drawn here go to the host alone.
    if (selectable != 0 && backBuffer != nullptr)
        BitBlt(backBuffer, rect.left, rect.top, w, h, buffer, 0, 0, SRCCOPY);
    SkinWidget_CopyToHost(host, nullptr, rect.left, rect.top, w, h, buffer, 0, 0);
    Skin_ReleaseBackBufferDC(buffer);
}

// On a selectable strip hovered and selected buttons look the same. Otherwise a pressed look
// exists for style 1 only; with other styles a pressed button shows its hover look, if hovered.
void ButtonStrip::DrawHighlight(const ButtonStripItem &item, GfxGraphics &graphics, int x, int y, int w, int h)
{
    const GfxArgb white = SkinDraw_RgbToArgb(kWhite, selectionAlpha);
    const GfxArgb colour = SkinDraw_RgbToArgb(selectionColour, selectionAlpha);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const RECT area{x, y, x + w, y + h};
    bool lookOfStyle = false;
    if (selectable != 0)
    {
        if (item.hovered == 0 && item.selected == 0)
            return;
        if (highlightStyle == 1)
            DrawPill(graphics, fx, fy, fw, fh, fy + 2.0f + (fh - 3.0f) * 0.95f, white, colour, fw - 3.0f, fh - 3.0f);
        else
            lookOfStyle = true;
    }
    else if (item.pressed != 0 && highlightStyle == 1)
    {
        // Pressing swaps the hover pill's colours, with the selection colour now at the top. In a
        // 40-pixel button the gradient ends at 2 + 40 - 4 = 38, the lower edge of the fill.
        DrawPill(graphics, fx, fy, fw, fh, fy + 2.0f + fh - 4.0f, colour, white, fw - 3.0f, fh - 3.0f);
    }
    else if (item.hovered != 0)
    {
        if (highlightStyle == 1)
            DrawPill(graphics, fx, fy, fw, fh, fy + 2.0f + fh - 4.0f, white, colour, fw - 3.0f, fh - 2.0f);
        else
            lookOfStyle = true;
    }
    if (!lookOfStyle)
        return;
    if (highlightStyle == 3)
        DrawSelectedTab(area, graphics);
    else
        DrawHoverGlow(area, &graphics);
}

void ButtonStrip::DrawSelectedTab(const RECT &rect, GfxGraphics &graphics)
{
    GfxPath path;
    path.Create();
    // The width comes from `rect` but the height from the strip: a 40-pixel strip gets a tab 32
    // pixels high.
    SkinDraw_AddTabPath(path, rect.left + 1, rect.top + 1, rect.right - rect.left - 2, height - 8, kOutlineCorner);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(selectionColour, selectionAlpha));
    graphics.FillPath(brush, path);
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(kBlack, 80), 1.0f);
    graphics.DrawPath(pen, path);
}

void ButtonStrip::DrawHoverGlow(const RECT &rect, GfxGraphics *graphics)
{
    HDC dc = nullptr;
    GfxGraphics own;
    if (graphics == nullptr)
    {
        dc = GetDC(host);
        own.CreateFromHdc(dc);
        graphics = &own;
    }
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const float right = static_cast<float>(rect.right);
    const float bottom = static_cast<float>(rect.bottom);
    const float w = right - left;
    const float h = bottom - top;
    const GfxArgb centre = SkinDraw_RgbToArgb(selectionColour, 255);
    // Both ellipses reach past the area: at h = 40 the upper one spans -20 to 44 and the lower one
    // 20 to 60, measured from `top`. The clip keeps the glow off the surroundings.
    graphics->SetClipRect(left, top, w, h);
    FillGlowEllipse(*graphics, left, top - 0.5f * h, w, h + 0.6f * h, GfxPointF{left + w / 2.0f, top}, centre);
    GlowEdge(*graphics, left, right, top, SkinDraw_RgbToArgb(selectionColour, 20), SkinDraw_RgbToArgb(kWhite, 250));
    FillGlowEllipse(*graphics, left, top + 0.5f * h, w, h, GfxPointF{left + w / 2.0f, bottom}, centre);
    GlowEdge(*graphics, left, right, bottom - 1.0f, SkinDraw_RgbToArgb(selectionColour, 0),
             SkinDraw_RgbToArgb(kWhite, 200));
    // The caller goes on with this object to draw the caption and, in a full render, the other
    // buttons, which the clip would cut off.
    graphics->ResetClip();
    if (dc != nullptr)
    {
        // The graphics object has to let go of the DC before the DC is given back.
        own.Delete();
        ReleaseDC(host, dc);
    }
}

// Takes a DC so that WindowProc can hand it to SkinWidget_Paint alongside Render.
void ButtonStrip::Present(HDC)
{
    SkinWidget_PresentClient(host, backBuffer);
}
