#pragma once
// A lookup of a control by a name its form does not hold (form["name"]) gives a null control whose calls do
// nothing. The hook hears of each such lookup, so a test can fail on a misspelt name.
#include <string>

// Receives the title of the form and the name looked up (code page 936).
using UnknownControlHook = void (*)(const std::string &formTitle, const std::string &name);
// Installs the hook for every form; nullptr (the default) removes it. GUI thread only.
void Forms_SetUnknownControlHook(UnknownControlHook hook);
// Passes one unknown lookup to the hook, if one is installed.
void Forms_ReportUnknownControl(const std::string &formTitle, const std::string &name);
