#pragma once
// Colour-keyed containers: controls of a skinned form whose own drawing is made see-through by a key colour,
// every pixel they paint in it showing the skin's background. Registered through
// SkinManager::SkinKeyedContainer. GUI thread only.
#include <windows.h>

// The procedure of every keyed window. Month calendars, tab controls, toolbars, status bars, buttons and
// track bars draw into a buffer over the background, which goes over the veiled background with its key
// pixels left out; every other class paints as usual and its key pixels on the screen are then replaced
// by the background under them.
LRESULT CALLBACK SkinContainer_KeyedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
