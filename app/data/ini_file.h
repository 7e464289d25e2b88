#pragma once
// Ini file access over the profile functions. File is a full path; all texts are code page 936.
#include <string>
#include <utility>
#include <vector>

// The stored text, or defaultText when the file, the section or the key is missing.
// A default must not end in blanks (the profile functions strip them).
std::string Ini_Read(const std::string &file, const std::string &section, const std::string &key,
                     const std::string &defaultText);
// Stores text, creating the file's folder, the file, the section and the key as needed.
// Returns false when the text could not be stored.
bool Ini_Write(const std::string &file, const std::string &section, const std::string &key, const std::string &text);
// Stores several keys of one section in a single write of the file, so that either all of them or
// none are stored; the section's other keys stay. Returns false when nothing could be stored.
bool Ini_WriteKeys(const std::string &file, const std::string &section,
                   const std::vector<std::pair<std::string, std::string>> &keys);
