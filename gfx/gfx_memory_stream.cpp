/*
 * Pairs a global memory block with the COM stream that owns it. Once the stream exists, global_ is
 * only a borrowed handle: it is used for size and copying, and is cleared together with stream_.
 */
#include "gfx/gfx_memory_stream.h"

#include <cstring>

IStream *GfxMemoryStream::CreateFromBytes(const std::vector<uint8_t> &bytes, std::optional<int> size)
{
    size_t count = bytes.size();
    if (size)
    {
        if (*size < 0 || static_cast<size_t>(*size) > bytes.size())
            return nullptr;
        count = static_cast<size_t>(*size);
    }
    Release();
    HGLOBAL global = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, count);
    if (global == nullptr)
        return nullptr;
    IStream *stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(global, TRUE, &stream)) || stream == nullptr)
    {
        // The stream takes ownership of the block only when its creation succeeds, so until then
        // it must be freed here.
        GlobalFree(global);
        return nullptr;
    }
    // A movable block of zero bytes has no memory to lock.
    if (count > 0)
    {
        void *address = GlobalLock(global);
        if (address != nullptr)
        {
            std::memcpy(address, bytes.data(), count);
            GlobalUnlock(global);
        }
    }
    global_ = global;
    stream_ = stream;
    return stream_;
}

void GfxMemoryStream::Release()
{
    if (stream_ == nullptr)
        return;
    stream_->Release();
    stream_ = nullptr;
    global_ = nullptr;
}

int GfxMemoryStream::GetSize() const
{
    if (global_ == nullptr)
        return 0;
    // GlobalSize may exceed the size requested, because the allocation can be rounded up.
    return static_cast<int>(GlobalSize(global_));
}

bool GfxMemoryStream::AttachStream(IStream *stream)
{
    Release();
    HGLOBAL global = nullptr;
    if (stream != nullptr && FAILED(GetHGlobalFromStream(stream, &global)))
        global = nullptr;
    global_ = global;
    // Kept even when no block handle was obtained, so that Release still drops the reference.
    stream_ = stream;
    return global_ != nullptr;
}

std::vector<uint8_t> GfxMemoryStream::ToBytes() const
{
    std::vector<uint8_t> bytes;
    if (global_ == nullptr)
        return bytes;
    size_t size = GlobalSize(global_);
    if (size == 0)
        return bytes;
    const void *address = GlobalLock(global_);
    if (address == nullptr)
        return bytes;
    // Copied before unlocking, since a movable block's address holds only while it is locked.
    bytes.assign(static_cast<const uint8_t *>(address), static_cast<const uint8_t *>(address) + size);
    GlobalUnlock(global_);
    return bytes;
}
