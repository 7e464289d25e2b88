#pragma once
// The program's start-up and end: common controls, window classes, the message loop, exit routines.
// GUI thread only.
#include <windows.h>

#include <functional>

class Form;

// Registers the common controls and the run time's window classes. Call once before any form.
// Returns false when a class could not be registered.
bool Forms_Startup();
// Routines that Forms_Run calls after its loop ends, the last registered first.
void Forms_AtExit(std::function<void()> routine);
// Shows the main form and runs the message loop until the main form is destroyed or Forms_Quit;
// then runs the exit routines. Returns the exit code.
int Forms_Run(Form &mainForm);
// Ends the message loop of Forms_Run (and any modal loop) with an exit code.
void Forms_Quit(int exitCode = 0);
// Handles messages until until() holds or maxMs have passed; returns whether until() held.
// Without until it handles messages for maxMs. For tests and waits that must stay responsive.
bool Forms_PumpMessages(DWORD maxMs, const std::function<bool()> &until = {});
