#pragma once
// Process-wide skin settings, read by the painters of the skin engine, the control skins and the
// composite controls. Colours are 0x00BBGGRR. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <vector>

// Placement of a skin picture.
enum class SkinImageMode : int32_t
{
    TopLeft = 0,
    TopRight = 1,
    Centred = 2,
    Stretched = 3,
    MirrorTiled = 4,
};

// Token of the skin's GDI+ start-up; 0 before Skin_Startup and once GDI+ has been shut down.
extern ULONG_PTR g_gdiplusToken;
// The application icon; 0 when the program carries none (the title then draws no icon).
extern HICON g_appIcon;
extern bool g_firstSizePending;
// Child controls are skinned when their form is attached.
extern bool g_skinChildControls;
// Alpha (0..255) of the white veil over child backgrounds.
extern int g_veilAlpha;
extern COLORREF g_themeColour;
extern bool g_trackBarFrame;
// See-through child controls: on exactly when the application gave a veil alpha.
extern bool g_transparentChildren;
// The window background colour; a colour taken from a picture carries 0xFF in its top byte.
extern COLORREF g_baseColour;
extern SkinImageMode g_skinImageMode;
extern std::vector<uint8_t> g_skinImageBytes;
