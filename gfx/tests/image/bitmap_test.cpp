// Bitmaps: creation from every source, pixels, locked bits, areas, GDI handles and rotation.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/tests/canvas.h"

namespace
{

// Opaque ARGB values, written with the alpha in the top byte as GetPixel returns them, so reads
// can be compared directly.
const GfxArgb kRed = 0xFFFF0000;
const GfxArgb kBlue = 0xFF0000FF;
const GfxArgb kWhite = 0xFFFFFFFF;
// The two lock modes are separate bits, so a lock for reading and writing passes 1 | 2 = 3.
const int kLockRead = 1;
const int kLockWrite = 2;
// Nearest neighbour copies source pixels without blending, so the rotated colours can be compared
// exactly.
const int kNearestNeighbour = 5;

TEST(GfxBitmap, CreateDefaultsTo32BitArgb)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(100, 50));
    EXPECT_EQ(bitmap.GetPixelFormat(), kGfxPixelFormat32bppArgb);
    EXPECT_EQ(bitmap.GetWidth(), 100u);
    EXPECT_EQ(bitmap.GetHeight(), 50u);
    EXPECT_EQ(bitmap.BitmapHandle(), bitmap.Handle());
}

TEST(GfxBitmap, PixelsInsideAndOutside)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2));
    EXPECT_TRUE(bitmap.SetPixel(2, 1, 0x80123456));
    EXPECT_EQ(bitmap.GetPixel(2, 1), 0x80123456u);
    // In a 3 x 2 bitmap x runs from 0 to 2 and y from 0 to 1, so these are the first column past
    // the right edge, the first row past the bottom and a negative x.
    for (auto [x, y] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{-1, 0}})
    {
        // Cleared on each pass, or the status left by the previous point would satisfy the check
        // below.
        g_gfxLastStatus = 0;
        // Zero is also the value of a fully transparent black pixel, so the status is what tells a
        // failed read from a real one.
        EXPECT_EQ(bitmap.GetPixel(x, y), 0u);
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
        EXPECT_FALSE(bitmap.SetPixel(x, y, kRed));
    }
}

TEST(GfxBitmap, ImageLoadsOfABitmapUseItsOwnStream)
{
    Canvas source(2, 2, kRed);
    std::vector<uint8_t> png = source.bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
    GfxBitmap bitmap;
    // The calls go through the base type to show that LoadFromBytes and Dispose reach the stream
    // of the bitmap, while the stream of the image part stays null.
    GfxImage &asImage = bitmap;
    ASSERT_TRUE(asImage.LoadFromBytes(png));
    EXPECT_EQ(bitmap.GetPixel(1, 1), kRed);
    EXPECT_EQ(bitmap.BitmapStream().ToBytes(), png);
    EXPECT_EQ(bitmap.Stream().GetStream(), nullptr);
    EXPECT_TRUE(asImage.Dispose());
    EXPECT_EQ(bitmap.BitmapStream().GetStream(), nullptr);
    // The second Dispose has nothing left to release and returns false. The status is preset so
    // that finding it unchanged shows that no error was recorded.
    g_gfxLastStatus = 44;
    EXPECT_FALSE(bitmap.Dispose());
    EXPECT_EQ(g_gfxLastStatus, 44);
}

// Each side counts as one less than its pixels, so 100 x 50 gives 99 x 49 and a quarter turn swaps
// the two. At 45 degrees 11 x 11 gives 10 * cos 45 + 10 * sin 45 = 14.1421 both ways. A turn of
// -90 gives the same positive size as one of 90.
TEST(GfxBitmap, RotatedSizeIsOneLessAtRightAngles)
{
    struct Case
    {
        float width, height;
        int angle;
        float expectedWidth, expectedHeight;
    } cases[] = {
        {100, 50, 0, 99, 49},
        {100, 50, 90, 49, 99},
        {100, 50, 180, 99, 49},
        {100, 50, -90, 49, 99},
        {11, 11, 45, 14.1421f, 14.1421f},
    };
    for (const Case &c : cases)
    {
        float width = 0;
        float height = 0;
        GfxBitmap::GetRotatedSize(c.width, c.height, c.angle, width, height);
        EXPECT_NEAR(width, c.expectedWidth, 1e-3) << c.angle;
        EXPECT_NEAR(height, c.expectedHeight, 1e-3) << c.angle;
    }
}

// A 20 x 10 bitmap, red on the left half and blue on the right.
class RotateSource : public ::testing::Test
{
protected:
    // GoogleTest skips the test body when an ASSERT fails here, so the tests can rely on a filled
    // source. The resolution of 120 is looked for again on a rotated target.
    void SetUp() override
    {
        ASSERT_TRUE(source.Create(20, 10));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_TRUE(source.SetPixel(x, y, x < 10 ? kRed : kBlue));
        ASSERT_TRUE(source.SetResolution(120.0f, 120.0f));
    }

    GfxBitmap source;
};

TEST_F(RotateSource, QuarterTurnIntoAGivenSize)
{
    GfxBitmap target;
    // The given size loses its fraction instead of being rounded: 10.9 x 20.2 makes a 10 x 20
    // bitmap.
    ASSERT_TRUE(source.Rotate(90.0f, target, std::nullopt, kNearestNeighbour, GfxSizeF{10.9f, 20.2f}));
    EXPECT_EQ(target.GetWidth(), 10u);
    EXPECT_EQ(target.GetHeight(), 20u);
    EXPECT_EQ(target.GetPixelFormat(), kGfxPixelFormat32bppArgb);
    EXPECT_FLOAT_EQ(target.GetHorizontalResolution(), 120.0f);
    // Clockwise: the left half comes to the top.
    EXPECT_EQ(target.GetPixel(5, 4), kRed);
    // After the quarter turn the source's x runs down the target, so the colours meet at row 10;
    // rows 4 and 15 lie well to either side.
    EXPECT_EQ(target.GetPixel(5, 15), kBlue);
}

TEST_F(RotateSource, BackgroundFillsWhatTheSourceDoesNotCover)
{
    GfxBitmap target;
    // The samples fit a source centred in the 30 x 30 target: x 5 to 24, y 10 to 19, with red
    // meeting blue at x 15. The corner (0, 0) is left to the background.
    ASSERT_TRUE(source.Rotate(0.0f, target, kWhite, kNearestNeighbour, GfxSizeF{30.0f, 30.0f}));
    EXPECT_EQ(target.GetPixel(0, 0), kWhite);
    EXPECT_EQ(target.GetPixel(8, 15), kRed);
    EXPECT_EQ(target.GetPixel(21, 15), kBlue);
}

TEST_F(RotateSource, WithoutASizeTheRotatedSizeIsUsed)
{
    GfxBitmap target;
    // The default follows the same rule as GetRotatedSize, so even a turn of 0 degrees makes 20 x
    // 10 into 19 x 9.
    ASSERT_TRUE(source.Rotate(0.0f, target));
    EXPECT_EQ(target.GetWidth(), 19u);
    EXPECT_EQ(target.GetHeight(), 9u);
}

TEST(GfxBitmapRotate, FailedDrawingStillHandsOverTheNewBitmap)
{
    GfxBitmap uncreated;
    GfxBitmap target;
    // A false result does not mean an unchanged target: the new 3 x 2 bitmap is already in it when
    // drawing the uncreated source fails.
    EXPECT_FALSE(uncreated.Rotate(0.0f, target, std::nullopt, std::nullopt, GfxSizeF{3.0f, 2.0f}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(target.GetWidth(), 3u);
}

TEST(GfxBitmap, HbitmapAndHiconRoundTrips)
{
    Canvas canvas(4, 4, 0x00000000);
    ASSERT_TRUE(canvas.bitmap.SetPixel(0, 0, kRed));

    // The background is blended in here because the picture is otherwise transparent; only pixel
    // (0, 0) is opaque.
    HBITMAP hbitmap = canvas.bitmap.GetHbitmap(kBlue);
    ASSERT_NE(hbitmap, nullptr);
    GfxBitmap fromHbitmap;
    ASSERT_TRUE(fromHbitmap.CreateFromHbitmap(hbitmap));
    // The alpha byte is forced to opaque before comparing, so the check covers the colour and does
    // not depend on what alpha comes back from an HBITMAP.
    EXPECT_EQ(fromHbitmap.GetPixel(0, 0) | 0xFF000000u, kRed);
    EXPECT_EQ(fromHbitmap.GetPixel(3, 3) | 0xFF000000u, kBlue); // transparent pixels take the background
    // The GDI handle belongs to the caller, who must delete it; the same goes for the icon below.
    DeleteObject(hbitmap);

    HICON icon = canvas.bitmap.GetHicon();
    ASSERT_NE(icon, nullptr);
    GfxBitmap fromIcon;
    ASSERT_TRUE(fromIcon.CreateFromHicon(icon));
    EXPECT_EQ(fromIcon.GetWidth(), 4u);
    // No alpha is forced here: the icon has to bring the opaque red back unchanged.
    EXPECT_EQ(fromIcon.GetPixel(0, 0), kRed);
    DestroyIcon(icon);

    GfxBitmap uncreated;
    EXPECT_EQ(uncreated.GetHbitmap(), nullptr);
    EXPECT_EQ(uncreated.GetHicon(), nullptr);
}

TEST(GfxBitmap, LockBitsReadsAndWritesThePixels)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 3));
    ASSERT_TRUE(bitmap.SetPixel(1, 1, kRed));

    GfxBitmapData data{};
    // Scan0 addresses the corner of the locked area, so row0[0] is bitmap pixel (1, 1), not (0,
    // 0).
    ASSERT_TRUE(bitmap.LockBits(GfxRect{1, 1, 2, 2}, kLockRead | kLockWrite, kGfxPixelFormat32bppArgb, data));
    EXPECT_EQ(data.Width, 2u);
    EXPECT_EQ(data.Height, 2u);
    // Two pixels of 4 bytes need 8, but a row may be longer than that.
    EXPECT_GE(data.Stride, 8);
    uint32_t *row0 = static_cast<uint32_t *>(data.Scan0);
    EXPECT_EQ(row0[0], kRed);
    // Rows are stepped in bytes by Stride, as width times pixel size could land inside the first
    // row. The second pixel of this row is bitmap pixel (2, 2).
    uint32_t *row1 = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(data.Scan0) + data.Stride);
    row1[1] = kBlue;
    // The write is looked for after the unlock, which is when GDI+ guarantees that it is in the
    // bitmap.
    ASSERT_TRUE(bitmap.UnlockBits(data));
    EXPECT_EQ(bitmap.GetPixel(2, 2), kBlue);

    GfxBitmapData outside{};
    // An area running from 2 to 7 in a 3 x 3 bitmap is refused, not cut down to fit.
    EXPECT_FALSE(bitmap.LockBits(GfxRect{2, 2, 5, 5}, kLockRead, kGfxPixelFormat32bppArgb, outside));
}

TEST(GfxBitmap, CloneAreaInBothForms)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(4, 4));
    // The red pixel sits at the corner of the cloned area, so it must turn up at (0, 0) of each
    // copy.
    ASSERT_TRUE(bitmap.SetPixel(1, 2, kRed));
    GfxBitmap floatArea;
    ASSERT_TRUE(bitmap.CloneArea(GfxRectF{1, 2, 2, 2}, kGfxPixelFormat32bppArgb, floatArea));
    GfxBitmap intArea;
    ASSERT_TRUE(bitmap.CloneAreaI(GfxRect{1, 2, 2, 2}, kGfxPixelFormat32bppArgb, intArea));
    for (GfxBitmap *area : {&floatArea, &intArea})
    {
        EXPECT_EQ(area->GetWidth(), 2u);
        EXPECT_EQ(area->GetPixel(0, 0), kRed);
    }
    GfxBitmap untouched;
    // Unlike a failed Rotate, a failed clone leaves the output object without a native bitmap.
    EXPECT_FALSE(bitmap.CloneAreaI(GfxRect{3, 3, 4, 4}, kGfxPixelFormat32bppArgb, untouched));
    EXPECT_EQ(untouched.GetNativeHandle(), nullptr);
}

TEST(GfxBitmap, CreatedFromCallerPixelsAndFromADib)
{
    uint32_t pixels[4] = {kRed, kBlue, kWhite, 0x80000000};
    GfxBitmap scan0;
    // The stride is 2 pixels * 4 bytes = 8. The array is declared before the bitmap and so
    // outlives it, as GDI+ requires for a bitmap laid over caller memory.
    ASSERT_TRUE(scan0.CreateFromScan0(2, 2, 8, kGfxPixelFormat32bppArgb, pixels));
    EXPECT_EQ(scan0.GetPixel(1, 0), kBlue);
    EXPECT_EQ(scan0.GetPixel(1, 1), 0x80000000u);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2; // bottom-up: the first row in memory is the bottom one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // A 32-bit BI_RGB pixel is 0x00RRGGBB, so the first two are blue and form the bottom row, and
    // the last two are red and form the top.
    uint32_t bits[4] = {0x000000FF, 0x000000FF, 0x00FF0000, 0x00FF0000};
    GfxBitmap dib;
    ASSERT_TRUE(dib.CreateFromGdiDib(&info, bits));
    EXPECT_EQ(dib.GetPixel(0, 0), kRed);
    EXPECT_EQ(dib.GetPixel(0, 1), kBlue);
}

TEST(GfxBitmap, CreatedFromGraphicsAndFromResources)
{
    Canvas canvas(2, 2);
    GfxBitmap fromGraphics;
    ASSERT_TRUE(fromGraphics.CreateFromGraphics(3, 5, canvas.graphics));
    EXPECT_EQ(fromGraphics.GetWidth(), 3u);
    EXPECT_FLOAT_EQ(fromGraphics.GetHorizontalResolution(), canvas.graphics.GetDpiX());
    GfxGraphics uncreated;
    GfxBitmap refused;
    EXPECT_FALSE(refused.CreateFromGraphics(3, 5, uncreated));

    // The common controls carry their toolbar pictures as bitmap resources.
    HMODULE controls = LoadLibraryA("comctl32.dll");
    ASSERT_NE(controls, nullptr);
    GfxBitmap fromResource;
    // MAKEINTRESOURCEW passes a numeric id in place of a name; the refused case below passes a
    // real string.
    EXPECT_TRUE(fromResource.CreateFromResource(controls, MAKEINTRESOURCEW(120)));
    EXPECT_GT(fromResource.GetWidth(), 0u);
    GfxBitmap missing;
    EXPECT_FALSE(missing.CreateFromResource(controls, L"NO_SUCH_BITMAP"));
    FreeLibrary(controls);
}

TEST(GfxBitmap, ResolutionAndEffects)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(2, 2));
    // Different values for the two directions would show them being swapped.
    ASSERT_TRUE(bitmap.SetResolution(72.0f, 144.0f));
    EXPECT_FLOAT_EQ(bitmap.GetHorizontalResolution(), 72.0f);
    EXPECT_FLOAT_EQ(bitmap.GetVerticalResolution(), 144.0f);

    // No effect object: GDI+ refuses it (or, without effects, reports NotImplemented); the auxiliary
    // data the effect held is freed and replaced by what the call returned.
    GfxEffect effect;
    // The block comes from GDI+'s own allocator, so that GdipFree can release it.
    effect.auxData = Gdiplus::DllExports::GdipAlloc(16);
    effect.auxDataSize = 16;
    EXPECT_FALSE(bitmap.ApplyEffect(effect, RECT{0, 0, 1, 1}));
    EXPECT_TRUE(g_gfxLastStatus == kGfxStatusInvalidParameter || g_gfxLastStatus == Gdiplus::NotImplemented)
        << g_gfxLastStatus;
    EXPECT_EQ(effect.auxData, nullptr);
    EXPECT_EQ(effect.auxDataSize, 0);
}

} // namespace
