#pragma once
// Drawing helpers that every skin painter shares: window colours to GDI+ colours, the rounded-rectangle
// and tab outlines, halo and glow text, and text measuring. Every graphics object they make is deleted before
// they return, but for the text styles, glow pictures and measuring context they take from the drawing cache
// (skin_draw_cache.h); a graphics context handed in stays the caller's.
#include <windows.h>

#include <string>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_types.h"

// The skin's default face name, "宋体" in code page 936.
extern const char *const kSkinDefaultFontName;

// 0x00BBGGRR plus an alpha (its low 8 bits) to 0xAARRGGBB; the colour's top byte is dropped.
GfxArgb SkinDraw_RgbToArgb(COLORREF colour, int alpha = 255);

// Adds one closed figure of four arcs whose bounding boxes are `corner` wide, held within 1..100 (the
// visible radius is half of it); the bottom-right arc is one pixel larger.
void SkinDraw_AddRoundRectPath(GfxPath &path, float x, float y, float width, float height, int corner);

// Adds the open outline of a tab: up the left side, over the two top arcs (`corner` wide, not clamped),
// down the right side. The bottom edge is not part of the figure; a fill closes it.
void SkinDraw_AddTabPath(GfxPath &path, int x, int y, int width, int height, int corner);

// Draws the text four times in the halo colour at alpha 150, the layout moved by +-haloOffset in x and
// in y, then once in the opaque text colour. Alignments are GDI+ StringAlignment values.
void SkinDraw_DrawHaloText(GfxGraphics &graphics, const std::string &text, const GfxRectF &layout, COLORREF textColour,
                           COLORREF haloColour, int haloOffset = 1, const std::string &fontName = kSkinDefaultFontName,
                           int fontStyle = 0, float fontSize = 13.0f, int alignment = 0, int lineAlignment = 0);

// Draws the text in the opaque text colour over a soft glow of the glow colour: the text drawn into a
// bitmap, shrunk by `reductionFactor` (below 1 taken as 1) and enlarged again, ringed at alpha 60, and laid
// at (layout x - factor / 2, layout y - 0.6 factor). Leaves the caller's smoothing mode anti-aliased.
void SkinDraw_DrawGlowText(GfxGraphics &graphics, const std::string &text, const GfxRectF &layout, COLORREF textColour,
                           COLORREF glowColour, int reductionFactor, const std::string &fontName = kSkinDefaultFontName,
                           int fontStyle = 0, float fontSize = 12.0f, int alignment = 0, int lineAlignment = 0);

// White at `alpha` over a rectangle of what the context holds. Nothing is drawn at alpha 0, which leaves every
// pixel as it is.
void SkinDraw_FillWhiteVeil(GfxGraphics &graphics, float x, float y, float width, float height, int alpha);

GfxRectF SkinDraw_NewRectF(float x, float y, float width, float height);

// Width in pixels of the text in that font (GDI+ on a screen-compatible memory DC, no layout limit):
// the measured width rounded down, plus 1.
int Skin_MeasureTextWidth(const std::string &text, const std::string &fontName, int fontSize, int fontStyle = 0);
