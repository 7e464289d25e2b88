#pragma once
// The font and string format that the skin's text helpers draw a text with.
#include <string>

#include "gfx/gfx_font.h"
#include "gfx/gfx_string_format.h"

struct SkinTextStyle
{
    SkinTextStyle(const std::string &fontName, float fontSize, int fontStyle, int alignment, int lineAlignment,
                  int unit = kGfxUnitWorld)
    {
        font.CreateFromName(fontName, fontSize, fontStyle, unit);
        format.Create(0, 0);
        format.SetAlign(alignment);
        format.SetLineAlign(lineAlignment);
    }

    GfxFont font;
    GfxStringFormat format;
};
