#pragma once
// Track-bar skin: an optional two-layer frame, a thin channel, the selected range, a theme-coloured line
// from the channel's start to the thumb and a round thumb that grows while the mouse is over the bar, all
// from the geometry the control reports at every paint. GUI thread only.
#include <windows.h>

// Skins every direct "msctls_trackbar32" child of `parent` (list trackBars), noting its orientation,
// tick placement and selection range from the style. Nothing while g_skinChildControls is 0.
void SkinTrackBar_AttachAll(int formIndex, HWND parent);
LRESULT CALLBACK SkinTrackBar_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the bar of that record into its window DC.
void SkinTrackBar_Paint(int formIndex, int recordIndex);
