#pragma once
// Caption buttons of a skinned form: the strip at the right end of the caption band, the buttons' places
// and tools, the hit test, the click actions and the help and main-menu handlers. Buttons are numbered
// from 1 in the form's captionButtons order; a form index or button number that names nothing does
// nothing (the hit test and the lookup give 0). GUI thread only.
#include <windows.h>

// Places the strip at the client area's right edge (height 22) and the buttons in it, 27 pixels apart
// (26 wide, the close button 40), and moves and retitles each button's tool in the form's ToolTip.
void SkinManager_LayoutCaptionButtons(int formIndex);
// The button whose rectangle holds the client point strictly inside; 0 for none.
int SkinManager_HitTestCaptionButton(int formIndex, int x, int y);
// The first maximize/restore button; 0 for none.
int SkinManager_FindMaxRestoreButton(int formIndex);
// The button's action: close, maximize or restore, minimize (sent as WM_SYSCOMMAND, so the form sees the
// message before this returns), or the help, main-menu or custom routine (called without arguments).
void SkinManager_OnCaptionButtonClick(int formIndex, int button);
// Store the routine (called without arguments) that the help or main-menu button of the skinned form
// runs; nothing for a window that is not a skinned form.
void SkinManager_SetHelpButtonHandler(HWND form, INT_PTR routine);
void SkinManager_SetMenuButtonHandler(HWND form, INT_PTR routine);
