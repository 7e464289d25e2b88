#pragma once
// Up-down skin: two rounded halves with their arrows on a light ground; the half under the mouse in the
// theme colour, pressed or not. The control keeps its own behaviour. GUI thread only.
#include <windows.h>

#include <optional>

#include "skin/controls/skin_control_records.h"

// Skins every direct "msctls_updown32" child of `parent` (list upDowns), noting UDS_HORZ. Nothing while
// g_skinChildControls is 0.
void SkinUpDown_AttachAll(int formIndex, HWND parent);
// The procedure of skinned up-down controls: paints in WM_PAINT and WM_MOVE, suppresses the standard
// frame and erasing, repaints on hover when the control, the kind or the half changes, and notes the
// left button for the pressed look.
LRESULT CALLBACK SkinUpDown_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The half of the record's control that holds the client point of a mouse lParam (signed 16-bit
// halves): the second beyond half the window's height (width for a horizontal control), truncated.
// UpDownHalf::None for a record that is not there.
UpDownHalf SkinUpDown_WhichHalf(int formIndex, int recordIndex, LPARAM point);
// Paints the whole control into its window DC; an argument not given is the record's hot, pressed and
// lastButtonPoint. Nothing for a record that is not there.
void SkinUpDown_Paint(int formIndex, int recordIndex, std::optional<bool> hot = std::nullopt,
                      std::optional<bool> pressed = std::nullopt, std::optional<LPARAM> point = std::nullopt);
