/*
 * Turns GDI+'s list of image encoders into self-contained records, finds an encoder's CLSID text
 * by format ID, and lays out the parameter block a GDI+ save takes. Enumeration asks for the sizes
 * first, then fills one buffer and copies the texts and signatures out of it before it goes away.
 * Both public lookups share one scan and differ only in whether the GDI+ statuses are stored. A
 * built parameter block borrows the value bytes of its set, so the set must also stay unchanged
 * while the block is in use.
 */
#include "gfx/gfx_encoders.h"

#include <cstddef>
#include <cstring>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

size_t Gfx_EncoderValueBytes(uint32_t type, uint32_t count)
{
    // Widened before multiplying, so that in a 64-bit build 0x10000000 rational ranges give
    // 0x100000000 bytes instead of wrapping to 0.
    size_t n = count;
    switch (type)
    {
    case EncoderParameterValueTypeByte:
    case EncoderParameterValueTypeASCII:
    case EncoderParameterValueTypeUndefined:
        return n;
    case EncoderParameterValueTypeShort:
        return 2 * n;
    case EncoderParameterValueTypeLong:
        return 4 * n;
    case EncoderParameterValueTypeRational:
    case EncoderParameterValueTypeLongRange:
        return 8 * n;
    case EncoderParameterValueTypeRationalRange:
        return 16 * n;
    // An unknown type and zero values both give 0; Build tells them apart by looking at
    // numberOfValues.
    default:
        return 0;
    }
}

namespace
{

std::vector<uint8_t> CopyBytes(const BYTE *source, size_t size)
{
    if (source == nullptr || size == 0)
        return std::vector<uint8_t>();
    return std::vector<uint8_t>(source, source + size);
}

// Stores each status only when asked, so that a save refused for want of an encoder leaves the status alone.
int EnumEncoders(std::vector<GfxImageCodecRecord> &records, bool storeStatus)
{
    auto ok = [storeStatus](GpStatus status) {
        return storeStatus ? Gfx_StoreStatus(status) : status == Ok;
    };
    UINT count = 0;
    UINT size = 0;
    if (!ok(GdipGetImageEncodersSize(&count, &size)))
        return 0;
    std::vector<uint8_t> buffer(size, 0);
    // GDI+ places the fixed-size entries at the front of the buffer and the data they point to
    // behind them, so a smaller buffer could not be walked as `count` entries.
    if (buffer.size() < count * sizeof(ImageCodecInfo))
        return 0;
    // The buffer is read only when GDI+ filled it.
    if (!ok(GdipGetImageEncoders(count, size, reinterpret_cast<ImageCodecInfo *>(buffer.data()))))
        return 0;
    const ImageCodecInfo *entries = reinterpret_cast<const ImageCodecInfo *>(buffer.data());
    std::vector<GfxImageCodecRecord> result(count);
    for (UINT i = 0; i < count; ++i)
    {
        const ImageCodecInfo &entry = entries[i];
        GfxImageCodecRecord &record = result[i];
        record.clsid = Gfx_GuidToText(entry.Clsid);
        record.formatId = Gfx_GuidToText(entry.FormatID);
        record.codecName = Gfx_WideToText(entry.CodecName);
        record.dllName = Gfx_WideToText(entry.DllName);
        record.formatDescription = Gfx_WideToText(entry.FormatDescription);
        record.filenameExtension = Gfx_WideToText(entry.FilenameExtension);
        record.mimeType = Gfx_WideToText(entry.MimeType);
        record.flags = entry.Flags;
        record.version = entry.Version;
        record.signatureCount = entry.SigCount;
        record.signatureSize = entry.SigSize;
        // The signatures lie end to end: 2 signatures of 4 bytes make 8 bytes, for the pattern and
        // the mask alike.
        size_t signatureBytes = static_cast<size_t>(entry.SigCount) * entry.SigSize;
        record.signaturePattern = CopyBytes(entry.SigPattern, signatureBytes);
        record.signatureMask = CopyBytes(entry.SigMask, signatureBytes);
    }
    // Swapping only at the end is what keeps the caller's array untouched on the early returns.
    records.swap(result);
    return static_cast<int>(count);
}

std::string FindEncoderClsid(const std::string &format, bool storeStatus)
{
    std::vector<GfxImageCodecRecord> records;
    int count = EnumEncoders(records, storeStatus);
    for (int i = 0; i < count; ++i)
    {
        if (records[i].formatId == format)
            return records[i].clsid;
    }
    return std::string();
}

} // namespace

int Gfx_EnumImageEncoders(std::vector<GfxImageCodecRecord> &records)
{
    return EnumEncoders(records, true);
}

std::string Gfx_FindEncoderClsidText(const std::string &format)
{
    return FindEncoderClsid(format, true);
}

std::string Gfx_LookupEncoderClsidQuietly(const std::string &format)
{
    return FindEncoderClsid(format, false);
}

bool GfxEncoderParameterBlock::Build(const GfxEncoderParameterSet &set)
{
    // A refusal here keeps the previous block, while one inside the loop leaves a partly filled
    // one, so use Get only after Build returned true.
    if (set.count < 0 || static_cast<size_t>(set.count) > set.parameters.size())
        return false;
    size_t count = static_cast<size_t>(set.count);
    // EncoderParameters already declares one Parameter slot, so the size is the offset of that
    // array plus one slot per parameter, and still one slot when the set is empty.
    buffer_.assign(offsetof(EncoderParameters, Parameter) + (count > 0 ? count : 1) * sizeof(EncoderParameter), 0);
    EncoderParameters *block = Get();
    block->Count = static_cast<UINT>(count);
    for (size_t i = 0; i < count; ++i)
    {
        const GfxEncoderParameter &source = set.parameters[i];
        size_t needed = Gfx_EncoderValueBytes(source.type, source.numberOfValues);
        // Three shorts need 6 bytes; spare bytes are accepted. A parameter with no values passes
        // whatever its type.
        if ((needed == 0 && source.numberOfValues > 0) || source.value.size() < needed)
            return false;
        EncoderParameter &target = block->Parameter[i];
        target.Guid = Gfx_TextToGuidBytes(source.guid);
        target.NumberOfValues = source.numberOfValues;
        target.Type = source.type;
        target.Value = const_cast<uint8_t *>(source.value.data());
    }
    return true;
}
