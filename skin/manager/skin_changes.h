#pragma once
// Changing the skin at run time: the skin picture, base and theme colours and placement for the whole
// process, and per form the title font, the form's own picture and custom caption buttons. Per-form
// setters return 1, or 0 (nothing changed) for a window that is not a skinned form. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "skin/manager/skin_settings.h"

// Theme colour -1 follows the base colour; an omitted one resets it to 0xDDCA22. With a picture (a file,
// else bytes) the base colour is the one given, else the picture's average, and the picture is kept for
// its placement (default MirrorTiled): edge-faded PNG for TopLeft and TopRight, a file re-encoded as PNG,
// bytes as they are. Without a picture a given base colour clears the skin picture. Every visible form is
// then recomposed and invalidated with its children; with neither picture nor base colour only the theme
// colour changes.
void SkinManager_SetSkin(const std::string &imageFile, const std::vector<uint8_t> &imageBytes,
                         std::optional<COLORREF> baseColour = std::nullopt,
                         std::optional<int> themeColour = std::nullopt,
                         std::optional<SkinImageMode> mode = std::nullopt);
// Each value given replaces the form's; the title is redrawn at once.
int SkinManager_SetTitleFont(HWND form, const std::optional<std::string> &fontName = std::nullopt,
                             std::optional<int> fontSize = std::nullopt,
                             std::optional<COLORREF> titleColour = std::nullopt,
                             std::optional<COLORREF> haloColour = std::nullopt,
                             std::optional<bool> bold = std::nullopt);
// The form's own picture (placement as given, else the form's) with its average colour; the form is
// recomposed at its next paint. 0 also for an empty image.
int SkinManager_SetFormBackgroundImage(HWND form, const std::vector<uint8_t> &image,
                                       std::optional<SkinImageMode> mode = std::nullopt);
// A custom caption button (26 x 18, kind Custom) in front of the others, with its tool; the strip grows
// by 27. The routine is called without arguments when the button is clicked.
int SkinManager_AddCaptionButton(HWND form, const std::vector<uint8_t> &glyph, const std::string &toolTipText,
                                 INT_PTR handler);
