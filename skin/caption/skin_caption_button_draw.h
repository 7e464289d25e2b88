#pragma once
// Drawing a caption button into the composed frame: plain (its hover face at a strength), fading, or
// pressed; and the outline with one rounded corner that the close button wears. GUI thread only.
#include <optional>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_path.h"

// Draws caption button `button`. fromPaint: `graphics` is the full redraw's context over composedDc and
// the caller copies the frame; otherwise `graphics` (uncreated; a held context is deleted first) is created
// on composedDc, and deleted after the button's rectangle is copied to the window. A non-zero `state` draws
// the button pressed (with a context of its own, whatever fromPaint says); 0 or none draws it plain with its
// hover face at strength `alpha` (0..240, none = 0). The maximize/restore button shows the restore glyph
// while the form is maximized.
void SkinManager_DrawCaptionButton(int formIndex, int button, GfxGraphics &graphics, bool fromPaint,
                                   std::optional<int> state = std::nullopt, std::optional<int> alpha = std::nullopt);
// The hover face of one button at strength `alpha`, over its rectangle wiped back to the clean band.
void SkinManager_DrawCaptionButtonFace(GfxGraphics &graphics, int formIndex, int button, int alpha);
// Adds an open outline whose only rounded corner (`corner` wide) is the top right; a fill closes it
// along the bottom.
void SkinDraw_AddCornerTabPath(GfxPath &path, float x, float y, float width, float height, int corner);
