/*
 * Subclasses combo boxes and draws their face over the whole window, with the areas of child
 * windows filled in the key colour so that the final copy spares them. SkinCombo_AttachAll
 * installs the procedure, which turns hover, focus and paint messages into calls of
 * SkinCombo_Paint, using the form and record indexes kept as window properties. Focus is stored in
 * the record, while hover is only an argument, so an ordinary repaint shows the normal face again.
 * Messages the procedure does not answer itself go on through SkinControl_PassOn.
 */
#include "skin/controls/skin_combo.h"

#include <string>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_child_brushes.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_settings.h"
#include "skin/draw/skin_draw_cache.h"

namespace
{
// Low style bits: 1 simple, 2 drop-down, 3 drop-down list.
constexpr LONG kListBit = 0x1;
// The bits combine: the list bit alone matches simple and drop-down list, this bit matches the two
// kinds that have a button.
constexpr LONG kDropDownBit = 0x2;

bool HasInnerEdit(HWND combo)
{
    return FindWindowExA(combo, nullptr, "Edit", nullptr) != nullptr;
}

std::string SelectedText(HWND combo, int selection)
{
    // The length excludes the terminating zero and is negative on error. For "Red" it is 3, the
    // buffer takes 4 bytes, and the resize below cuts the string back to 3.
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0);
    if (length < 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(text.data()));
    text.resize(lstrlenA(text.c_str()));
    return text;
}

void PaintOwn(HWND combo, bool hot, std::optional<bool> focused = std::nullopt)
{
    SkinCombo_Paint(Skin_GetPropIndex(combo, SkinProp::Hw_FuID), Skin_GetPropIndex(combo, SkinProp::Hw_lbID), hot,
                    focused);
}

// Gives PaintOwn the one-argument form that SkinControl_OnSelfPaintMessage takes as its painter.
void PaintNormal(HWND combo)
{
    PaintOwn(combo, false);
}

// The children's areas take the key colour: every child of a simple combo box or drop-down list (a
// list 2 pixels inside its edges), the edit alone of a drop-down combo box.
void KeyOutChildren(GfxGraphics &graphics, HWND combo, LONG style)
{
    const GfxArgb key = SkinDraw_RgbToArgb(kSkinKeyColour, 255);
    for (HWND child = FindWindowExA(combo, nullptr, nullptr, nullptr); child != nullptr;
         child = FindWindowExA(combo, child, nullptr, nullptr))
    {
        RECT area = SkinCombo_GetChildRect(child);
        // A list at (0, 20) to (100, 80) is keyed out from (2, 22) to (98, 78), so the painted
        // face replaces its 2-pixel rim.
        if ((style & kListBit) != 0 && Skin_GetClassName(child) == "ComboLBox")
            InflateRect(&area, -2, -2);
        // Clear fills the current clip, so without this the whole canvas would turn into key
        // colour. Replacing the clip, not intersecting it, keeps one child's area from limiting
        // the next.
        graphics.SetClipRectI(area.left, area.top, area.right - area.left, area.bottom - area.top, kGfxCombineReplace);
        graphics.Clear(key);
        // A plain drop-down combo box stops after its first child, the edit.
        if ((style & kListBit) == 0)
            break;
    }
    // Otherwise the frame and button drawn next would be cut to the last child's area.
    graphics.ResetClip();
}

void DrawDropDownButton(GfxGraphics &graphics, HWND combo, LONG style, float w, float h, bool hot)
{
    const bool dropDownList = (style & (kListBit | kDropDownBit)) == (kListBit | kDropDownBit);
    const float bw = dropDownList ? 17.0f : 18.0f;
    // For w 120 and h 24 a drop-down combo box gets bx 120 - 18 - 2 = 100 and bh 20; its outline
    // spans x 100 to 117 and y 2 to 21.
    const float bx = w - bw - 2.0f;
    const float bh = h - 4.0f;

    GfxPath path;
    path.Create();
    SkinDraw_AddRoundRectPath(path, bx, 2.0f, bw - 1.0f, bh - 1.0f, 4);
    GfxPen outline;
    outline.Create(hot ? SkinDraw_RgbToArgb(g_themeColour, 200) : SkinDraw_RgbToArgb(kBlack, 80), 1.0f);
    graphics.DrawPath(outline, path);

    // The path object is reused, so the outline figure has to be dropped first or the fill would
    // include it.
    path.Reset();
    SkinDraw_AddRoundRectPath(path, bx + 1.0f, 3.0f, bw - 2.0f, bh - 2.0f, 1);
    GfxLinearGradientBrush face;
    // Both points share one x, so the gradient runs straight down. Hot goes from white to the
    // theme colour, normal from a faint to a stronger theme colour.
    face.Create(GfxPointF{bx + 1.0f, 2.0f}, GfxPointF{bx + 1.0f, bh},
                hot ? SkinDraw_RgbToArgb(kWhite, 100) : SkinDraw_RgbToArgb(g_themeColour, 30),
                hot ? SkinDraw_RgbToArgb(g_themeColour, 150) : SkinDraw_RgbToArgb(g_themeColour, 100));
    graphics.FillPath(face, path);

    if (const GfxImage *arrow = SkinDraw_CachedImage(Skin_PictureBytes(DownArrowPictureBytes, DownArrowPictureSize)))
    {
        const float aw = static_cast<float>(arrow->GetWidth());
        const float ah = static_cast<float>(arrow->GetHeight());
        // Centred at its own size: an arrow 8 wide in a button 18 wide starts 5 pixels in.
        graphics.DrawImageRect(*arrow, bx + (bw - aw) / 2.0f, 2.0f + (bh - ah) / 2.0f, aw, ah);
    }

    // The other kind drawn here shows its text in the inner edit; a drop-down list has no edit, so
    // the face must carry the text.
    if (!dropDownList)
        return;
    const std::string text = Skin_GetWindowText(combo);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(static_cast<COLORREF>(Skin_GetProp(combo, SkinProp::Kj_Ztys)), 255));
    GfxFont font;
    font.CreateFromName(kSkinDefaultFontName, 12.0f);
    graphics.DrawString(text, font, brush, GfxRectF{2.0f, (h - 12.0f) / 2.0f, w - 17.0f, h - 4.0f});
}

// Transparent mode: the inner edit gets the veiled background under it as its brush.
LRESULT OnEditColour(HWND combo, WPARAM wParam, LPARAM lParam)
{
    // WM_CTLCOLOREDIT brings the edit's DC in wParam and its handle in lParam, and expects a brush
    // as the result.
    return reinterpret_cast<LRESULT>(Skin_GivePatternBackground(
        Skin_GetPropIndex(combo, SkinProp::Hw_FuID), reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
}

bool RepaintsEditAfter(UINT code)
{
    // These are the edit notifications for scrolled or altered text. Scrolling can move background
    // pixels along with the text, so the whole edit has to be drawn again.
    return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
}
} // namespace

void SkinCombo_AttachAll(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND combo : SkinControl_ChildrenOfClass(parent, "ComboBox"))
    {
        // With nothing selected this is CB_ERR, which is negative, and the window text is left as
        // it is.
        const LRESULT selection = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        if (selection >= 0)
        {
            const std::string text = SelectedText(combo, static_cast<int>(selection));
            // Sent before the install below, so it reaches the procedure the combo box had until
            // then.
            SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SkinControl_Install(form->comboBoxes, formIndex, combo, SkinCombo_WindowProc);
        HWND innerEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
        if (innerEdit != nullptr && g_transparentChildren)
            SkinEdit_Install(*form, formIndex, innerEdit);
    }
}

LRESULT CALLBACK SkinCombo_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // May be null, so the focus cases test it; painting looks the record up again by index.
    SkinComboRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::comboBoxes);
    const bool transparent = g_transparentChildren;
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (SkinControl_EnterHot(window, HotChildKind::HotCombo))
            PaintOwn(window, true);
        break;
    case WM_MOUSELEAVE:
        PaintOwn(window, false);
        SkinControl_LeaveHot(window);
        break;
    case WM_SETFOCUS:
        if (record != nullptr)
            record->focused = 1;
        PaintOwn(window, false, true);
        break;
    case WM_KILLFOCUS:
        // Only the flag changes here; the frame loses its focus colour at the next paint.
        if (record != nullptr)
            record->focused = 0;
        break;
    case WM_SETTEXT:
        if (HasInnerEdit(window))
            InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_CTLCOLOREDIT:
        if (transparent)
            return OnEditColour(window, wParam, lParam);
        break;
    case WM_COMMAND:
        // A WM_COMMAND from a menu or accelerator has lParam 0, so the handle is used only for
        // control notifications. The message is still passed on, since the combo box itself
        // depends on its edit's notifications.
        if (transparent && g_skinChildControls && lParam != 0 &&
            Skin_GetClassName(reinterpret_cast<HWND>(lParam)) == "Edit" && RepaintsEditAfter(HIWORD(wParam)))
            InvalidateRect(reinterpret_cast<HWND>(lParam), nullptr, TRUE);
        break;
    case WM_NCPAINT:
        PaintOwn(window, false);
        return DefWindowProcA(window, WM_NCPAINT, static_cast<WPARAM>(-1), lParam);
    default:
        // WM_MOVE, WM_PAINT and WM_ERASEBKGND as the kinds that draw their whole window.
        if (const std::optional<LRESULT> answer =
                SkinControl_OnSelfPaintMessage(window, message, wParam, lParam, PaintNormal))
            return *answer;
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}

void SkinCombo_Paint(int formIndex, int comboIndex, bool hot, std::optional<bool> focused)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinComboRecord *record = form == nullptr ? nullptr : form->comboBoxes.At(comboIndex);
    // Also covers indexes that lead to no record, so callers need no check of their own.
    if (record == nullptr || record->window == nullptr)
        return;
    HWND combo = record->window;
    const bool isFocused = focused.has_value() ? *focused : record->focused == 1;
    const LONG style = GetWindowLongA(combo, GWL_STYLE);
    SkinControlCanvas canvas(combo, SkinControl_WindowArea(combo));
    if (!canvas.Ok())
        return;
    GfxGraphics &graphics = canvas.Graphics();
    const float w = canvas.Width();
    const float h = canvas.Height();

    // Outside transparent mode the alpha is 255 and the veil becomes a solid white face.
    SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, w, h, g_transparentChildren ? g_veilAlpha : 255);
    // Has to follow the veil, which would tint the key colour, and precede the frame, so that a
    // child reaching the edge does not wipe the frame out.
    KeyOutChildren(graphics, combo, style);

    GfxPen frame;
    frame.Create(hot || isFocused ? SkinDraw_RgbToArgb(g_themeColour, 200) : SkinDraw_RgbToArgb(kBlack, 80), 1.0f);
    // With a one-pixel pen the far sides fall on the last column and row: for w 120 the right side
    // is at x 119.
    graphics.DrawRectangle(frame, 0.0f, 0.0f, w - 1.0f, h - 1.0f);
    if ((style & kDropDownBit) != 0)
        DrawDropDownButton(graphics, combo, style, w, h, hot);
    canvas.CopyToWindow(true);
}

RECT SkinCombo_GetChildRect(HWND window)
{
    if (Skin_FindFormIndex(window) != 0)
        return RECT{};
    return Skin_GetRectRelativeTo(GetParent(window), window);
}
