#include "skin/controls/skin_control_font.h"

#include "gfx/gfx_font.h"
#include "gfx/gfx_font_family.h"

ControlFontInfo SkinControl_ReadFont(HWND window)
{
    HFONT hfont = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    HDC hdc = GetDC(window);
    ControlFontInfo info;
    {
        GfxFont font;
        font.CreateFromHfont(hdc, hfont);
        info.fontSize = static_cast<int32_t>(font.GetSize());
        info.fontStyle = font.GetStyle();
        GfxFontFamily family;
        font.GetFamily(family);
        info.fontName = family.GetName();
    }
    ReleaseDC(window, hdc);
    return info;
}
