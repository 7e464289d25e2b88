#pragma once
// Array arguments of the shape classes: the refusal of arrays shorter than their count, and the view of
// our colour arrays as GDI+ colour arrays.
#include "gfx/gfx_object.h"

// Refuses an array shorter than the count it must cover: status 2, false, no GDI+ call.
inline bool Gfx_RefuseShortArray()
{
    return Gfx_StoreStatus(kGfxStatusInvalidParameter);
}

// GfxArgb (uint32_t) and GDI+'s ARGB (DWORD) have one layout but distinct types.
static_assert(sizeof(GfxArgb) == sizeof(Gdiplus::ARGB), "colour layouts must match");
inline const Gdiplus::ARGB *Gfx_ArgbArray(const GfxArgb *colours)
{
    return reinterpret_cast<const Gdiplus::ARGB *>(colours);
}
inline Gdiplus::ARGB *Gfx_ArgbArray(GfxArgb *colours)
{
    return reinterpret_cast<Gdiplus::ARGB *>(colours);
}
