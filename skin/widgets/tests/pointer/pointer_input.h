#pragma once
// Support of the pointer tests: the real pointer moved and pressed through SendInput, and this thread's
// messages dispatched until a condition holds.
#include <windows.h>

#include <functional>

// Dispatches this thread's messages until `done` holds; false when it still does not after ten seconds.
bool PumpUntil(const std::function<bool()> &done);
// Moves the pointer to a client point of `window`.
void Test_MovePointer(HWND window, POINT client);
// A left press and release where the pointer is.
void Test_ClickPointer();
// The screen point of a client point of `window`.
POINT Test_ScreenPoint(HWND window, POINT client);
