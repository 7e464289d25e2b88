#pragma once
// The GDI+ image encoders as records, encoder lookup by image format, and encoder parameter sets.
// GUIDs travel as texts in the form of Gfx_GuidToText and are compared byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx_object.h"

// Image formats and the time frame dimension, as GDI+ publishes them.
inline const char kGfxImageFormatBmp[] = "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxImageFormatJpeg[] = "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxImageFormatPng[] = "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxImageFormatGif[] = "{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxImageFormatTiff[] = "{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxImageFormatIcon[] = "{B96B3CB5-0728-11D3-9D7B-0000F81EF32E}";
inline const char kGfxFrameDimensionTime[] = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";

struct GfxImageCodecRecord
{
    std::string clsid;
    std::string formatId;
    std::string codecName;
    std::string dllName;
    std::string formatDescription;
    std::string filenameExtension;
    std::string mimeType;
    uint32_t flags = 0;
    uint32_t version = 0;
    uint32_t signatureCount = 0;
    uint32_t signatureSize = 0;
    std::vector<uint8_t> signaturePattern; // signatureCount x signatureSize bytes
    std::vector<uint8_t> signatureMask;
};

// Value types: 1 byte, 2 ASCII, 3 short, 4 long, 5 rational, 6 long range, 7 undefined, 8 rational range;
// a parameter read from GDI+ with any other type keeps no value bytes.
struct GfxEncoderParameter
{
    std::string guid;
    uint32_t numberOfValues = 0;
    uint32_t type = 0;
    std::vector<uint8_t> value;
};

// Only the first `count` parameters are used; count must not exceed the array.
struct GfxEncoderParameterSet
{
    int count = 0;
    std::vector<GfxEncoderParameter> parameters;
};

// Bytes that `count` values of an encoder parameter type take; 0 for a type GDI+ 1.0 does not define.
size_t Gfx_EncoderValueBytes(uint32_t type, uint32_t count);

// Replaces `records` by one record per installed encoder and returns the count. Returns 0 and leaves
// the array as it was when either GDI+ call fails (status in g_gfxLastStatus).
int Gfx_EnumImageEncoders(std::vector<GfxImageCodecRecord> &records);

// The CLSID text of the first encoder whose format ID text equals `format` byte for byte; empty when none.
std::string Gfx_FindEncoderClsidText(const std::string &format);
// The same lookup without touching g_gfxLastStatus, for the saves that refuse a format without an encoder.
std::string Gfx_LookupEncoderClsidQuietly(const std::string &format);

// The EncoderParameters block GDI+ takes for a save, pointing into the set's own value bytes,
// so the set must outlive the block's use.
class GfxEncoderParameterBlock
{
public:
    // False when the set's count exceeds its array, a count is negative, a type is unknown or a
    // parameter's value bytes are fewer than its values need.
    bool Build(const GfxEncoderParameterSet &set);
    Gdiplus::EncoderParameters *Get()
    {
        return reinterpret_cast<Gdiplus::EncoderParameters *>(buffer_.data());
    }

private:
    std::vector<uint8_t> buffer_;
};
