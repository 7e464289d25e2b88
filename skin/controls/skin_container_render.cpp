// Painting of registered containers: the background with the fill, the two-line rounded frame or the
// group-box look, composed in a back buffer and copied round the opaque children.
#include "skin/controls/skin_container.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"

namespace
{
// GDI+ numbers its string alignments near 0, centre 1 and far 2.
constexpr int kStringAlignmentCentre = 1;

// A record without a window counts as absent, like a missing form or index, so a caller that gets
// a pointer can use record->window without testing it again.
SkinChildRecord *RecordAt(int formIndex, int containerIndex)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    SkinChildRecord *record = form == nullptr ? nullptr : form->containers.At(containerIndex);
    return record != nullptr && record->window != nullptr ? record : nullptr;
}

// Width and height are the distances between the outline's edges, so callers pass a size reduced
// by at least one to keep the right and bottom lines inside the buffer.
void StrokeRoundRect(GfxGraphics &graphics, float x, float y, float width, float height, int corner, COLORREF colour,
                     int alpha)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, x, y, width, height, corner);
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(colour, alpha), 1.0f);
    graphics.DrawPath(pen, path);
}

// The white line lies one pixel inside the black one on each side. For a 100 x 50 client the black
// outline runs from 0 to 99 and 0 to 49, the white one from 1 to 98 and 1 to 48.
void DrawFrame(HDC dc, float w, float h)
{
    GfxGraphics graphics;
    graphics.CreateFromHdc(dc);
    StrokeRoundRect(graphics, 0.0f, 0.0f, w - 1.0f, h - 1.0f, 5, kBlack, 40);
    StrokeRoundRect(graphics, 1.0f, 1.0f, w - 3.0f, h - 3.0f, 3, kWhite, 100);
}

// The group box or the frame over the background already in the client-sized buffer.
void Decorate(int formIndex, int containerIndex, const SkinChildRecord &record, HDC buffer, const RECT &client)
{
    // The group box wins: its record's frameStyle is not looked at. With neither set, the buffer
    // keeps the plain background.
    if (record.isGroupBox == 1)
        SkinContainer_DrawGroupBox(formIndex, containerIndex, buffer);
    else if (record.frameStyle != 0)
        DrawFrame(buffer, static_cast<float>(client.right), static_cast<float>(client.bottom));
}

void CopyClient(HDC target, HDC buffer, const RECT &client)
{
    BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
}
} // namespace

// With a DC the whole client area is copied into it, children's places included. With nullptr the
// picture goes to the window itself through a DC that leaves children out. An early return leaves
// the dirty flag as it was, because nothing has been drawn.
void SkinContainer_Render(int formIndex, int containerIndex, HDC dc)
{
    SkinChildRecord *record = RecordAt(formIndex, containerIndex);
    if (record == nullptr)
        return;
    HWND window = record->window;
    RECT client{};
    GetClientRect(window, &client);
    HDC buffer = Skin_CreateBackgroundDC(window, client);
    if (buffer == nullptr)
        return;
    Decorate(formIndex, containerIndex, *record, buffer, client);
    if (dc != nullptr)
        CopyClient(dc, buffer, client);
    else
    {
        HDC target = Skin_GetDcExcludingChildren(window);
        CopyClient(target, buffer, client);
        ReleaseDC(window, target);
    }
    record->dirty = 0;
    Skin_ReleaseBackBufferDC(buffer);
}

// Expects to run after BeginPaint and calls EndPaint itself, so the caller must not. The picture
// is composed first and copied after EndPaint through a separate DC, which is not clipped to the
// update region as the paint DC is.
void SkinContainer_Repaint(int formIndex, int containerIndex, HWND window, const PAINTSTRUCT &paint)
{
    const SkinChildRecord *record = RecordAt(formIndex, containerIndex);
    RECT client{};
    GetClientRect(window, &client);
    // Without a record there is no buffer either, so the dereference of record below is reached
    // only when it is not null.
    HDC buffer = record == nullptr ? nullptr : Skin_CreateBackgroundDC(window, client);
    if (buffer != nullptr)
        Decorate(formIndex, containerIndex, *record, buffer, client);
    // Stands before the buffer test so that each path closes the paint cycle.
    EndPaint(window, &paint);
    if (buffer == nullptr)
        return;
    HDC target = Skin_GetDcExcludingChildren(window);
    CopyClient(target, buffer, client);
    ReleaseDC(window, target);
    Skin_ReleaseBackBufferDC(buffer);
    // Comes last, when the new picture is already in the window.
    SkinContainer_InvalidateTransparentChildren(window);
}

// Left edge of the caption, 10 pixels being the margin at either side. For a client 200 wide and a
// text 60 wide: centred 70, left 10, otherwise 130. A text wider than the client gives a negative
// position when centred, for example -5 for 60 in 50.
float SkinContainer_CaptionX(LONG style, int clientWidth, int textWidth)
{
    // BS_CENTER is BS_LEFT and BS_RIGHT together. The full mask must therefore be compared, and
    // before the BS_LEFT test, which a centred style would also pass.
    if ((style & BS_CENTER) == BS_CENTER)
        return static_cast<float>(clientWidth - textWidth) / 2.0f;
    if ((style & BS_LEFT) != 0)
        return 10.0f;
    return static_cast<float>(clientWidth - textWidth - 10);
}

void SkinContainer_DrawGroupBox(int formIndex, int containerIndex, HDC dc)
{
    const SkinChildRecord *record = RecordAt(formIndex, containerIndex);
    if (record == nullptr)
        return;
    HWND window = record->window;
    RECT client{};
    GetClientRect(window, &client);
    const float w = static_cast<float>(client.right);
    const float h = static_cast<float>(client.bottom);
    GfxGraphics graphics;
    graphics.CreateFromHdc(dc);
    // The frame starts 5 pixels down so that the caption can sit across its top line. The heights
    // make up for that: with h = 100 the black outline runs from 5 to 99 and the white one from 6
    // to 98.
    StrokeRoundRect(graphics, 0.0f, 5.0f, w - 1.0f, h - 6.0f, 5, kBlack, 40);
    StrokeRoundRect(graphics, 1.0f, 6.0f, w - 3.0f, h - 8.0f, 3, kWhite, 90);

    GfxFont font;
    font.CreateFromName(record->fontName, static_cast<float>(record->fontSize), record->fontStyle, kGfxUnitWorld);
    GfxStringFormat format;
    format.Create();
    format.SetAlign(kStringAlignmentCentre);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(static_cast<COLORREF>(Skin_GetProp(window, SkinProp::Kj_Ztys)), 255));

    const std::string caption = Skin_GetWindowText(window);
    const int textWidth = Skin_MeasureTextWidth(caption, record->fontName, record->fontSize, record->fontStyle);
    const float x = SkinContainer_CaptionX(GetWindowLongA(window, GWL_STYLE), client.right, textWidth);
    const float height = static_cast<float>(record->fontSize + 3);
    // The strip behind the caption, truncated to whole pixels. With x = 69.5, a text 61 wide and
    // font size 12 it is 69 to 130 across and 1 to 16 down.
    const RECT under{static_cast<LONG>(x), 1, static_cast<LONG>(x + static_cast<float>(textWidth)),
                     static_cast<LONG>(1.0f + height)};
    // Wipes the frame lines where the caption goes, so it has to follow the strokes and precede
    // the text.
    Skin_PaintParentBackground(window, dc, under);
    graphics.DrawString(caption, font, brush, GfxRectF{x, 1.0f, static_cast<float>(textWidth), height}, format);
}
