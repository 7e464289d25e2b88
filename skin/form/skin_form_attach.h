#pragma once
// Attaching a window to the skin: it becomes a skinned form with its own record in g_skinFormTable,
// caption buttons and tooltips, status bar and picture, its direct child controls skinned, and the skin
// manager's form window procedure in front of its own. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "skin/manager/skin_form_record.h"

struct SkinAttachOptions
{
    // Height of the caption band; below 25 counts as 25.
    int captionHeight = 0;
    bool hasCaption = true;
    bool resizable = true;
    bool helpButton = false;
    bool menuButton = false;
    bool drawsTitle = true;
    bool captionGloss = false;
    // 0 or less: no status bar.
    int statusHeight = 0;
    std::optional<std::vector<StatusItemRecord>> statusItems;
    // The form's own skin picture; empty: the form shows the skin's picture.
    std::vector<uint8_t> image;
    // Placement of the form's picture; nullopt: g_skinImageMode.
    std::optional<SkinImageMode> imageMode;
};

// Makes `window` a skinned form (nothing for a window already attached): the record at the end of the
// table (its form index goes to Hw_lbID), WS_SYSMENU added, the child installers run, the window
// subclassed (Hw_hProc keeps its procedure) and marked for a full redraw. Reports nothing.
void SkinManager_AttachForm(HWND window, const SkinAttachOptions &options = {});

// What attachment stores in the record at formIndex (`style` gives the minimize and maximize boxes): frame
// margin 3, the caption buttons with their glyphs and tooltips, the strip and its layout, the form's picture,
// the title font, the status bar, fullRedraw set. Subclasses nothing and skins no child.
void Skin_BuildFormRecord(int formIndex, HWND window, LONG_PTR style, const SkinAttachOptions &options);

// The form's caption buttons from its flags, in strip order: help, main menu, minimize, maximize, close.
void Skin_AddCaptionButtons(SkinFormRecord &form);

// The picture a form or the skin keeps for a placement: for TopLeft an edge-faded PNG whose right and
// bottom edges fade into `fadeColour`, for TopRight the left and bottom edges, otherwise a copy.
std::vector<uint8_t> Skin_PlacedImage(const std::vector<uint8_t> &image, SkinImageMode mode, COLORREF fadeColour,
                                      const std::string &file = "");
