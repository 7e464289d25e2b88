#pragma once
// Combo box skin: a veiled face with a frame, a rounded drop-down button with its arrow and, for a
// drop-down list, the selected text; the combo box's own children keep their look through the key
// colour. In transparent mode the inner edit is skinned as an edit and gets its background from here.
// GUI thread only.
#include <windows.h>

#include <optional>

// Skins the direct "ComboBox" children of `parent` (list comboBoxes): a selected item's text becomes the
// window text first; in transparent mode the inner "Edit" is skinned too. The caller runs it at most once
// per parent, while g_skinChildControls is on.
void SkinCombo_AttachAll(int formIndex, HWND parent);
LRESULT CALLBACK SkinCombo_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the face of the combo box of that record into its window DC. An omitted focus is the record's.
void SkinCombo_Paint(int formIndex, int comboIndex, bool hot, std::optional<bool> focused = std::nullopt);
// The window rectangle relative to its parent's window rectangle; empty for a skinned form.
RECT SkinCombo_GetChildRect(HWND window);
