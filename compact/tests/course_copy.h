#pragma once
// The compact tests' copy of the build's run directory (both programs and the sample course) in a
// temporary folder, made once per test program; the data store points at it.
#include <string>

#include "tests/support/course_copy.h"

// The copy's folder, without a trailing backslash.
const std::string &CourseCopy_Folder();
