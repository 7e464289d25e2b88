/*
 * Paints a header item by item, each in a buffer of its own that is copied to the target only when
 * finished. For an item, PaintItem settles the painted width, ReadItem fetches text, format and
 * icon, DrawFace lays down background, gradients and divider, and DrawContent puts image and text
 * on top. The hot and pressed state comes from the header's record and is only read here. Drawing
 * inside a buffer starts at (0, 0); the item's place in the header counts again at the final copy.
 */
#include "skin/controls/skin_header.h"

#include <commctrl.h>

#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"

namespace
{
constexpr int kTrimEllipsisCharacter = 3;

// One item as the header reports it.
struct HeaderItem
{
    std::string text;
    int format = 0;
    HICON icon = nullptr;
};

HeaderItem ReadItem(HWND header, int index, HIMAGELIST imageList)
{
    // Both the buffer and the structure start zeroed, so a query that fills in nothing gives an
    // empty text and no icon. Text beyond 259 characters is cut, the last place being for the
    // terminator.
    char text[260] = {};
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(sizeof text);
    SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    HeaderItem result{text, item.fmt, nullptr};
    // ImageList_GetIcon creates a new icon that belongs to the caller; PaintItem destroys it after
    // drawing.
    if ((item.fmt & HDF_IMAGE) != 0 && imageList != nullptr)
        result.icon = ImageList_GetIcon(imageList, item.iImage, ILD_TRANSPARENT);
    return result;
}

void FillGradient(GfxGraphics &graphics, float w, float h, GfxArgb top, GfxArgb bottom)
{
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{0.0f, 0.0f}, GfxPointF{0.0f, h}, top, bottom);
    graphics.FillRectangle(brush, 0.0f, 0.0f, w, h);
}

// The base over the whole painted width; the hot and pressed looks and the divider keep to the column.
void DrawFace(GfxGraphics &graphics, const SkinHeaderRecord &record, int item, float w, float pw, float h)
{
    // Without transparent children the veil is fully opaque, so nothing of the background shows
    // through the translucent gradients that follow.
    SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, pw, h, g_transparentChildren ? g_veilAlpha : 255);
    if (record.hasButtons == 1)
        FillGradient(graphics, pw, h, SkinDraw_RgbToArgb(kWhite, 80), SkinDraw_RgbToArgb(g_themeColour, 120));
    else
        FillGradient(graphics, pw, h, SkinDraw_RgbToArgb(g_themeColour, 60), SkinDraw_RgbToArgb(g_themeColour, 10));
    // These looks are translucent layers over the base, so their order counts: an item both hot
    // and pressed gets the pressed gradient on top of the hot one.
    if (record.hasButtons == 1 && record.mouseInside == 1 && record.hotItem == item)
        FillGradient(graphics, w, h, SkinDraw_RgbToArgb(g_themeColour, 60), SkinDraw_RgbToArgb(kBlack, 30));
    if (record.hasButtons == 1 && record.pressedItem == item)
        FillGradient(graphics, w, h, SkinDraw_RgbToArgb(kBlack, 30), SkinDraw_RgbToArgb(kWhite, 120));

    // The line lies on the item's own last pixel column: an item 80 wide has it at x 79, also when
    // the base is painted further to the right.
    GfxLinearGradientBrush dividerBrush;
    dividerBrush.Create(GfxPointF{w - 1.0f, 0.0f}, GfxPointF{w - 1.0f, h}, SkinDraw_RgbToArgb(kBlack, 60),
                        SkinDraw_RgbToArgb(kWhite, 50));
    GfxPen divider;
    divider.CreateFromBrush(dividerBrush, 1.0f);
    graphics.DrawLine(divider, w - 1.0f, 0.0f, w - 1.0f, h);
}

// Right-aligned and centred content falls back to the margin when image and text do not fit.
int ContentLeft(int format, int w, int iconW, int margin, int textW)
{
    // With w 100, an image of 16, margin 6 and text of 40, right-aligned content starts at 100 -
    // 16 - 40 = 44, centred at (100 - 62) / 2 = 19 and left-aligned at 6. Text of 80 makes 102,
    // too wide, so the start is 6 for each alignment.
    if (iconW + margin + textW >= w)
        return margin;
    if ((format & HDF_RIGHT) != 0)
        return w - iconW - textW;
    if ((format & HDF_CENTER) != 0)
        return (w - iconW - margin - textW) / 2;
    return margin;
}

void DrawContent(GfxGraphics &graphics, const SkinHeaderRecord &record, const HeaderItem &item, int w, int h)
{
    // The icon sizes stay 0 when the item has no icon or its conversion fails; the text then
    // starts at x itself and no image is drawn.
    GfxBitmap icon;
    int iconW = 0;
    int iconH = 0;
    if (item.icon != nullptr && icon.CreateFromHicon(item.icon))
    {
        iconW = static_cast<int>(icon.GetWidth());
        iconH = static_cast<int>(icon.GetHeight());
    }
    const int margin = static_cast<int>(SendMessageA(record.window, HDM_GETBITMAPMARGIN, 0, 0));
    const int textW = Skin_MeasureTextWidth(item.text, record.fontName, record.fontSize, record.fontStyle);
    const int x = ContentLeft(item.format, w, iconW, margin, textW);
    if (iconW > 0)
        graphics.DrawImageRect(icon, static_cast<float>(x), static_cast<float>((h - iconH) / 2),
                               static_cast<float>(iconW), static_cast<float>(iconH));

    GfxFont font;
    font.CreateFromName(record.fontName, static_cast<float>(record.fontSize), record.fontStyle);
    GfxStringFormat format;
    format.Create();
    format.SetTrimming(kTrimEllipsisCharacter);
    GfxSolidBrush ink;
    ink.Create(SkinDraw_RgbToArgb(kBlack, 255));
    graphics.DrawString(item.text, font, ink,
                        GfxRectF{static_cast<float>(x + iconW), 0.0f, static_cast<float>(w - iconW - 2 * margin),
                                 static_cast<float>(h)},
                        format);
}

// Item `item` of `count`, placed at its own rectangle in `target`.
void PaintItem(const SkinHeaderRecord &record, int item, int count, HDC target)
{
    HWND header = record.window;
    RECT r{};
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&r));
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    int pw = w;
    HWND parent = GetParent(header);
    // The last column of a list view is stretched over the empty rest of the list. A column from
    // 200 to 280 in a list 300 wide keeps w at 80 but gets pw 100, and r.right moves to 300 so
    // that the buffer covers the stretch.
    if (item == count && Skin_GetClassName(parent) == WC_LISTVIEWA)
    {
        RECT parentClient{};
        GetClientRect(parent, &parentClient);
        if (r.right < parentClient.right)
        {
            pw = parentClient.right - r.left;
            r.right = r.left + pw;
        }
    }
    // A hidden column: nothing to show, no buffer to make.
    if (pw <= 0 || h <= 0)
        return;
    // Read only after the early return above, so that no icon is created that would miss the
    // DestroyIcon at the end.
    const HeaderItem content = ReadItem(header, item - 1, record.imageList);
    SkinControlCanvas canvas(header, r);
    if (canvas.Ok())
    {
        DrawFace(canvas.Graphics(), record, item, static_cast<float>(w), static_cast<float>(pw), static_cast<float>(h));
        DrawContent(canvas.Graphics(), record, content, w, h);
        canvas.CopyTo(target, POINT{r.left, r.top});
    }
    // Outside the canvas check, because the icon exists even when no buffer could be made.
    if (content.icon != nullptr)
        DestroyIcon(content.icon);
}
} // namespace

void SkinHeader_Paint(int formIndex, int headerIndex, HDC target)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinHeaderRecord *record = form == nullptr ? nullptr : form->headers.At(headerIndex);
    if (record == nullptr || record->window == nullptr)
        return;
    // Only a DC fetched here is released below; one passed in stays the caller's.
    HDC dc = target != nullptr ? target : GetDC(record->window);
    const int count = static_cast<int>(SendMessageA(record->window, HDM_GETITEMCOUNT, 0, 0));
    for (int item = 1; item <= count; ++item)
        PaintItem(*record, item, count, dc);
    if (target == nullptr)
        ReleaseDC(record->window, dc);
}
