#pragma once
// The status bar of a skinned form: a row of items (an optional picture and a text) along the bottom
// edge over a light gloss; fixed-width items and items of width -1 that stretch over the rest. GUI thread
// only.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_graphics.h"
#include "skin/manager/skin_form_record.h"

// Stores the status height and copies of the item definitions and builds their rectangles for the
// current client size; without items one empty stretching item covers the whole bar.
void SkinManager_SetupStatusBar(int formIndex, int height, const std::optional<std::vector<StatusItemRecord>> &items);
// Places the bar and the items for the current client size; stretching items take the width left after
// the items before them.
void SkinManager_LayoutStatusBar(int formIndex);
// Draws item `itemNumber`. fromPaint: into the full redraw's `graphics`; otherwise `graphics` (a held
// context is deleted first) is created on composedDc, the item is restored from the clean status band,
// redrawn and copied to the window; the context is deleted again.
void SkinManager_DrawStatusBar(int formIndex, GfxGraphics &graphics, bool fromPaint, int itemNumber = 1);
// Gives item n (1-based) the text and, when given, the picture and the colour, and redraws it at once.
// False for a window that is not a skinned form or an item number outside the items.
bool SkinManager_SetStatusItem(HWND form, int itemNumber, const std::string &text,
                               const std::optional<std::vector<uint8_t>> &image = std::nullopt,
                               std::optional<COLORREF> colour = std::nullopt);
// Sets the text style of the items: each value not given takes its default (inverse text 1, glow 0, text
// colour 0, glow colour white; font name and size stay). Redraws nothing. False for a window whose Hw_lbID
// names no skinned form.
bool SkinManager_SetStatusBarStyle(HWND form, std::optional<int> inverseText = std::nullopt,
                                   std::optional<int> glow = std::nullopt,
                                   std::optional<COLORREF> textColour = std::nullopt,
                                   std::optional<COLORREF> glowColour = std::nullopt,
                                   const std::optional<std::string> &fontName = std::nullopt,
                                   std::optional<int> fontSize = std::nullopt);
