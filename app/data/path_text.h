#pragma once
// Path texts in code page 936, walked character by character so that a trail byte 0x5C is never
// taken for a backslash.
#include <string>

// The text before the last "\" or "/" of path; empty when it has none.
std::string PathText_Parent(const std::string &path);
// True when value may become one component of a path: no "\", "/", ":" and no "..".
bool PathText_IsSafePart(const std::string &value);
