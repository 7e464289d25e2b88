/*
 * Counts a collection's families and hands their native handles over in wrapper objects.
 */
#include "gfx/gfx_font_collection.h"

#include "gfx/gfx_font_family.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

int GfxFontCollection::GetFamilyCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetFontCollectionFamilyCount(Handle(), &count));
    return count;
}

int GfxFontCollection::GetFamilies(int count, std::vector<GfxFontFamily> &families) const
{
    if (count < 1)
    {
        Gfx_StoreStatus(kGfxStatusInvalidParameter);
        return 0;
    }
    // The caller's array is replaced before the call, so a failure leaves `count` empty objects.
    families = std::vector<GfxFontFamily>(static_cast<size_t>(count));
    std::vector<GpFontFamily *> handles(static_cast<size_t>(count), nullptr);
    INT found = 0;
    if (!Gfx_StoreStatus(GdipGetFontCollectionFamilyList(Handle(), count, handles.data(), &found)))
        return found;
    // Asking for 10 when 3 exist leaves the last 7 with null handles.
    for (size_t i = 0; i < handles.size(); ++i)
        families[i].SetNativeHandle(handles[i]);
    return found;
}
