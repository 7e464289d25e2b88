/*
 * Wraps GDI+ font families: lookup by name or generic kind, cloning, names, style tests and design
 * metrics. Each object holds one native handle; a lookup or clone writes a new one over it, and
 * Delete is what releases it. Narrow names are widened on the way in and narrowed on the way out,
 * so the wide variants do the work. The metric getters share one helper that makes the call and
 * stores its status.
 */
#include "gfx/gfx_font_family.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// Design-unit metric of a family for a style; 0 on failure.
template <class Get> int ReadMetric(Get get)
{
    // Starting at 0 gives failures their documented result; being 16 bits unsigned, the value
    // can't turn negative as an int.
    UINT16 value = 0;
    Gfx_StoreStatus(get(&value));
    return static_cast<int>(value);
}

} // namespace

bool GfxFontFamily::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteFontFamily(Handle());
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxFontFamily::CreateFromName(const std::string &name, const GfxFontCollection &collection)
{
    return CreateFromNameW(Gfx_AnsiToWideBytes(name), collection);
}

bool GfxFontFamily::CreateFromNameW(const std::wstring &name, const GfxFontCollection &collection)
{
    GpFontFamily *handle = Handle();
    // An uncreated collection passes a null handle, which GDI+ takes as the installed fonts.
    GpStatus status = GdipCreateFontFamilyFromName(name.c_str(), collection.Handle(), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFontFamily::GetGenericSansSerif()
{
    GpFontFamily *handle = Handle();
    GpStatus status = GdipGetGenericFontFamilySansSerif(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFontFamily::GetGenericSerif()
{
    GpFontFamily *handle = Handle();
    GpStatus status = GdipGetGenericFontFamilySerif(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFontFamily::GetGenericMonospace()
{
    GpFontFamily *handle = Handle();
    GpStatus status = GdipGetGenericFontFamilyMonospace(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFontFamily::Clone(GfxFontFamily &target) const
{
    GpFontFamily *copy = target.Handle();
    GpStatus status = GdipCloneFontFamily(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

std::string GfxFontFamily::GetName() const
{
    return Gfx_WideToText(GetNameW());
}

std::wstring GfxFontFamily::GetNameW() const
{
    // GdipGetFamilyName expects room for LF_FACESIZE characters, 31 plus the terminator. Zeroing
    // the array makes the name empty when the call fails.
    WCHAR name[LF_FACESIZE] = {};
    Gfx_StoreStatus(GdipGetFamilyName(Handle(), name, 0));
    name[LF_FACESIZE - 1] = L'\0';
    return std::wstring(name);
}

bool GfxFontFamily::IsStyleAvailable(int style) const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsStyleAvailable(Handle(), style, &answer));
    return answer != FALSE;
}

int GfxFontFamily::GetEmHeight(int style) const
{
    return ReadMetric([&](UINT16 *value) {
        return GdipGetEmHeight(Handle(), style, value);
    });
}

// Scale by font size over em height to get a length: an ascent of 1854 with an em height of 2048
// at size 16 is about 14.5.
int GfxFontFamily::GetCellAscent(int style) const
{
    return ReadMetric([&](UINT16 *value) {
        return GdipGetCellAscent(Handle(), style, value);
    });
}

int GfxFontFamily::GetCellDescent(int style) const
{
    return ReadMetric([&](UINT16 *value) {
        return GdipGetCellDescent(Handle(), style, value);
    });
}

int GfxFontFamily::GetLineSpacing(int style) const
{
    return ReadMetric([&](UINT16 *value) {
        return GdipGetLineSpacing(Handle(), style, value);
    });
}
