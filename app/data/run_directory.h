#pragma once
// The folder that holds the course data: the running program's folder, without a trailing backslash.
#include <string>

std::string RunDirectory();
// Points RunDirectory at another folder (for tests over a copy of the course); an empty text
// restores the program's folder. GUI thread only.
void RunDirectory_SetOverride(const std::string &folder);
