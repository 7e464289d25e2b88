#pragma once
// Button skin: push buttons (made owner-drawn), check boxes and automatic radio buttons share the
// form's buttons list and one window procedure. GUI thread only.
#include <windows.h>

// Skins the direct "BUTTON" children of `parent` that are push buttons, not owner-drawn and not listed
// yet: owner-drawn from then on. Nothing while g_skinChildControls is 0.
void SkinButton_AttachPushButtons(int formIndex, HWND parent);
// Skins the direct check boxes and automatic radio buttons of `parent` that are not owner-drawn.
void SkinButton_AttachCheckBoxesAndRadios(int formIndex, HWND parent);
// 1-based position of the button in the form's buttons list; 0 when it is not there, also for a record
// whose window died and whose handle now names another window.
int SkinButton_FindIndex(int formIndex, HWND button);
// The record of a skinned button through its Hw_FuID and Hw_lbID; nullptr for any other window.
struct SkinButtonRecord;
SkinButtonRecord *SkinButton_FindRecord(HWND window);
// The procedure of every skinned button: keeps the caption and focus, paints check boxes and radios in
// their WM_PAINT and after the messages Wine paints them on, paints hot on entry and normal on leaving,
// swallows the second press of a double click; the rest goes to Hw_hProc.
LRESULT CALLBACK SkinButton_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints a skinned button at once, outside the paint cycle, by its kind: into GetDC(window) with `state`,
// plus ODS_HOTLIGHT when `hot`. Nothing for a window that is not a skinned button.
void SkinButton_RepaintNow(HWND window, UINT state, bool hot);
// Paints a skinned push, image or four-state button of the form into the item's DC and rectangle with
// the item's state. Returns whether it painted: false for other control types, for a window that is
// not a skinned button of that form, and for check boxes and radios. The DC stays the caller's.
bool SkinButton_OnDrawItem(int formIndex, const DRAWITEMSTRUCT &item);
// Makes the button owner-drawn: its button type becomes BS_OWNERDRAW, its other style bits stay.
void SkinButton_MakeOwnerDrawn(HWND button);
// The style tests of the installers (button types in the style's low four bits).
bool SkinButton_IsPushStyle(HWND window);
bool SkinButton_IsCheckBoxStyle(HWND window);
