// The embedded control pictures decode at their sizes and show their key pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// Decodes the embedded pictures and compares their sizes and a few chosen pixels with fixed
// values. A table of Picture rows supplies the bytes and the KeyPixel list, and the Expect value
// in each KeyPixel picks the check: the exact colour, zero alpha, or anything but the tick's
// colour. A second test compares pixels of the two check pictures with each other. Both tests call
// StartSkinOnce before they decode anything.
enum class Expect
{
    Colour,
    Transparent,
    OffTheTick,
};

// The colour is read for Expect::Colour only; the other two kinds leave it at 0.
struct KeyPixel
{
    int x;
    int y;
    Expect expect;
    // 0xAARRGGBB, for Expect::Colour
    GfxArgb colour = 0;
};

// The bytes are pointed to, not copied, and carry no length of their own, so size has to come from
// the same picture.
struct Picture
{
    const char *name;
    const unsigned char *bytes;
    size_t size;
    unsigned width;
    unsigned height;
    std::vector<KeyPixel> pixels;
};

constexpr GfxArgb kInk = 0xFF101010;
// Alpha 0xE6 makes this the one key colour that is not fully opaque, and it is compared exactly,
// alpha included.
constexpr GfxArgb kBoxFrame = 0xE6030303;
constexpr GfxArgb kMarkFrame = 0xFF185184;
constexpr GfxArgb kFieldStart = 0xFFDEDFD6; // the top-left corner of the shaded field
constexpr GfxArgb kFieldEnd = 0xFFFDFCFC;   // its bottom-right corner
constexpr GfxArgb kTick = 0xFF246E75;
constexpr GfxArgb kNavArrow = 0xFF333333;

KeyPixel Is(int x, int y, GfxArgb colour)
{
    return KeyPixel{x, y, Expect::Colour, colour};
}

KeyPixel Clear(int x, int y)
{
    return KeyPixel{x, y, Expect::Transparent};
}

TEST(ControlPictures, EachDecodesAtItsSizeWithItsKeyPixels)
{
    StartSkinOnce();
    // Coordinates start at 0, so a 13 x 13 picture ends at 12 and its field, inside a one-pixel
    // frame, runs from 1 to 11. The up arrow has its tip at (3, 0) and the ends of its base at (0,
    // 3) and (6, 3).
    const Picture pictures[] = {
        {"check box",
         CheckBoxPictureBytes,
         CheckBoxPictureSize,
         13,
         13,
         {Is(0, 0, kBoxFrame), Is(12, 6, kBoxFrame), Is(1, 1, kFieldStart), Is(11, 11, kFieldEnd)}},
        {"check mark",
         CheckMarkPictureBytes,
         CheckMarkPictureSize,
         13,
         13,
         {Is(0, 0, kMarkFrame), Is(12, 12, kMarkFrame), Is(1, 1, kFieldStart), Is(11, 11, kFieldEnd), Is(3, 5, kTick),
          Is(3, 7, kTick), Is(5, 9, kTick), Is(9, 3, kTick), KeyPixel{5, 10, Expect::OffTheTick},
          KeyPixel{10, 3, Expect::OffTheTick}, KeyPixel{3, 8, Expect::OffTheTick}}},
        {"up arrow",
         UpArrowPictureBytes,
         UpArrowPictureSize,
         7,
         4,
         {Is(3, 0, kInk), Clear(2, 0), Is(0, 3, kInk), Is(6, 3, kInk)}},
        {"down arrow",
         DownArrowPictureBytes,
         DownArrowPictureSize,
         7,
         4,
         {Is(3, 3, kInk), Clear(2, 3), Is(0, 0, kInk)}},
        {"left arrow",
         LeftArrowPictureBytes,
         LeftArrowPictureSize,
         4,
         7,
         {Is(0, 3, kInk), Clear(0, 2), Is(3, 0, kInk)}},
        {"right arrow",
         RightArrowPictureBytes,
         RightArrowPictureSize,
         4,
         7,
         {Is(3, 3, kInk), Clear(3, 2), Is(0, 6, kInk)}},
        {"navigation-bar arrow",
         NavBarArrowPictureBytes,
         NavBarArrowPictureSize,
         7,
         5,
         {Is(0, 0, kNavArrow), Is(3, 3, kNavArrow), Clear(2, 3), Clear(3, 4)}},
    };
    for (const Picture &p : pictures)
    {
        GfxBitmap bitmap;
        // A failed decode ends the whole test, as the checks below need a bitmap; a wrong size or
        // pixel is noted and the loop goes on.
        ASSERT_TRUE(bitmap.CreateFromBytes(Skin_PictureBytes(p.bytes, p.size))) << p.name;
        EXPECT_EQ(bitmap.GetWidth(), p.width) << p.name;
        EXPECT_EQ(bitmap.GetHeight(), p.height) << p.name;
        for (const KeyPixel &k : p.pixels)
        {
            const GfxArgb pixel = bitmap.GetPixel(k.x, k.y);
            switch (k.expect)
            {
            case Expect::Colour:
                EXPECT_EQ(pixel, k.colour) << p.name << " (" << k.x << ", " << k.y << ")";
                break;
            case Expect::Transparent:
                // The shift leaves the alpha byte alone, so whatever colour lies under a clear
                // pixel does not matter.
                EXPECT_EQ(pixel >> 24, 0u) << p.name << " (" << k.x << ", " << k.y << ")";
                break;
            case Expect::OffTheTick:
                // Pins the tick's edge without naming the field's shade at that point.
                EXPECT_NE(pixel, kTick) << p.name << " (" << k.x << ", " << k.y << ")";
                break;
            }
        }
    }
}

TEST(ControlPictures, TheCheckFieldsShareOneShadePerAntiDiagonal)
{
    StartSkinOnce();
    for (const auto &[bytes, size] :
         {std::pair{CheckBoxPictureBytes, CheckBoxPictureSize}, std::pair{CheckMarkPictureBytes, CheckMarkPictureSize}})
    {
        GfxBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateFromBytes(Skin_PictureBytes(bytes, size)));
        // Mirrored points lie on one anti-diagonal: 2 + 10 and 10 + 2 are both 12, as are 1 + 11
        // and 11 + 1 below.
        EXPECT_EQ(bitmap.GetPixel(2, 10), bitmap.GetPixel(10, 2));
        EXPECT_EQ(bitmap.GetPixel(1, 11), bitmap.GetPixel(11, 1));
    }
}
} // namespace
