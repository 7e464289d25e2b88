#pragma once
// Pictures for the skin tests: PNG bytes made from coloured rectangles, and pixels read back from
// encoded bytes.
#include <windows.h>

#include <cstdint>
#include <vector>

struct TestPatch
{
    int x;
    int y;
    int width;
    int height;
    COLORREF colour;
};

// An opaque width x height PNG filled with `ground`, the patches painted over it in order.
std::vector<uint8_t> Test_PicturePng(int width, int height, COLORREF ground,
                                     const std::vector<TestPatch> &patches = {});
// The pixel (0x00BBGGRR) of a decoded picture, and its size; 0 x 0 when the bytes do not decode.
COLORREF Test_PicturePixel(const std::vector<uint8_t> &bytes, int x, int y);
SIZE Test_PictureSize(const std::vector<uint8_t> &bytes);
