#pragma once
// Controls the application skins on request: image buttons and four-state buttons (owner-drawn, in the
// form's buttons list), containers, a container's fill alpha, and the caption strip of a form. GUI
// thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Makes a button on a skinned form an image button: the picture (empty = none), whether the caption is
// drawn too, the caption, and a tooltip over its client rectangle when a text is given (a second call
// changes the text of that tool). A button not yet skinned is listed, subclassed and tagged (Hw_FuID,
// Hw_lbID, Hw_hProc). Returns 1, or 0 (nothing changed) for a button on no skinned form.
int SkinManager_SkinImageButton(HWND button, const std::vector<uint8_t> &image = {}, int captionShown = 0,
                                const std::string &toolTipText = "");
// As SkinManager_SkinImageButton with four state pictures; the caption and its flag are left alone.
int SkinManager_SkinFourStateButton(HWND button, const std::vector<uint8_t> &normal,
                                    const std::vector<uint8_t> &hot = {}, const std::vector<uint8_t> &pressed = {},
                                    const std::vector<uint8_t> &disabled = {}, const std::string &toolTipText = "");
// Registers a container of a skinned form (SkinContainer_Register) with the low byte of the alpha; a
// container already registered keeps its first values, a window on no skinned form is left alone.
void SkinManager_SkinContainer(HWND container, std::optional<int> paintsSelf = std::nullopt, COLORREF fillColour = 0,
                               std::optional<int> fillAlpha = std::nullopt,
                               std::optional<int> frameStyle = std::nullopt);
// The low byte of `alpha` becomes the fill alpha of a registered container that has a fill colour, which
// is then invalidated; anything else is left alone.
void SkinManager_SetContainerFillAlpha(HWND container, int alpha);
// The form's caption strip as {left, top, right, bottom}; all 0 for a window that is not a skinned form.
RECT SkinManager_GetCaptionStripRect(HWND form);
