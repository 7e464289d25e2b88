// Plain, fading and pressed caption buttons.
#include "skin/caption/skin_caption_button_draw.h"

#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/form/skin_form_background.h"
#include "skin/manager/skin_form_table.h"

namespace
{
constexpr COLORREF kPureRed = RGB(255, 0, 0);
constexpr int kSmoothingAntiAlias = 4;

// Close differs from the other kinds in its red colour and in its outline, which has a rounded top
// right corner.
bool IsClose(const CaptionButtonRecord &button)
{
    return button.kind == CaptionButtonKind::Close;
}

// A vertical gradient over the button's face, first colour at the top.
void CreateFaceGradient(GfxLinearGradientBrush &brush, float x0, float y0, float h, GfxArgb top, GfxArgb bottom)
{
    // Both points share x0, so the colour changes only down the height. With y0 = 1 and h = 18 it
    // runs from `top` at y 1 to `bottom` at y 19.
    brush.Create(GfxPointF{x0, y0}, GfxPointF{x0, y0 + h}, top, bottom);
}

// The alternate glyph is used only for the maximize/restore button of a form whose isMaximized
// flag is set. When the cache gives no image for the bytes, the button is left without a glyph.
// The image is stretched to the given width and height.
void DrawGlyph(GfxGraphics &graphics, const SkinFormRecord &form, const CaptionButtonRecord &button, float x0, float y0,
               float width, float height)
{
    const bool restore = button.kind == CaptionButtonKind::MaximizeRestore && form.isMaximized;
    if (const GfxImage *glyph = SkinDraw_CachedImage(restore ? button.alternateGlyph : button.glyph))
        graphics.DrawImageRect(*glyph, x0, y0, width, height);
}

// Copies the button's rectangle of the composed frame to the form window.
void CopyToWindow(GfxGraphics &graphics, const SkinFormRecord &form, int x0, int y0, int w, int h)
{
    // The drawing must have landed in composedDc before BitBlt reads it, or the window would get
    // an unfinished button.
    graphics.Flush(1);
    HDC window = GetDC(form.window);
    BitBlt(window, x0, y0, w, h, form.composedDc, x0, y0, SRCCOPY);
    // Ends the caller's context on composedDc, so the caller can't draw with it after this call
    // unless it creates it again.
    graphics.Delete();
    ReleaseDC(form.window, window);
}

// Paints the pressed look from scratch: background, tinted face, glyph, then the copy to the
// window. The hover face and its strength play no part here. Since it creates and deletes a
// context of its own, the caller's context is left as it was.
void DrawPressed(int formIndex, const SkinFormRecord &form, const CaptionButtonRecord &button)
{
    const int w = button.width;
    const int h = button.height;
    const int x0 = static_cast<int>(button.rect.x - 1.0f);
    const int y0 = form.captionStrip.top + 1;
    const float fx = static_cast<float>(x0);
    const float fy = static_cast<float>(y0);
    const float fh = static_cast<float>(h);

    GfxGraphics graphics;
    graphics.CreateFromHdc(form.composedDc);
    // The face is partly transparent, so the old button is wiped first; otherwise repeated presses
    // would add up and the earlier glyph would show through.
    SkinManager_RestoreFromBackground(formIndex, RECT{x0, y0, x0 + w, y0 + h});
    GfxPath path;
    path.Create();
    if (IsClose(button))
        SkinDraw_AddCornerTabPath(path, fx, fy, static_cast<float>(w), fh, 5);
    else
        path.AddRectangle(fx, fy, static_cast<float>(w), fh);
    // The close button goes from opaque red to a faint white, the others from a translucent black
    // to an almost invisible white, so the pressed look is strongest at the top.
    GfxLinearGradientBrush fill;
    if (IsClose(button))
        CreateFaceGradient(fill, fx, fy, fh, SkinDraw_RgbToArgb(kPureRed, 255), SkinDraw_RgbToArgb(kWhite, 30));
    else
        CreateFaceGradient(fill, fx, fy, fh, SkinDraw_RgbToArgb(kBlack, 80), SkinDraw_RgbToArgb(kWhite, 5));
    graphics.FillPath(fill, path);
    DrawGlyph(graphics, form, button, fx, fy, static_cast<float>(w - 1), fh);
    CopyToWindow(graphics, form, x0, y0, w, h);
}
} // namespace

// The arc lies in a square box of side `corner`, so its radius is half of that. With corner 5 it
// runs from 2.5 left of the right edge to 2.5 below the top, and the path joins it to the
// neighbouring lines with short straight pieces. The figure is not closed, so drawing it with a
// pen leaves the bottom edge without a line.
void SkinDraw_AddCornerTabPath(GfxPath &path, float x, float y, float width, float height, int corner)
{
    const float r = static_cast<float>(corner);
    path.AddLine(x, y + height, x, y);
    path.AddLine(x, y, x + width - r, y);
    path.AddArc(x + width - r, y, r, r, 270.0f, 90.0f);
    path.AddLine(x + width, y + r, x + width, y + height);
}

// Builds the face in three layers: a dark shade, the colour and a light outline. Their strengths
// all derive from `alpha`: 240 gives 48, 240 and 192. At 0 every layer is transparent and only the
// wiped background remains, so the last step of a fade leaves no trace.
void SkinManager_DrawCaptionButtonFace(GfxGraphics &graphics, int formIndex, int button, int alpha)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const CaptionButtonRecord *record = form == nullptr ? nullptr : form->captionButtons.At(button);
    if (record == nullptr)
        return;
    const int w = record->width;
    const int h = record->height;
    const int x0 = static_cast<int>(record->rect.x - 1.0f);
    const int y0 = static_cast<int>(record->rect.y);
    const float fx = static_cast<float>(x0);
    const float fy = static_cast<float>(y0);
    const float fh = static_cast<float>(h);
    // The light outline stops short of the bottom: a height of 18 gives 14.4, cut to 14.
    const int highlightHeight = static_cast<int>(0.8 * h);
    const GfxArgb clearWhite = SkinDraw_RgbToArgb(kWhite, 0);

    // The wipe comes before any layer, because translucent layers would otherwise build up from
    // one fade step to the next. It reaches one pixel beyond the face at the left, right and
    // bottom: x0 = 307 and w = 26 wipe 306 up to, but not including, 334.
    SkinManager_RestoreFromBackground(formIndex, RECT{x0 - 1, y0, x0 - 1 + w + 2, y0 + h + 1});

    GfxPath shade;
    shade.Create();
    SkinDraw_AddTabPath(shade, x0, y0, w, h, 1);
    GfxLinearGradientBrush shadeBrush;
    CreateFaceGradient(shadeBrush, fx, fy, fh, SkinDraw_RgbToArgb(kBlack, alpha / 5), clearWhite);
    graphics.FillPath(shadeBrush, shade);

    // The close button takes its own outline and pure red; the others reuse the shade's path with
    // the theme colour.
    GfxLinearGradientBrush colourBrush;
    if (IsClose(*record))
    {
        GfxPath closeFace;
        closeFace.Create();
        SkinDraw_AddCornerTabPath(closeFace, fx, fy, static_cast<float>(w), fh, 5);
        CreateFaceGradient(colourBrush, fx, fy, fh, SkinDraw_RgbToArgb(kPureRed, alpha), clearWhite);
        graphics.FillPath(colourBrush, closeFace);
    }
    else
    {
        CreateFaceGradient(colourBrush, fx, fy, fh, SkinDraw_RgbToArgb(g_themeColour, alpha), clearWhite);
        graphics.FillPath(colourBrush, shade);
    }

    // The outline is one pixel narrower than the face, which keeps the pen's line at the right
    // edge inside the button.
    GfxPath highlight;
    highlight.Create();
    if (IsClose(*record))
        SkinDraw_AddCornerTabPath(highlight, fx, fy, static_cast<float>(w - 1), static_cast<float>(highlightHeight), 5);
    else
        SkinDraw_AddTabPath(highlight, x0, y0, w - 1, highlightHeight, 1);
    GfxLinearGradientBrush highlightBrush;
    // The gradient spans the full height although the outline is shorter, so the line is still
    // faintly visible where it ends and does not fade out completely.
    CreateFaceGradient(highlightBrush, fx, fy, fh, SkinDraw_RgbToArgb(kWhite, static_cast<int>(0.8 * alpha)),
                       clearWhite);
    GfxPen pen;
    pen.CreateFromBrush(highlightBrush, 1.0f);
    graphics.DrawPath(pen, highlight);
}

// An unknown form or button returns before `graphics` is touched. Otherwise the layers go down in
// a fixed order: face, sheen, glyph, separator. The face has to be first because it wipes the
// rectangle and would erase the rest.
void SkinManager_DrawCaptionButton(int formIndex, int button, GfxGraphics &graphics, bool fromPaint,
                                   std::optional<int> state, std::optional<int> alpha)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const CaptionButtonRecord *record = form == nullptr ? nullptr : form->captionButtons.At(button);
    if (record == nullptr)
        return;
    // The pressed look ignores `alpha` and copies itself to the window even during a full redraw.
    if (state.value_or(0) != 0)
    {
        DrawPressed(formIndex, *form, *record);
        return;
    }
    const int w = record->width;
    const int h = record->height;
    const int x0 = static_cast<int>(record->rect.x - 1.0f);
    const int y0 = form->captionStrip.top + 1;
    const float fx = static_cast<float>(x0);
    const float fy = static_cast<float>(y0);
    const float fh = static_cast<float>(h);
    // Outside a full redraw the context lives for this one button: it is created here and deleted
    // by CopyToWindow at the end.
    if (!fromPaint)
    {
        graphics.Delete();
        graphics.CreateFromHdc(form->composedDc);
        graphics.SetSmoothingMode(kSmoothingAntiAlias);
    }
    SkinManager_DrawCaptionButtonFace(graphics, formIndex, button, alpha.value_or(0));

    // The sheen does not depend on `alpha`, so a button at strength 0 still has it and stands out
    // from the bare band.
    GfxPath sheen;
    sheen.Create();
    sheen.AddRectangle(fx - 1.0f, fy, static_cast<float>(w + 1), fh - 1.0f);
    GfxLinearGradientBrush sheenBrush;
    CreateFaceGradient(sheenBrush, fx, fy, fh, SkinDraw_RgbToArgb(kWhite, 50), SkinDraw_RgbToArgb(kBlack, 0));
    graphics.FillPath(sheenBrush, sheen);

    DrawGlyph(graphics, *form, *record, fx, fy, static_cast<float>(w), fh);
    SkinManager_DrawCaptionButtonSeparator(formIndex, button, graphics);
    if (!fromPaint)
        CopyToWindow(graphics, *form, x0, y0, w, h);
}
