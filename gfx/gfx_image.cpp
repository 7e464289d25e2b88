/*
 * Wraps a GDI+ image handle: loading, cloning and saving it, and reading or changing its frames,
 * palette and metadata. GDI+ returns variable-sized data in two steps, so those getters ask for
 * the size, let GDI+ fill a buffer and then copy the content into plain vectors and strings.
 * Formats and frame dimensions cross this interface as GUID text. The handle and stream_ belong
 * together, since an image loaded from bytes may go on reading from that stream. Nearly all
 * results pass through Gfx_StoreStatus(), and many getters return zero or an empty value on
 * failure.
 */
#include "gfx/gfx_image.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// Records InvalidParameter as if GDI+ had reported it, so callers see a local refusal and a GDI+
// one in the same way.
bool RefuseArguments()
{
    return Gfx_StoreStatus(InvalidParameter);
}

} // namespace

// With no image it returns false and leaves the stored status alone. Otherwise the handle is
// cleared even when GDI+ reports an error, so a second call does nothing.
bool GfxImage::Dispose()
{
    if (Handle() == nullptr)
        return false;
    // The status is kept in a local and stored last, so that the return value describes the
    // disposal and not the clean-up after it.
    GpStatus status = GdipDisposeImage(Handle());
    // The image goes before the stream it may read from.
    stream_.Release();
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxImage::LoadFile(const wchar_t *fileName, bool useIcm)
{
    // The handle is set from whatever this variable holds after the call, before the status is
    // looked at. GDI+ keeps the file open for as long as the image exists.
    GpImage *image = Handle();
    GpStatus status = useIcm ? GdipLoadImageFromFileICM(fileName, &image) : GdipLoadImageFromFile(fileName, &image);
    SetNativeHandle(image);
    return Gfx_StoreStatus(status);
}

bool GfxImage::LoadFromFile(const std::string &fileName, bool useIcm)
{
    return LoadFile(Gfx_AnsiToWideBytes(fileName).c_str(), useIcm);
}

bool GfxImage::LoadFromFileW(const std::wstring &fileName, bool useIcm)
{
    return LoadFile(fileName.c_str(), useIcm);
}

bool GfxImage::LoadFromBytes(const std::vector<uint8_t> &bytes, bool useIcm)
{
    // The stream is a member and not a local because GDI+ may decode lazily and needs its source
    // for the life of the image.
    IStream *stream = stream_.CreateFromBytes(bytes);
    GpImage *image = Handle();
    GpStatus status = useIcm ? GdipLoadImageFromStreamICM(stream, &image) : GdipLoadImageFromStream(stream, &image);
    SetNativeHandle(image);
    return Gfx_StoreStatus(status);
}

// The target receives the new handle only when cloning worked, so it keeps its old image on
// failure.
bool GfxImage::Clone(GfxImage &target) const
{
    GpImage *clone = nullptr;
    if (!Gfx_StoreStatus(GdipCloneImage(Handle(), &clone)))
        return false;
    target.SetNativeHandle(clone);
    return true;
}

bool GfxImage::GetEncoderParameterList(const std::string &format, GfxEncoderParameterSet &set) const
{
    // A format without an encoder gives the all-zero CLSID, which GDI+ rejects.
    CLSID clsid = Gfx_TextToGuidBytes(Gfx_FindEncoderClsidText(format));
    UINT size = 0;
    if (!Gfx_StoreStatus(GdipGetEncoderParameterListSize(Handle(), &clsid, &size)))
        return false;
    // The buffer must outlive the loop below: the Value pointers in the entries point into this
    // same block, which is why their bytes are copied out.
    std::vector<uint8_t> buffer(size, 0);
    EncoderParameters *block = reinterpret_cast<EncoderParameters *>(buffer.data());
    if (!Gfx_StoreStatus(GdipGetEncoderParameterList(Handle(), &clsid, size, block)))
        return false;
    // Count can be read only if the header fits, so this test comes before it. The next one makes
    // sure that all entries fit too: in a 64-bit build the header takes 8 bytes and an entry 32,
    // so two entries need 72 bytes.
    if (size < offsetof(EncoderParameters, Parameter))
        return false;
    size_t count = block->Count;
    if (offsetof(EncoderParameters, Parameter) + count * sizeof(EncoderParameter) > size)
        return false;
    std::vector<GfxEncoderParameter> parameters(count);
    const EncoderParameter *entries = block->Parameter;
    for (size_t i = 0; i < count; ++i)
    {
        const EncoderParameter &entry = entries[i];
        GfxEncoderParameter &parameter = parameters[i];
        parameter.guid = Gfx_GuidToText(entry.Guid);
        parameter.numberOfValues = entry.NumberOfValues;
        parameter.type = entry.Type;
        size_t bytes = Gfx_EncoderValueBytes(entry.Type, entry.NumberOfValues);
        // A null pointer or a type with no computed size leaves the value empty, while the GUID,
        // type and number of values are still reported.
        if (entry.Value != nullptr && bytes > 0)
        {
            const uint8_t *value = static_cast<const uint8_t *>(entry.Value);
            parameter.value.assign(value, value + bytes);
        }
    }
    // The caller's set is touched only now, after the whole list has been read, so the early
    // returns leave it as it was.
    set.count = static_cast<int>(count);
    set.parameters.swap(parameters);
    return true;
}

bool GfxImage::SaveFile(const wchar_t *fileName, const std::string &format,
                        const std::optional<GfxEncoderParameterSet> &parameters) const
{
    std::string clsidText = Gfx_LookupEncoderClsidQuietly(format);
    // An unknown format ends here without a call to GDI+ and without this function storing a
    // status.
    if (clsidText.empty())
        return false;
    CLSID clsid = Gfx_TextToGuidBytes(clsidText);
    GfxEncoderParameterBlock block;
    if (parameters && !block.Build(*parameters))
        return RefuseArguments();
    // A null parameter pointer means that the encoder uses its defaults. The block is a local so
    // that the memory behind Get() lasts through the call.
    return Gfx_StoreStatus(GdipSaveImageToFile(Handle(), fileName, &clsid, parameters ? block.Get() : nullptr));
}

bool GfxImage::SaveToFile(const std::string &fileName, const std::string &format,
                          const std::optional<GfxEncoderParameterSet> &parameters) const
{
    return SaveFile(Gfx_AnsiToWideBytes(fileName).c_str(), format, parameters);
}

bool GfxImage::SaveToFileW(const std::wstring &fileName, const std::string &format,
                           const std::optional<GfxEncoderParameterSet> &parameters) const
{
    return SaveFile(fileName.c_str(), format, parameters);
}

// Without a format the image is saved in its own raw format. An empty vector stands for any
// failure; the bytes are read back only after GDI+ has finished writing.
std::vector<uint8_t> GfxImage::SaveToBytes(const std::optional<std::string> &format,
                                           const std::optional<GfxEncoderParameterSet> &parameters) const
{
    std::string clsidText = Gfx_LookupEncoderClsidQuietly(format ? *format : GetRawFormat());
    if (clsidText.empty())
        return std::vector<uint8_t>();
    CLSID clsid = Gfx_TextToGuidBytes(clsidText);
    GfxEncoderParameterBlock block;
    if (parameters && !block.Build(*parameters))
    {
        RefuseArguments();
        return std::vector<uint8_t>();
    }
    GfxMemoryStream stream;
    IStream *target = stream.CreateFromBytes(std::vector<uint8_t>());
    if (!Gfx_StoreStatus(GdipSaveImageToStream(Handle(), target, &clsid, parameters ? block.Get() : nullptr)))
        return std::vector<uint8_t>();
    return stream.ToBytes();
}

// Adds another frame to the output of an earlier save on this same image, which must have been
// started with the multi-frame save flag. Here the frame comes from this image, so
// SelectActiveFrame() is called first to choose it.
bool GfxImage::SaveAdd(const GfxEncoderParameterSet &parameters) const
{
    GfxEncoderParameterBlock block;
    if (!block.Build(parameters))
        return RefuseArguments();
    return Gfx_StoreStatus(GdipSaveAdd(Handle(), block.Get()));
}

// Like SaveAdd(), but the frame comes from the other image, while this one still holds the open
// output.
bool GfxImage::SaveAddImage(const GfxImage &image, const GfxEncoderParameterSet &parameters) const
{
    GfxEncoderParameterBlock block;
    if (!block.Build(parameters))
        return RefuseArguments();
    return Gfx_StoreStatus(GdipSaveAddImage(Handle(), image.Handle(), block.Get()));
}

int GfxImage::GetType() const
{
    // GDI+ overwrites this on success, so a failed query reports the unknown type.
    ImageType type = ImageTypeUnknown;
    Gfx_StoreStatus(GdipGetImageType(Handle(), &type));
    return static_cast<int>(type);
}

// Bitmaps report pixels and metafiles report hundredths of a millimetre, so the numbers can't be
// compared across image types.
GfxSizeF GfxImage::GetPhysicalDimension() const
{
    REAL width = 0.0f;
    REAL height = 0.0f;
    if (!Gfx_StoreStatus(GdipGetImageDimension(Handle(), &width, &height)))
        return GfxSizeF{};
    return GfxSizeF{width, height};
}

// Returns the raw GDI+ status, so 0 means success, the reverse of the bool methods. Both outputs
// also serve as starting values and are written back whatever the status is.
int GfxImage::GetBounds(GfxRectF &bounds, int &unit) const
{
    GpRectF rect(bounds.x, bounds.y, bounds.width, bounds.height);
    GpUnit gpUnit = static_cast<GpUnit>(unit);
    GpStatus status = GdipGetImageBounds(Handle(), &rect, &gpUnit);
    Gfx_StoreStatus(status);
    bounds = GfxRectF{rect.X, rect.Y, rect.Width, rect.Height};
    unit = static_cast<int>(gpUnit);
    return static_cast<int>(status);
}

// Zero means failure here, and the stored status tells why.
unsigned GfxImage::GetWidth() const
{
    UINT width = 0;
    if (!Gfx_StoreStatus(GdipGetImageWidth(Handle(), &width)))
        return 0;
    return width;
}

unsigned GfxImage::GetHeight() const
{
    UINT height = 0;
    if (!Gfx_StoreStatus(GdipGetImageHeight(Handle(), &height)))
        return 0;
    return height;
}

float GfxImage::GetHorizontalResolution() const
{
    REAL resolution = 0.0f;
    if (!Gfx_StoreStatus(GdipGetImageHorizontalResolution(Handle(), &resolution)))
        return 0.0f;
    return resolution;
}

float GfxImage::GetVerticalResolution() const
{
    REAL resolution = 0.0f;
    if (!Gfx_StoreStatus(GdipGetImageVerticalResolution(Handle(), &resolution)))
        return 0.0f;
    return resolution;
}

unsigned GfxImage::GetFlags() const
{
    UINT flags = 0;
    if (!Gfx_StoreStatus(GdipGetImageFlags(Handle(), &flags)))
        return 0;
    return flags;
}

std::string GfxImage::GetRawFormat() const
{
    GUID format{};
    // The GUID is reset on failure so that the text doesn't depend on what the call may have left
    // in it.
    if (!Gfx_StoreStatus(GdipGetImageRawFormat(Handle(), &format)))
        format = GUID{};
    return Gfx_GuidToText(format);
}

int GfxImage::GetPixelFormat() const
{
    PixelFormat format = 0;
    if (!Gfx_StoreStatus(GdipGetImagePixelFormat(Handle(), &format)))
        return 0;
    return static_cast<int>(format);
}

bool GfxImage::GetPalette(GfxPalette &palette) const
{
    INT size = 0;
    if (!Gfx_StoreStatus(GdipGetImagePaletteSize(Handle(), &size)))
        return false;
    // The extra sizeof(ColorPalette) keeps Flags and Count readable even when GDI+ reports a size
    // of zero.
    std::vector<uint8_t> buffer(static_cast<size_t>(size > 0 ? size : 0) + sizeof(ColorPalette), 0);
    ColorPalette *block = reinterpret_cast<ColorPalette *>(buffer.data());
    if (!Gfx_StoreStatus(GdipGetImagePalette(Handle(), block, size)))
        return false;
    size_t bytes = static_cast<size_t>(size > 0 ? size : 0);
    size_t header = offsetof(ColorPalette, Entries);
    // Limits the count to what the reported size can hold. With 1032 bytes and an 8-byte header,
    // 1024 / 4 gives room for 256 colours; a larger Count would be cut to that.
    size_t room = bytes > header ? (bytes - header) / sizeof(ARGB) : 0;
    size_t count = std::min<size_t>(block->Count, room);
    palette.flags = block->Flags;
    palette.count = static_cast<uint32_t>(count);
    palette.colours.assign(block->Entries, block->Entries + count);
    return true;
}

bool GfxImage::SetPalette(const GfxPalette &palette)
{
    if (palette.colours.size() < palette.count)
        return RefuseArguments();
    // One spare entry keeps the block at least as large as ColorPalette, which has one entry built
    // in. An empty palette takes 8 + 4 = 12 bytes and two colours take 20.
    std::vector<uint8_t> buffer(offsetof(ColorPalette, Entries) + (palette.count + 1) * sizeof(ARGB), 0);
    ColorPalette *block = reinterpret_cast<ColorPalette *>(buffer.data());
    block->Flags = palette.flags;
    block->Count = palette.count;
    if (palette.count > 0)
        std::memcpy(block->Entries, palette.colours.data(), palette.count * sizeof(ARGB));
    return Gfx_StoreStatus(GdipSetImagePalette(Handle(), block));
}

// The two null arguments leave out the abort callback and its data. If the file holds an embedded
// thumbnail, GDI+ may scale that instead of the full image.
bool GfxImage::GetThumbnail(int width, int height, GfxImage &thumbnail) const
{
    GpImage *result = nullptr;
    if (!Gfx_StoreStatus(GdipGetImageThumbnail(Handle(), static_cast<UINT>(width), static_cast<UINT>(height), &result,
                                               nullptr, nullptr)))
        return false;
    thumbnail.SetNativeHandle(result);
    return true;
}

int GfxImage::GetFrameCount(const std::string &dimension) const
{
    GUID guid = Gfx_TextToGuidBytes(dimension);
    UINT count = 0;
    if (!Gfx_StoreStatus(GdipImageGetFrameCount(Handle(), &guid, &count)))
        return 0;
    return static_cast<int>(count);
}

int GfxImage::GetFrameDimensionsList(std::vector<std::string> &dimensions) const
{
    UINT count = 0;
    if (!Gfx_StoreStatus(GdipImageGetFrameDimensionsCount(Handle(), &count)))
        return 0;
    // At least one slot is made so that data() is a real pointer when the count is zero. The loop
    // still runs over count, so the spare never reaches the caller.
    std::vector<GUID> list(count > 0 ? count : 1, GUID{});
    if (!Gfx_StoreStatus(GdipImageGetFrameDimensionsList(Handle(), list.data(), count)))
        return 0;
    std::vector<std::string> texts;
    for (UINT i = 0; i < count; ++i)
        texts.push_back(Gfx_GuidToText(list[i]));
    dimensions.swap(texts);
    return static_cast<int>(count);
}

bool GfxImage::SelectActiveFrame(const std::string &dimension, int index)
{
    GUID guid = Gfx_TextToGuidBytes(dimension);
    return Gfx_StoreStatus(GdipImageSelectActiveFrame(Handle(), &guid, static_cast<UINT>(index)));
}

// Changes this image in place; a quarter turn swaps the values of GetWidth() and GetHeight().
bool GfxImage::RotateFlip(int type)
{
    return Gfx_StoreStatus(GdipImageRotateFlip(Handle(), static_cast<RotateFlipType>(type)));
}

bool GfxImage::GetFrameDelays(std::vector<int> &delays) const
{
    GfxPropertyItem item;
    if (!GetPropertyItem(kGfxPropertyFrameDelay, item))
        return false;
    // Takes the smaller of the stated and the copied length, because GetPropertyItem() may copy
    // fewer bytes than the item claims. The division drops an incomplete last value: 14 bytes give
    // three delays.
    size_t count = std::min<size_t>(item.length, item.value.size()) / 4;
    std::vector<int> result(count, 0);
    if (count > 0)
        std::memcpy(result.data(), item.value.data(), count * 4);
    delays.swap(result);
    return true;
}

bool GfxImage::GetPropertyItem(int id, GfxPropertyItem &item) const
{
    UINT size = 0;
    if (!Gfx_StoreStatus(GdipGetPropertyItemSize(Handle(), static_cast<PROPID>(id), &size)))
        return false;
    // The minimum size makes the header fields readable even if GDI+ reports fewer bytes than a
    // PropertyItem takes.
    std::vector<uint8_t> buffer(std::max<size_t>(size, sizeof(PropertyItem)), 0);
    PropertyItem *block = reinterpret_cast<PropertyItem *>(buffer.data());
    if (!Gfx_StoreStatus(GdipGetPropertyItem(Handle(), static_cast<PROPID>(id), size, block)))
        return false;
    item.id = block->id;
    item.length = block->length;
    item.type = block->type;
    item.value.clear();
    // GDI+ places the value right after the header; copy only what lies inside the buffer.
    const uint8_t *begin = buffer.data();
    const uint8_t *end = begin + buffer.size();
    const uint8_t *value = static_cast<const uint8_t *>(block->value);
    // If the header takes 24 of 40 bytes and length says 20, only the 16 bytes up to the end are
    // copied, while item.length stays 20. A pointer outside the buffer leaves the value empty.
    if (value != nullptr && value >= begin && value <= end)
        item.value.assign(value, value + std::min<size_t>(block->length, static_cast<size_t>(end - value)));
    return true;
}

bool GfxImage::SetPropertyItem(const GfxPropertyItem &item)
{
    // A value longer than the stated length is accepted, and the surplus is ignored. A shorter one
    // would make GDI+ read past the vector.
    if (item.value.size() < item.length)
        return RefuseArguments();
    PropertyItem block;
    block.id = item.id;
    block.length = item.length;
    block.type = static_cast<WORD>(item.type & 0xFFFF);
    // The structure has a non-const pointer for both reading and writing, so the const has to be
    // cast away although this call only reads the value.
    block.value = const_cast<uint8_t *>(item.value.data());
    return Gfx_StoreStatus(GdipSetPropertyItem(Handle(), &block));
}

bool GfxImage::RemovePropertyItem(int id)
{
    return Gfx_StoreStatus(GdipRemovePropertyItem(Handle(), static_cast<PROPID>(id)));
}

int GfxImage::GetPropertyIdList(std::vector<int> &ids) const
{
    UINT count = 0;
    if (!Gfx_StoreStatus(GdipGetPropertyCount(Handle(), &count)))
        return 0;
    std::vector<PROPID> list(count > 0 ? count : 1, 0);
    if (!Gfx_StoreStatus(GdipGetPropertyIdList(Handle(), count, list.data())))
        return 0;
    // Copies count entries and not the whole list, which may hold a spare slot. An image without
    // properties therefore empties ids, while a failed query leaves it unchanged; both return 0.
    ids.assign(list.begin(), list.begin() + count);
    return static_cast<int>(count);
}
