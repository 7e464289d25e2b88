/*
 * Measures and paints the frame around controls that draw their own content. SkinList_PaintFrame
 * looks up the record, takes the inner rectangle from SkinList_GetInnerRect and composes ring and
 * border in a canvas the size of the window. The inner area is filled with the key colour, and its
 * rectangle goes along with the final copy. The border test decides between a real frame and a
 * buffer filled with the key colour alone.
 */
#include "skin/controls/skin_list_control.h"

#include <cmath>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_edit.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"

namespace
{

int ScrollBarExtent(HWND window, LONG object)
{
    // GetScrollBarInfo fails unless cbSize is set first. It reports the bar in screen coordinates,
    // so only the differences between its edges are used.
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(window, object, &info))
        return 0;
    const RECT &bar = info.rcScrollBar;
    return object == OBJID_VSCROLL ? bar.right - bar.left : bar.bottom - bar.top;
}

void DrawBorder(GfxGraphics &graphics, float w, float h, bool hot, bool focused)
{
    // Hot wins over focused. The 2-pixel pen is centred on its path, so the inset of 1 keeps it
    // within the window; the thin pen of a window 100 wide runs from column 0 to column 99.
    GfxPen pen;
    if (hot)
    {
        pen.Create(SkinDraw_RgbToArgb(g_themeColour, 200), 2.0f);
        graphics.DrawRectangle(pen, 1.0f, 1.0f, w - 2.0f, h - 2.0f);
        return;
    }
    pen.Create(focused ? SkinDraw_RgbToArgb(g_themeColour, 200) : SkinDraw_RgbToArgb(kBlack, 90), 1.0f);
    graphics.DrawRectangle(pen, 0.0f, 0.0f, w - 1.0f, h - 1.0f);
}

// The ring between the window edge and `inner`: the veil in transparent mode, else opaque white; the
// inner area in the key colour.
void FillRing(GfxGraphics &graphics, float w, float h, const RECT &inner)
{
    const int innerWidth = inner.right - inner.left;
    const int innerHeight = inner.bottom - inner.top;
    // The exclusive-or of the window rectangle and the inner rectangle leaves just the ring,
    // provided the inner one lies inside the window. Veil and white then cannot reach the content.
    graphics.SetClipRectI(0, 0, static_cast<int>(w), static_cast<int>(h), kGfxCombineReplace);
    graphics.SetClipRectI(inner.left, inner.top, innerWidth, innerHeight, kGfxCombineXor);
    if (g_transparentChildren)
    {
        SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, w, h, g_veilAlpha);
    }
    else
    {
        graphics.Clear(SkinDraw_RgbToArgb(kWhite, 255));
    }
    graphics.ResetClip();
    graphics.SetClipRectI(inner.left, inner.top, innerWidth, innerHeight, kGfxCombineReplace);
    graphics.Clear(SkinDraw_RgbToArgb(kSkinKeyColour, 255));
    // Without this reset the border drawn next would be clipped to the inner area and stay
    // invisible.
    graphics.ResetClip();
}
} // namespace

void SkinList_PaintFrame(int formIndex, int listIndex, std::optional<bool> hot, std::optional<bool> focused)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinListRecord *record = form == nullptr ? nullptr : form->listControls.At(listIndex);
    if (record == nullptr || record->window == nullptr)
        return;
    HWND control = record->window;
    const bool isHot = hot.value_or(record->hot == 1);
    const bool isFocused = focused.value_or(record->focused == 1);
    const RECT inner = SkinList_GetInnerRect(control);
    SkinControlCanvas canvas(control, SkinControl_WindowArea(control));
    if (!canvas.Ok())
        return;
    GfxGraphics &graphics = canvas.Graphics();
    // A combo box's list and a borderless control keep no frame: the whole buffer is keyed out.
    if (Skin_GetClassName(control) == "ComboLBox" || !SkinList_HasBorder(control))
    {
        graphics.Clear(SkinDraw_RgbToArgb(kSkinKeyColour, 255));
    }
    else
    {
        FillRing(graphics, canvas.Width(), canvas.Height(), inner);
        DrawBorder(graphics, canvas.Width(), canvas.Height(), isHot, isFocused);
    }
    canvas.CopyToWindow(true, &inner);
}

RECT SkinList_GetInnerRect(HWND window)
{
    const RECT area = SkinControl_WindowArea(window);
    const RECT client = SkinControl_ClientArea(window);
    // A scroll bar adds to the size only while its style bit is set. A client 177 wide with a
    // 17-pixel bar gives 194; in a window 200 wide the left edge is then 3. With an odd remainder,
    // such as 5, floor gives 2 and the extra pixel goes to the right or bottom.
    const int innerWidth =
        client.right + (SkinEdit_HasVScrollStyle(window) ? ScrollBarExtent(window, OBJID_VSCROLL) : 0);
    const int innerHeight =
        client.bottom + (SkinEdit_HasHScrollStyle(window) ? ScrollBarExtent(window, OBJID_HSCROLL) : 0);
    const int left = static_cast<int>(std::floor((area.right - innerWidth) / 2.0));
    const int top = static_cast<int>(std::floor((area.bottom - innerHeight) / 2.0));
    return RECT{left, top, left + innerWidth, top + innerHeight};
}

bool SkinList_HasBorder(HWND window)
{
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    return (style & WS_BORDER) != 0 || (exStyle & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) != 0;
}
