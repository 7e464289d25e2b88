#include "skin/controls/skin_control_font.h"

#include <cstring>
#include <map>
#include <string>

#include "gfx/gfx_font.h"
#include "gfx/gfx_font_family.h"

namespace
{
// What the graphics layer made of each font description seen so far. Every window DC on the screen has
// the screen's resolution, so a description always gives the same answer; the key is the description's
// bytes, not the handle, whose value a later font may take again.
std::map<std::string, ControlFontInfo> g_fontsRead;

ControlFontInfo ReadFromDc(HWND window, HFONT hfont)
{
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
} // namespace

ControlFontInfo SkinControl_ReadFont(HWND window)
{
    HFONT hfont = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    if (hfont == nullptr || GetObjectA(hfont, sizeof description, &description) != sizeof description)
        return ReadFromDc(window, hfont);
    // The face name's bytes after its terminator are left out of the key.
    const size_t faceLength = strnlen(description.lfFaceName, LF_FACESIZE);
    std::memset(description.lfFaceName + faceLength, 0, LF_FACESIZE - faceLength);
    std::string key(reinterpret_cast<const char *>(&description), sizeof description);
    const auto found = g_fontsRead.find(key);
    if (found != g_fontsRead.end())
        return found->second;
    const ControlFontInfo info = ReadFromDc(window, hfont);
    // A font the graphics layer could not make (no GDI+ yet) is asked again next time.
    if (!info.fontName.empty())
        g_fontsRead.emplace(std::move(key), info);
    return info;
}
