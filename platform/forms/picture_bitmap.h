#pragma once
// A decoded picture (JPEG, ICO, BMP, GIF, PNG) held as 32-bit pixels and a DIB section of them.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/gdi_handle.h"

class PictureBitmap
{
public:
    PictureBitmap() = default;
    PictureBitmap(const PictureBitmap &) = delete;
    PictureBitmap &operator=(const PictureBitmap &) = delete;

    // Replaces the picture. Returns false and leaves no picture for empty or unreadable data.
    bool Load(const void *data, size_t size);
    bool LoadFile(const std::string &path);
    void Clear();

    bool IsEmpty() const
    {
        return !bitmap_;
    }
    int Width() const
    {
        return width_;
    }
    int Height() const
    {
        return height_;
    }
    // The colour of a pixel, 0x00BBGGRR; transparent pixels read as their colour.
    COLORREF PixelColour(int x, int y) const;
    uint8_t PixelAlpha(int x, int y) const;

    // Draws the picture, blended by its alpha, into the rectangle of a caller's DC.
    void Draw(HDC dc, int left, int top, int width, int height) const;
    // A new bitmap of width × height holding the picture scaled over `background`. Caller owns it;
    // nullptr without a picture.
    HBITMAP CreateComposed(int width, int height, COLORREF background) const;

private:
    std::vector<uint32_t> argb_; // top-down rows, straight alpha
    GdiObject<HBITMAP> bitmap_;  // premultiplied, for AlphaBlend
    int width_ = 0;
    int height_ = 0;
};

// Releases the decoder when the program ends (pictures already decoded stay usable).
void PictureBitmap_ShutdownDecoder();
