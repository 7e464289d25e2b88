#pragma once
// Edit and combo-box skins. GUI thread only.
#include <windows.h>

// Skins the direct "Edit" children of `parent` not listed yet (list edits, text colour Kj_Ztys 0), then
// the "ComboBox" children (list comboBoxes) and, in transparent mode, each combo box's inner edit.
// Nothing while g_skinChildControls is 0.
void SkinEdit_AttachEditsAndCombos(int formIndex, HWND parent);
// 1-based position of the edit in the form's edits list; 0 when it is not there.
int SkinEdit_FindIndex(int formIndex, HWND edit);
// The procedures of skinned edits and combo boxes. For now they pass every message on.
LRESULT CALLBACK SkinEdit_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SkinCombo_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
