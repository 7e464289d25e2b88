// Background, border and separators of the composed frame, and the restores from the clean bands.
#include "skin/draw/skin_colours.h"
#include "skin/form/skin_form_background.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/draw/skin_draw.h"
#include "skin/manager/skin_form_table.h"

namespace
{
// Paints the lower layers of a form's frame with GDI+ and copies clean rectangles back from the
// stored bands with BitBlt. The background goes from clear to clip, base colour, picture and
// gloss, each over the one before; border and separators have calls of their own. ChoosePicture
// and BaseColourOf decide between the form's own picture and the skin's, and the frame layer key
// asks the same two, so key and drawing cannot disagree. The client size is read from the window
// at each call and not stored.
constexpr GfxArgb kMagenta = 0xFFFF00FF;
// GDI+ RotateNoneFlipX.
constexpr int kFlipHorizontally = 4;

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The picture and placement the form shows: its own when it has one, else the skin's.
struct ChosenPicture
{
    // Refers to the record's or the skin's own bytes, so it must not be kept once either may
    // change.
    const std::vector<uint8_t> &bytes;
    SkinImageMode mode;
};

// Bytes and mode are chosen as a pair: a form without a picture of its own takes the skin's mode
// too, whatever its formImageMode says.
ChosenPicture ChoosePicture(const SkinFormRecord &form)
{
    if (!form.formImage.empty())
        return {form.formImage, form.formImageMode};
    return {g_skinImageBytes, g_skinImageMode};
}

void DrawRoundOutline(GfxGraphics &graphics, float inset, float shrink, int corner, COLORREF colour, float width,
                      float height)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, inset, inset, width - shrink, height - shrink, corner);
    GfxPen pen;
    pen.Create(SkinDraw_RgbToArgb(colour, 180), 1.0f);
    graphics.DrawPath(pen, path);
}

void DrawSeparatorLine(GfxGraphics &graphics, const SkinStripRect &strip, float x, int alpha)
{
    const float top = static_cast<float>(strip.top);
    const float height = static_cast<float>(strip.height);
    GfxLinearGradientBrush brush;
    // With a strip height of 22 the gradient spans 19 pixels and the line runs from 1 to 18. Both
    // ends stay inside because a GDI+ gradient by default repeats beyond its end points, which
    // would show as a dark dot.
    brush.Create(GfxPointF{x, top}, GfxPointF{x, top + height - 3.0f}, SkinDraw_RgbToArgb(kBlack, alpha),
                 SkinDraw_RgbToArgb(kBlack, 0));
    GfxPen pen;
    pen.CreateFromBrush(brush, 1.0f);
    GfxPath path;
    path.Create();
    path.AddLine(x, top + 1.0f, x, top + height - 4.0f);
    graphics.DrawPath(pen, path);
}

float SeparatorX(const CaptionButtonRecord &button)
{
    // The left edge is cut to a whole pixel before stepping 2 to the left, so the line does not
    // blur between two columns.
    return static_cast<float>(static_cast<int>(button.rect.x) - 2);
}

COLORREF BaseColourOf(const SkinFormRecord &form)
{
    return form.formImage.empty() ? g_baseColour : form.averageColour;
}

// The base fill and both clips share this outline; a different corner in one of them would leave
// gaps or cut off colour at the corners.
void AddClientShape(GfxPath &shape, SIZE client)
{
    SkinDraw_AddRoundRectPath(shape, 0.0f, 0.0f, static_cast<float>(client.cx), static_cast<float>(client.cy), 4);
}

void CopyFromBand(HDC composed, HDC band, const RECT &rect, int bandX, int bandY)
{
    if (composed == nullptr || band == nullptr)
        return;
    BitBlt(composed, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, band, bandX, bandY, SRCCOPY);
}
} // namespace

bool Skin_PrepareSkinImage(int formIndex, GfxBitmap &bitmap)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr || (form->formImage.empty() && g_skinImageBytes.empty()))
        return false;
    // Comes after the check, so a false result leaves the caller's bitmap as it was.
    bitmap.Dispose();
    const ChosenPicture picture = ChoosePicture(*form);
    switch (picture.mode)
    {
    case SkinImageMode::MirrorTiled: {
        GfxImage image;
        image.LoadFromBytes(picture.bytes);
        const int w = static_cast<int>(image.GetWidth());
        const int h = static_cast<int>(image.GetHeight());
        // A picture that does not decode has no width: no copies to lay side by side.
        if (w < 1 || h < 1)
            break;
        const int stripWidth = ClientSize(form->window).cx;
        bitmap.Create(stripWidth, h, kGfxPixelFormat32bppArgb);
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        // A picture 300 wide in a client of 800 is drawn at 0, 300 and 600, and the last copy is
        // cut off at 800.
        for (int i = 0; i * w < stripWidth; ++i)
        {
            graphics.DrawImageRect(image, static_cast<float>(i * w), 0.0f, static_cast<float>(w),
                                   static_cast<float>(h));
            // Flips the loaded image in place, so each pass undoes or repeats the mirroring.
            // Neighbouring copies then meet at the same picture edge and show no seam.
            image.RotateFlip(kFlipHorizontally);
        }
        break;
    }
    case SkinImageMode::TopLeft:
    case SkinImageMode::TopRight:
    case SkinImageMode::Centred:
    case SkinImageMode::Stretched:
        bitmap.CreateFromBytes(picture.bytes);
        break;
    }
    return true;
}

void SkinManager_DrawFormBackground(GfxGraphics &graphics, int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    // Must come before the clip is set, as GDI+ clears only inside the clip: the corners outside
    // the rounded shape are to be magenta as well.
    graphics.Clear(kMagenta);
    const SIZE client = ClientSize(form->window);
    const float width = static_cast<float>(client.cx);
    const float height = static_cast<float>(client.cy);
    {
        GfxPath shape;
        shape.Create();
        AddClientShape(shape, client);
        graphics.SetClipPath(shape, kGfxCombineReplace);
        GfxSolidBrush base;
        // Stays visible wherever the picture does not reach or is transparent, for instance below
        // a mirrored strip lower than the client area.
        base.Create(SkinDraw_RgbToArgb(BaseColourOf(*form)));
        graphics.FillPath(base, shape);
    }

    GfxBitmap picture;
    // The handle is tested as well because a true result can come with no bitmap; the base colour
    // then stands alone.
    if (Skin_PrepareSkinImage(formIndex, picture) && picture.GetNativeHandle() != nullptr)
    {
        const float w = static_cast<float>(picture.GetWidth());
        const float h = static_cast<float>(picture.GetHeight());
        switch (ChoosePicture(*form).mode)
        {
        case SkinImageMode::TopLeft:
        case SkinImageMode::MirrorTiled:
            graphics.DrawImage(picture, 0.0f, 0.0f);
            break;
        case SkinImageMode::TopRight:
            // Keeps the right edges together: a picture 1000 wide in a client of 800 starts at
            // -200 and loses its left part.
            graphics.DrawImage(picture, width - w, 0.0f);
            break;
        case SkinImageMode::Stretched:
            graphics.DrawImageRect(picture, 0.0f, 0.0f, width, height);
            break;
        case SkinImageMode::Centred:
            // A picture larger than the client area gets a negative origin and is cut equally on
            // both sides.
            graphics.DrawImageRect(picture, (width - w) / 2.0f, (height - h) / 2.0f, w, h);
            break;
        }
    }

    if (form->captionGloss)
    {
        const float captionHeight = static_cast<float>(form->captionHeight);
        GfxLinearGradientBrush gloss;
        gloss.Create(GfxPointF{0.0f, 0.0f}, GfxPointF{0.0f, captionHeight}, SkinDraw_RgbToArgb(kWhite, 150),
                     SkinDraw_RgbToArgb(kWhite, 0));
        graphics.FillRectangle(gloss, 0.0f, 0.0f, width, captionHeight);
    }
}

void Skin_ClipToFormShape(GfxGraphics &graphics, int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    GfxPath shape;
    shape.Create();
    AddClientShape(shape, ClientSize(form->window));
    graphics.SetClipPath(shape, kGfxCombineReplace);
}

SkinFrameLayerKey Skin_FrameLayerKeyOf(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return SkinFrameLayerKey{};
    const SIZE client = ClientSize(form->window);
    // Holds what the background and border depend on besides the picture bytes. A drawing step
    // that reads a further value needs it here too, or two different frames would have equal keys.
    return SkinFrameLayerKey{client.cx,          client.cy,           ChoosePicture(*form).mode, BaseColourOf(*form),
                             form->captionGloss, form->captionHeight, form->hasCaption};
}

const std::vector<uint8_t> &Skin_FramePictureOf(int formIndex)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<uint8_t> none;
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? none : ChoosePicture(*form).bytes;
}

void SkinManager_DrawFormBorder(int formIndex, GfxGraphics &graphics)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const SIZE client = ClientSize(form->window);
    const float width = static_cast<float>(client.cx);
    const float height = static_cast<float>(client.cy);
    // For a width of 100 the black line runs from 0 to 99, the last pixel column, and the white
    // one from 1 to 98, directly inside it.
    DrawRoundOutline(graphics, 0.0f, 1.0f, 7, kBlack, width, height);
    DrawRoundOutline(graphics, 1.0f, 3.0f, 6, kWhite, width, height);
}

void SkinManager_DrawCaptionButtonSeparator(int formIndex, int buttonNumber, GfxGraphics &graphics)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const CaptionButtonRecord *button = form->captionButtons.At(buttonNumber);
    if (button == nullptr)
        return;
    DrawSeparatorLine(graphics, form->captionStrip, SeparatorX(*button), buttonNumber == 1 ? 100 : 60);
    // The next button has number 2 or higher, so its line takes the weaker alpha without a test.
    if (const CaptionButtonRecord *next = form->captionButtons.At(buttonNumber + 1))
        DrawSeparatorLine(graphics, form->captionStrip, SeparatorX(*next), 60);
}

void SkinManager_RestoreFromBackground(int formIndex, const RECT &rect)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    // The caption band shares the client area's origin, so source and target positions are the
    // same.
    if (form != nullptr)
        CopyFromBand(form->composedDc, form->captionBandDc, rect, rect.left, rect.top);
}

void SkinManager_RestoreFromStatusBackground(int formIndex, const RECT &rect)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    // Client positions are shifted into the band: with statusRect.y at 570, a rectangle whose top
    // is 575 is read from band row 5.
    if (form != nullptr)
        CopyFromBand(form->composedDc, form->statusBandDc, rect, rect.left - form->statusRect.x,
                     rect.top - form->statusRect.y);
}
