#pragma once
// Helpers of the image-layer tests: GDI+ started once for the program, a memory bitmap with a graphics
// context to draw into, and Wine detection for the functions Wine's GDI+ lacks.
#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_graphics.h"

// True under Wine, whose GDI+ has crashing stubs for a few functions: tests skip those before calling.
bool Test_IsWine();

// A 32-bit ARGB bitmap cleared to `background`, with a graphics context on it.
class Canvas
{
public:
    Canvas(int width, int height, GfxArgb background = 0xFFFFFFFF);
    GfxArgb Pixel(int x, int y) const { return bitmap.GetPixel(x, y); }

    GfxBitmap bitmap;
    GfxGraphics graphics;
};

// A file path in the temporary folder (code page 936).
std::string Test_TempPath(const std::string &name);
