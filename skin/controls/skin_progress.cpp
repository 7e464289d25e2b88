/*
 * Draws a progress bar from the control's live position and range. The window procedure lets the
 * shared self-paint handler answer first, with PaintOwn as its painter, and passes on what that
 * leaves unanswered. SkinProgress_Paint draws the frame, has SkinProgress_FillRect turn the
 * position into a rectangle and lays the fill on top. The orientation comes from the record, so
 * SkinProgress_AttachAll has to run first.
 */
#include "skin/controls/skin_progress.h"

#include <commctrl.h>

#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"

namespace
{

void PaintOwn(HWND window)
{
    SkinProgress_Paint(Skin_GetPropIndex(window, SkinProp::Hw_FuID), Skin_GetPropIndex(window, SkinProp::Hw_lbID));
}

void DrawFill(GfxGraphics &graphics, const GfxRect &fill, bool vertical)
{
    const float x = static_cast<float>(fill.x);
    const float y = static_cast<float>(fill.y);
    GfxPath path;
    path.Create();
    // The path is inset on all sides: a fill of 50 x 20 at 0,0 gives a shape from 1,1 to 48,18.
    SkinDraw_AddRoundRectPath(path, x + 1.0f, y + 1.0f, static_cast<float>(fill.width) - 3.0f,
                              static_cast<float>(fill.height) - 3.0f, 3);
    // The gradient runs across the bar, left to right when vertical and top to bottom otherwise,
    // so its shading does not depend on how far the bar has filled.
    const GfxPointF end = vertical ? GfxPointF{static_cast<float>(fill.width) - 1.0f, y}
                                   : GfxPointF{0.0f, static_cast<float>(fill.height) - 1.0f};
    GfxLinearGradientBrush brush;
    brush.Create(GfxPointF{x, y}, end, SkinDraw_RgbToArgb(kWhite, 90), SkinDraw_RgbToArgb(g_themeColour, 255));
    graphics.FillPath(brush, path);
    GfxPen outline;
    outline.Create(SkinDraw_RgbToArgb(g_themeColour, 150), 1.0f);
    graphics.DrawPath(outline, path);
}
} // namespace

void SkinProgress_AttachAll(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND bar : SkinControl_ChildrenOfClass(parent, PROGRESS_CLASSA))
    {
        const int position = SkinControl_Install(form->progressBars, formIndex, bar, SkinProgress_WindowProc);
        // Painting reads this flag and not the style, so a style changed later has no effect until
        // the flag is written again.
        form->progressBars.At(position)->vertical = (GetWindowLongA(bar, GWL_STYLE) & PBS_VERTICAL) != 0 ? 1 : 0;
    }
}

LRESULT CALLBACK SkinProgress_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> answer = SkinControl_OnSelfPaintMessage(window, message, wParam, lParam, PaintOwn))
        return *answer;
    return SkinControl_PassOn(window, message, wParam, lParam);
}

std::optional<GfxRect> SkinProgress_FillRect(int w, int h, bool vertical, int position, int low, int high)
{
    if (high == low)
        return std::nullopt;
    // The product is formed in double, which keeps the fraction until the cast. A 200 x 20 bar at
    // 30 in 0..100 gives {0, 0, 60, 20}; a vertical 20 x 200 bar at 25 gives length 50 and top
    // 150, so {0, 150, 20, 50}.
    const double size = vertical ? h : w;
    const double length = size * (position - low) / (high - low);
    const int truncated = static_cast<int>(length);
    if (truncated <= 0)
        return std::nullopt;
    if (vertical)
        return GfxRect{0, static_cast<int>(h - length), w, truncated};
    return GfxRect{0, 0, truncated, h};
}

void SkinProgress_Paint(int formIndex, int recordIndex, HDC target)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinProgressRecord *record = form == nullptr ? nullptr : form->progressBars.At(recordIndex);
    if (record == nullptr || record->window == nullptr)
        return;
    HWND window = record->window;
    const bool vertical = record->vertical == 1;
    SkinControlCanvas canvas(window, SkinControl_WindowArea(window));
    if (!canvas.Ok())
        return;
    SkinControl_DrawBarFrame(canvas.Graphics(), canvas.Width(), canvas.Height(), vertical, 50, 1);

    const int position = static_cast<int>(SendMessageA(window, PBM_GETPOS, 0, 0));
    PBRANGE range{};
    // The message returns only one limit, so both are taken from the structure it fills.
    SendMessageA(window, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    if (const std::optional<GfxRect> fill =
            SkinProgress_FillRect(static_cast<int>(canvas.Width()), static_cast<int>(canvas.Height()), vertical,
                                  position, range.iLow, range.iHigh))
        DrawFill(canvas.Graphics(), *fill, vertical);

    if (target != nullptr)
        canvas.CopyTo(target);
    else
        canvas.CopyToWindow();
}
