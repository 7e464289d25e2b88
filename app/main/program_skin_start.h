#pragma once
// The skin's start-up as the tutor's entry and its benchmark run it. GUI thread.

// Runs Skin_Startup. When GDI+ does not start, tells the learner in a message box ("温馨提示") that the
// program cannot draw its windows and returns false; the caller then exits with a non-zero code.
bool ProgramSkin_Start();
