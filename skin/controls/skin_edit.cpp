/*
 * Skins edit controls by replacing their window procedure and drawing the ring around the text
 * area. Attaching installs SkinEdit_WindowProc on each edit not yet registered; from then on the
 * procedure keeps focus and mouse button state in the edit's record and passes most messages on,
 * so the text is still drawn by the previous procedure. SkinEdit_PaintFrame reads that state,
 * composes the ring on a canvas and copies it without touching the inside. When
 * g_transparentChildren is set, the background is painted from the skin too, and messages that
 * shift the text or the edit invalidate the whole control.
 */
#include "skin/controls/skin_edit.h"

#include <cmath>

#include "gfx/gfx_brush.h"
#include "skin/controls/skin_combo.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_settings.h"

namespace
{

// True when at least one of the bits is set, so a mask of both scroll styles asks for either bar.
bool HasStyle(HWND window, LONG bits)
{
    return (GetWindowLongA(window, GWL_STYLE) & bits) != 0;
}

// The bar's rectangle is in screen coordinates. On failure it is empty, so callers that add its
// width or height add 0.
SCROLLBARINFO ScrollBarInfo(HWND window, LONG object)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(window, object, &info))
        info.rcScrollBar = RECT{};
    return info;
}

bool RecordFocus(HWND window)
{
    const SkinEditRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::edits);
    return record != nullptr && record->focused == 1;
}

// TRUE asks for an erase as well, so WM_ERASEBKGND lays the background down again before the text
// is painted.
void InvalidateWhole(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
}

// Paints the hot ring only when the mouse arrives at this edit, not on each move. While the left
// button is held, an edit without scroll bar styles is invalidated at every move.
void OnMouseMove(HWND window, SkinEditRecord &record)
{
    SkinFormRecord *form = SkinControl_FormOf(window);
    if (form == nullptr)
        return;
    // An edit at the same position on another parent (a container) counts as another control.
    HWND parent = GetParent(window);
    const bool otherParent = form->hotEditParent != parent;
    // SkinControl_EnterHot stands first so that the short circuit cannot skip it when the parent
    // differs.
    if (SkinControl_EnterHot(window, HotChildKind::HotEdit) || otherParent)
    {
        SkinEdit_PaintFrame(window, std::nullopt, true);
        form->hotEditParent = parent;
    }
    if (record.leftButtonDown == 1 && !SkinEdit_HasScrollBarStyle(window))
        InvalidateWhole(window);
}
} // namespace

void SkinEdit_AttachEditsAndCombos(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    // The index test makes repeated calls harmless to edits already registered: only new children
    // get the window procedure.
    for (HWND edit : SkinControl_ChildrenOfClass(parent, "Edit"))
        if (SkinEdit_FindIndex(formIndex, edit) == 0)
            SkinEdit_Install(*form, formIndex, edit);
    SkinCombo_AttachAll(formIndex, parent);
}

int SkinEdit_Install(SkinFormRecord &form, int formIndex, HWND edit)
{
    const int position = SkinControl_Install(form.edits, formIndex, edit, SkinEdit_WindowProc);
    Skin_SetProp(edit, SkinProp::Kj_Ztys, 0);
    return position;
}

// Positions count from 1; 0 means that the edit is not registered.
int SkinEdit_FindIndex(int formIndex, HWND edit)
{
    return SkinControl_FindLive(formIndex, edit, &SkinFormRecord::edits);
}

// The brush pair that the form or a combo box hands the edit at WM_CTLCOLOREDIT belongs to the form's
// record, which frees it; the edit's WM_DESTROY leaves it alone.
LRESULT CALLBACK SkinEdit_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // May be null. State changes are then skipped, but the message still reaches the end of the
    // procedure.
    SkinEditRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::edits);
    const bool transparent = g_transparentChildren;
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (record != nullptr)
            OnMouseMove(window, *record);
        break;
    case WM_MOUSELEAVE:
        // The hot state is dropped first, then the ring is painted with hot at its default of
        // false and the focus taken from the record.
        SkinControl_LeaveHot(window);
        SkinEdit_PaintFrame(window);
        break;
    case WM_MOVE:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Scrolling shifts pixels already painted, background included, and a move puts the edit
        // over another part of the background. Either way the old picture no longer fits.
        if (transparent)
            InvalidateWhole(window);
        break;
    case WM_ERASEBKGND:
        if (!transparent)
            break;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // The DC from WM_ERASEBKGND has its origin at the client area, so the background is copied
        // to (0, 0). Returning 1 reports the erase as done and keeps the previous procedure from
        // filling over it.
        SkinEdit_PaintBackground(window, reinterpret_cast<HDC>(wParam), true);
        return 1;
    case WM_PAINT:
        // There is no BeginPaint here, so the update region stays intact for the previous
        // procedure, which then paints the text.
        SkinEdit_PaintFrame(window);
        break;
    case WM_SETFOCUS:
        if (record != nullptr)
            record->focused = 1;
        break;
    case WM_KILLFOCUS:
        if (record == nullptr)
            break;
        record->focused = 0;
        // An edit inside a combo box gets only its ring redrawn, with the focus passed as false.
        // Other edits are invalidated whole, and the WM_PAINT that follows reads the cleared flag
        // from the record.
        if (Skin_GetClassName(GetParent(window)) == "ComboBox")
            SkinEdit_PaintFrame(window, false, false);
        else
            InvalidateWhole(window);
        break;
    case WM_NCPAINT:
        // The ring is the skin's; the system paints only the scroll bars, or nothing.
        SkinEdit_PaintFrame(window);
        // Returns directly, so the previous procedure does not see WM_NCPAINT and cannot draw its
        // own border over the ring.
        return SkinEdit_PaintSystemScrollBars(window, lParam);
    case WM_KEYDOWN:
        if (transparent && !SkinEdit_HasScrollBarStyle(window))
            InvalidateWhole(window);
        break;
    case WM_LBUTTONDOWN:
        if (record != nullptr)
            record->leftButtonDown = 1;
        if (transparent && !SkinEdit_HasScrollBarStyle(window))
            InvalidateWhole(window);
        break;
    case WM_LBUTTONUP:
        if (record != nullptr)
            record->leftButtonDown = 0;
        break;
    default:
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}

// The part left alone is the client area plus the scroll bars, centred in the window. For a 200 x
// 100 window with a 179 x 96 client and a vertical bar 17 wide it is 196 x 96 at (2, 2), which
// leaves a ring 2 pixels wide. A value in focused overrides the record.
void SkinEdit_PaintFrame(HWND window, std::optional<bool> focused, bool hot)
{
    const bool isFocused = focused.has_value() ? *focused : RecordFocus(window);
    const RECT area = SkinControl_WindowArea(window);
    RECT client{};
    GetClientRect(window, &client);
    int innerWidth = client.right;
    int innerHeight = client.bottom;
    if (SkinEdit_HasVScrollStyle(window))
    {
        const RECT bar = ScrollBarInfo(window, OBJID_VSCROLL).rcScrollBar;
        innerWidth += bar.right - bar.left;
    }
    if (SkinEdit_HasHScrollStyle(window))
    {
        const RECT bar = ScrollBarInfo(window, OBJID_HSCROLL).rcScrollBar;
        innerHeight += bar.bottom - bar.top;
    }
    // Halves are rounded down: a difference of 5 puts 2 pixels on the left and 3 on the right.
    const int x = static_cast<int>(std::floor((area.right - innerWidth) / 2.0));
    const int y = static_cast<int>(std::floor((area.bottom - innerHeight) / 2.0));

    SkinControlCanvas canvas(window, area);
    if (!canvas.Ok())
        return;
    GfxGraphics &graphics = canvas.Graphics();
    graphics.SetClipRectI(0, 0, area.right, area.bottom, kGfxCombineReplace);
    // Combining the whole window with the inner rectangle by XOR leaves just the ring, so neither
    // the fill nor the border reaches the inside.
    graphics.SetClipRectI(x, y, innerWidth, innerHeight, kGfxCombineXor);
    if (g_transparentChildren)
    {
        SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, canvas.Width(), canvas.Height(), g_veilAlpha);
    }
    else
    {
        graphics.Clear(SkinDraw_RgbToArgb(kWhite, 255));
    }
    SkinEdit_DrawBorder(window, isFocused, hot, graphics);
    // The inside of the buffer holds bare background, so the copy has to leave it out as well or
    // it would cover the text and the scroll bars.
    const RECT inner{x, y, x + innerWidth, y + innerHeight};
    canvas.CopyToWindow(false, &inner);
}

// The graphics must cover the whole window, since the border is sized from the window rectangle.
// With nullopt the focus comes from the edit's record, and an unregistered edit counts as
// unfocused. Without an owning form nothing is drawn.
void SkinEdit_DrawBorder(HWND window, std::optional<bool> focused, bool hot, GfxGraphics &graphics)
{
    const int formIndex = Skin_FindOwnerFormIndex(window);
    if (formIndex == 0)
        return;
    bool isFocused = focused.value_or(false);
    if (!focused.has_value())
        if (const int position = SkinEdit_FindIndex(formIndex, window); position > 0)
            isFocused = Skin_FormRecord(formIndex)->edits.At(position)->focused == 1;
    const RECT area = SkinControl_WindowArea(window);
    SkinControl_DrawStateBorder(graphics, static_cast<float>(area.right), static_cast<float>(area.bottom), hot,
                                isFocused, 180, 80);
}

// With intoGivenDc the picture lands at the origin of dc. Otherwise dc is ignored and the picture
// goes to the window DC, shifted by the client area's offset within the window.
void SkinEdit_PaintBackground(HWND window, HDC dc, bool intoGivenDc)
{
    const RECT client = Skin_ClientRectInWindow(window);
    SkinControlCanvas canvas(window, client);
    if (!canvas.Ok())
        return;
    SkinDraw_FillWhiteVeil(canvas.Graphics(), 0.0f, 0.0f, canvas.Width(), canvas.Height(), g_veilAlpha);
    if (intoGivenDc)
        canvas.CopyTo(dc);
    else
        canvas.CopyToWindow(false, nullptr, POINT{client.left, client.top});
}

LRESULT SkinEdit_PaintSystemScrollBars(HWND window, LPARAM lParam)
{
    if (!SkinEdit_HasScrollBarStyle(window))
        return DefWindowProcA(window, WM_NCPAINT, static_cast<WPARAM>(-1), lParam);
    // The region limits the default painting to the bars, so the ring around them survives. It is
    // this function's to delete once the call returns.
    HRGN bars = SkinEdit_CreateScrollBarRegion(window);
    const LRESULT result = DefWindowProcA(window, WM_NCPAINT, reinterpret_cast<WPARAM>(bars), lParam);
    DeleteObject(bars);
    return result;
}

// Returns a region in screen coordinates, as WM_NCPAINT expects. The caller owns it and must
// delete it; without either scroll style the result is nullptr.
HRGN SkinEdit_CreateScrollBarRegion(HWND window)
{
    HRGN horizontal = nullptr;
    HRGN vertical = nullptr;
    if (SkinEdit_HasHScrollStyle(window))
    {
        const RECT bar = ScrollBarInfo(window, OBJID_HSCROLL).rcScrollBar;
        horizontal = CreateRectRgnIndirect(&bar);
    }
    if (SkinEdit_HasVScrollStyle(window))
    {
        // With both bars the vertical one is extended by its own width: from 300 to 317 across and
        // ending at 180, it then ends at 197.
        RECT bar = ScrollBarInfo(window, OBJID_VSCROLL).rcScrollBar;
        // The size box between the two bars.
        if (horizontal != nullptr)
            bar.bottom += bar.right - bar.left;
        vertical = CreateRectRgnIndirect(&bar);
    }
    if (horizontal == nullptr || vertical == nullptr)
        return horizontal != nullptr ? horizontal : vertical;
    // CombineRgn needs an existing destination region, so an empty one is made first. It receives
    // a copy of the shapes, after which both parts can be deleted.
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, horizontal, vertical, RGN_OR);
    DeleteObject(horizontal);
    DeleteObject(vertical);
    return both;
}

bool SkinEdit_HasScrollBarStyle(HWND window)
{
    return HasStyle(window, WS_VSCROLL | WS_HSCROLL);
}

bool SkinEdit_HasHScrollStyle(HWND window)
{
    return HasStyle(window, WS_HSCROLL);
}

bool SkinEdit_HasVScrollStyle(HWND window)
{
    return HasStyle(window, WS_VSCROLL);
}
