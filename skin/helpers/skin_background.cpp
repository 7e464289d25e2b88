#include "skin/helpers/skin_background.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_path.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
// Where a background goes: a back buffer of the area's size (drawn at 0, 0) or the area of a caller's DC.
struct Target
{
    HDC dc;
    RECT area;
    bool backBuffer;

    int X() const
    {
        return backBuffer ? 0 : area.left;
    }
    int Y() const
    {
        return backBuffer ? 0 : area.top;
    }
    int Width() const
    {
        return area.right - area.left;
    }
    int Height() const
    {
        return area.bottom - area.top;
    }
};

HDC ComposedDcOf(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? nullptr : form->composedDc;
}

HDC PanelPictureOf(HWND panelHost)
{
    return Skin_GetPropHandle<HDC>(panelHost, SkinProp::Wxk_Cj);
}

const SkinChildRecord *ContainerOf(int formIndex, int containerIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? nullptr : form->containers.At(containerIndex);
}

// Copies what lies under the area from a source DC whose picture is offset by `offset` from the control.
// A source not drawn yet (0) leaves the target as it was.
void CopyFrom(const Target &target, HDC source, const RECT &offset)
{
    BitBlt(target.dc, target.X(), target.Y(), target.Width(), target.Height(), source, offset.left + target.area.left,
           offset.top + target.area.top, SRCCOPY);
}

// Blends the container's fill over one shape of the target DC.
void FillShape(HDC dc, const SkinChildRecord &container, bool rounded, float x, float y, float width, float height)
{
    GfxGraphics graphics;
    graphics.CreateFromHdc(dc);
    GfxPath path;
    path.Create(kGfxFillModeAlternate);
    if (rounded)
        SkinDraw_AddRoundRectPath(path, x, y, width, height, 5);
    else
        path.AddRectangle(x, y, width, height);
    GfxSolidBrush brush;
    brush.Create(SkinDraw_RgbToArgb(container.fillColour, container.fillAlpha));
    graphics.FillPath(brush, path);
}

// The fill of an enclosing container over the whole area; nothing without a fill colour.
void FillWhole(const Target &target, const SkinChildRecord *container)
{
    if (container != nullptr && container->fillColour != 0)
        FillShape(target.dc, *container, false, static_cast<float>(target.X()), static_cast<float>(target.Y()),
                  static_cast<float>(target.Width()), static_cast<float>(target.Height()));
}

// The fill of the control itself when it is a registered container with a fill colour: a group box
// leaves the strip behind its caption line unfilled.
void ApplyOwnFill(const Target &target, int formIndex, HWND control)
{
    const SkinChildRecord *own = ContainerOf(formIndex, Skin_FindChildIndex(formIndex, control));
    if (own == nullptr || own->fillColour == 0)
        return;
    if (!own->isGroupBox)
        FillWhole(target, own);
    else if (target.backBuffer)
        FillShape(target.dc, *own, true, 0.0f, 5.0f, static_cast<float>(target.area.right),
                  static_cast<float>(target.area.bottom - 6));
    else
        FillShape(target.dc, *own, false, static_cast<float>(target.area.left), static_cast<float>(target.area.top + 4),
                  static_cast<float>(target.Width()), static_cast<float>(target.Height() - 4));
}

// Paints what lies under the control's area into the target; false when no skinned form owns the
// control and a source could not be found (nothing painted).
bool PaintBackground(HWND control, const Target &target)
{
    int formIndex = 0;
    int containerIndex = 0;
    HWND panelHost = nullptr;
    if (Skin_LocateBackgroundSource(control, formIndex, containerIndex, panelHost, true))
    {
        CopyFrom(target, ComposedDcOf(formIndex), Skin_GetRectInOwnerForm(control));
        ApplyOwnFill(target, formIndex, control);
        return true;
    }
    if (panelHost == control)
    {
        // A panel host takes the picture of the panel it lies in, or of its form; it gets no fill.
        HWND outerHost = Skin_GetPropHandle<HWND>(control, SkinProp::Mb_zpf);
        if (outerHost != nullptr)
            CopyFrom(target, PanelPictureOf(outerHost), Skin_GetRectRelativeTo(outerHost, control));
        else if (const int owner = Skin_FindOwnerFormIndex(control); owner > 0)
            CopyFrom(target, ComposedDcOf(owner), Skin_GetRectInRootWindow(control));
        return true;
    }
    if (panelHost != nullptr)
    {
        CopyFrom(target, PanelPictureOf(panelHost), Skin_GetRectRelativeTo(panelHost, control));
        if (formIndex == 0)
            formIndex = Skin_FindOwnerFormIndex(control);
        if (formIndex == 0)
            return true;
        if (Skin_FindChildIndex(formIndex, control) > 0)
            ApplyOwnFill(target, formIndex, control);
        else
            FillWhole(target, ContainerOf(formIndex, Skin_FindFillingContainer(formIndex, control, panelHost)));
        return true;
    }
    if (formIndex == 0)
        formIndex = Skin_FindOwnerFormIndex(control);
    if (formIndex == 0)
        return false;
    if (const int own = Skin_FindChildIndex(formIndex, control); own > 0)
        containerIndex = own;
    CopyFrom(target, ComposedDcOf(formIndex), Skin_GetRectInRootWindow(control));
    FillWhole(target, ContainerOf(formIndex, containerIndex));
    return true;
}
} // namespace

bool Skin_LocateBackgroundSource(HWND control, int &formIndex, int &containerIndex, HWND &panelHost, bool stopAtPanels)
{
    auto isPanelHost = [stopAtPanels](HWND window) {
        return stopAtPanels && Skin_GetProp(window, SkinProp::Wxk_Zpf) == 1;
    };
    if (isPanelHost(control))
    {
        panelHost = control;
        return false;
    }
    if (const int index = Skin_FindFormIndex(control); index > 0)
    {
        formIndex = index;
        return true;
    }
    for (HWND w = GetParent(control); w != nullptr; w = GetParent(w))
    {
        if (isPanelHost(w))
        {
            panelHost = w;
            return false;
        }
        for (int i = 1; i <= g_skinFormTable.Count(); ++i)
        {
            const SkinFormRecord &form = *g_skinFormTable.At(i);
            if (form.window == w)
            {
                formIndex = i;
                return true;
            }
            if (const int j = form.containers.Find(w); j > 0)
            {
                HWND outerHost = Skin_GetPropHandle<HWND>(w, SkinProp::Mb_zpf);
                if (stopAtPanels && outerHost != nullptr)
                {
                    panelHost = outerHost;
                    return false;
                }
                formIndex = i;
                containerIndex = j;
                return false;
            }
        }
    }
    return false;
}

int Skin_FindFillingContainer(int formIndex, HWND control, HWND stopWindow)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    for (HWND w = GetParent(control); w != stopWindow && w != nullptr; w = GetParent(w))
    {
        const int c = form->containers.Find(w);
        if (c > 0 && form->containers.At(c)->PaintsSelf())
            return c;
    }
    return 0;
}

RECT Skin_GetRectInOwnerForm(HWND control)
{
    if (Skin_FindFormIndex(control) > 0)
        return RECT{};
    const SkinFormRecord *form = Skin_FormRecord(Skin_FindOwnerFormIndex(control));
    return Skin_GetRectRelativeTo(form == nullptr ? nullptr : form->window, control);
}

HDC Skin_CreateBackgroundDC(HWND control, const RECT &area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Every pixel starts transparent black. A zero-sized area gives no bitmap; the DC is still registered.
    HBITMAP bitmap = Skin_CreateClearBitmap(width, height);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP previous = bitmap == nullptr ? nullptr : static_cast<HBITMAP>(SelectObject(dc, bitmap));
    Skin_RegisterBackBuffer(dc, bitmap, previous);
    if (!PaintBackground(control, Target{dc, area, true}))
    {
        Skin_ReleaseBackBufferDC(dc);
        return nullptr;
    }
    return dc;
}

void Skin_PaintParentBackground(HWND control, HDC hdc, const RECT &area)
{
    PaintBackground(control, Target{hdc, area, false});
}

HBITMAP Skin_MakeChildBackgroundBitmap(HWND control)
{
    const RECT area = Skin_ClientRectInWindow(control);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC dc = Skin_CreateBackgroundDC(control, area);
    if (dc == nullptr)
        return nullptr;
    if (g_veilAlpha != 0)
    {
        GfxGraphics graphics;
        graphics.CreateFromHdc(dc);
        SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height),
                               g_veilAlpha);
    }
    return Skin_BitmapFromBackBuffer(dc, width, height);
}
