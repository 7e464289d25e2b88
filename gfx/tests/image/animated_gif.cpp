#include "gfx/tests/image/animated_gif.h"

namespace
{

const uint8_t kPalette[4][3] = {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}, {0xFF, 0xFF, 0xFF}};

void Put16(std::vector<uint8_t> &out, int value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// LZW data of four pixels of one index with minimum code size 2: a clear code before every two
// literals keeps every code 3 bits wide. Codes are packed from the low bit up.
std::vector<uint8_t> FourPixels(int index)
{
    const int clear = 4;
    const int end = 5;
    const int codes[] = {clear, index, index, clear, index, index, end};
    std::vector<uint8_t> packed;
    unsigned bits = 0;
    int used = 0;
    for (int code : codes)
    {
        bits |= static_cast<unsigned>(code) << used;
        used += 3;
        while (used >= 8)
        {
            packed.push_back(static_cast<uint8_t>(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    }
    if (used > 0)
        packed.push_back(static_cast<uint8_t>(bits & 0xFF));
    return packed;
}

} // namespace

std::vector<uint8_t> Test_AnimatedGif(const std::vector<GifFrame> &frames)
{
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, 2);
    Put16(out, 2);
    out.push_back(0x91); // global colour table of 4 entries, 2 bits of colour resolution
    out.push_back(0);    // background index
    out.push_back(0);    // aspect ratio
    for (const auto &rgb : kPalette)
        out.insert(out.end(), rgb, rgb + 3);
    const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E',  'T',  'S', 'C', 'A', 'P',
                            'E',  '2',  '.',  '0', 0x03, 0x01, 0,   0,   0}; // loop for ever
    out.insert(out.end(), loop, loop + sizeof(loop));
    for (const GifFrame &frame : frames)
    {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x04}); // graphic control: leave the frame in place
        Put16(out, frame.delay);
        out.insert(out.end(), {0x00, 0x00});
        out.push_back(0x2C); // image descriptor at 0, 0, 2 x 2, no local table
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 2);
        Put16(out, 2);
        out.push_back(0);
        out.push_back(2); // minimum code size
        std::vector<uint8_t> data = FourPixels(frame.colourIndex);
        out.push_back(static_cast<uint8_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

GfxArgb Test_GifColour(int colourIndex)
{
    const uint8_t *rgb = kPalette[colourIndex];
    return 0xFF000000u | (static_cast<GfxArgb>(rgb[0]) << 16) | (static_cast<GfxArgb>(rgb[1]) << 8) | rgb[2];
}
