#pragma once
// Moving and resizing a skinned form from its own frame: the eight edge and corner zones, each with its
// sizing cursor and its SC_SIZE command, and the caption band that drags the form. `clientRect` is the
// form's client rectangle, lParam a mouse message's (signed 16-bit halves). GUI thread only.
#include <windows.h>

// A press in an edge zone of a resizable form sets the zone's cursor and sends WM_SYSCOMMAND with the
// zone's SC_SIZE command (the system's sizing loop); elsewhere in the caption band it sends
// WM_NCLBUTTONDOWN with HTCAPTION (the move loop). Nothing on the caption buttons (y from 3 on) or for a
// form without the skinned caption; a form that is not resizable is only dragged.
void SkinManager_BeginMoveOrResize(int formIndex, LPARAM lParam, const RECT &clientRect);
// Sets the sizing cursor of the zone under the mouse of a resizable form; elsewhere the cursor stays.
void SkinManager_SetSizingCursor(int formIndex, LPARAM lParam, const RECT &clientRect);
