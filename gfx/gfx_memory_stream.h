#pragma once
// A movable global memory block with a COM stream over it, so that GDI+ can read a picture from bytes
// and write one into memory. The stream frees the block on its final release, so the block lives as
// long as anyone (GDI+ reading an image lazily) still holds the stream. No operation here touches
// g_gfxLastStatus.
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <optional>
#include <vector>

class GfxMemoryStream
{
public:
    GfxMemoryStream() = default;
    GfxMemoryStream(const GfxMemoryStream &) = delete;
    GfxMemoryStream &operator=(const GfxMemoryStream &) = delete;
    ~GfxMemoryStream()
    {
        Release();
    }

    // Releases what it held, then copies `size` bytes (default: all) into a new block with a stream over it.
    // Returns the stream (owned by this object), nullptr on failure. A size beyond the bytes (or negative)
    // is refused before anything changes.
    IStream *CreateFromBytes(const std::vector<uint8_t> &bytes, std::optional<int> size = std::nullopt);
    // Drops this object's reference to the stream; the block goes with the stream's final release.
    // Nothing without a stream.
    void Release();
    // GlobalSize of the block, 0 when none.
    int GetSize() const;
    IStream *GetStream() const
    {
        return stream_;
    }
    HGLOBAL GetHGlobal() const
    {
        return global_;
    }
    // Takes over the caller's reference to a stream over global memory that frees its block on its final
    // release (made with delete-on-release true). Returns true when its block handle was obtained.
    bool AttachStream(IStream *stream);
    // A copy of the whole block; empty when there is none.
    std::vector<uint8_t> ToBytes() const;

private:
    HGLOBAL global_ = nullptr;
    IStream *stream_ = nullptr;
};
