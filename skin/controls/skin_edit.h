#pragma once
// Edit skin: a flat frame ring in place of the border that follows hover and focus, the system's own
// scroll bars, and in transparent mode the veiled background of the form under the client area. The
// frame, background and scroll-bar routines also serve the list-type controls. GUI thread only.
#include <windows.h>

#include <optional>

#include "gfx/gfx_graphics.h"
#include "skin/manager/skin_form_record.h"

// Skins the direct "Edit" children of `parent` not listed yet (list edits), then the combo boxes
// (SkinCombo_AttachAll). Nothing while g_skinChildControls is 0.
void SkinEdit_AttachEditsAndCombos(int formIndex, HWND parent);
// Skins one edit of the form: a record by the placeholder rule, SkinEdit_WindowProc, text colour
// Kj_Ztys 0. Returns its position.
int SkinEdit_Install(SkinFormRecord &form, int formIndex, HWND edit);
// 1-based position of the edit's record in the form's edits list; 0 when it has none. A record whose
// window has died does not count for a window that reuses its handle.
int SkinEdit_FindIndex(int formIndex, HWND edit);
LRESULT CALLBACK SkinEdit_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the ring between the window edge and the client area with its scroll bars into the window DC:
// the veil (transparent mode) or opaque white, and the border. An omitted focus is the record's.
void SkinEdit_PaintFrame(HWND window, std::optional<bool> focused = std::nullopt, bool hot = false);
// Draws the border into a graphics context on a buffer of the window's size: hot 2 pixels of the theme
// inset by one, focused 1 pixel of the theme, else 1 pixel of faint black. Nothing for a window of no
// skinned form; an omitted focus is the edit record's, when the window has one.
void SkinEdit_DrawBorder(HWND window, std::optional<bool> focused, bool hot, GfxGraphics &graphics);
// Paints the background under the client area covered by the veil: into `dc` at (0, 0) when intoGivenDc,
// else into the window DC at the client area's place. `dc` stays the caller's.
void SkinEdit_PaintBackground(HWND window, HDC dc, bool intoGivenDc);
// The system's WM_NCPAINT (DefWindowProcA) limited to the window's scroll bars and the size box between
// them, or with region -1 for a window without a scroll-bar style; the message's own region is not used.
// Returns DefWindowProcA's result.
LRESULT SkinEdit_PaintSystemScrollBars(HWND window, LPARAM lParam);
// The region (screen coordinates) of the window's scroll bars, the size box between two bars included;
// nullptr without a scroll-bar style. Caller deletes it.
HRGN SkinEdit_CreateScrollBarRegion(HWND window);
// The style has WS_VSCROLL or WS_HSCROLL; WS_HSCROLL; WS_VSCROLL.
bool SkinEdit_HasScrollBarStyle(HWND window);
bool SkinEdit_HasHScrollStyle(HWND window);
bool SkinEdit_HasVScrollStyle(HWND window);
