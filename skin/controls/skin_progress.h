#pragma once
// Progress-bar skin: a rounded frame, a light trough and a rounded fill in the theme colour whose length
// follows the bar's position in its range, read from the control at every paint. GUI thread only.
#include <windows.h>

#include <optional>

#include "gfx/gfx_types.h"

// Skins every direct "msctls_progress32" child of `parent` (list progressBars), noting PBS_VERTICAL.
// Nothing while g_skinChildControls is 0.
void SkinProgress_AttachAll(int formIndex, HWND parent);
LRESULT CALLBACK SkinProgress_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the bar of that record into `target` (it stays the caller's), or into its window DC.
void SkinProgress_Paint(int formIndex, int recordIndex, HDC target = nullptr);
// The fill of a w x h bar at `position` in low..high: horizontal from the left, vertical from the bottom,
// lengths truncated. None when high equals low or the length is not above 0.
std::optional<GfxRect> SkinProgress_FillRect(int w, int h, bool vertical, int position, int low, int high);
