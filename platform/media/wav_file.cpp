/*
 * Builds the 44-byte header in memory, then writes it and the samples through a handle that closes
 * itself. Both writes must be complete, or the file is deleted and the call fails.
 */
#include "platform/media/wav_file.h"

#include <windows.h>

#include <cstring>

namespace
{

class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : handle_(handle)
    {
    }
    ~FileHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;

    // A short write, as on a full disk, counts as failure. The size must fit a DWORD, which
    // WriteWavFile checks beforehand.
    bool Write(const void *data, size_t bytes) const
    {
        DWORD written = 0;
        return handle_ != INVALID_HANDLE_VALUE &&
               WriteFile(handle_, data, static_cast<DWORD>(bytes), &written, nullptr) && written == bytes;
    }

private:
    HANDLE handle_;
};

// Stores the low size bytes of value, lowest first: 16000 (0x3E80) in 2 bytes becomes 80 3E.
void PutLe(unsigned char *p, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

bool WriteWavFile(const std::string &path, const PcmFormat &format, const void *samples, size_t bytes)
{
    // The RIFF size field has 32 bits and must hold 36 + bytes.
    if (bytes > 0xFFFFFFFFu - 36)
        return false;
    const unsigned blockAlign = format.channels * format.bitsPerSample / 8;
    unsigned char header[44];
    memcpy(header, "RIFF", 4);
    // Counts everything after the first 8 bytes, so 44 - 8 = 36 plus the samples: 4000 bytes give
    // 4036.
    PutLe(header + 4, static_cast<unsigned>(36 + bytes), 4);
    memcpy(header + 8, "WAVEfmt ", 8);
    PutLe(header + 16, 16, 4);
    PutLe(header + 20, 1, 2); // PCM
    PutLe(header + 22, format.channels, 2);
    PutLe(header + 24, format.samplesPerSec, 4);
    PutLe(header + 28, format.samplesPerSec * blockAlign, 4);
    PutLe(header + 32, blockAlign, 2);
    PutLe(header + 34, format.bitsPerSample, 2);
    memcpy(header + 36, "data", 4);
    PutLe(header + 40, static_cast<unsigned>(bytes), 4);

    bool written;
    {
        // The inner block closes the handle before DeleteFileA; opened without sharing, the file
        // could not be deleted while it is held.
        FileHandle file(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        // With no samples a header-only file is valid, and samples is not touched.
        written = file.Write(header, sizeof header) && (bytes == 0 || file.Write(samples, bytes));
    }
    if (!written)
        DeleteFileA(path.c_str()); // no half-written file is left behind
    return written;
}
