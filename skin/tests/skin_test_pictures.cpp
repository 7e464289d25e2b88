/*
 * Draws small test pictures in memory and encodes them as PNG bytes, the form in which the skin
 * takes its pictures. The readers decode such bytes afresh on each call, so a test can check a
 * picture's size or a single pixel.
 */
#include "skin/tests/skin_test_pictures.h"

#include <string>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw.h"

std::vector<uint8_t> Test_PicturePng(int width, int height, COLORREF ground, const std::vector<TestPatch> &patches)
{
    GfxBitmap bitmap;
    bitmap.Create(width, height);
    {
        // The inner scope ends the graphics object before the bitmap is encoded, so no drawing is
        // still pending on it.
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        graphics.Clear(SkinDraw_RgbToArgb(ground));
        for (const TestPatch &patch : patches)
        {
            GfxSolidBrush brush;
            brush.Create(SkinDraw_RgbToArgb(patch.colour));
            graphics.FillRectangleI(brush, patch.x, patch.y, patch.width, patch.height);
        }
    }
    return bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
}

COLORREF Test_PicturePixel(const std::vector<uint8_t> &bytes, int x, int y)
{
    GfxBitmap bitmap;
    bitmap.CreateFromBytes(bytes);
    const GfxArgb pixel = bitmap.GetPixel(x, y);
    // The decoded pixel has red in bits 16 to 23, while COLORREF has it in the low byte:
    // 0xFF102030 becomes 0x00302010, and the alpha is dropped.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

SIZE Test_PictureSize(const std::vector<uint8_t> &bytes)
{
    GfxBitmap bitmap;
    bitmap.CreateFromBytes(bytes);
    return SIZE{static_cast<LONG>(bitmap.GetWidth()), static_cast<LONG>(bitmap.GetHeight())};
}
