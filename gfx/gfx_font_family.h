#pragma once
// GfxFontFamily: a GDI+ font family (typeface). Ending the object releases nothing: every holder of a
// created family calls Delete itself.
#include <string>

#include "gfx/gfx_font_collection.h"
#include "gfx/gfx_object.h"

class GfxFontFamily : public GfxObject
{
public:
    GfxFontFamily() = default;

    Gdiplus::GpFontFamily *Handle() const
    {
        return HandleAs<Gdiplus::GpFontFamily>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // The family of that name in `collection` (uncreated: the installed fonts). Creates replace a held
    // family without releasing it.
    bool CreateFromName(const std::string &name, const GfxFontCollection &collection = GfxFontCollection());
    bool CreateFromNameW(const std::wstring &name, const GfxFontCollection &collection = GfxFontCollection());
    bool GetGenericSansSerif();
    bool GetGenericSerif();
    bool GetGenericMonospace();
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxFontFamily &target) const;
    // Empty on failure.
    std::string GetName() const;
    std::wstring GetNameW() const;
    // GDI+'s answer; false when the call fails.
    bool IsStyleAvailable(int style) const;
    // Metrics in design units; 0 on failure.
    int GetEmHeight(int style) const;
    int GetCellAscent(int style) const;
    int GetCellDescent(int style) const;
    int GetLineSpacing(int style) const;
};
