#pragma once
// Writes PCM samples as a RIFF wave file.
#include <cstddef>
#include <string>

struct PcmFormat
{
    int samplesPerSec;
    int bitsPerSample;
    int channels;
};

// Writes a wave file at path (code page 936), replacing an existing file. The file is closed on return.
// Returns false when it cannot be written.
bool WriteWavFile(const std::string &path, const PcmFormat &format, const void *samples, size_t bytes);
