/*
 * Wraps GDI+ fonts around one held native handle: creation from a family, a face name, a DC or a
 * LOGFONT, then queries, cloning and release. A create copies the held handle into a local, lets
 * GDI+ write over it and stores the local back whether or not the call succeeded. Success is
 * therefore read from the returned bool or the stored status, not from the handle being set. Where
 * no usable LOGFONT is given, the creates that take a DC fall back to the font selected into it.
 */
#include "gfx/gfx_font.h"

#include "gfx/gfx_font_collection.h"
#include "gfx/gfx_font_family.h"
#include "gfx/gfx_graphics.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool GfxFont::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteFont(Handle());
    // Clearing the handle makes a second Delete harmless, which matters because the destructor
    // calls it again after an explicit one. A font destroyed while still holding a handle
    // overwrites the stored status.
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxFont::Create(const GfxFontFamily &family, float size, int style, int unit)
{
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFont(family.Handle(), size, style, static_cast<Unit>(unit), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFont::CreateDefault()
{
    LOGFONTA logFont{};
    // GetObjectA returns the number of bytes it copied, so anything but the full LOGFONTA size
    // counts as unread.
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont) != sizeof(logFont))
        return false;
    // GDI+ needs a DC to interpret the LOGFONT; the screen's is borrowed for this one call and
    // given back before the status is looked at.
    HDC screen = GetDC(nullptr);
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFontFromLogfontA(screen, &logFont, &handle);
    ReleaseDC(nullptr, screen);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFont::CreateFromName(const std::string &name, float size, int style, int unit)
{
    return CreateFromNameW(Gfx_AnsiToWideBytes(name), size, style, unit);
}

bool GfxFont::CreateFromNameW(const std::wstring &name, float size, int style, int unit)
{
    GfxFontFamily family;
    {
        // Left uncreated, so the name is looked up among the installed fonts. The lookup's own
        // result is not tested; the font creation below reports the outcome.
        GfxFontCollection installed;
        family.CreateFromNameW(name, installed);
    }
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFont(family.Handle(), size, style, static_cast<Unit>(unit), &handle);
    SetNativeHandle(handle);
    // GfxFontFamily releases nothing when it goes out of scope, so the temporary has to be deleted
    // by hand.
    family.Delete();
    // The temporary family's release does not count: the font creation decides.
    return Gfx_StoreStatus(status);
}

bool GfxFont::CreateFromDc(HDC hdc)
{
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFontFromDC(hdc, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFont::CreateFromHfont(HDC hdc, HFONT hfont)
{
    LOGFONTA logFont{};
    // A handle that is not a font yields a different byte count and so ends up at the DC's font
    // too.
    if (hfont != nullptr && GetObjectA(hfont, sizeof(logFont), &logFont) == sizeof(logFont))
        return CreateFromLogFontA(hdc, &logFont);
    return CreateFromDc(hdc);
}

bool GfxFont::CreateFromLogFontA(HDC hdc, const LOGFONTA *logFont)
{
    if (logFont == nullptr)
        return CreateFromDc(hdc);
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFontFromLogfontA(hdc, logFont, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFont::CreateFromLogFontW(HDC hdc, const LOGFONTW *logFont)
{
    if (logFont == nullptr)
        return CreateFromDc(hdc);
    GpFont *handle = Handle();
    GpStatus status = GdipCreateFontFromLogfontW(hdc, logFont, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxFont::Clone(GfxFont &target) const
{
    // Starts from the target's old handle, so a clone that writes nothing leaves the target as it
    // was.
    GpFont *copy = target.Handle();
    GpStatus status = GdipCloneFont(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

bool GfxFont::GetLogFontA(const GfxGraphics &graphics, LOGFONTA &logFont) const
{
    return Gfx_StoreStatus(GdipGetLogFontA(Handle(), graphics.Handle(), &logFont));
}

bool GfxFont::GetLogFontW(const GfxGraphics &graphics, LOGFONTW &logFont) const
{
    return Gfx_StoreStatus(GdipGetLogFontW(Handle(), graphics.Handle(), &logFont));
}

bool GfxFont::GetFamily(GfxFontFamily &family) const
{
    GpFontFamily *handle = family.Handle();
    GpStatus status = GdipGetFamily(Handle(), &handle);
    family.SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

int GfxFont::GetStyle() const
{
    INT style = 0;
    Gfx_StoreStatus(GdipGetFontStyle(Handle(), &style));
    return style;
}

float GfxFont::GetSize() const
{
    REAL size = 0.0f;
    Gfx_StoreStatus(GdipGetFontSize(Handle(), &size));
    return size;
}

int GfxFont::GetUnit() const
{
    // UnitWorld is 0, so a failed call looks the same as a font measured in world units; only the
    // stored status tells them apart.
    Unit unit = UnitWorld;
    Gfx_StoreStatus(GdipGetFontUnit(Handle(), &unit));
    return static_cast<int>(unit);
}

float GfxFont::GetHeight(const GfxGraphics &graphics) const
{
    REAL height = 0.0f;
    Gfx_StoreStatus(GdipGetFontHeight(Handle(), graphics.Handle(), &height));
    return height;
}

float GfxFont::GetHeightGivenDpi(float dpi) const
{
    REAL height = 0.0f;
    Gfx_StoreStatus(GdipGetFontHeightGivenDPI(Handle(), dpi, &height));
    return height;
}
