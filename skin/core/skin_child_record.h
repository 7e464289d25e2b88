#pragma once
// Records of registered containers and of windows docked under a navigation bar. The container list of
// a form record owns its SkinChildRecords; each SkinChildRecord owns its docked list.
#include <windows.h>

#include <cstdint>
#include <string>

#include "skin/core/skin_list.h"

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
    SkinChildRecord() { dockedChildren.Append(); }

    HWND window = nullptr;
    // Laid over the background of the container and of the controls inside it; 0 means no fill.
    COLORREF fillColour = 0;
    uint8_t fillAlpha = 0;
    // The container procedure draws a frame round the container.
    int32_t framed = 0;
    WNDPROC previousProc = nullptr;
    // The container's picture is rebuilt at the next paint.
    int32_t dirty = 0;
    // A "Button" window with the group-box bit 0x4: painted with its caption, filled on an inset shape.
    int32_t isGroupBox = 0;
    // 1: the container procedure paints the container; 0: it paints itself. Inside a panel only painted
    // containers lend their fill to the controls within.
    int32_t drawsBackground = 0;
    // A group box's caption font: face name, size (truncated) and style bits.
    std::string captionFontName;
    int32_t captionFontSize = 0;
    int32_t captionFontStyle = 0;
    SkinList<DockedChildEntry> dockedChildren;
};
