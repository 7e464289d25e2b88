/*
 * Draws push, image and four-state buttons in a back buffer and copies the finished picture to the
 * target DC. The three exported painters differ in the drawing function they give to
 * PaintThroughBuffer, which finds the record, describes everything the picture depends on in a
 * key, and then either reuses the kept pixels or draws anew. The kept pictures are shared in
 * g_buttonPictures, one for each window. The drawing functions stack mostly translucent layers on
 * the background, so the order of their calls decides the look.
 */
#include "skin/controls/skin_button_paint.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_string_format.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/manager/skin_settings.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{
constexpr COLORREF kGrey = RGB(128, 128, 128);
// The focus glow is this fixed colour, not the theme's.
constexpr COLORREF kFocusGlow = 0xDDCA22;
constexpr int kStringTrimmingEllipsisCharacter = 3;

// Both gradient points share `x`, so the colour changes from top to bottom only. `top` and
// `bottom` place the gradient and not the shape, which is why callers may pass values that differ
// a little from the path's edges.
void FillVertical(GfxGraphics &graphics, const GfxPath &path, float x, float top, float bottom, GfxArgb from,
                  GfxArgb to)
{
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{x, top}, GfxPointF{x, bottom}, from, to);
    graphics.FillPath(brush, path);
}

void Outline(GfxGraphics &graphics, const GfxPath &path, COLORREF colour, int alpha)
{
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(colour, alpha), 1.0f);
    graphics.DrawPath(pen, path);
}

void RoundRect(GfxPath &path, float x, float y, float width, float height, int corner)
{
    path.Create();
    SkinDraw_AddRoundRectPath(path, x, y, width, height, corner);
}

void DrawDisabledPush(GfxGraphics &graphics, const GfxPath &body, float w, float h)
{
    // The grey is opaque and fills the whole rectangle, corners included, so it hides the
    // background and the veil that DrawPush laid down before.
    GfxSolidBrush grey;
    grey.Create(SkinDraw_RgbToArgb(RGB(0xC0, 0xC0, 0xC0), 255));
    graphics.FillRectangle(grey, 0.0f, 0.0f, w, h);
    GfxLinearGradientBrush sheen;
    sheen.Create(GfxPointF{0.0f, 0.0f}, GfxPointF{0.0f, h}, SkinDraw_RgbToArgb(kWhite, 50),
                 SkinDraw_RgbToArgb(kWhite, 50));
    // Replaces the two colours given to Create with three: white, a faint black at 0.6 of the
    // height, then white again. On a button 20 high the dark band is at y = 12.
    sheen.SetPresetBlend(
        {SkinDraw_RgbToArgb(kWhite, 50), SkinDraw_RgbToArgb(kBlack, 10), SkinDraw_RgbToArgb(kWhite, 50)},
        {0.0f, 0.6f, 1.0f});
    graphics.FillPath(sheen, body);
    Outline(graphics, body, kBlack, 80);
}

void DrawEnabledPush(GfxGraphics &graphics, const GfxPath &body, UINT state, float w, float h)
{
    FillVertical(graphics, body, 0.0f, 0.0f, h - 1.0f, SkinDraw_RgbToArgb(kWhite, 0), SkinDraw_RgbToArgb(kGrey, 60));
    GfxPath gloss;
    gloss.Create();
    // The gloss covers the upper half, rounded down: a button 21 high gets a gloss 10 high.
    SkinDraw_AddTabPath(gloss, 0, 0, static_cast<int>(w) - 1, static_cast<int>(h) / 2, 5);
    FillVertical(graphics, gloss, 0.0f, 0.0f, h * 0.5f, SkinDraw_RgbToArgb(kWhite, 50), SkinDraw_RgbToArgb(kWhite, 10));

    // One outline is drawn, chosen in the order hot, focused, normal. A focused button under the
    // mouse shows the theme colour and no glow.
    if ((state & ODS_HOTLIGHT) != 0)
    {
        FillVertical(graphics, body, 0.0f, 0.0f, h - 1.0f, SkinDraw_RgbToArgb(g_themeColour, 60),
                     SkinDraw_RgbToArgb(g_themeColour, 10));
        Outline(graphics, body, g_themeColour, 255);
    }
    else if ((state & ODS_FOCUS) != 0)
    {
        // The glow goes first so that the thin dark outline stays sharp on top. kFocusGlow is a
        // COLORREF, with blue in the high byte, so it is red 34, green 202, blue 221.
        SkinButton_DrawGlowOutline(graphics, body, 3, kFocusGlow, 120);
        Outline(graphics, body, kBlack, 70);
    }
    else
        Outline(graphics, body, kBlack, 120);

    // Separate from the chain above: the pressed fill is laid over whichever outline was drawn. It
    // starts at 2 and is `w` - 3 wide, so it ends at `w` - 1, level with the body's right edge.
    if ((state & ODS_SELECTED) != 0)
    {
        GfxPath pressed;
        RoundRect(pressed, 2.0f, 2.0f, w - 3.0f, h - 3.0f, 5);
        FillVertical(graphics, pressed, 2.0f, 2.0f, h - 2.0f, SkinDraw_RgbToArgb(g_themeColour, 60),
                     SkinDraw_RgbToArgb(kWhite, 100));
    }
}

// A picture from bytes at (x, y), `width` x `height`, or at its own size when those are 0.
void DrawPicture(GfxGraphics &graphics, const std::vector<uint8_t> &bytes, float x, float y, float width = 0.0f,
                 float height = 0.0f)
{
    // Missing bytes and bytes that give no image both end in nullptr, and then nothing is drawn.
    const GfxImage *picture = bytes.empty() ? nullptr : SkinDraw_CachedImage(bytes);
    if (picture == nullptr)
        return;
    // Width alone decides; when it is 0 a given height is replaced as well.
    if (width == 0.0f)
    {
        width = static_cast<float>(picture->GetWidth());
        height = static_cast<float>(picture->GetHeight());
    }
    graphics.DrawImageRect(*picture, x, y, width, height);
}

void DrawImageButtonLook(GfxGraphics &graphics, UINT state, float w, float h)
{
    // Returns at once, so a disabled button shows neither the hot light nor the focus panel.
    if ((state & ODS_DISABLED) != 0)
    {
        GfxPath shade;
        RoundRect(shade, 2.0f, 2.0f, w - 6.0f, h - 6.0f, 5);
        FillVertical(graphics, shade, 1.0f, 1.0f, h, SkinDraw_RgbToArgb(kGrey, 50), SkinDraw_RgbToArgb(kWhite, 0));
        return;
    }
    if ((state & ODS_HOTLIGHT) != 0)
    {
        GfxPath light;
        RoundRect(light, 2.0f, 1.0f, w - 5.0f, h - 4.0f, 2);
        FillVertical(graphics, light, 1.0f, 1.0f, h - 4.0f, SkinDraw_RgbToArgb(kWhite, 50),
                     SkinDraw_RgbToArgb(kWhite, 40));
        GfxLinearGradientBrush glow;
        glow.Create(GfxPointF{1.0f, 1.0f}, GfxPointF{w - 1.0f, 1.0f}, SkinDraw_RgbToArgb(kWhite, 10),
                    SkinDraw_RgbToArgb(kWhite, 255));
        // Puts the brightest point of the glow halfway along the line, from where it fades towards
        // both ends.
        glow.SetLinearBlend(0.5f, 0.8f);
        GfxPen bottom;
        bottom.CreateFromBrush(glow, 2.0f);
        graphics.DrawLine(bottom, 1.0f, h - 4.0f, w - 1.0f, h - 4.0f);
    }
    // In the normal state nothing is drawn here, and the button is just its picture and caption on
    // the background. A hot button gets this panel on top of the light above.
    if ((state & (ODS_FOCUS | ODS_HOTLIGHT)) == 0)
        return;
    GfxPath panel;
    RoundRect(panel, 2.0f, 2.0f, w - 5.0f, h - 5.0f, 2);
    FillVertical(graphics, panel, 2.0f, 3.0f, h, SkinDraw_RgbToArgb(kWhite, 60), SkinDraw_RgbToArgb(kWhite, 50));
    GfxPath outer;
    RoundRect(outer, 0.0f, 0.0f, w - 2.0f, h - 2.0f, 5);
    Outline(graphics, outer, kBlack, 60);
    GfxPath inner;
    RoundRect(inner, 1.0f, 1.0f, w - 4.0f, h - 4.0f, 5);
    Outline(graphics, inner, kWhite, 120);
}

// The side of the square picture left of a caption, in a client area this high.
float SidePictureSize(float clientHeight)
{
    // Cut to whole pixels: a height of 24 gives 19.2 and so 19. The picture and
    // SkinButton_SideCaptionBox both use this function, which keeps the caption clear of the
    // picture.
    return static_cast<float>(static_cast<int>(clientHeight * 0.8f));
}

// The picture and caption side by side (`imageLeftOfCaption` nonzero) or stacked.
void DrawImageButtonContent(GfxGraphics &graphics, HWND window, const SkinButtonRecord &record, float w, float h)
{
    RECT client{};
    // The side-by-side layout takes its sizes from the client area, while `w` and `h` are those of
    // the canvas.
    GetClientRect(window, &client);
    const float ch = static_cast<float>(client.bottom);
    if (record.imageLeftOfCaption != 0)
    {
        if (record.normalImage.empty())
            return SkinButton_DrawCaption(graphics, window, record, GfxRectF{0.0f, 0.0f, w, h});
        const float s = SidePictureSize(ch);
        // A picture without a caption is centred: with `w` 100 and `s` 19 it starts at 40. With a
        // caption it starts at 3 and ends at 22, two pixels before the caption box at `s` + 5 =
        // 24.
        const float x = record.caption.empty() ? static_cast<float>(static_cast<int>(w - s) / 2) : 3.0f;
        DrawPicture(graphics, record.normalImage, x, static_cast<float>(static_cast<int>(h - s) / 2), s, s);
        SkinButton_DrawCaption(graphics, window, record, SkinButton_SideCaptionBox(client), kSkinAlignNear);
        return;
    }
    // Leaves room for one line of text below the picture. With `h` 60 and a font size of 12, (60 -
    // 12 - 2) * 0.8 gives 36; the picture starts at y = 3 and the caption at 36 + 3 + 2 = 41.
    const float s = static_cast<float>(static_cast<int>((h - static_cast<float>(record.fontSize) - 2.0f) * 0.8f));
    DrawPicture(graphics, record.normalImage, static_cast<float>(static_cast<int>(w - s) / 2), h * 0.05f, s, s);
    SkinButton_DrawCaption(graphics, window, record, GfxRectF{0.0f, s + h * 0.05f + 2.0f, w, h - s}, kSkinAlignCentre,
                           kSkinAlignNear, true);
}

// The hot and pressed frame round a four-state button's normal picture: the theme outline first, its fill
// over the inner half.
void DrawFourStateFrame(GfxGraphics &graphics, float pw, float ph, GfxArgb from, GfxArgb to)
{
    // The picture is drawn later at (2, 2), so a 32-pixel picture ends at 34 inside a frame 35
    // wide.
    GfxPath frame;
    RoundRect(frame, 0.0f, 0.0f, pw + 3.0f, ph + 3.0f, 3);
    Outline(graphics, frame, g_themeColour, 250);
    FillVertical(graphics, frame, 0.0f, 0.0f, ph + 3.0f, from, to);
}

// The unnamed parameters are there to match ButtonDrawing. The layout follows the size of the
// normal picture, not that of the button, and no caption is drawn.
void DrawFourState(GfxGraphics &graphics, HWND, const SkinButtonRecord &record, UINT state, float, float)
{
    float pw = 0.0f;
    float ph = 0.0f;
    if (const GfxImage *normal = record.normalImage.empty() ? nullptr : SkinDraw_CachedImage(record.normalImage))
    {
        pw = static_cast<float>(normal->GetWidth());
        ph = static_cast<float>(normal->GetHeight());
    }
    const auto own = [&](const std::vector<uint8_t> &picture) {
        DrawPicture(graphics, picture, 2.0f, 2.0f);
    };
    // The first matching state wins: disabled, then hot, then pressed. A button both hot and
    // pressed therefore shows its hot look. A picture of its own for the state replaces the normal
    // one entirely; without it a frame is drawn and the normal picture follows.
    if ((state & ODS_DISABLED) != 0)
    {
        if (!record.disabledImage.empty())
            return own(record.disabledImage);
        GfxPath frame;
        RoundRect(frame, 0.0f, 0.0f, pw + 2.0f, ph + 2.0f, 5);
        Outline(graphics, frame, kBlack, 80);
        FillVertical(graphics, frame, 0.0f, 0.0f, ph + 2.0f, SkinDraw_RgbToArgb(kWhite, 60),
                     SkinDraw_RgbToArgb(kBlack, 100));
    }
    else if ((state & ODS_HOTLIGHT) != 0)
    {
        if (!record.hotImage.empty())
            return own(record.hotImage);
        DrawFourStateFrame(graphics, pw, ph, SkinDraw_RgbToArgb(kWhite, 120), SkinDraw_RgbToArgb(g_themeColour, 100));
    }
    else if ((state & ODS_SELECTED) != 0)
    {
        if (!record.pressedImage.empty())
            return own(record.pressedImage);
        DrawFourStateFrame(graphics, pw, ph, SkinDraw_RgbToArgb(kBlack, 60), SkinDraw_RgbToArgb(kWhite, 100));
    }
    // Zero means that there is no usable normal picture. Drawn last, so that the frame's fill lies
    // behind it.
    if (pw > 0.0f)
        DrawPicture(graphics, record.normalImage, 2.0f, 2.0f, pw, ph);
}
void DrawPush(GfxGraphics &graphics, HWND window, const SkinButtonRecord &record, UINT state, float w, float h)
{
    GfxPath base;
    // One pixel smaller than the canvas each way, so that the outline along the right and bottom
    // edges still fits inside.
    RoundRect(base, 0.0f, 0.0f, w - 1.0f, h - 1.0f, 5);
    GfxSolidBrush veil;
    veil.Create(SkinDraw_RgbToArgb(kWhite, 120));
    graphics.FillPath(veil, base);
    if ((state & ODS_DISABLED) != 0)
        DrawDisabledPush(graphics, base, w, h);
    else
        DrawEnabledPush(graphics, base, state, w, h);
    // Comes last so that no fill tints the text.
    SkinButton_DrawCaption(graphics, window, record, GfxRectF{0.0f, 2.0f, w, h});
}

void DrawImageButton(GfxGraphics &graphics, HWND window, const SkinButtonRecord &record, UINT state, float w, float h)
{
    DrawImageButtonLook(graphics, state, w, h);
    DrawImageButtonContent(graphics, window, record, w, h);
}

using ButtonDrawing = void (*)(GfxGraphics &, HWND, const SkinButtonRecord &, UINT, float w, float h);

// Everything a button's picture is drawn from, the pixels under it included.
struct ButtonPictureKey
{
    // Tells the kinds apart: two of them could agree in every other field and still look
    // different.
    ButtonDrawing draw = nullptr;
    UINT state = 0;
    SIZE size{};
    // Kept beside `size` because the image button's layout also reads the client area.
    SIZE client{};
    std::string caption;
    std::string fontName;
    int32_t fontSize = 0;
    int32_t fontStyle = 0;
    // Comes from a window property and not from the record, so a colour change would go unnoticed
    // without this field.
    INT_PTR textColour = 0;
    COLORREF themeColour = 0;
    int32_t imageLeftOfCaption = 0;
    // Copies of the bytes, so a picture replaced by other contents is noticed.
    std::vector<uint8_t> images[4];
    std::vector<uint32_t> background;

    // A value that a drawing starts to depend on must be added as a field, here and in KeyOf;
    // otherwise an outdated picture is reused. The small fields are compared first, so that a
    // differing state or size ends the test before the pictures and pixels are gone through.
    bool operator==(const ButtonPictureKey &o) const
    {
        return draw == o.draw && state == o.state && size.cx == o.size.cx && size.cy == o.size.cy &&
               client.cx == o.client.cx && client.cy == o.client.cy && caption == o.caption && fontName == o.fontName &&
               fontSize == o.fontSize && fontStyle == o.fontStyle && textColour == o.textColour &&
               themeColour == o.themeColour && imageLeftOfCaption == o.imageLeftOfCaption &&
               std::equal(images, images + 4, o.images) && background == o.background;
    }
};

struct ButtonPicture
{
    ButtonPictureKey key;
    std::vector<uint32_t> pixels;
};

// The last picture of each button, reused while what it was drawn from stays the same. Entries of
// windows that no longer exist go when another button is first seen.
std::map<HWND, ButtonPicture> g_buttonPictures;

// Must run before anything is drawn on the canvas, while its pixels are still the background. The
// values are matched to the fields by position, so their order has to follow the struct.
ButtonPictureKey KeyOf(HWND window, const SkinButtonRecord &record, UINT state, ButtonDrawing draw,
                       SkinControlCanvas &canvas)
{
    RECT client{};
    GetClientRect(window, &client);
    return ButtonPictureKey{draw,
                            state,
                            SIZE{static_cast<LONG>(canvas.Width()), static_cast<LONG>(canvas.Height())},
                            SIZE{client.right, client.bottom},
                            record.caption,
                            record.fontName,
                            record.fontSize,
                            record.fontStyle,
                            Skin_GetProp(window, SkinProp::Kj_Ztys),
                            g_themeColour,
                            record.imageLeftOfCaption,
                            {record.normalImage, record.hotImage, record.pressedImage, record.disabledImage},
                            canvas.Pixels()};
}

void KeepPicture(HWND window, ButtonPictureKey key, std::vector<uint32_t> pixels)
{
    // The sweep runs only for a window without an entry, so repainting a known button doesn't pay
    // for it. `erase` returns the next entry, which is why the loop has no step of its own.
    if (g_buttonPictures.find(window) == g_buttonPictures.end())
        for (auto entry = g_buttonPictures.begin(); entry != g_buttonPictures.end();)
            entry = IsWindow(entry->first) ? std::next(entry) : g_buttonPictures.erase(entry);
    // Replaces the window's earlier picture. Going from normal to hot and back thus draws twice,
    // since just the latest state is kept.
    g_buttonPictures[window] = ButtonPicture{std::move(key), std::move(pixels)};
}

// The painting pipeline of the owner-drawn kinds: the drawing into a back buffer, then one blit to `dc`.
void PaintThroughBuffer(HWND window, HDC dc, UINT state, const RECT &rectangle, ButtonDrawing draw)
{
    const SkinButtonRecord *record = SkinButton_FindRecord(window);
    if (record == nullptr)
        return;
    SkinControlCanvas canvas(window, rectangle);
    if (!canvas.Ok())
        return;
    ButtonPictureKey key = KeyOf(window, *record, state, draw, canvas);
    const auto kept = g_buttonPictures.find(window);
    // Without background pixels there is no telling whether the ground has changed, so the kept
    // picture is not used and the button is drawn anew.
    if (!key.background.empty() && kept != g_buttonPictures.end() && kept->second.key == key)
    {
        canvas.SetPixels(kept->second.pixels);
        canvas.CopyTo(dc);
        return;
    }
    draw(canvas.Graphics(), window, *record, state, canvas.Width(), canvas.Height());
    // Read after drawing, so these are the finished pixels, while the key holds those from before.
    // They stay empty when the background was, and then nothing is kept.
    std::vector<uint32_t> pixels = key.background.empty() ? std::vector<uint32_t>{} : canvas.Pixels();
    canvas.CopyTo(dc);
    if (!pixels.empty())
        KeepPicture(window, std::move(key), std::move(pixels));
}
} // namespace

GfxRectF SkinButton_SideCaptionBox(const RECT &client)
{
    // For a client area of 100 x 24 the picture side is 19, so the box starts at 24 and is 100 -
    // 19 - 7 = 74 wide. It ends at 98, two pixels short of the right edge.
    const float cw = static_cast<float>(client.right);
    const float ch = static_cast<float>(client.bottom);
    const float s = SidePictureSize(ch);
    return GfxRectF{s + 5.0f, 2.0f, cw - s - 7.0f, ch};
}

void SkinButton_DrawCaption(GfxGraphics &graphics, HWND window, const SkinButtonRecord &record, const GfxRectF &layout,
                            int align, int lineAlign, bool ellipsis)
{
    // No font name, or a font that can't be created, leaves the button without a caption but
    // otherwise painted.
    if (record.fontName.empty())
        return;
    GfxFont font;
    // The size is in pixels, not points, which lets the stacked layout subtract it directly from
    // the height.
    if (!font.CreateFromName(record.fontName, static_cast<float>(record.fontSize), record.fontStyle, kGfxUnitPixel))
        return;
    GfxStringFormat format;
    format.Create();
    format.SetAlign(align);
    format.SetLineAlign(lineAlign);
    if (ellipsis)
        format.SetTrimming(kStringTrimmingEllipsisCharacter);
    GfxSolidBrush brush;
    // The property holds a COLORREF without alpha, so the text is made fully opaque here.
    brush.Create(SkinDraw_RgbToArgb(static_cast<COLORREF>(Skin_GetProp(window, SkinProp::Kj_Ztys)), 255));
    graphics.DrawString(record.caption, font, brush, layout, format);
}

// Strokes the same path with widths 1 to `steps`. The strokes overlap most along the middle, so
// the colour is strongest there and fades outwards: three passes at alpha 120 cover the centre by
// about 85 percent and the rim by 47. With `steps` 0 nothing is drawn.
void SkinButton_DrawGlowOutline(GfxGraphics &graphics, const GfxPath &path, int steps, COLORREF colour, int alpha)
{
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(colour, alpha), 1.0f);
    for (int width = 1; width <= steps; ++width)
    {
        pen.SetWidth(static_cast<float>(width));
        graphics.DrawPath(pen, path);
    }
}

// The function passed here does the drawing and also becomes part of the key, so a button painted
// as another kind never gets the old kind's picture back.
void SkinButton_PaintPushButton(HWND window, HDC dc, UINT state, const RECT &rectangle)
{
    PaintThroughBuffer(window, dc, state, rectangle, DrawPush);
}

void SkinButton_PaintImageButton(HWND window, HDC dc, UINT state, const RECT &rectangle)
{
    PaintThroughBuffer(window, dc, state, rectangle, DrawImageButton);
}

// Takes the same route as the other two, so a four-state button without a record, or without a
// usable canvas, is left unpainted.
void SkinButton_PaintFourStateButton(HWND window, HDC dc, UINT state, const RECT &rectangle)
{
    PaintThroughBuffer(window, dc, state, rectangle, DrawFourState);
}
