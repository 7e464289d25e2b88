// The skinned panel's image and text items: added, changed and drawn one at a time over their restored
// background, or drawn by the full render.
#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_string_format.h"
#include "skin/widgets/skin_panel.h"

namespace
{
// Item numbers start at 1, so 0 is free to mean failure. With three items, 1 to 3 pass. The sign
// is tested before the cast to an unsigned type.
bool InRange(int number, size_t count)
{
    return number >= 1 && static_cast<size_t>(number) <= count;
}

// Adds 5 to the font size and drops the fraction: 12 gives 17, and 12.5 also gives 17.
int DefaultTextHeight(float fontSize)
{
    return static_cast<int>(fontSize + 5.0f);
}

// The text is measured at a whole font size, so 12.5 is measured as 12 although the item is drawn
// at 12.5.
int MeasuredTextWidth(const PanelTextItem &item)
{
    return Skin_MeasureTextWidth(item.text, item.fontName, static_cast<int>(item.fontSize), item.fontStyle);
}

// Right and bottom are exclusive edges: x 10 with width 50 gives right 60.
RECT ItemRect(const PanelImageItem &item)
{
    return RECT{item.x, item.y, item.x + item.width, item.y + item.height};
}
} // namespace

// Opens the canvas on the back buffer and wipes the item's rectangle. The flags 1 and 0 keep the
// canvas open for the item and hold back the blit, so the host doesn't show the bare background in
// between. Each call needs a matching EndItemDraw.
void SkinPanel::BeginItemDraw(GfxGraphics &canvas, const RECT &rect)
{
    canvas.CreateFromHdc(backBuffer);
    RenderBackgroundRect(rect, canvas, 1, 0);
}

void SkinPanel::EndItemDraw(GfxGraphics &canvas, const RECT &rect)
{
    // The graphics object is closed before the blit, so its drawing is finished when BitBlt reads
    // the same DC.
    canvas.Delete();
    BlitToHost(rect);
}

// Stores a copy of the encoded bytes and returns the item's number, or 0 when the bytes are empty.
// With draw at 0 the item stays unseen until it is redrawn or the panel is fully rendered.
int SkinPanel::AddImageItem(const std::vector<uint8_t> &bytes, int x, int y, std::optional<int> width,
                            std::optional<int> height, int draw)
{
    if (bytes.empty())
        return 0;
    PanelImageItem item;
    item.imageBytes = bytes;
    item.x = x;
    item.y = y;
    {
        GfxImage probe;
        probe.LoadFromBytes(bytes);
        // A size the caller leaves out comes from the picture itself. value_or evaluates its
        // argument first, so the probe is read even when both sizes are given.
        item.width = width.value_or(static_cast<int>(probe.GetWidth()));
        item.height = height.value_or(static_cast<int>(probe.GetHeight()));
    }
    imageItems.push_back(std::move(item));
    // The item was appended, so the new size of the list is also its 1-based number.
    const int number = static_cast<int>(imageItems.size());
    if (draw != 0)
    {
        GfxGraphics canvas;
        DrawImageItem(number, canvas, 0);
    }
    return number;
}

// Returns 0 for a number outside the list and 1 once the item has been drawn and copied to the
// host.
int SkinPanel::RedrawImageItem(int number)
{
    if (!InRange(number, imageItems.size()))
        return 0;
    GfxGraphics canvas;
    DrawImageItem(number, canvas, 0);
    return 1;
}

// Works in a fixed order: erase at the old place, store the changes, draw at the new place. Values
// left out keep their old setting, and a number outside the list is ignored.
void SkinPanel::SetImageItem(int number, const std::optional<std::vector<uint8_t>> &bytes, std::optional<int> x,
                             std::optional<int> y, std::optional<int> width, std::optional<int> height)
{
    if (!InRange(number, imageItems.size()))
        return;
    PanelImageItem &item = imageItems[static_cast<size_t>(number - 1)];
    {
        GfxGraphics canvas;
        // Must run before the item changes, because ItemRect still has to give the old rectangle.
        // The flags 0 and 1 make RenderBackgroundRect open and close the canvas itself and show
        // the erased area at once.
        RenderBackgroundRect(ItemRect(item), canvas, 0, 1);
    }
    if (bytes)
        item.imageBytes = *bytes;
    item.x = x.value_or(item.x);
    item.y = y.value_or(item.y);
    item.width = width.value_or(item.width);
    item.height = height.value_or(item.height);
    GfxGraphics canvas;
    DrawImageItem(number, canvas, 0);
}

// Expects a valid number, which the callers check. Within a full render the canvas is already open
// on the back buffer and the host copy comes at the end, so the restore and the blit are skipped.
void SkinPanel::DrawImageItem(int number, GfxGraphics &canvas, int withinRender)
{
    const PanelImageItem &item = imageItems[static_cast<size_t>(number - 1)];
    const RECT rect = ItemRect(item);
    if (withinRender == 0)
        BeginItemDraw(canvas, rect);
    {
        GfxBitmap picture;
        // The picture is decoded from the stored bytes on each draw and freed at the end of this
        // block.
        picture.CreateFromBytes(item.imageBytes);
        canvas.DrawImageRect(picture, static_cast<float>(item.x), static_cast<float>(item.y),
                             static_cast<float>(item.width), static_cast<float>(item.height));
    }
    if (withinRender == 0)
        EndItemDraw(canvas, rect);
}

int SkinPanel::GetImageItemCount() const
{
    return static_cast<int>(imageItems.size());
}

// Fills in defaults, works out the rectangle and appends the item without drawing it. The returned
// number can go to RedrawTextItem to show it.
int SkinPanel::AddTextItem(const std::string &text, const PanelTextOptions &options)
{
    PanelTextItem item;
    item.text = text;
    item.fontName = options.fontName.value_or(kSkinDefaultFontName);
    item.fontSize = options.fontSize.value_or(12.0f);
    item.textColour = options.textColour.value_or(0);
    item.fontStyle = options.fontStyle.value_or(0);
    item.align = options.align.value_or(0);
    item.lineAlign = options.lineAlign.value_or(0);
    item.glow = options.glow.value_or(0);
    item.effectColour = options.effectColour.value_or(0xFFFFFF);
    item.halo = options.halo.value_or(0);
    const int x = options.x.value_or(0);
    const int y = options.y.value_or(0);
    // The text is measured only when no width is given, and only after the font fields are set,
    // since MeasuredTextWidth reads them from the item.
    const int width = options.width ? *options.width : MeasuredTextWidth(item);
    const int height = options.height.value_or(DefaultTextHeight(item.fontSize));
    item.rect = RECT{x, y, x + width, y + height};
    textItems.push_back(std::move(item));
    return static_cast<int>(textItems.size());
}

int SkinPanel::GetTextItemCount() const
{
    return static_cast<int>(textItems.size());
}

// A number outside the list gives an empty string, the same result as an item whose text is empty.
std::string SkinPanel::GetTextItemText(int number) const
{
    return InRange(number, textItems.size()) ? textItems[static_cast<size_t>(number - 1)].text : std::string();
}

int SkinPanel::RedrawTextItem(int number)
{
    if (!InRange(number, textItems.size()))
        return 0;
    GfxGraphics canvas;
    DrawTextItem(number, canvas, 0);
    return 1;
}

// Follows the same order as SetImageItem: the old rectangle is erased before any field changes,
// then the item is drawn anew. Returns 0 for a number outside the list, otherwise 1.
int SkinPanel::SetTextItem(int number, const std::optional<std::string> &text, const PanelTextOptions &change)
{
    if (!InRange(number, textItems.size()))
        return 0;
    PanelTextItem &item = textItems[static_cast<size_t>(number - 1)];
    {
        GfxGraphics canvas;
        RenderBackgroundRect(item.rect, canvas, 0, 1);
    }
    item.text = text.value_or(item.text);
    item.fontName = change.fontName.value_or(item.fontName);
    item.fontSize = change.fontSize.value_or(item.fontSize);
    item.textColour = change.textColour.value_or(item.textColour);
    item.fontStyle = change.fontStyle.value_or(item.fontStyle);
    // Unlike the other fields, a width or height left out is worked out afresh instead of kept. An
    // item 40 high at font size 12 becomes 17 high after a change of colour alone, so pass the
    // size again to keep it.
    const int width = change.width ? *change.width : MeasuredTextWidth(item);
    const int height = change.height.value_or(DefaultTextHeight(item.fontSize));
    const int x = change.x.value_or(item.rect.left);
    const int y = change.y.value_or(item.rect.top);
    item.rect = RECT{x, y, x + width, y + height};
    item.align = change.align.value_or(item.align);
    item.lineAlign = change.lineAlign.value_or(item.lineAlign);
    item.glow = change.glow.value_or(item.glow);
    item.effectColour = change.effectColour.value_or(item.effectColour);
    item.halo = change.halo.value_or(item.halo);
    GfxGraphics canvas;
    DrawTextItem(number, canvas, 0);
    return 1;
}

// Shares the withinRender rule of DrawImageItem. The text is laid out in the item's rectangle, and
// the alignment values place it inside.
void SkinPanel::DrawTextItem(int number, GfxGraphics &canvas, int withinRender)
{
    const PanelTextItem &item = textItems[static_cast<size_t>(number - 1)];
    if (withinRender == 0)
        BeginItemDraw(canvas, item.rect);
    const GfxRectF layout{static_cast<float>(item.rect.left), static_cast<float>(item.rect.top),
                          static_cast<float>(item.rect.right - item.rect.left),
                          static_cast<float>(item.rect.bottom - item.rect.top)};
    // Halo is tested first, so an item with both flags set gets the halo and no glow.
    if (item.halo != 0)
    {
        SkinDraw_DrawHaloText(canvas, item.text, layout, item.textColour, item.effectColour, 1, item.fontName,
                              item.fontStyle, item.fontSize, item.align, item.lineAlign);
    }
    else if (item.glow != 0)
    {
        SkinDraw_DrawGlowText(canvas, item.text, layout, item.textColour, item.effectColour, 4, item.fontName,
                              item.fontStyle, item.fontSize, item.align, item.lineAlign);
    }
    else
    {
        GfxFont font;
        font.CreateFromName(item.fontName, item.fontSize, item.fontStyle);
        GfxStringFormat format;
        format.Create();
        format.SetAlign(item.align);
        format.SetLineAlign(item.lineAlign);
        GfxSolidBrush brush;
        brush.Create(SkinDraw_RgbToArgb(item.textColour));
        canvas.DrawString(item.text, font, brush, layout, format);
    }
    if (withinRender == 0)
        EndItemDraw(canvas, item.rect);
}
