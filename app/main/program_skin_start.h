#pragma once
// The skin's start-up as the tutor's entry and its benchmark run it. GUI thread.

// Runs Skin_Startup. Returns false when the program cannot draw its windows; the caller then exits.
bool ProgramSkin_Start();
