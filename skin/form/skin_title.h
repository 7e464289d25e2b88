#pragma once
// The title of a skinned form: the application icon and the window text with a halo, in the caption
// band left of the caption buttons. GUI thread only.
#include <optional>
#include <string>

#include "gfx/gfx_graphics.h"

// The title box: x = m + 6, y = m + 5, width = client width - strip width - 10 - 2m, height 32.
RECT Skin_TitleBox(int formIndex);
// Draws the icon and the text (`text` when given, else the window's text). fromPaint: into the full
// redraw's `graphics`; otherwise `graphics` (a held context is deleted first) is created on composedDc,
// the box is restored from the clean caption band and redrawn, and copied to the window with its visible
// children left out; the context is deleted again.
void SkinManager_DrawTitle(int formIndex, GfxGraphics &graphics, bool fromPaint,
                           const std::optional<std::string> &text = std::nullopt);
