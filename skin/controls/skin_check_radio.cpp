/*
 * Paints check boxes and radio buttons by composing mark and caption in one canvas and copying it
 * to the client area in a single step. PaintButton does this work; the two public painters only
 * hand it a mark painter and a caption layout. SkinButton_RepaintCheckOrRadioAfter leads back into
 * the same painters, and has to run after the button's own procedure, because whatever that
 * procedure draws would otherwise cover the skin.
 */
#include "skin/controls/skin_check_radio.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_button_paint.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/manager/skin_settings.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{
// The glow round a hot box or disc is this fixed colour, not the theme's.
constexpr COLORREF kGlow = 0xDDCA22;
// A COLORREF is laid out as 0x00BBGGRR, so this is blue 128, green 128, red 0.
constexpr COLORREF kTeal = 0x808000;
constexpr int kSmoothingAntiAlias = 4;

bool IsChecked(HWND window)
{
    // A three-state box in BST_INDETERMINATE compares unequal and is painted like an unchecked
    // one.
    return SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The theme wash from the top-left of the mark, the same for both kinds.
void FillHotWash(GfxGraphics &graphics, const GfxPath &path, float h)
{
    // Centres a mark 12 high: for h 20 top is 4 and the wash runs from (3, 5) to (11, 16), fading
    // from the theme colour to nothing.
    const float top = (h - 12.0f) / 2.0f;
    GfxLinearGradientBrush wash;
    wash.Create(GfxPointF{3.0f, top + 1.0f}, GfxPointF{11.0f, top + 12.0f}, SkinDraw_RgbToArgb(g_themeColour, 100),
                SkinDraw_RgbToArgb(kBlack, 0));
    graphics.FillPath(wash, path);
    SkinButton_DrawGlowOutline(graphics, path, 2, kGlow, 30);
}

void DrawPicture(GfxGraphics &graphics, const unsigned char *bytes, size_t size, float x, float y)
{
    // Drawn at the picture's own pixel size, unscaled. Without a picture this step is skipped and
    // the rest of the button is still painted.
    if (const GfxImage *picture = SkinDraw_CachedImage(Skin_PictureBytes(bytes, size)))
        graphics.DrawImageRect(*picture, x, y, static_cast<float>(picture->GetWidth()),
                               static_cast<float>(picture->GetHeight()));
}

void DrawRadioMark(GfxGraphics &graphics, HWND window, UINT state, float h)
{
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    const float top = (h - 12.0f) / 2.0f;
    GfxPen ring;
    ring.Create(SkinDraw_RgbToArgb(kBlack, 200), 1.0f);
    graphics.DrawEllipse(ring, 2.0f, top, 12.0f, 12.0f);

    GfxPath disc;
    disc.Create();
    // For h 20 the ring covers y 4 to 16 and this disc y 5.5 to 14.5, so the disc stays inside the
    // ring.
    disc.AddEllipse(3.0f, (h - 11.0f) / 2.0f + 1.0f, 9.0f, 9.0f);
    GfxPen white;
    white.Create(SkinDraw_RgbToArgb(kWhite, 255), 1.0f);
    graphics.DrawPath(white, disc);
    GfxSolidBrush whiteFill;
    whiteFill.Create(SkinDraw_RgbToArgb(kWhite, 255));
    graphics.FillPath(whiteFill, disc);
    GfxLinearGradientBrush shade;
    // The shade is translucent and must follow the opaque white fill, which would hide it.
    shade.Create(GfxPointF{3.0f, top + 1.0f}, GfxPointF{10.0f, top + 11.0f}, SkinDraw_RgbToArgb(kBlack, 100),
                 SkinDraw_RgbToArgb(kBlack, 0));
    graphics.FillPath(shade, disc);
    if ((state & ODS_HOTLIGHT) != 0)
        FillHotWash(graphics, disc, h);

    // The dot comes after the hot wash, so hovering does not tint it.
    if (!IsChecked(window))
        return;
    GfxPath dot;
    dot.Create();
    // Shares the ring's centre: x 5 + 3 and 2 + 6 are both 8, y top + 3 + 3 and top + 6 agree.
    dot.AddEllipse(5.0f, top + 3.0f, 6.0f, 6.0f);
    graphics.DrawPath(ring, dot);
    GfxPathGradientBrush dotFill;
    dotFill.CreateFromPath(dot);
    dotFill.SetCenterColor(SkinDraw_RgbToArgb(kWhite, 100));
    dotFill.SetSurroundColors({SkinDraw_RgbToArgb(kTeal, 255)});
    graphics.FillPath(dotFill, dot);
}

void DrawCheckBoxMark(GfxGraphics &graphics, HWND window, UINT state, float h)
{
    // The box is 13 high, so for h 20 it starts at y 3.5, half a pixel above the top that
    // FillHotWash works out for itself.
    const float top = (h - 13.0f) / 2.0f;
    DrawPicture(graphics, CheckBoxPictureBytes, CheckBoxPictureSize, 0.0f, top);
    if (IsChecked(window))
        DrawPicture(graphics, CheckMarkPictureBytes, CheckMarkPictureSize, 0.0f, top);
    if ((state & ODS_HOTLIGHT) == 0)
        return;
    GfxPath box;
    box.Create();
    box.AddRectangle(0.0f, top, 13.0f, 13.0f);
    FillHotWash(graphics, box, h);
}

// The whole button: the mark, then the caption in `layout`, whose width and height count on top of the
// client's. The check state is read from the button, never kept.
void PaintButton(HWND window, UINT state, void (*drawMark)(GfxGraphics &, HWND, UINT, float), const GfxRectF &layout)
{
    const SkinButtonRecord *record = SkinButton_FindRecord(window);
    if (record == nullptr)
        return;
    SkinControlCanvas canvas(window, SkinControl_ClientArea(window));
    if (!canvas.Ok())
        return;
    drawMark(canvas.Graphics(), window, state, canvas.Height());
    // The caption is centred vertically in a box that starts 2 down but keeps the full height,
    // which puts it 2 pixels below the middle.
    SkinButton_DrawCaption(canvas.Graphics(), window, *record,
                           GfxRectF{layout.x, layout.y, canvas.Width() + layout.width, canvas.Height() + layout.height},
                           kSkinAlignNear);
    canvas.CopyToClient();
}
} // namespace

void SkinButton_PaintRadio(HWND window, UINT state)
{
    // A long caption's layout reaches past the client's right edge and is cut by the buffer's.
    PaintButton(window, state, DrawRadioMark, GfxRectF{18.0f, 2.0f, 0.0f, 0.0f});
}

void SkinButton_PaintCheckBox(HWND window, UINT state)
{
    // In a client 200 wide the caption box is 200 - 19 = 181 wide from x 17 and ends at 198, 2
    // short of the edge.
    PaintButton(window, state, DrawCheckBoxMark, GfxRectF{17.0f, 2.0f, -19.0f, 0.0f});
}

bool SkinButton_RepaintCheckOrRadioAfter(HWND window, UINT message)
{
    switch (message)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE:
    case BM_SETCHECK:
        break;
    default:
        return false;
    }
    // The record is looked up only for the messages listed above; other traffic leaves before
    // that.
    const SkinButtonRecord *record = SkinButton_FindRecord(window);
    if (record == nullptr)
        return false;
    if (record->kind == SkinButtonKind::CheckBox)
        SkinButton_PaintCheckBox(window, 0);
    else if (record->kind == SkinButtonKind::AutoRadioButton)
        SkinButton_PaintRadio(window, 0);
    else
        return false;
    return true;
}
