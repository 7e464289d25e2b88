#pragma once
// Conversion between code page 936 texts and the UTF-8 that SQLite stores, through UTF-16.
// A character without a form in the target is replaced, never dropped silently.
#include <string>

std::string AnsiToUtf8(const std::string &ansi);
std::string Utf8ToAnsi(const std::string &utf8);
