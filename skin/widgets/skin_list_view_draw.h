#pragma once
// Drawing steps that the list view's report rows and grid cells share: alphas held to one byte, the rounded
// hover and selection highlight, and texts in the list's font. Every graphics object made here is deleted
// before the step returns; the graphics context stays the caller's.
#include <windows.h>

#include <string>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_types.h"

// The alpha held within 0..255, so that a sum or difference of highlight alphas never wraps.
int SkinListView_ClampAlpha(int alpha);

// The rounded rectangle `shape` (corner 5) filled with white at underlayAlpha, then with a vertical gradient
// of the theme colour from fromAlpha at gradientTop to toAlpha at gradientBottom, and outlined in the theme
// colour at outlineAlpha. Each alpha is clamped.
void SkinListView_DrawHighlight(GfxGraphics &graphics, const GfxRectF &shape, float gradientTop, float gradientBottom,
                                int underlayAlpha, int fromAlpha, int toAlpha, int outlineAlpha);

// The text in the list's font ("宋体" 12) in the opaque colour, with the GDI+ alignments and ellipsis trimming.
void SkinListView_DrawText(GfxGraphics &graphics, const std::string &text, const GfxRectF &box, COLORREF colour,
                           int alignment, int lineAlignment);
