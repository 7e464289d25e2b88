#pragma once
// The notice window's face, carried by the program: a 250 x 170 BMP drawn at build time whose pure
// magenta pixels lie outside the card. The bytes live for the whole run.
#include <cstddef>

extern const unsigned char kNoticeFaceBytes[];
extern const size_t kNoticeFaceSize;
constexpr unsigned long kNoticeFaceOutside = 0x00FF00FF; // magenta as 0x00BBGGRR
