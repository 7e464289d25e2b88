#pragma once
// Ini file access over the profile functions. File is a full path; all texts are code page 936.
#include <string>

// The stored text, or defaultText when the file, the section or the key is missing.
// A default must not end in blanks (the profile functions strip them).
std::string Ini_Read(const std::string &file, const std::string &section, const std::string &key,
                     const std::string &defaultText);
// Stores text, creating the file's folder, the file, the section and the key as needed.
// Returns false when the text could not be stored.
bool Ini_Write(const std::string &file, const std::string &section, const std::string &key,
               const std::string &text);
