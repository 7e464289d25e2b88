/*
 * Defines the shared settings with the values they hold until Skin_Startup or a later skin change
 * writes them.
 */
#include "skin/manager/skin_settings.h"

ULONG_PTR g_gdiplusToken = 0;
HICON g_appIcon = nullptr;
bool g_firstSizePending = true;
bool g_skinChildControls = true;
int g_veilAlpha = 160;
COLORREF g_themeColour = 0xDDCA22;
bool g_trackBarFrame = true;
bool g_transparentChildren = false;
COLORREF g_baseColour = 0;
SkinImageMode g_skinImageMode = SkinImageMode::TopLeft;
std::vector<uint8_t> g_skinImageBytes;
