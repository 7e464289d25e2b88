#pragma once
// Records of registered containers and of windows docked under a navigation bar. The container list of
// a form record owns its SkinChildRecords; each SkinChildRecord owns its docked list.
#include <windows.h>

#include <cstdint>
#include <string>

#include "skin/manager/skin_list.h"

// A page window docked under a navigation bar; window 0 marks an empty entry, which layouts skip.
struct DockedChildEntry
{
    HWND window = nullptr;
    // y of the docked window's top in the client coordinates of the list owner: the bottom edge of the
    // navigation bar's host.
    int32_t top = 0;
};

// One registered container of a skinned form: a zeroed record whose docked list holds one empty entry.
struct SkinChildRecord
{
    SkinChildRecord()
    {
        dockedChildren.Append();
    }

    HWND window = nullptr;
    // Laid over the background of the container and of the controls inside it; 0 means no fill.
    COLORREF fillColour = 0;
    uint8_t fillAlpha = 0;
    // Not 0: the container procedure draws the two-line rounded frame (group boxes draw their own).
    int32_t frameStyle = 0;
    WNDPROC previousProc = nullptr;
    // The container's picture is rebuilt at the next paint.
    int32_t dirty = 0;
    // A "Button" window with the group-box bit 0x4: painted with its caption, filled on an inset shape.
    int32_t isGroupBox = 0;
    // Not 0: the container procedure paints the container; 0: painting stays with its previous procedure.
    // Inside a panel only containers that paint themselves lend their fill to the controls within.
    int32_t paintsSelf = 0;
    // The one reading of paintsSelf, for the container procedure and the fill search alike.
    bool PaintsSelf() const
    {
        return paintsSelf != 0;
    }
    // A group box's caption font: face name, size (truncated) and style bits.
    std::string fontName;
    int32_t fontSize = 0;
    int32_t fontStyle = 0;
    SkinList<DockedChildEntry> dockedChildren;
};
