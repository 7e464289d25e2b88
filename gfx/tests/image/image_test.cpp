// Images: bytes and files in and out, the encoder table, animated frames and their delays,
// properties, palettes and the geometry queries.
#include <gtest/gtest.h>

#include "gfx/gfx_encoders.h"
#include "gfx/gfx_image.h"
#include "gfx/tests/canvas.h"
#include "gfx/tests/image/animated_gif.h"
#include "tests/support/folder_tree.h"

namespace
{

// Moves pictures through byte arrays and files and checks what comes back: pixels, formats,
// frames, properties, palettes and sizes. Most of this starts from one small picture that the
// fixture paints and saves as PNG bytes, which tests reload and compare pixel by pixel. Files are
// written under a temporary folder, and images loaded from them go out of scope before the file is
// deleted, since GDI+ keeps a file open while its image lives. Where a call must be turned down
// early, the shared last status shows whether a status was stored.
const std::vector<uint8_t> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// The GUID of the PNG format, differing from the usual spelling just in the case of its letters.
// The tests use it as a format that the lookup does not find.
const char kLowerCasePng[] = "{b96b3caf-0728-11d3-9d7b-0000f81ef32e}";
const char kFrameDimensionPage[] = "{7462DC86-6180-4C7E-8E3F-EE7333A7A483}";
const char kEncoderQuality[] = "{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}";
const char kEncoderSaveFlag[] = "{292266FC-AC40-47BF-8CFC-A85B89A655DE}";
// The second-lowest byte of a GDI+ pixel format is the number of bits per pixel, here 0x08.
const int kPixelFormat8bppIndexed = 0x30803;

bool StartsWith(const std::vector<uint8_t> &bytes, const std::vector<uint8_t> &prefix)
{
    // The size is compared first because std::equal reads as many bytes as the prefix has, and a
    // shorter array would be read past its end.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// A 5 x 3 picture whose every pixel differs, one of them half transparent.
class Picture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_TRUE(canvas.bitmap.SetPixel(x, y, Colour(x, y)));
        // Kept in the fixture so that tests can reload the picture without saving it again.
        png = canvas.bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
        ASSERT_TRUE(StartsWith(png, kPngSignature));
    }

    static GfxArgb Colour(int x, int y)
    {
        // Red and green reach at most 200, so they stay within their bytes, and together they tell
        // the pixels apart. The pixel (2,1) has alpha 0x80, red 100, green 100 and blue 0x40,
        // which gives 0x80646440.
        GfxArgb alpha = (x == 2 && y == 1) ? 0x80000000u : 0xFF000000u;
        return alpha | static_cast<GfxArgb>(x * 50) << 16 | static_cast<GfxArgb>(y * 100) << 8 | 0x40;
    }

    void ExpectSamePixels(const GfxBitmap &bitmap)
    {
        // A wrong size ends this helper before pixels outside the bitmap are read. It does not end
        // the test that called it.
        ASSERT_EQ(bitmap.GetWidth(), 5u);
        ASSERT_EQ(bitmap.GetHeight(), 3u);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(bitmap.GetPixel(x, y), Colour(x, y)) << x << "," << y;
    }

    Canvas canvas{5, 3};
    std::vector<uint8_t> png;
};

TEST_F(Picture, PngBytesReloadPixelForPixel)
{
    GfxBitmap reloaded;
    ASSERT_TRUE(reloaded.CreateFromBytes(png));
    ExpectSamePixels(reloaded);
    // The stream must still hold exactly the bytes that were handed in, as GDI+ may go on reading
    // from it while the bitmap lives.
    EXPECT_EQ(reloaded.BitmapStream().ToBytes(), png);
    EXPECT_EQ(reloaded.GetRawFormat(), kGfxImageFormatPng);
}

TEST_F(Picture, ImageFromBytesKeepsItsStreamUntilDisposed)
{
    GfxImage image;
    ASSERT_TRUE(image.LoadFromBytes(png));
    EXPECT_EQ(image.GetWidth(), 5u);
    EXPECT_EQ(image.GetRawFormat(), kGfxImageFormatPng);
    EXPECT_EQ(image.Stream().ToBytes(), png);
    // Without a format the image saves in its own raw format.
    EXPECT_TRUE(StartsWith(image.SaveToBytes(), kPngSignature));
    // Disposing lets go of both the native image and the stream it was reading from, so both
    // handles must be null afterwards.
    EXPECT_TRUE(image.Dispose());
    EXPECT_EQ(image.Stream().GetStream(), nullptr);
    EXPECT_EQ(image.GetNativeHandle(), nullptr);
}

TEST_F(Picture, LoadsWithAndWithoutColourManagement)
{
    // The Chinese file name makes the narrow and the wide load convert real non-ASCII characters.
    const std::string path = FolderTree_TempPath("色彩.png");
    ASSERT_TRUE(canvas.bitmap.SaveToFile(path, kGfxImageFormatPng));
    for (bool useIcm : {false, true})
    {
        SCOPED_TRACE(useIcm ? "ICM" : "plain");
        GfxImage fromFile;
        EXPECT_TRUE(fromFile.LoadFromFile(path, useIcm));
        GfxImage fromWideName;
        EXPECT_TRUE(fromWideName.LoadFromFileW(Gfx_AnsiToWideBytes(path), useIcm));
        GfxImage fromBytes;
        EXPECT_TRUE(fromBytes.LoadFromBytes(png, useIcm));
        GfxBitmap bitmapFromFile;
        EXPECT_TRUE(bitmapFromFile.CreateFromFile(path, useIcm));
        GfxBitmap bitmapFromBytes;
        ASSERT_TRUE(bitmapFromBytes.CreateFromBytes(png, useIcm));
        // Colour management must leave the pixels of this picture as they are, including the half
        // transparent one.
        ExpectSamePixels(bitmapFromBytes);
        for (const GfxImage *image : {&fromFile, &fromWideName, &fromBytes})
            EXPECT_EQ(image->GetWidth(), 5u);
    }
    // The images made in the loop are gone by now. One that still held the file open would make
    // this deletion fail.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

TEST(GfxImage, BytesThatAreNoPictureFailAndStayInTheStream)
{
    const std::vector<uint8_t> junk = {1, 2, 3, 4};
    // Round 0 uses the image and round 1 the bitmap, whose loads and streams have different names.
    for (int kind = 0; kind < 2; ++kind)
    {
        GfxImage image;
        GfxBitmap bitmap;
        bool loaded = kind == 0 ? image.LoadFromBytes(junk) : bitmap.CreateFromBytes(junk);
        EXPECT_FALSE(loaded);
        EXPECT_NE(g_gfxLastStatus, kGfxStatusOk);
        // The failed load still filled the stream, so the bytes can be read back although there is
        // no image.
        const GfxMemoryStream &stream = kind == 0 ? image.Stream() : bitmap.BitmapStream();
        EXPECT_EQ(stream.ToBytes(), junk);
    }
    GfxImage empty;
    EXPECT_FALSE(empty.LoadFromBytes({}));
    EXPECT_EQ(empty.GetNativeHandle(), nullptr);
}

TEST_F(Picture, SavesRefuseAFormatWithoutEncoderWithoutACall)
{
    // Formats are compared byte for byte: lower-case digits name no encoder.
    EXPECT_EQ(Gfx_FindEncoderClsidText(kLowerCasePng), "");
    // A planted status. Both saves must give up at the encoder lookup, before a GDI+ call could
    // replace the 66.
    g_gfxLastStatus = 66;
    EXPECT_TRUE(canvas.bitmap.SaveToBytes(std::string(kLowerCasePng)).empty());
    EXPECT_FALSE(canvas.bitmap.SaveToFile(FolderTree_TempPath("never.png"), kLowerCasePng));
    EXPECT_EQ(g_gfxLastStatus, 66);
    // The refused save must not leave even an empty file behind.
    EXPECT_EQ(GetFileAttributesA(FolderTree_TempPath("never.png").c_str()), INVALID_FILE_ATTRIBUTES);
    // A bitmap made in memory has a raw format that no encoder writes.
    EXPECT_TRUE(canvas.bitmap.SaveToBytes().empty());
}

TEST_F(Picture, FailedSaveToBytesGivesNoBytes)
{
    // Here the format has an encoder but there is no native image. Unlike a refused format, this
    // does set the status.
    GfxImage uncreated;
    EXPECT_TRUE(uncreated.SaveToBytes(std::string(kGfxImageFormatPng)).empty());
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST_F(Picture, FileUnderAChineseNameSavesAndLoads)
{
    const std::string path = FolderTree_TempPath("图片乗测试.png");
    const std::wstring widePath = Gfx_AnsiToWideBytes(path);
    ASSERT_TRUE(canvas.bitmap.SaveToFile(path, kGfxImageFormatPng));
    {
        // These images stay inside a block so that they release the file before it is deleted.
        GfxBitmap fromFile;
        ASSERT_TRUE(fromFile.CreateFromFile(path));
        ExpectSamePixels(fromFile);
        GfxBitmap fromWideName;
        ASSERT_TRUE(fromWideName.CreateFromFileW(widePath));
        ExpectSamePixels(fromWideName);
        GfxImage image;
        ASSERT_TRUE(image.LoadFromFile(path));
        EXPECT_EQ(image.GetRawFormat(), kGfxImageFormatPng);
        GfxImage wideImage;
        ASSERT_TRUE(wideImage.LoadFromFileW(widePath));
        EXPECT_EQ(wideImage.GetHeight(), 3u);
    }
    EXPECT_TRUE(DeleteFileA(path.c_str()));

    // Without a format the file is a BMP; the wide form writes the same.
    const std::string bmpPath = FolderTree_TempPath("位图.bmp");
    ASSERT_TRUE(canvas.bitmap.SaveToFileW(Gfx_AnsiToWideBytes(bmpPath)));
    {
        GfxImage image;
        ASSERT_TRUE(image.LoadFromFile(bmpPath));
        // The raw format is read from the file's content, so it shows what was really written,
        // whatever the extension says.
        EXPECT_EQ(image.GetRawFormat(), kGfxImageFormatBmp);
    }
    EXPECT_TRUE(DeleteFileA(bmpPath.c_str()));

    GfxImage missing;
    EXPECT_FALSE(missing.LoadFromFile(FolderTree_TempPath("不存在.png")));
    EXPECT_NE(g_gfxLastStatus, kGfxStatusOk);
}

TEST(GfxEncoders, TableNamesTheUsualFormats)
{
    std::vector<GfxImageCodecRecord> records;
    int count = Gfx_EnumImageEncoders(records);
    // The returned count and the size of the array must agree, so callers may rely on either.
    ASSERT_EQ(count, static_cast<int>(records.size()));
    struct Case
    {
        const char *format;
        const char *mime;
    } cases[] = {
        {kGfxImageFormatPng, "image/png"}, {kGfxImageFormatBmp, "image/bmp"},   {kGfxImageFormatJpeg, "image/jpeg"},
        {kGfxImageFormatGif, "image/gif"}, {kGfxImageFormatTiff, "image/tiff"},
    };
    for (const Case &c : cases)
    {
        auto found = std::find_if(records.begin(), records.end(), [&](const GfxImageCodecRecord &r) {
            return r.formatId == c.format;
        });
        ASSERT_NE(found, records.end()) << c.mime;
        EXPECT_EQ(found->mimeType, c.mime);
        // A GUID in text form has 32 hex digits, 4 hyphens and 2 braces, which makes 38
        // characters.
        EXPECT_EQ(found->clsid.size(), 38u);
        EXPECT_EQ(Gfx_FindEncoderClsidText(c.format), found->clsid);
        EXPECT_FALSE(found->filenameExtension.empty());
        // The patterns lie one after another in a single array, so its length is their number
        // times the size of one.
        EXPECT_EQ(found->signaturePattern.size(), size_t{found->signatureCount} * found->signatureSize);
    }
}

TEST(GfxImageFrames, AnimatedGifFramesAndDelays)
{
    // Pairs of colour index and delay. GIF counts delays in hundredths of a second, so 10 is a
    // tenth of a second.
    const std::vector<GifFrame> frames = {{0, 10}, {1, 20}, {2, 30}};
    GfxImage gif;
    ASSERT_TRUE(gif.LoadFromBytes(Test_AnimatedGif(frames)));
    EXPECT_EQ(gif.GetRawFormat(), kGfxImageFormatGif);
    EXPECT_EQ(gif.GetFrameCount(kGfxFrameDimensionTime), 3);

    std::vector<std::string> dimensions;
    // The return value is the number of dimensions, and an animated GIF has just the one for time.
    EXPECT_EQ(gif.GetFrameDimensionsList(dimensions), 1);
    EXPECT_EQ(dimensions, std::vector<std::string>{kGfxFrameDimensionTime});

    std::vector<int> delays;
    ASSERT_TRUE(gif.GetFrameDelays(delays));
    EXPECT_EQ(delays, (std::vector<int>{10, 20, 30}));

    GfxPropertyItem item;
    ASSERT_TRUE(gif.GetPropertyItem(kGfxPropertyFrameDelay, item));
    EXPECT_EQ(item.id, static_cast<uint32_t>(kGfxPropertyFrameDelay));
    EXPECT_EQ(item.type, 4u); // long values
    // Three frames with a 4-byte delay each make 12 bytes.
    EXPECT_EQ(item.length, 12u);
    std::vector<int> ids;
    EXPECT_GT(gif.GetPropertyIdList(ids), 0);
    EXPECT_NE(std::find(ids.begin(), ids.end(), kGfxPropertyFrameDelay), ids.end());

    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(gif.SelectActiveFrame(kGfxFrameDimensionTime, i));
        // Each frame goes onto a new black canvas, so colour left from the frame before cannot
        // pass for this one.
        Canvas canvas(2, 2, 0xFF000000);
        ASSERT_TRUE(canvas.graphics.DrawImageRect(gif, 0, 0, 2, 2));
        EXPECT_EQ(canvas.Pixel(1, 1), Test_GifColour(frames[i].colourIndex)) << "frame " << i;
    }
    // Frames count from 0, so 3 lies just past the last one.
    EXPECT_FALSE(gif.SelectActiveFrame(kGfxFrameDimensionTime, 3));
}

TEST_F(Picture, NoFrameDelaysLeavesTheArrayAlone)
{
    GfxImage image;
    ASSERT_TRUE(image.LoadFromBytes(png));
    // Filled beforehand so that clearing or resizing the array on failure would show.
    std::vector<int> delays = {7};
    EXPECT_FALSE(image.GetFrameDelays(delays));
    EXPECT_EQ(delays, std::vector<int>{7});
    // A still picture counts as one frame, even when asked for the time dimension.
    EXPECT_EQ(image.GetFrameCount(kGfxFrameDimensionTime), 1);
}

TEST_F(Picture, PropertyValueShorterThanItsLengthIsRefused)
{
    GfxPropertyItem item;
    item.id = 0x010E; // image description
    item.type = 2;
    // The item claims 6 bytes but holds 2. Passed on as it is, it would have GDI+ read past the
    // end of the value, so it must be refused.
    item.length = 6;
    item.value = {'a', 'b'};
    EXPECT_FALSE(canvas.bitmap.SetPropertyItem(item));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST_F(Picture, PropertyItemsSetReadAndRemove)
{
    if (Test_IsWine())
        GTEST_SKIP() << "Wine's GdipSetPropertyItem answers Ok without keeping the item, and "
                        "GdipRemovePropertyItem answers NotImplemented";
    GfxPropertyItem description;
    description.id = 0x010E;
    description.type = 2;
    // Text properties include their closing zero: the 5 letters of the word and the zero make 6.
    description.length = 6;
    description.value = {'t', 'i', 't', 'l', 'e', 0};
    ASSERT_TRUE(canvas.bitmap.SetPropertyItem(description));
    GfxPropertyItem read;
    ASSERT_TRUE(canvas.bitmap.GetPropertyItem(0x010E, read));
    EXPECT_EQ(read.type, 2u);
    EXPECT_EQ(read.length, 6u);
    EXPECT_EQ(read.value, description.value);
    EXPECT_TRUE(canvas.bitmap.RemovePropertyItem(0x010E));
    EXPECT_FALSE(canvas.bitmap.GetPropertyItem(0x010E, read));
    // Removing the item a second time must fail, because it is no longer there.
    EXPECT_FALSE(canvas.bitmap.RemovePropertyItem(0x010E));
}

TEST(GfxImagePalette, SetAndGetOnAnIndexedBitmap)
{
    GfxBitmap indexed;
    ASSERT_TRUE(indexed.Create(4, 4, kPixelFormat8bppIndexed));
    GfxPalette palette;
    palette.flags = 0;
    // A palette may hold fewer colours than the 256 that 8 bits can address, and its count is read
    // back as it was set.
    palette.count = 2;
    palette.colours = {0xFF112233, 0xFF445566};
    ASSERT_TRUE(indexed.SetPalette(palette));
    GfxPalette read;
    ASSERT_TRUE(indexed.GetPalette(read));
    EXPECT_EQ(read.count, 2u);
    EXPECT_EQ(read.colours, palette.colours);

    GfxPalette tooFew;
    // The count promises 3 colours but the array has 1. The call must be refused, since copying by
    // count would run past the array.
    tooFew.count = 3;
    tooFew.colours = {0xFF000000};
    EXPECT_FALSE(indexed.SetPalette(tooFew));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST_F(Picture, GeometryAndDescriptionQueries)
{
    GfxBitmap &bitmap = canvas.bitmap;
    // In GDI+ type 1 is a bitmap and type 2 a metafile.
    EXPECT_EQ(bitmap.GetType(), 1);
    EXPECT_EQ(bitmap.GetPixelFormat(), kGfxPixelFormat32bppArgb);
    GfxSizeF size = bitmap.GetPhysicalDimension();
    EXPECT_FLOAT_EQ(size.width, 5.0f);
    EXPECT_FLOAT_EQ(size.height, 3.0f);
    EXPECT_GT(bitmap.GetHorizontalResolution(), 0.0f);
    EXPECT_GT(bitmap.GetVerticalResolution(), 0.0f);
    EXPECT_NE(bitmap.GetFlags() & 0x2u, 0u); // has alpha

    GfxRectF bounds;
    int unit = -1;
    // Unlike the calls that return a bool, this one would read as false on success if tested for
    // truth.
    EXPECT_EQ(bitmap.GetBounds(bounds, unit), 0); // a status: 0 is success
    EXPECT_FLOAT_EQ(bounds.width, 5.0f);
    EXPECT_FLOAT_EQ(bounds.height, 3.0f);
    EXPECT_EQ(unit, kGfxUnitPixel);
    GfxImage uncreated;
    EXPECT_EQ(uncreated.GetBounds(bounds, unit), kGfxStatusInvalidParameter);
}

TEST_F(Picture, CloneThumbnailAndRotateFlip)
{
    GfxImage clone;
    ASSERT_TRUE(canvas.bitmap.Clone(clone));
    // A different handle shows that the clone is an image of its own and not a second reference to
    // the same one.
    EXPECT_NE(clone.GetNativeHandle(), canvas.bitmap.GetNativeHandle());
    EXPECT_EQ(clone.GetWidth(), 5u);

    GfxImage thumbnail;
    // The thumbnail takes exactly the size asked for, although 4 x 2 does not keep the proportions
    // of 5 x 3.
    ASSERT_TRUE(canvas.bitmap.GetThumbnail(4, 2, thumbnail));
    EXPECT_EQ(thumbnail.GetWidth(), 4u);
    EXPECT_EQ(thumbnail.GetHeight(), 2u);

    GfxImage uncreated;
    GfxImage target;
    EXPECT_FALSE(uncreated.Clone(target));
    EXPECT_EQ(target.GetNativeHandle(), nullptr);

    GfxBitmap flipped;
    ASSERT_TRUE(flipped.CreateFromBytes(png));
    ASSERT_TRUE(flipped.RotateFlip(4)); // no rotation, horizontal flip
    // A horizontal flip of a picture 5 wide moves column x to 4 - x, so the pixel from (0,0) is
    // now at (4,0).
    EXPECT_EQ(flipped.GetPixel(4, 0), Colour(0, 0));
    ASSERT_TRUE(flipped.RotateFlip(1)); // a quarter turn swaps the sides
    EXPECT_EQ(flipped.GetWidth(), 3u);
    EXPECT_EQ(flipped.GetHeight(), 5u);
}

TEST_F(Picture, EncoderParameterBlocksAreCheckedBeforeTheSave)
{
    GfxEncoderParameter quality;
    quality.guid = kEncoderQuality;
    quality.type = 4; // long
    quality.numberOfValues = 1;
    // The value is given as raw bytes with the lowest first, so these four are the long 80.
    quality.value = {80, 0, 0, 0};
    GfxEncoderParameterSet good;
    good.count = 1;
    good.parameters = {quality};
    std::vector<uint8_t> jpeg = canvas.bitmap.SaveToBytes(std::string(kGfxImageFormatJpeg), good);
    // 0xFF 0xD8 is the marker that opens a JPEG file.
    EXPECT_TRUE(StartsWith(jpeg, {0xFF, 0xD8}));

    // The parameters are broken in one way per row. A long takes 4 bytes, so two of them need 8
    // where 4 are given, and one rational needs 8 as well. Type 99 has no known value size, so
    // even 64 bytes cannot make it acceptable.
    struct Case
    {
        const char *name;
        int count;
        uint32_t type;
        uint32_t values;
        size_t bytes;
    } refused[] = {
        {"count beyond the array", 2, 4, 1, 4},
        {"negative count", -1, 4, 1, 4},
        {"value bytes short of the longs", 1, 4, 2, 4},
        {"value bytes short of the rationals", 1, 5, 1, 4},
        {"unknown type", 1, 99, 1, 64},
    };
    for (const Case &c : refused)
    {
        GfxEncoderParameterSet set;
        set.count = c.count;
        // Copied from the good parameter, so the GUID stays valid and the refusal must come from
        // the changed fields or the count.
        GfxEncoderParameter parameter = quality;
        parameter.type = c.type;
        parameter.numberOfValues = c.values;
        parameter.value.assign(c.bytes, 0);
        set.parameters = {parameter};
        // Reset for each row, as the status left by the row before would otherwise satisfy the
        // check.
        g_gfxLastStatus = 0;
        EXPECT_TRUE(canvas.bitmap.SaveToBytes(std::string(kGfxImageFormatJpeg), set).empty()) << c.name;
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter) << c.name;
        EXPECT_FALSE(canvas.bitmap.SaveToFile(FolderTree_TempPath("refused.jpg"), kGfxImageFormatJpeg, set)) << c.name;
        EXPECT_FALSE(canvas.bitmap.SaveAdd(set)) << c.name;
        EXPECT_FALSE(canvas.bitmap.SaveAddImage(canvas.bitmap, set)) << c.name;
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter) << c.name;
    }
}

// Builds a set with one long that steers a multi-page save. The value goes into the lowest byte
// alone, so it must lie between 0 and 255.
GfxEncoderParameterSet SaveFlag(int value)
{
    GfxEncoderParameter flag;
    flag.guid = kEncoderSaveFlag;
    flag.type = 4;
    flag.numberOfValues = 1;
    flag.value = {static_cast<uint8_t>(value), 0, 0, 0};
    GfxEncoderParameterSet set;
    set.count = 1;
    set.parameters = {flag};
    return set;
}

TEST_F(Picture, MultiPageTiffThroughSaveAdd)
{
    // The three steps depend on their order. The first save opens the file for several pages and
    // keeps it open, the page flag adds the next picture to it, and flush closes it.
    const int multiFrame = 18;
    const int frameDimensionPage = 23;
    const int flush = 20;
    const std::string path = FolderTree_TempPath("多页.tif");
    ASSERT_TRUE(canvas.bitmap.SaveToFile(path, kGfxImageFormatTiff, SaveFlag(multiFrame)));
    Canvas second(5, 3, 0xFF00FF00);
    EXPECT_TRUE(canvas.bitmap.SaveAddImage(second.bitmap, SaveFlag(frameDimensionPage)));
    // The file is complete once this flush has closed it, so loading it earlier could miss pages
    // or fail.
    EXPECT_TRUE(canvas.bitmap.SaveAdd(SaveFlag(flush)));
    {
        GfxImage pages;
        ASSERT_TRUE(pages.LoadFromFile(path));
        // TIFF frames are pages, so they are counted in the page dimension and not in the time
        // dimension used for GIF.
        EXPECT_EQ(pages.GetFrameCount(kFrameDimensionPage), 2);
    }
    DeleteFileA(path.c_str());
}

TEST(GfxImageEncoderParameters, ListOfTheJpegEncoder)
{
    if (Test_IsWine())
        GTEST_SKIP() << "Wine's GdipGetEncoderParameterList is a crashing stub";
    Canvas canvas(2, 2);
    GfxEncoderParameterSet set;
    ASSERT_TRUE(canvas.bitmap.GetEncoderParameterList(kGfxImageFormatJpeg, set));
    EXPECT_EQ(set.count, static_cast<int>(set.parameters.size()));
    EXPECT_GT(set.count, 0);
    GfxEncoderParameterSet none;
    // A format that names no encoder has no parameter list, so the query must fail.
    EXPECT_FALSE(canvas.bitmap.GetEncoderParameterList(kLowerCasePng, none));
}

} // namespace
