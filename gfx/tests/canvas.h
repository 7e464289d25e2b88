#pragma once
// Helpers of the graphics-layer tests: GDI+ started once for the program, a memory bitmap with a graphics
// context to draw into, colour comparison with a tolerance, and Wine detection for the functions Wine's
// GDI+ lacks or crashes in.
#include <gtest/gtest.h>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_graphics.h"

// True under Wine: tests skip its crashing functions before calling them, and expect its refusals.
bool Test_IsWine();

// Whether a wrapper answered as the layer does for a call GDI+ refused: false, with `status` kept in
// g_gfxLastStatus.
::testing::AssertionResult Test_Refused(bool answer, int status);

// Whether each channel of `actual` is within `tolerance` of `expected`.
bool Test_ColourNear(GfxArgb actual, GfxArgb expected, int tolerance);

// A 32-bit ARGB bitmap cleared to `background`, with a graphics context on it.
class Canvas
{
public:
    Canvas(int width, int height, GfxArgb background = kWhite);
    GfxArgb Pixel(int x, int y) const
    {
        return bitmap.GetPixel(x, y);
    }
    // The smallest rectangle holding every pixel that is not the background; all zero when none.
    GfxRect InkBounds(GfxArgb background = kWhite) const;

    static constexpr GfxArgb kWhite = 0xFFFFFFFF;
    static constexpr GfxArgb kBlack = 0xFF000000;

    int width;
    int height;
    GfxBitmap bitmap;
    GfxGraphics graphics;
};

// The "宋体" font name as the program writes it (code page 936).
extern const char *const kSongTi;
