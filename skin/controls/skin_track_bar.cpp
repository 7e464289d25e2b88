/*
 * Draws a track bar from the channel, thumb, position and selection that the control reports.
 * SkinTrackBar_AttachAll stores the style-dependent facts in the record, the window procedure
 * keeps the hot flag there, and each paint combines both with a fresh BarState. BarAxes lets the
 * drawing code work in positions along and across the bar, so one set of formulas serves both
 * orientations. Layers go down in a fixed order: optional frame, channel, thumb, selection, then
 * the line up to the thumb.
 */
#include "skin/controls/skin_track_bar.h"

#include <commctrl.h>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"

namespace
{

SkinTickStyle TickStyleOf(LONG style)
{
    // The order decides when several bits are set: no ticks beats top, and top beats both. Bottom
    // or right has no bit of its own (TBS_BOTTOM is 0), so it is what remains. TBS_TOP and
    // TBS_LEFT share one value, which is why one test covers both orientations.
    if ((style & TBS_NOTICKS) != 0)
        return SkinTickStyle::None;
    if ((style & TBS_TOP) != 0)
        return SkinTickStyle::TopOrLeft;
    if ((style & TBS_BOTH) != 0)
        return SkinTickStyle::Both;
    return SkinTickStyle::BottomOrRight;
}

void PaintOwn(HWND window)
{
    SkinTrackBar_Paint(Skin_GetPropIndex(window, SkinProp::Hw_FuID), Skin_GetPropIndex(window, SkinProp::Hw_lbID));
}

// Positions along the bar and across it, turned into window coordinates by the bar's orientation.
struct BarAxes
{
    bool vertical = false;

    GfxRectF Rect(float along, float across, float alongLength, float acrossLength) const
    {
        // Along 10, across 5 with lengths 100 and 4 becomes {10, 5, 100, 4} on a horizontal bar
        // and {5, 10, 4, 100} on a vertical one.
        return vertical ? GfxRectF{across, along, acrossLength, alongLength}
                        : GfxRectF{along, across, alongLength, acrossLength};
    }
    GfxPointF Point(float along, float across) const
    {
        return vertical ? GfxPointF{across, along} : GfxPointF{along, across};
    }
};

void OutlineRect(GfxGraphics &graphics, const GfxRectF &rect, GfxArgb colour)
{
    GfxPen pen;
    pen.Create(colour, 1.0f);
    graphics.DrawRectangle(pen, rect.x, rect.y, rect.width, rect.height);
}

// What one paint reads from the control, along and across its channel.
struct BarState
{
    RECT channel{};
    float thumbStart = 0.0f;
    float thumbLeft = 0.0f;
    float position = 0.0f;
    float maximum = 0.0f;
};

BarState ReadState(HWND window, bool vertical)
{
    BarState state;
    SendMessageA(window, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&state.channel));
    RECT thumb{};
    SendMessageA(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The start follows the orientation, while thumbLeft is the window's x in either case;
    // DrawThumb uses it only for the gradient's end points.
    state.thumbStart = static_cast<float>(vertical ? thumb.top : thumb.left);
    state.thumbLeft = static_cast<float>(thumb.left);
    state.position = static_cast<float>(SendMessageA(window, TBM_GETPOS, 0, 0));
    state.maximum = static_cast<float>(SendMessageA(window, TBM_GETRANGEMAX, 0, 0));
    return state;
}

void DrawThumb(GfxGraphics &graphics, const SkinTrackBarRecord &record, const BarState &state, const BarAxes &axes,
               float across, float length)
{
    // The idle thumb is a 4-pixel dot at the start of the control's thumb rectangle, moved 8
    // pixels further along at the maximum. The line in DrawBar is lengthened under the same
    // condition, so change the two together.
    const bool atMaximum = state.position == state.maximum;
    float size = 4.0f;
    float acrossStart = across - 0.5f;
    float alongStart = state.thumbStart + (atMaximum ? 8.0f : 0.0f);
    if (record.hot == 1)
    {
        // The hot thumb is 11 pixels wide and drops the shift for the maximum. The tick placement
        // nudges it across the bar: with across at 12 it starts at 8, at 10 for ticks on the top
        // or left, and at 9 for ticks on both sides.
        size = 11.0f;
        acrossStart = across - 4.0f;
        if (record.tickStyle == SkinTickStyle::TopOrLeft)
            acrossStart += 2.0f;
        else if (record.tickStyle == SkinTickStyle::Both)
            acrossStart += 1.0f;
        alongStart = state.thumbStart;
    }
    const GfxRectF ellipse = axes.Rect(alongStart, acrossStart, size, size);
    // The opaque white disc goes first because the shade over it is translucent; without it the
    // channel would show through the thumb.
    GfxSolidBrush white;
    white.Create(SkinDraw_RgbToArgb(kWhite, 255));
    graphics.FillEllipse(white, ellipse.x, ellipse.y, ellipse.width, ellipse.height);
    GfxLinearGradientBrush shade;
    shade.Create(GfxPointF{state.thumbLeft, ellipse.y}, GfxPointF{state.thumbLeft, ellipse.y + length},
                 SkinDraw_RgbToArgb(kWhite, 0), SkinDraw_RgbToArgb(kBlack, 90));
    graphics.FillEllipse(shade, ellipse.x, ellipse.y, ellipse.width, ellipse.height);
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(kBlack, 50), 1.0f);
    graphics.DrawEllipse(outline, ellipse.x, ellipse.y, ellipse.width, ellipse.height);
}

void DrawBar(GfxGraphics &graphics, HWND window, const SkinTrackBarRecord &record)
{
    const BarAxes axes{record.vertical == 1};
    const BarState state = ReadState(window, axes.vertical);
    const bool selectionRange = record.selectionRange == 1;
    // The channel's left and right count as positions along the bar, and its top and bottom as
    // positions across it, in both orientations. Only the thumb rectangle is read by orientation.
    const float channelStart = static_cast<float>(state.channel.left);
    const float channelTop = static_cast<float>(state.channel.top);
    const float length = static_cast<float>(state.channel.right - state.channel.left);
    const float thickness = static_cast<float>(state.channel.bottom - state.channel.top);
    // Centres a strip 4 pixels thick in the channel: top 10 and thickness 8 give 12. With a
    // selection range the channel shrinks to this strip, otherwise it keeps its full thickness.
    const float thinAcross = channelTop + (thickness - 4.0f) / 2.0f;

    const float across = selectionRange ? thinAcross : channelTop;
    const float channelThickness = selectionRange ? 4.0f : thickness;
    const GfxRectF channel = axes.Rect(channelStart, across, length, channelThickness);
    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, channel.x, channel.y, channel.width, channel.height, 1);
    GfxLinearGradientBrush channelFill;
    channelFill.Create(axes.Point(channelStart, across), axes.Point(channelStart, across + channelThickness),
                       SkinDraw_RgbToArgb(kBlack, 50), SkinDraw_RgbToArgb(kBlack, 30));
    graphics.FillPath(channelFill, path);

    DrawThumb(graphics, record, state, axes, across, length);

    // A maximum of 0 gives the selection no scale: none is drawn.
    if (selectionRange && state.maximum != 0.0f)
    {
        const float start = static_cast<float>(SendMessageA(window, TBM_GETSELSTART, 0, 0));
        const float end = static_cast<float>(SendMessageA(window, TBM_GETSELEND, 0, 0));
        // Values are scaled to the channel length. With the channel at 10, length 200 and maximum
        // 100, a selection of 20..50 starts at 10 - 1 + 40 = 49 and is 60 long.
        OutlineRect(graphics,
                    axes.Rect(channelStart - 1.0f + start * length / state.maximum, thinAcross + 1.0f,
                              (end - start) * length / state.maximum, 1.0f),
                    SkinDraw_RgbToArgb(kWhite, 160));
    }

    // The line normally ends one pixel before the thumb's start: channel 10 and thumb 60 give 49,
    // so it ends at 59. At the maximum the extra 10 carries it to 69, one pixel past the start of
    // the shifted idle dot at 68.
    const float filled = state.thumbStart - channelStart - 1.0f + (state.position == state.maximum ? 10.0f : 0.0f);
    OutlineRect(graphics, axes.Rect(channelStart, (selectionRange ? thinAcross : channelTop) + 1.0f, filled, 1.0f),
                SkinDraw_RgbToArgb(g_themeColour, 200));
}
} // namespace

void SkinTrackBar_AttachAll(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND bar : SkinControl_ChildrenOfClass(parent, TRACKBAR_CLASSA))
    {
        const int position = SkinControl_Install(form->trackBars, formIndex, bar, SkinTrackBar_WindowProc);
        SkinTrackBarRecord &record = *form->trackBars.At(position);
        // These facts are read from the style once, at attach time; painting sees only the record.
        const LONG style = GetWindowLongA(bar, GWL_STYLE);
        record.vertical = (style & TBS_VERT) != 0 ? 1 : 0;
        record.tickStyle = TickStyleOf(style);
        record.selectionRange = (style & TBS_ENABLESELRANGE) != 0 ? 1 : 0;
    }
}

LRESULT CALLBACK SkinTrackBar_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinTrackBarRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::trackBars);
    switch (message)
    {
    case WM_MOUSEMOVE:
        // SkinControl_EnterHot stands first so that it runs even without a record. Only a true
        // answer leads to a paint, and the flag is set beforehand because the paint reads it from
        // the record.
        if (SkinControl_EnterHot(window, HotChildKind::HotTrackBar) && record != nullptr)
        {
            record->hot = 1;
            PaintOwn(window);
        }
        break;
    case WM_MOUSELEAVE:
        SkinControl_LeaveHot(window);
        // The flag has to be cleared before painting, or the large thumb would be drawn again.
        // Without a record SkinTrackBar_Paint returns early.
        if (record != nullptr)
            record->hot = 0;
        PaintOwn(window);
        break;
    default:
        if (const std::optional<LRESULT> answer =
                SkinControl_OnSelfPaintMessage(window, message, wParam, lParam, PaintOwn))
            return *answer;
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}

void SkinTrackBar_Paint(int formIndex, int recordIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinTrackBarRecord *record = form == nullptr ? nullptr : form->trackBars.At(recordIndex);
    if (record == nullptr || record->window == nullptr)
        return;
    SkinControlCanvas canvas(record->window, SkinControl_WindowArea(record->window));
    if (!canvas.Ok())
        return;
    // The frame has to come before the bar, which is drawn over it.
    if (g_trackBarFrame)
        SkinControl_DrawBarFrame(canvas.Graphics(), canvas.Width(), canvas.Height(), record->vertical == 1, 30, 3);
    DrawBar(canvas.Graphics(), record->window, *record);
    canvas.CopyToWindow();
}
