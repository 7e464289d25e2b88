#pragma once
// A copy of the build's run directory (both programs and the sample course) in a temporary folder,
// made once per test program; the data store points at it. Tests never write into the original.
#include <string>

// The copy's folder, without a trailing backslash.
const std::string &CourseCopy_Folder();
// The original run directory.
std::string CourseCopy_Original();
// Copies one file (a path after the run directory, beginning with "\") from the original over the copy.
bool CourseCopy_Restore(const std::string &relativePath);
// Recursive copy and removal of a folder; false when something could not be copied.
bool CourseCopy_CopyTree(const std::string &from, const std::string &to);
void CourseCopy_RemoveTree(const std::string &folder);
