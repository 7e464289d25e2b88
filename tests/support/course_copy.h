#pragma once
// Test support: copies of the build's run directory (the programs and the sample course), so that tests
// never write into the original.
#include <string>

// The build's run directory as Wine sees it, without a trailing backslash.
std::string CourseCopy_Original();
// Copies the run directory into folder, removing what an earlier run left there first; the programs
// (*.exe) only when withPrograms. False when something could not be copied.
bool CourseCopy_Make(const std::string &folder, bool withPrograms);
// Copies one file (a path after the run directory, beginning with "\") from the original over the one
// in the copy `folder`. False when it could not be copied.
bool CourseCopy_Restore(const std::string &folder, const std::string &relativePath);
