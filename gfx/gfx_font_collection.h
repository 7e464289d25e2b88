#pragma once
// GfxFontCollection: a GDI+ font collection. Uncreated, it stands for the installed fonts. Ending the
// object releases nothing.
#include <vector>

#include "gfx/gfx_object.h"

class GfxFontFamily;

class GfxFontCollection : public GfxObject
{
public:
    GfxFontCollection() = default;

    Gdiplus::GpFontCollection *Handle() const
    {
        return HandleAs<Gdiplus::GpFontCollection>();
    }

    int GetFamilyCount() const;
    // Replaces `families` by `count` family objects, the first ones holding the collection's families,
    // and returns how many were found. A count below 1 stores status 2 and returns 0 without a call.
    int GetFamilies(int count, std::vector<GfxFontFamily> &families) const;
};
