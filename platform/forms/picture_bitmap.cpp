/*
 * Decodes picture data through GDI+ and keeps the pixels twice: with straight alpha for reading
 * single pixels, and premultiplied in a DIB section for drawing. LoadFile reads the bytes and
 * hands them to Load, which starts the decoder on first use. GDI+ objects live only inside Load,
 * so drawing and pixel reads need just the two copies. A failed load leaves the picture empty.
 */
#include "platform/forms/picture_bitmap.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cstring>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{
ULONG_PTR g_gdiplusToken = 0;

bool StartDecoder()
{
    // A token of 0 means not running. PictureBitmap_ShutdownDecoder sets it back to 0, so a later
    // Load would start the decoder again.
    if (g_gdiplusToken != 0)
        return true;
    GdiplusStartupInput input;
    return GdiplusStartup(&g_gdiplusToken, &input, nullptr) == Ok;
}

// A 32-bit top-down DIB section; bits receives its pixels. Caller owns the bitmap.
HBITMAP CreateDib(int width, int height, void **bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, matching the row order of argb_.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// Releases the stream on every way out of Load. It must live until the image is disposed, since
// GDI+ may still read from it.
class StreamHolder
{
public:
    explicit StreamHolder(IStream *stream) : stream_(stream)
    {
    }
    ~StreamHolder()
    {
        if (stream_ != nullptr)
            stream_->Release();
    }
    StreamHolder(const StreamHolder &) = delete;
    StreamHolder &operator=(const StreamHolder &) = delete;
    IStream *Get() const
    {
        return stream_;
    }

private:
    IStream *stream_;
};
} // namespace

bool PictureBitmap::Load(const void *data, size_t size)
{
    Clear();
    if (data == nullptr || size == 0 || size > 0x7FFFFFFF || !StartDecoder())
        return false;
    StreamHolder stream(SHCreateMemStream(static_cast<const BYTE *>(data), static_cast<UINT>(size)));
    if (stream.Get() == nullptr)
        return false;
    GpBitmap *image = nullptr;
    if (GdipCreateBitmapFromStream(stream.Get(), &image) != Ok || image == nullptr)
        return false;
    UINT w = 0, h = 0;
    GdipGetImageWidth(image, &w);
    GdipGetImageHeight(image, &h);
    bool ok = false;
    // The limit bounds the memory: 16384 by 16384 pixels of 4 bytes are 1 GiB for each copy.
    if (w > 0 && h > 0 && w <= 16384 && h <= 16384)
    {
        GpRect rect(0, 0, static_cast<INT>(w), static_cast<INT>(h));
        BitmapData locked{};
        // Locking in this format makes GDI+ convert whatever the source holds to 32-bit straight
        // alpha.
        if (GdipBitmapLockBits(image, &rect, ImageLockModeRead, PixelFormat32bppARGB, &locked) == Ok)
        {
            argb_.resize(static_cast<size_t>(w) * h);
            // Copied row by row because Stride may differ from w * 4 and may be negative; hence
            // the signed offset.
            for (UINT y = 0; y < h; ++y)
                std::memcpy(&argb_[static_cast<size_t>(y) * w],
                            static_cast<const BYTE *>(locked.Scan0) + static_cast<ptrdiff_t>(y) * locked.Stride, w * 4);
            GdipBitmapUnlockBits(image, &locked);
            ok = true;
        }
    }
    GdipDisposeImage(image);
    if (!ok)
    {
        argb_.clear();
        return false;
    }
    void *bits = nullptr;
    bitmap_.Reset(CreateDib(static_cast<int>(w), static_cast<int>(h), &bits));
    if (!bitmap_)
    {
        argb_.clear();
        return false;
    }
    auto *out = static_cast<uint32_t *>(bits);
    for (size_t i = 0; i < argb_.size(); ++i)
    {
        // AlphaBlend expects colours already multiplied by alpha. With alpha 128, a channel of 255
        // becomes (255 * 128 + 127) / 255 = 128, so 0x80FF0000 is stored as 0x80800000.
        uint32_t p = argb_[i];
        uint32_t a = p >> 24;
        auto scale = [a](uint32_t c) {
            return (c * a + 127) / 255;
        };
        out[i] = (a << 24) | (scale((p >> 16) & 0xFF) << 16) | (scale((p >> 8) & 0xFF) << 8) | scale(p & 0xFF);
    }
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

bool PictureBitmap::LoadFile(const std::string &path)
{
    Clear();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::vector<BYTE> bytes;
    LARGE_INTEGER size{};
    // Empty files and those of 256 MiB or more are refused, which also keeps the size within a
    // DWORD for ReadFile.
    bool read = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x10000000;
    if (read)
    {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        read = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size();
    }
    CloseHandle(file);
    return read && Load(bytes.data(), bytes.size());
}

void PictureBitmap::Clear()
{
    bitmap_.Reset();
    argb_.clear();
    width_ = height_ = 0;
}

COLORREF PictureBitmap::PixelColour(int x, int y) const
{
    // An empty picture has width and height 0, so this test also keeps every read away from an
    // empty argb_.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    uint32_t p = argb_[static_cast<size_t>(y) * width_ + x];
    // The stored order is ARGB while COLORREF has red lowest: 0xFF112233 gives 0x00332211.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

uint8_t PictureBitmap::PixelAlpha(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return static_cast<uint8_t>(argb_[static_cast<size_t>(y) * width_ + x] >> 24);
}

void PictureBitmap::Draw(HDC dc, int left, int top, int width, int height) const
{
    if (!bitmap_ || width <= 0 || height <= 0)
        return;
    HDC source = CreateCompatibleDC(dc);
    if (source == nullptr)
        return;
    HGDIOBJ old = SelectObject(source, bitmap_.Get());
    // A constant alpha of 255 leaves the blending to the alpha of each pixel.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    int oldMode = SetStretchBltMode(dc, HALFTONE);
    AlphaBlend(dc, left, top, width, height, source, 0, 0, width_, height_, blend);
    SetStretchBltMode(dc, oldMode);
    // The bitmap must leave the DC before the DC is deleted, as a bitmap can be selected into only
    // one DC at a time.
    SelectObject(source, old);
    DeleteDC(source);
}

HBITMAP PictureBitmap::CreateComposed(int width, int height, COLORREF background) const
{
    if (!bitmap_ || width <= 0 || height <= 0)
        return nullptr;
    void *bits = nullptr;
    HBITMAP result = CreateDib(width, height, &bits);
    if (result == nullptr)
        return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, result);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // Draw blends over the fill, so the background shows through wherever the picture is
    // transparent.
    Draw(dc, 0, 0, width, height);
    SelectObject(dc, old);
    DeleteDC(dc);
    return result;
}

void PictureBitmap_ShutdownDecoder()
{
    if (g_gdiplusToken == 0)
        return;
    GdiplusShutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
}
