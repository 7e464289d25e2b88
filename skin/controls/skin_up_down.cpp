/*
 * Draws an up-down control as two rounded halves with arrow pictures and highlights the half under
 * the mouse. The window procedure keeps hot, pressed, hovered half and last button point in the
 * record; SkinUpDown_Paint reads them unless the caller passes its own values. HalfAt decides
 * which half a point belongs to, for hover tracking and painting alike, so both agree on the
 * border. ShapeOf and LookOf supply geometry and colours, and DrawHalf puts them on the canvas.
 */
#include "skin/controls/skin_up_down.h"

#include <commctrl.h>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{
constexpr int kSmoothingAntiAlias = 4;
constexpr int kCompositingQualityHigh = 2;

SkinUpDownRecord *RecordAt(int formIndex, int recordIndex)
{
    // A missing form, a missing record and a record without a window all give nullptr, so callers
    // need a single test.
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    SkinUpDownRecord *record = form == nullptr ? nullptr : form->upDowns.At(recordIndex);
    return record != nullptr && record->window != nullptr ? record : nullptr;
}

// The half that holds the point when the halves are `hw` x `hh`.
UpDownHalf HalfAt(bool horizontal, int hw, int hh, LPARAM point)
{
    // The casts to short keep the sign: coordinates can be negative while the mouse is captured
    // outside the window, and -3 would otherwise read as 65533 and select the second half. A point
    // exactly on the border belongs to the first half: with hw 10, x = 10 is First and x = 11 is
    // Second.
    const int x = static_cast<short>(LOWORD(point));
    const int y = static_cast<short>(HIWORD(point));
    return (horizontal ? x > hw : y > hh) ? UpDownHalf::Second : UpDownHalf::First;
}

// One half: its rounded rectangle, gradient, arrow picture and where the picture's top left lies.
struct HalfShape
{
    GfxRectF rect;
    // Ends of the fill gradient, in the same window coordinates as the rectangle.
    GfxPointF from;
    GfxPointF to;
    // Borrowed bytes; the shape neither copies nor frees them.
    const unsigned char *picture;
    size_t pictureSize;
    // The half's origin; the picture is centred in hw x hh from there.
    float originX;
    float originY;
};

HalfShape ShapeOf(bool horizontal, UpDownHalf half, float w, float h, float hw, float hh)
{
    // Sizes are one less than the half because the outline is drawn on the path's right and bottom
    // edge. An 18 x 31 vertical control has hw 18 and hh 15: the first half covers rows 0 to 14,
    // the second starts at row 15 and ends at 29, with its gradient running from 15 to 31.
    // Vertical controls shade from top to bottom, horizontal ones from left to right.
    const bool second = half == UpDownHalf::Second;
    if (!horizontal)
        return second ? HalfShape{{0.0f, hh, hw - 1.0f, hh - 1.0f},
                                  {0.0f, hh},
                                  {0.0f, h},
                                  DownArrowPictureBytes,
                                  DownArrowPictureSize,
                                  0.0f,
                                  hh}
                      : HalfShape{{0.0f, 0.0f, hw - 1.0f, hh - 1.0f},
                                  {0.0f, 0.0f},
                                  {0.0f, hh - 1.0f},
                                  UpArrowPictureBytes,
                                  UpArrowPictureSize,
                                  0.0f,
                                  0.0f};
    return second ? HalfShape{{hw, 0.0f, hw - 1.0f, hh - 1.0f},
                              {hw - 1.0f, 0.0f},
                              {w, 0.0f},
                              RightArrowPictureBytes,
                              RightArrowPictureSize,
                              hw,
                              0.0f}
                  : HalfShape{{0.0f, 0.0f, hw - 1.0f, hh - 1.0f},
                              {0.0f, 0.0f},
                              {hw - 1.0f, 0.0f},
                              LeftArrowPictureBytes,
                              LeftArrowPictureSize,
                              0.0f,
                              0.0f};
}

// Pen and gradient colours of a half.
struct HalfLook
{
    GfxArgb pen;
    GfxArgb start;
    GfxArgb end;
};

HalfLook LookOf(bool highlighted, bool pressed, bool firstOfVertical)
{
    // Pressed counts only for the highlighted half, so the other one keeps its idle look during a
    // click. Pressing swaps the direction of the hover gradient: the theme colour moves from the
    // end to the start.
    if (highlighted && pressed)
        return {SkinDraw_RgbToArgb(g_themeColour, 200), SkinDraw_RgbToArgb(g_themeColour, 100),
                SkinDraw_RgbToArgb(kWhite, 150)};
    if (highlighted)
        return {SkinDraw_RgbToArgb(g_themeColour, 200), SkinDraw_RgbToArgb(kWhite, 100),
                SkinDraw_RgbToArgb(g_themeColour, 150)};
    // In the idle look the upper half of a vertical control starts with a denser white, 60 against
    // 20. Both halves of a horizontal control use 20.
    return {SkinDraw_RgbToArgb(kBlack, 100), SkinDraw_RgbToArgb(kWhite, firstOfVertical ? 60 : 20),
            SkinDraw_RgbToArgb(g_themeColour, 100)};
}

void DrawHalf(GfxGraphics &graphics, const HalfShape &shape, const HalfLook &look, float hw, float hh)
{
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, 3);
    GfxLinearGradientBrush fill;
    fill.Create(shape.from, shape.to, look.start, look.end);
    graphics.FillPath(fill, path);
    // If the cache yields no image, the half is still drawn, just without its arrow. An 8-pixel
    // picture in a half 18 wide is placed 5 pixels from the half's origin. The outline follows
    // last so that it lies over fill and picture.
    if (const GfxImage *arrow = SkinDraw_CachedImage(Skin_PictureBytes(shape.picture, shape.pictureSize)))
    {
        const float pw = static_cast<float>(arrow->GetWidth());
        const float ph = static_cast<float>(arrow->GetHeight());
        graphics.DrawImageRect(*arrow, shape.originX + (hw - pw) / 2.0f, shape.originY + (hh - ph) / 2.0f, pw, ph);
    }
    GfxPen outline;
    outline.Create(look.pen, 1.0f);
    graphics.DrawPath(outline, path);
}

void PaintOwn(HWND window)
{
    SkinUpDown_Paint(Skin_GetPropIndex(window, SkinProp::Hw_FuID), Skin_GetPropIndex(window, SkinProp::Hw_lbID));
}

// Hover: paints hot when the control, the kind or the half changed since the last hover paint.
void OnMouseMove(HWND window, SkinUpDownRecord &record, LPARAM lParam)
{
    const int formIndex = Skin_GetPropIndex(window, SkinProp::Hw_FuID);
    const int recordIndex = Skin_GetPropIndex(window, SkinProp::Hw_lbID);
    // The half is worked out on each move because crossing from one half to the other does not
    // count as entering the control, yet needs a new paint.
    const UpDownHalf half = SkinUpDown_WhichHalf(formIndex, recordIndex, lParam);
    const bool entered = SkinControl_EnterHot(window, HotChildKind::HotUpDown);
    if (!entered && record.hotHalf == half)
        return;
    // Hot state and point are passed explicitly: the record is updated only afterwards, and its
    // stored point comes from button messages, not from moves. The pressed state is left to the
    // record.
    SkinUpDown_Paint(formIndex, recordIndex, true, std::nullopt, lParam);
    record.hot = 1;
    record.hotHalf = half;
}
} // namespace

void SkinUpDown_AttachAll(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND control : SkinControl_ChildrenOfClass(parent, UPDOWN_CLASSA))
    {
        const int position = SkinControl_Install(form->upDowns, formIndex, control, SkinUpDown_WindowProc);
        form->upDowns.At(position)->horizontal = (GetWindowLongA(control, GWL_STYLE) & UDS_HORZ) != 0 ? 1 : 0;
    }
}

LRESULT CALLBACK SkinUpDown_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinUpDownRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::upDowns);
    // From here on the record is known to exist and to belong to this window, so the cases below
    // use it without further tests.
    if (record == nullptr || record->window != window)
        return SkinControl_PassOn(window, message, wParam, lParam);
    switch (message)
    {
    case WM_MOUSEMOVE:
        OnMouseMove(window, *record, lParam);
        break;
    case WM_MOUSELEAVE:
        SkinControl_LeaveHot(window);
        // Cleared before painting so that no half is highlighted. hotHalf can keep its old value,
        // since re-entering the control forces a paint whatever it holds.
        record->hot = 0;
        PaintOwn(window);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        // The state is stored before the message is passed on, so a paint that the control causes
        // while handling the click already sees it.
        record->pressed = message == WM_LBUTTONDOWN ? 1 : 0;
        // Both coordinates sit in the low 32 bits of lParam, so the narrower field loses nothing
        // that HalfAt reads.
        record->lastButtonPoint = static_cast<int32_t>(lParam);
        break;
    case WM_MOVE:
        PaintOwn(window);
        break;
    case WM_PAINT:
        // The skin replaces the control's own drawing. DefWindowProcA then validates the update
        // region, without which WM_PAINT would keep arriving. Any erase it asks for comes back to
        // this procedure and is answered below without filling, so the fresh picture stays.
        PaintOwn(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCPAINT:
        // Answered here so that the default frame is not drawn over the skin.
        return 1;
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    default:
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}

UpDownHalf SkinUpDown_WhichHalf(int formIndex, int recordIndex, LPARAM point)
{
    const SkinUpDownRecord *record = RecordAt(formIndex, recordIndex);
    if (record == nullptr)
        return UpDownHalf::None;
    // Both sizes are halved although only one direction is split. HalfAt looks just at the one
    // that fits the orientation, so the result matches the halves that SkinUpDown_Paint draws.
    const RECT area = SkinControl_WindowArea(record->window);
    return HalfAt(record->horizontal == 1, area.right / 2, area.bottom / 2, point);
}

void SkinUpDown_Paint(int formIndex, int recordIndex, std::optional<bool> hot, std::optional<bool> pressed,
                      std::optional<LPARAM> point)
{
    const SkinUpDownRecord *record = RecordAt(formIndex, recordIndex);
    if (record == nullptr)
        return;
    // Each omitted argument falls back to the record on its own, so a caller can override the hot
    // state and still get the stored pressed state.
    const bool isHot = hot.value_or(record->hot == 1);
    const bool isPressed = pressed.value_or(record->pressed == 1);
    const LPARAM at = point.value_or(static_cast<LPARAM>(record->lastButtonPoint));
    const bool horizontal = record->horizontal == 1;

    SkinControlCanvas canvas(record->window, SkinControl_WindowArea(record->window));
    if (!canvas.Ok())
        return;
    GfxGraphics &graphics = canvas.Graphics();
    graphics.SetSmoothingMode(kSmoothingAntiAlias);
    graphics.SetCompositingQuality(kCompositingQualityHigh);
    const int w = static_cast<int>(canvas.Width());
    const int h = static_cast<int>(canvas.Height());
    // Only the split direction is halved: a 40 x 20 horizontal control gets halves of 20 x 20, a
    // vertical one of the same size halves of 40 x 10.
    const int hw = horizontal ? w / 2 : w;
    const int hh = horizontal ? h : h / 2;
    // Not hot: no half is highlighted, even while pressed.
    const UpDownHalf highlighted = isHot ? HalfAt(horizontal, hw, hh, at) : UpDownHalf::None;

    // A translucent white ground under both halves, drawn first because their gradients are
    // translucent too and would otherwise lie directly on the background.
    GfxPath ground;
    ground.Create();
    SkinDraw_AddRoundRectPath(ground, 0.0f, 0.0f, static_cast<float>(w - 1), static_cast<float>(h - 1), 3);
    GfxSolidBrush white;
    white.Create(SkinDraw_RgbToArgb(kWhite, 160));
    graphics.FillPath(white, ground);

    for (const UpDownHalf half : {UpDownHalf::First, UpDownHalf::Second})
    {
        const HalfShape shape = ShapeOf(horizontal, half, static_cast<float>(w), static_cast<float>(h),
                                        static_cast<float>(hw), static_cast<float>(hh));
        // At most one half equals the highlighted value. When that is None neither does, and both
        // get the idle look.
        const HalfLook look = LookOf(highlighted == half, isPressed, !horizontal && half == UpDownHalf::First);
        DrawHalf(graphics, shape, look, static_cast<float>(hw), static_cast<float>(hh));
    }
    canvas.CopyToWindow();
}
