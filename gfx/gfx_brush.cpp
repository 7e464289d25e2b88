/*
 * Releases, copies and queries the GDI+ brush handle kept by the base object, and creates and
 * recolours solid brushes. GDI+ statuses go to Gfx_StoreStatus, whose result is the success flag
 * the bool methods hand back.
 */
#include "gfx/gfx_brush.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool GfxBrush::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteBrush(Handle());
    // Cleared whatever the status says, so the destructor's Delete after an explicit one stops at
    // the null test instead of freeing the same brush twice.
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxBrush::Clone(GfxBrush &target) const
{
    GpBrush *copy = target.Handle();
    GpStatus status = GdipCloneBrush(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

int GfxBrush::GetType() const
{
    GpBrushType type = static_cast<GpBrushType>(0);
    Gfx_StoreStatus(GdipGetBrushType(Handle(), &type));
    return static_cast<int>(type);
}

bool GfxSolidBrush::Create(GfxArgb colour)
{
    GpSolidFill *handle = SolidHandle();
    GpStatus status = GdipCreateSolidFill(colour, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxSolidBrush::SetColor(GfxArgb colour)
{
    return Gfx_StoreStatus(GdipSetSolidFillColor(SolidHandle(), colour));
}

GfxArgb GfxSolidBrush::GetColor() const
{
    ARGB colour = 0;
    Gfx_StoreStatus(GdipGetSolidFillColor(SolidHandle(), &colour));
    return colour;
}
