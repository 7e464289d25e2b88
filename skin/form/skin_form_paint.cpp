// Full redraws, presenting, the window region and the invalidation of the form's controls.
#include "skin/form/skin_form_paint.h"

#include <vector>

#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_button_draw.h"
#include "skin/form/skin_form_background.h"
#include "skin/form/skin_status_bar.h"
#include "skin/form/skin_title.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"

namespace
{
int g_fullRedraws = 0;

// Releases a band's DC with its own bitmap, then makes it anew with a copy of the source area.
void RebuildBand(HDC &dc, HBITMAP &oldBitmap, HBITMAP &ownBitmap, HDC source, const RECT &area)
{
    if (dc != nullptr)
    {
        SelectObject(dc, oldBitmap);
        DeleteObject(ownBitmap);
        DeleteDC(dc);
    }
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    dc = CreateCompatibleDC(nullptr);
    ownBitmap = Skin_CreateClearBitmap(width, height);
    oldBitmap = static_cast<HBITMAP>(SelectObject(dc, ownBitmap));
    BitBlt(dc, 0, 0, width, height, source, area.left, area.top, SRCCOPY);
}

SIZE FrameSize(HDC composed)
{
    BITMAP frame{};
    if (composed == nullptr || GetObjectA(GetCurrentObject(composed, OBJ_BITMAP), sizeof frame, &frame) == 0)
        return SIZE{};
    return SIZE{frame.bmWidth, frame.bmHeight};
}

// Selects a new frame into composedDc and keeps the window properties of the pipeline up to date.
void SelectNewFrame(SkinFormRecord &form, int width, int height)
{
    if (form.composedDc == nullptr)
        form.composedDc = CreateCompatibleDC(nullptr);
    HBITMAP frame = Skin_CreateClearBitmap(width, height);
    HGDIOBJ pushedOut = SelectObject(form.composedDc, frame);
    if (Skin_GetProp(form.window, SkinProp::Ck_Ycjdx) == 0)
        Skin_SetProp(form.window, SkinProp::Ck_Ycjdx, reinterpret_cast<INT_PTR>(pushedOut));
    else
        DeleteObject(pushedOut);
    Skin_SetProp(form.window, SkinProp::Ck_wtjbdx, reinterpret_cast<INT_PTR>(frame));
}

void DrawStaticLayers(int formIndex, const SkinFormRecord &form, GfxGraphics &graphics)
{
    SkinManager_DrawFormBackground(graphics, formIndex);
    if (form.hasCaption)
        SkinManager_DrawFormBorder(formIndex, graphics);
    graphics.Flush(1);
}

// Background and border into the composed frame, from the form's layer (drawn again when its inputs
// changed); leaves the context on composedDc clipped to the rounded client shape.
void ComposeStaticLayers(int formIndex, SkinFormRecord &form, GfxGraphics &graphics, int width, int height)
{
    const SkinFrameLayerKey key = Skin_FrameLayerKeyOf(formIndex);
    const std::vector<uint8_t> &picture = Skin_FramePictureOf(formIndex);
    if (!form.frameLayer.Holds(key, picture))
    {
        HDC layer = form.frameLayer.Restart(key, picture);
        if (layer == nullptr)
        {
            graphics.CreateFromHdc(form.composedDc);
            DrawStaticLayers(formIndex, form, graphics);
            return;
        }
        GfxGraphics layerGraphics;
        layerGraphics.CreateFromHdc(layer);
        DrawStaticLayers(formIndex, form, layerGraphics);
    }
    BitBlt(form.composedDc, 0, 0, width, height, form.frameLayer.Dc(), 0, 0, SRCCOPY);
    graphics.CreateFromHdc(form.composedDc);
    Skin_ClipToFormShape(graphics, formIndex);
}

void Compose(int formIndex, SkinFormRecord &form, int width, int height)
{
    GfxGraphics graphics;
    ComposeStaticLayers(formIndex, form, graphics, width, height);
    if (form.hasCaption)
        RebuildBand(form.captionBandDc, form.captionBandOldBitmap, form.captionBandBitmap, form.composedDc,
                    RECT{0, 0, width, form.captionHeight});
    const GfxRect &status = form.statusRect;
    RebuildBand(form.statusBandDc, form.statusBandOldBitmap, form.statusBandBitmap, form.composedDc,
                RECT{status.x, status.y, status.x + status.width, status.y + status.height});
    if (form.hasCaption)
    {
        if (form.drawsTitle)
            SkinManager_DrawTitle(formIndex, graphics, true);
        for (int button = 1; button <= form.captionButtons.Count(); ++button)
            SkinManager_DrawCaptionButton(formIndex, button, graphics, true);
    }
    if (form.statusHeight > 0)
        for (int item = 1; item <= form.statusItems.Count(); ++item)
            SkinManager_DrawStatusBar(formIndex, graphics, true, item);
}

// The window shape for this client rectangle. Caller owns the region.
HRGN RoundedShape(const RECT &client)
{
    return CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, 5, 5);
}

// The shape as a window holds it once set, by the client size it was made for: Wine keeps a window's region
// in a form of its own that EqualRgn tells from the shape handed in. The last few sizes are kept.
struct HeldShape
{
    SIZE client;
    HRGN region;
};
std::vector<HeldShape> g_heldShapes;
constexpr size_t kHeldShapes = 8;

HRGN HeldShapeFor(const RECT &client)
{
    for (const HeldShape &held : g_heldShapes)
        if (held.client.cx == client.right && held.client.cy == client.bottom)
            return held.region;
    return nullptr;
}

// Keeps the window's region as the one it holds for this client size.
void KeepHeldShape(HWND window, const RECT &client)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, region) == ERROR || HeldShapeFor(client) != nullptr)
    {
        DeleteObject(region);
        return;
    }
    if (g_heldShapes.size() >= kHeldShapes)
    {
        DeleteObject(g_heldShapes.front().region);
        g_heldShapes.erase(g_heldShapes.begin());
    }
    g_heldShapes.push_back(HeldShape{SIZE{client.right, client.bottom}, region});
}

bool HasRegion(HWND window, HRGN shape, const RECT &client)
{
    HRGN current = CreateRectRgn(0, 0, 0, 0);
    bool same = false;
    if (GetWindowRgn(window, current) != ERROR)
    {
        HRGN held = HeldShapeFor(client);
        same = EqualRgn(current, shape) != 0 || (held != nullptr && EqualRgn(current, held) != 0);
    }
    DeleteObject(current);
    return same;
}

template <class List> void InvalidateDirectChildren(const List &list, HWND form, BOOL erase)
{
    for (const auto &record : list)
        if (record->window != nullptr && GetParent(record->window) == form)
            InvalidateRect(record->window, nullptr, erase);
}
} // namespace

void SkinManager_PaintForm(int formIndex, HDC, bool present)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    RECT client{};
    GetClientRect(form->window, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width <= 0 || height <= 0)
    {
        form->fullRedraw = true;
        return;
    }
    Skin_ApplyFormRegion(form->window);
    SelectNewFrame(*form, width, height);
    ++g_fullRedraws;
    Compose(formIndex, *form, width, height);
    form->fullRedraw = false;
    if (!present)
        return;
    HDC window = Skin_GetDcExcludingChildren(form->window);
    BitBlt(window, 0, 0, width, height, form->composedDc, 0, 0, SRCCOPY);
    ReleaseDC(form->window, window);
    if (!g_firstSizePending)
        Skin_InvalidateFormControls(formIndex);
}

void SkinManager_PresentForm(int formIndex, HDC hdc)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    RECT client{};
    GetClientRect(form->window, &client);
    const SIZE frame = FrameSize(form->composedDc);
    if (frame.cx != client.right || frame.cy != client.bottom)
        SkinManager_PaintForm(formIndex, hdc, true);
    if (form->composedDc == nullptr)
        return;
    RECT outer{};
    GetWindowRect(form->window, &outer);
    Skin_GetDcExcludingChildren(form->window, hdc);
    BitBlt(hdc, 0, 0, outer.right - outer.left, outer.bottom - outer.top, form->composedDc, 0, 0, SRCCOPY);
}

void Skin_ApplyFormRegion(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    HRGN shape = RoundedShape(client);
    // The same shape again would change nothing but repaint the whole window with its children.
    const bool unchanged = HasRegion(window, shape, client);
    DeleteObject(shape);
    if (!unchanged)
        SetWindowRgn(window, nullptr, TRUE);
    // Not activated: a full redraw of a form in the background (a skin change repaints every visible form)
    // must not bring it to the front.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (unchanged)
        return;
    GetClientRect(window, &client);
    SetWindowRgn(window, RoundedShape(client), TRUE);
    KeepHeldShape(window, client);
}

void Skin_InvalidateFormControls(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    for (const auto &record : form->listControls)
        if (record->window != nullptr && GetParent(record->window) == form->window)
            Skin_InvalidateWindowAndChildren(record->window, true);
    InvalidateDirectChildren(form->comboBoxes, form->window, TRUE);
    InvalidateDirectChildren(form->edits, form->window, TRUE);
    InvalidateDirectChildren(form->buttons, form->window, FALSE);
    InvalidateDirectChildren(form->trackBars, form->window, FALSE);
    InvalidateDirectChildren(form->progressBars, form->window, FALSE);
    InvalidateDirectChildren(form->upDowns, form->window, FALSE);
}

void Skin_InvalidateWindowAndChildren(HWND window, bool withChildren)
{
    InvalidateRect(window, nullptr, TRUE);
    if (withChildren)
        Skin_InvalidateVisibleChildren(window);
}

int Skin_FullRedrawCount()
{
    return g_fullRedraws;
}
