#pragma once
// The font of a control as the graphics layer sees it.
#include <windows.h>

#include <cstdint>
#include <string>

struct ControlFontInfo
{
    std::string fontName;
    // The graphics layer's size (pixels for a control font), truncated toward zero.
    int32_t fontSize = 0;
    // GDI+ style bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
    int32_t fontStyle = 0;
};

// The control's WM_GETFONT font, or its DC's current font without one. The font handle stays the
// control's.
ControlFontInfo SkinControl_ReadFont(HWND window);
