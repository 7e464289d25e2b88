#pragma once
// A 2 x 2 animated GIF written byte by byte: one frame per colour, each with its delay.
#include <cstdint>
#include <vector>

#include "gfx/gfx_types.h"

struct GifFrame
{
    int colourIndex; // 0 red, 1 green, 2 blue, 3 white
    int delay;       // hundredths of a second
};

std::vector<uint8_t> Test_AnimatedGif(const std::vector<GifFrame> &frames);

// The opaque ARGB colour of a palette index of Test_AnimatedGif.
GfxArgb Test_GifColour(int colourIndex);
