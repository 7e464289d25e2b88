#pragma once
// Page windows docked on a skinned form, which follow its size, and the colour settings of the skin:
// a control's text colour and the base colour. GUI thread only.
#include <windows.h>

// Moves every docked window of the form to x 2 at its own top, the client width less 4 wide, down to
// 3 pixels above the status bar (a negative height is passed on as it is). Nothing for an index that
// names no form.
void SkinManager_LayoutDockedChildren(int formIndex);
// The text colour (Kj_Ztys) the skinned control paints with, on a combo box its inner edit's (nothing
// when it has none). Nothing is redrawn.
void SkinManager_SetControlTextColour(HWND control, COLORREF colour);
// g_baseColour.
COLORREF SkinManager_GetBaseColour();
