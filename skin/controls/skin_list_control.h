#pragma once
// List-type control skin: list boxes, the list of a simple combo box, list views, tree views, IP
// address and date-time controls. Each gets the flat frame in place of its border and keeps its own
// scroll bars; in transparent mode it draws its items over the veiled background of the form. GUI
// thread only.
#include <windows.h>

#include <optional>

// Skins the direct list-type children of `parent` (list listControls), class by class: every "ListBox";
// the "ComboLBox" of each "ComboBox" unless it has LBS_OWNERDRAWFIXED; every "SysListView32" without
// LVS_SORTASCENDING; every "SysTreeView32", "SysIPAddress32" and "SysDateTimePick32". In transparent
// mode a list view draws its item text without a background and a tree view's background takes the key
// colour. Nothing while g_skinChildControls is 0.
void SkinList_AttachAll(int formIndex, HWND parent);
LRESULT CALLBACK SkinList_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the frame of the control that the form's listControls holds at `listIndex` into its window DC:
// the ring between the window edge and the client area with its scroll bars (the veil in transparent
// mode, else opaque white) and the border. A borderless control or a combo box's list gets nothing. An
// omitted flag is the record's. Nothing for indices that name no record.
void SkinList_PaintFrame(int formIndex, int listIndex, std::optional<bool> hot = std::nullopt,
                         std::optional<bool> focused = std::nullopt);
// The client area with its scroll bars, centred in the window rectangle; window coordinates.
RECT SkinList_GetInnerRect(HWND window);
// WS_BORDER, or WS_EX_WINDOWEDGE, WS_EX_CLIENTEDGE or WS_EX_DLGMODALFRAME.
bool SkinList_HasBorder(HWND window);
// A back buffer of the client area (placed as Skin_ClientRectInWindow says) holding the background under
// it covered by white at g_veilAlpha. The caller releases it with Skin_ReleaseBackBufferDC; nullptr for a
// window that no skinned form owns.
HDC SkinList_CreateClientBackground(HWND window);
