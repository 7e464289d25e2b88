#pragma once
// Reads the format and data size of a RIFF wave file, walking its chunks.
#include <cstdint>
#include <string>

struct WavHeader
{
    bool valid = false; // RIFF/WAVE with a "fmt " chunk before a "data" chunk
    int formatTag = 0;
    int channels = 0;
    int samplesPerSec = 0;
    int avgBytesPerSec = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
};

WavHeader ReadWavHeader(const std::string &path);
