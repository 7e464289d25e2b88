#pragma once
// GfxFont: a GDI+ font. Style bits: regular 0, bold 1, italic 2, underline 4, strikeout 8; units as for
// pens (world 0 when omitted, pixel 2). A DC or GDI font handed in stays the caller's.
#include <string>

#include "gfx/gfx_object.h"

class GfxFontFamily;
class GfxGraphics;

constexpr int kGfxFontStyleRegular = 0;
constexpr int kGfxFontStyleBold = 1;
constexpr int kGfxFontStyleItalic = 2;

class GfxFont : public GfxObject
{
public:
    GfxFont() = default;
    ~GfxFont() override
    {
        Delete();
    }

    Gdiplus::GpFont *Handle() const
    {
        return HandleAs<Gdiplus::GpFont>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held font without releasing it.
    bool Create(const GfxFontFamily &family, float size, int style = kGfxFontStyleRegular, int unit = kGfxUnitWorld);
    // The Windows default GUI font; false with the status unchanged when it cannot be read.
    bool CreateDefault();
    // Through a temporary family of the installed fonts, which is always deleted; the result and status
    // are those of the font creation.
    bool CreateFromName(const std::string &name, float size, int style = kGfxFontStyleRegular,
                        int unit = kGfxUnitWorld);
    bool CreateFromNameW(const std::wstring &name, float size, int style = kGfxFontStyleRegular,
                         int unit = kGfxUnitWorld);
    // The font selected into the DC.
    bool CreateFromDc(HDC hdc);
    // The font of `hfont`'s LOGFONT, or the DC's font when `hfont` is 0 or cannot be read.
    bool CreateFromHfont(HDC hdc, HFONT hfont);
    // From the LOGFONT, or the DC's font when `logFont` is null.
    bool CreateFromLogFontA(HDC hdc, const LOGFONTA *logFont);
    bool CreateFromLogFontW(HDC hdc, const LOGFONTW *logFont);
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxFont &target) const;
    bool GetLogFontA(const GfxGraphics &graphics, LOGFONTA &logFont) const;
    bool GetLogFontW(const GfxGraphics &graphics, LOGFONTW &logFont) const;
    // The font's family goes to `family`, replacing what it held without releasing it; the caller
    // deletes it.
    bool GetFamily(GfxFontFamily &family) const;
    // 0 on failure.
    int GetStyle() const;
    float GetSize() const;
    int GetUnit() const;
    float GetHeight(const GfxGraphics &graphics) const;
    float GetHeightGivenDpi(float dpi) const;
};
