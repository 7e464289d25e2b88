#pragma once
// GfxImage: a GDI+ image loaded from a file or from bytes, measured, stepped frame by frame, and saved
// as a file or bytes in any format GDI+ has an encoder for. An image loaded from bytes keeps its copy
// of them in its member stream until it is disposed, because GDI+ reads the stream lazily.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_encoders.h"
#include "gfx/gfx_memory_stream.h"
#include "gfx/gfx_object.h"

// Property id of the frame delays of an animated picture, in hundredths of a second.
constexpr int kGfxPropertyFrameDelay = 0x5100;

struct GfxPropertyItem
{
    uint32_t id = 0;
    uint32_t length = 0; // bytes of the value
    uint32_t type = 0;   // the 16-bit GDI+ property type
    std::vector<uint8_t> value;
};

struct GfxPalette
{
    uint32_t flags = 0;
    uint32_t count = 0;
    std::vector<GfxArgb> colours;
};

class GfxImage : public GfxObject
{
public:
    GfxImage() = default;
    ~GfxImage() override
    {
        GfxImage::Dispose();
    }

    Gdiplus::GpImage *Handle() const
    {
        return HandleAs<Gdiplus::GpImage>();
    }
    // The stream an image loaded from bytes reads from.
    const GfxMemoryStream &Stream() const
    {
        return stream_;
    }

    // Disposes the image, then releases the member stream. False without a handle (no call).
    virtual bool Dispose();
    // A held image is replaced without being released: dispose first.
    virtual bool LoadFromFile(const std::string &fileName, bool useIcm = false);
    virtual bool LoadFromFileW(const std::wstring &fileName, bool useIcm = false);
    virtual bool LoadFromBytes(const std::vector<uint8_t> &bytes, bool useIcm = false);

    // The clone replaces what `target` held, without releasing it.
    bool Clone(GfxImage &target) const;
    bool GetEncoderParameterList(const std::string &format, GfxEncoderParameterSet &set) const;
    // False without a GDI+ call (status unchanged) when no encoder serves the format.
    bool SaveToFile(const std::string &fileName, const std::string &format = kGfxImageFormatBmp,
                    const std::optional<GfxEncoderParameterSet> &parameters = std::nullopt) const;
    bool SaveToFileW(const std::wstring &fileName, const std::string &format = kGfxImageFormatBmp,
                     const std::optional<GfxEncoderParameterSet> &parameters = std::nullopt) const;
    // The encoded bytes in the format (default: the image's raw format); empty when no encoder serves the
    // format (status unchanged) or when the save fails.
    std::vector<uint8_t> SaveToBytes(const std::optional<std::string> &format = std::nullopt,
                                     const std::optional<GfxEncoderParameterSet> &parameters = std::nullopt) const;
    bool SaveAdd(const GfxEncoderParameterSet &parameters) const;
    bool SaveAddImage(const GfxImage &image, const GfxEncoderParameterSet &parameters) const;
    // 0 unknown, 1 bitmap, 2 metafile.
    int GetType() const;
    GfxSizeF GetPhysicalDimension() const;
    // Returns the GDI+ status itself (0 when Ok), not a bool: test it against 0.
    int GetBounds(GfxRectF &bounds, int &unit) const;
    unsigned GetWidth() const;
    unsigned GetHeight() const;
    float GetHorizontalResolution() const;
    float GetVerticalResolution() const;
    unsigned GetFlags() const;
    // The all-zero GUID text on failure.
    std::string GetRawFormat() const;
    int GetPixelFormat() const;
    bool GetPalette(GfxPalette &palette) const;
    // Refused with status 2 when the colours are fewer than the count.
    bool SetPalette(const GfxPalette &palette);
    // The thumbnail replaces what `thumbnail` held, without releasing it.
    bool GetThumbnail(int width, int height, GfxImage &thumbnail) const;
    int GetFrameCount(const std::string &dimension) const;
    // Replaces `dimensions` by one GUID text per dimension and returns the count; 0 with the array
    // unchanged when a GDI+ call fails.
    int GetFrameDimensionsList(std::vector<std::string> &dimensions) const;
    bool SelectActiveFrame(const std::string &dimension, int index);
    bool RotateFlip(int type);
    // One delay per frame in hundredths of a second; false with the array unchanged without delays.
    bool GetFrameDelays(std::vector<int> &delays) const;
    bool GetPropertyItem(int id, GfxPropertyItem &item) const;
    // Refused with status 2 when the value bytes are fewer than the length.
    bool SetPropertyItem(const GfxPropertyItem &item);
    bool RemovePropertyItem(int id);
    // Replaces `ids` and returns the count; 0 with the array unchanged when a GDI+ call fails.
    int GetPropertyIdList(std::vector<int> &ids) const;

private:
    bool LoadFile(const wchar_t *fileName, bool useIcm);
    bool SaveFile(const wchar_t *fileName, const std::string &format,
                  const std::optional<GfxEncoderParameterSet> &parameters) const;

    GfxMemoryStream stream_;
};
