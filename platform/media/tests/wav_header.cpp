/*
 * Checks the RIFF/WAVE signature, then steps from chunk to chunk until the data chunk, keeping the
 * format fields met on the way. A file that ends or breaks off earlier comes back with valid
 * false, though some fields may be filled.
 */
#include "platform/media/tests/wav_header.h"

#include <fstream>

namespace
{

// Little-endian number of n bytes, at most 4, built from the highest byte down: 80 3E gives 0x3E80
// = 16000.
uint32_t Le(const unsigned char *p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

WavHeader ReadWavHeader(const std::string &path)
{
    WavHeader wav;
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char *>(riff), 12) || std::string(reinterpret_cast<char *>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char *>(riff) + 8, 4) != "WAVE")
        return wav;
    bool haveFormat = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char *>(chunk), 8))
    {
        std::string id(reinterpret_cast<char *>(chunk), 4);
        uint32_t size = Le(chunk + 4, 4);
        if (id == "fmt " && size >= 16)
        {
            unsigned char f[16];
            if (!in.read(reinterpret_cast<char *>(f), 16))
                return wav;
            wav.formatTag = Le(f, 2);
            wav.channels = Le(f + 2, 2);
            wav.samplesPerSec = Le(f + 4, 4);
            wav.avgBytesPerSec = Le(f + 8, 4);
            wav.blockAlign = Le(f + 12, 2);
            wav.bitsPerSample = Le(f + 14, 2);
            haveFormat = true;
            // Skips a longer format chunk's extra bytes and the pad byte after an odd size: size
            // 18 skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        }
        else if (id == "data")
        {
            wav.dataBytes = size;
            // A data chunk met before any format chunk leaves the result invalid.
            wav.valid = haveFormat;
            return wav;
        }
        else
        {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return wav;
}
