#pragma once
// Check-box and radio-button painters: the button keeps its own logic; the skin paints the box or ring,
// the mark and the caption over the background under the button, reading the check state from the
// button at every paint. GUI thread only.
#include <windows.h>

// Paint an AutoRadioButton or a CheckBox record's button into its client DC. Only ODS_HOTLIGHT in
// `state` changes the look. Nothing for a button no skinned form owns.
void SkinButton_PaintRadio(HWND window, UINT state);
void SkinButton_PaintCheckBox(HWND window, UINT state);

// Wine's button paints check boxes and radios itself through GetDC on WM_SETFOCUS, WM_KILLFOCUS,
// WM_ENABLE, WM_SETTEXT, BM_SETSTATE and BM_SETCHECK. The button procedure calls this after passing any
// message on: for a CheckBox or AutoRadioButton and one of those messages it paints the skinned look
// again (not hot). Returns whether it painted.
bool SkinButton_RepaintCheckOrRadioAfter(HWND window, UINT message);
