// Status bar set-up, layout, drawing and the application's two calls.
#include "skin/draw/skin_colours.h"
#include "skin/form/skin_status_bar.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_image.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/form/skin_form_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"

namespace
{
constexpr int kStretching = -1;
// Reduction factor of the glow around item texts.
constexpr int kGlowFactor = 4;

SIZE ClientSize(HWND window)
{
    // Zeroed, so a failed call gives a size of 0 x 0. A client rectangle starts at (0, 0), which
    // makes right and bottom its width and height.
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

void DrawItemText(GfxGraphics &graphics, const SkinFormRecord &form, const StatusItemRecord &item,
                  const GfxRectF &layout)
{
    // With the glow on, all items share the form's text colour; the item's own colour and the
    // inverse setting have no effect.
    if (form.statusGlow)
    {
        SkinDraw_DrawGlowText(graphics, item.text, layout, form.statusTextColour, form.statusGlowColour, kGlowFactor,
                              form.statusFontName, 0, static_cast<float>(form.statusFontSize));
        return;
    }
    GfxSolidBrush brush;
    // The mask clears the top byte that ~ sets, leaving a plain COLORREF: a base colour of RGB(20,
    // 30, 60) gives text in RGB(235, 225, 195).
    brush.Create(SkinDraw_RgbToArgb(form.statusInverseText ? ~g_baseColour & 0xFFFFFF : item.textColour));
    const SkinTextStyle &style = SkinDraw_CachedTextStyle(form.statusFontName, static_cast<float>(form.statusFontSize),
                                                          kGfxFontStyleRegular, 0, 0, kGfxUnitPixel);
    graphics.DrawString(item.text, style.font, brush, layout, style.format);
}
} // namespace

void SkinManager_SetupStatusBar(int formIndex, int height, const std::optional<std::vector<StatusItemRecord>> &items)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const SIZE client = ClientSize(form->window);
    const int m = g_skinManager.frameMargin;
    form->statusHeight = height;
    // One row stays free between the bar and the frame margin: with a client of 400 x 300, m = 4
    // and height 20, the bar is 392 wide and covers y 275 to 294.
    form->statusRect = GfxRect{m, client.cy - m - height - 1, client.cx - 2 * m, height};
    const int top = form->statusRect.y;
    // The two lists run in parallel: rectangle n belongs to item n, so they are cleared and
    // appended to together.
    form->statusItems.Clear();
    form->statusItemRects.Clear();
    if (!items.has_value())
    {
        form->statusItems.At(form->statusItems.Append())->width = kStretching;
        *form->statusItemRects.At(form->statusItemRects.Append()) = GfxRect{m, top, client.cx - 2 * m, height};
        return;
    }
    int x = m;
    int previous = 0;
    for (const StatusItemRecord &item : *items)
    {
        x += previous;
        // A stretching item reaches to the right margin and takes no account of the items after
        // it. With a client 400 wide and m = 4, widths 100 and -1 give x 4, width 100 and x 104,
        // width 292.
        const int width = item.width == kStretching ? client.cx - m - x : item.width;
        *form->statusItemRects.At(form->statusItemRects.Append()) = GfxRect{x, top, width, height};
        *form->statusItems.At(form->statusItems.Append()) = item;
        previous = width;
    }
}

void SkinManager_LayoutStatusBar(int formIndex)
{
    // Only positions and stretched widths are worked out again; the heights stay as
    // SkinManager_SetupStatusBar stored them.
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const SIZE client = ClientSize(form->window);
    const int m = g_skinManager.frameMargin;
    form->statusRect.x = m;
    form->statusRect.y = client.cy - form->statusHeight - m - 1;
    form->statusRect.width = client.cx - 2 * m;
    int x = m;
    int used = 0;
    for (int i = 1; i <= form->statusItemRects.Count(); ++i)
    {
        GfxRect &rect = *form->statusItemRects.At(i);
        rect.y = form->statusRect.y;
        rect.x = x;
        const StatusItemRecord *item = form->statusItems.At(i);
        // The item keeps its -1 while the rectangle holds the pixels, so every new client size can
        // stretch it again. After a fixed 100 in a client 400 wide with m = 4 this gives 400 - 100
        // - 8 = 292, the same as the set-up.
        if (item != nullptr && item->width == kStretching)
            rect.width = client.cx - used - 2 * m;
        used += rect.width;
        x += rect.width;
    }
}

void SkinManager_DrawStatusBar(int formIndex, GfxGraphics &graphics, bool fromPaint, int itemNumber)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const GfxRect *rect = form->statusItemRects.At(itemNumber);
    const StatusItemRecord *item = form->statusItems.At(itemNumber);
    // Checked before `graphics` is touched, so a wrong item number leaves the caller's context as
    // it was.
    if (rect == nullptr || item == nullptr)
        return;
    const RECT area{rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
    if (!fromPaint)
    {
        graphics.Delete();
        graphics.CreateFromHdc(form->composedDc);
        // The gloss is translucent and the text is drawn on top; without the clean background,
        // each redraw would brighten the item further and leave the old text showing.
        SkinManager_RestoreFromStatusBackground(formIndex, area);
    }
    const float x = static_cast<float>(rect->x);
    const float y = static_cast<float>(rect->y);
    const float w = static_cast<float>(rect->width);
    const float h = static_cast<float>(rect->height);

    GfxLinearGradientBrush gloss;
    // Both points share x, so the gloss fades only downwards, from alpha 60 to 10.
    gloss.Create(GfxPointF{x, y}, GfxPointF{x, y + h}, SkinDraw_RgbToArgb(kWhite, 60), SkinDraw_RgbToArgb(kWhite, 10));
    graphics.FillRectangle(gloss, x, y, w, h);

    const float textTop = y + (h - 12.0f) / 2.0f;
    GfxRectF layout{x + 3.0f, textTop, w, h};
    if (!item->image.empty())
    {
        const GfxImage *picture = SkinDraw_CachedImage(item->image);
        const float iw = picture != nullptr ? static_cast<float>(picture->GetWidth()) : 0.0f;
        const float ih = picture != nullptr ? static_cast<float>(picture->GetHeight()) : 0.0f;
        // The text moves right by the picture's width and loses as much room: a picture 16 wide in
        // an item 100 wide leaves 81 from x + 19. With no usable picture iw is 0, and the text is
        // still drawn.
        layout = GfxRectF{x + iw + 3.0f, textTop, w - iw - 3.0f, h};
        if (picture != nullptr)
            graphics.DrawImage(*picture, x + 2.0f, y + (h - ih) / 2.0f);
    }
    DrawItemText(graphics, *form, *item, layout);

    if (fromPaint)
        return;
    // The drawing has to be finished in composedDc before BitBlt, a plain GDI call, reads from it.
    graphics.Flush(1);
    HDC window = GetDC(form->window);
    BitBlt(window, rect->x, rect->y, rect->width, rect->height, form->composedDc, rect->x, rect->y, SRCCOPY);
    graphics.Delete();
    ReleaseDC(form->window, window);
}

bool SkinManager_SetStatusItem(HWND form, int itemNumber, const std::string &text,
                               const std::optional<std::vector<uint8_t>> &image, std::optional<COLORREF> colour)
{
    const int formIndex = Skin_FindFormIndex(form);
    SkinFormRecord *record = Skin_FormRecord(formIndex);
    StatusItemRecord *item = record == nullptr ? nullptr : record->statusItems.At(itemNumber);
    if (item == nullptr)
        return false;
    // The text is always replaced, but a picture or colour that is not given stays. A picture
    // given with no bytes removes the present one.
    item->text = text;
    if (image.has_value())
        item->image = *image;
    if (colour.has_value())
        item->textColour = *colour;
    GfxGraphics graphics;
    SkinManager_DrawStatusBar(formIndex, graphics, false, itemNumber);
    return true;
}

bool SkinManager_SetStatusBarStyle(HWND form, std::optional<int> inverseText, std::optional<int> glow,
                                   std::optional<COLORREF> textColour, std::optional<COLORREF> glowColour,
                                   const std::optional<std::string> &fontName, std::optional<int> fontSize)
{
    SkinFormRecord *record = Skin_FormRecord(Skin_GetPropIndex(form, SkinProp::Hw_lbID));
    if (record == nullptr)
        return false;
    // Values left out are reset, not kept: a call that gives only a font size also turns the
    // inverse text on and the glow off.
    record->statusInverseText = inverseText.value_or(1) != 0;
    record->statusGlow = glow.value_or(0) != 0;
    record->statusTextColour = textColour.value_or(0);
    record->statusGlowColour = glowColour.value_or(kWhite);
    if (fontName.has_value())
        record->statusFontName = *fontName;
    if (fontSize.has_value())
        record->statusFontSize = *fontSize;
    return true;
}
