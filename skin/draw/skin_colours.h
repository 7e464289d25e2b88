#pragma once
// The plain colours the skin and its tests name, as window-side 0x00BBGGRR values.
#include <windows.h>

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
