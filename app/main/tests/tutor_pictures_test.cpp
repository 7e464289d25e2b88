// The pictures the skinned tutor carries: every one decodes at its size; every JPEG is baseline 8-bit; every
// ICO lists its sizes largest first, each image decoding at its own size, the first with see-through corners; the skin
// picture holds no key colour, a caption band dark enough for white captions and an average light enough for
// the status bar's dark text.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/main/result_window_pictures.h"
#include "app/main/tutor_pictures.h"
#include "platform/forms/picture_bitmap.h"

namespace
{

struct SizedPicture
{
    const char *name;
    const TutorPicture *picture;
    int width;
    int height;
};

struct IconPicture
{
    const char *name;
    const TutorPicture *picture;
    std::vector<int> sizes; // square images, in the order the file lists them
};

void PrintTo(const SizedPicture &c, std::ostream *out)
{
    *out << c.name;
}

void PrintTo(const IconPicture &c, std::ostream *out)
{
    *out << c.name;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

unsigned Word(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}

unsigned Dword(const unsigned char *p)
{
    return Word(p) | (Word(p + 2) << 16);
}

unsigned BigEndianWord(const unsigned char *p)
{
    return (p[0] << 8) | p[1];
}

// The first start-of-frame segment before the scan: its marker (0xC0 for baseline), precision and size.
struct JpegFrame
{
    int marker = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
};

JpegFrame FirstFrame(const TutorPicture &picture)
{
    const unsigned char *bytes = picture.data;
    size_t at = 2;
    while (at + 9 <= picture.size && bytes[at] == 0xFF)
    {
        const int marker = bytes[at + 1];
        if (marker == 0xDA)
            break;
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return {marker, bytes[at + 4], static_cast<int>(BigEndianWord(bytes + at + 7)),
                    static_cast<int>(BigEndianWord(bytes + at + 5))};
        at += 2 + BigEndianWord(bytes + at + 2);
    }
    return {};
}

bool Decode(const TutorPicture &picture, PictureBitmap &bitmap)
{
    return bitmap.Load(picture.data, picture.size);
}

class JpegPictureTest : public ::testing::TestWithParam<SizedPicture>
{
};

TEST_P(JpegPictureTest, DecodesAtItsSizeAsBaselineEightBit)
{
    const SizedPicture &c = GetParam();
    PictureBitmap bitmap;
    ASSERT_TRUE(Decode(*c.picture, bitmap));
    EXPECT_EQ(bitmap.Width(), c.width);
    EXPECT_EQ(bitmap.Height(), c.height);

    ASSERT_GE(c.picture->size, 2u);
    EXPECT_EQ(BigEndianWord(c.picture->data), 0xFFD8u);
    const JpegFrame frame = FirstFrame(*c.picture);
    EXPECT_EQ(frame.marker, 0xC0);
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.width, c.width);
    EXPECT_EQ(frame.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Carried, JpegPictureTest,
                         ::testing::Values(SizedPicture{"Skin", &kSkinPicture, 900, 540},
                                           SizedPicture{"BookCloseMark", &kBookCloseMark, 10, 10},
                                           SizedPicture{"CourseWindow", &kCourseWindowPicture, 358, 462},
                                           SizedPicture{"ResultFace", &kResultFacePicture, 640, 480},
                                           SizedPicture{"ResultOk", &kResultOkPicture, 80, 26},
                                           SizedPicture{"ResultCancel", &kResultCancelPicture, 80, 26},
                                           SizedPicture{"ResultClose", &kResultClosePicture, 26, 18}),
                         CaseName<SizedPicture>);

class IconPictureTest : public ::testing::TestWithParam<IconPicture>
{
};

// The file's directory: an ICO header and one entry per image, each image inside the file, 32 bits a pixel
// (with alpha), the sizes as listed; then every image made into an icon of its own size.
TEST_P(IconPictureTest, ListsItsSizesLargestFirstAndEachImageDecodesAtItsSize)
{
    const IconPicture &c = GetParam();
    const unsigned char *bytes = c.picture->data;
    ASSERT_GE(c.picture->size, 6u);
    EXPECT_EQ(Word(bytes), 0u);
    EXPECT_EQ(Word(bytes + 2), 1u);
    ASSERT_EQ(Word(bytes + 4), c.sizes.size());
    ASSERT_GE(c.picture->size, 6 + 16 * c.sizes.size());

    for (size_t i = 0; i < c.sizes.size(); ++i)
    {
        SCOPED_TRACE("image " + std::to_string(i));
        const unsigned char *entry = bytes + 6 + 16 * i;
        EXPECT_EQ(entry[0], c.sizes[i]);
        EXPECT_EQ(entry[1], c.sizes[i]);
        EXPECT_EQ(Word(entry + 6), 32u);
        const size_t length = Dword(entry + 8);
        const size_t offset = Dword(entry + 12);
        ASSERT_LE(offset + length, c.picture->size);

        HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bytes + offset), static_cast<DWORD>(length), TRUE,
                                              0x00030000, 0, 0, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        EXPECT_EQ(GetObjectA(info.hbmColor, sizeof colour, &colour), static_cast<int>(sizeof colour));
        EXPECT_EQ(colour.bmWidth, c.sizes[i]);
        EXPECT_EQ(colour.bmHeight, c.sizes[i]);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    for (size_t i = 1; i < c.sizes.size(); ++i)
        EXPECT_GT(c.sizes[i - 1], c.sizes[i]);
}

// The skin's painters decode an ICO through GDI+, which takes the first image.
TEST_P(IconPictureTest, DecodesAsItsLargestImageWithSeeThroughCorners)
{
    const IconPicture &c = GetParam();
    PictureBitmap bitmap;
    ASSERT_TRUE(Decode(*c.picture, bitmap));
    const int size = c.sizes.front();
    EXPECT_EQ(bitmap.Width(), size);
    EXPECT_EQ(bitmap.Height(), size);
    EXPECT_EQ(bitmap.PixelAlpha(0, 0), 0);
    EXPECT_EQ(bitmap.PixelAlpha(size - 1, 0), 0);
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque += bitmap.PixelAlpha(x, y) == 255 ? 1 : 0;
    EXPECT_GT(opaque, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Carried, IconPictureTest,
    ::testing::Values(
        IconPicture{"StatusVersion", &kStatusVersionIcon, {48, 32, 16}},
        IconPicture{"StatusPrice", &kStatusPriceIcon, {32}}, IconPicture{"StatusStore", &kStatusStoreIcon, {24}},
        IconPicture{"StatusSite", &kStatusSiteIcon, {24}}, IconPicture{"NavStudyHall", &kNavStudyHallIcon, {48}},
        IconPicture{"NavPracticeHall", &kNavPracticeHallIcon, {48}}, IconPicture{"NavBasics", &kNavBasicsIcon, {48}},
        IconPicture{"NavChooseCourse", &kNavChooseCourseIcon, {48}},
        IconPicture{"NavCompactStudy", &kNavCompactStudyIcon, {48}},
        IconPicture{"NavOnlineUpdate", &kNavOnlineUpdateIcon, {48}},
        IconPicture{"NavHelpCentre", &kNavHelpCentreIcon, {48}}, IconPicture{"ModeListen", &kModeListenIcon, {32}},
        IconPicture{"ModeChoose", &kModeChooseIcon, {32}}, IconPicture{"ModeRecall", &kModeRecallIcon, {32}},
        IconPicture{"ModeTyping", &kModeTypingIcon, {32}}, IconPicture{"BasicsHint", &kBasicsHintIcon, {24, 16}}),
    CaseName<IconPicture>);

// Rec. 601 luma (0 to 255) averaged over rows [top, bottom) of the picture.
double MeanLuma(const PictureBitmap &bitmap, int top, int bottom)
{
    double sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
        {
            const COLORREF c = bitmap.PixelColour(x, y);
            sum += 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
        }
    return sum / (static_cast<double>(bitmap.Width()) * (bottom - top));
}

class SkinPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Decode(kSkinPicture, skin));
    }

    PictureBitmap skin;
};

TEST_F(SkinPictureTest, NoPixelIsTheKeyColour)
{
    int keyPixels = 0;
    for (int y = 0; y < skin.Height(); ++y)
        for (int x = 0; x < skin.Width(); ++x)
            keyPixels += skin.PixelColour(x, y) == RGB(255, 0, 255) ? 1 : 0;
    EXPECT_EQ(keyPixels, 0);
}

// White text needs a contrast of at least 4.5 : 1. A grey of luma 100 has a relative luminance of 0.127,
// which gives white a contrast of 5.9 : 1; the limit leaves room for the lighter strokes of the motif.
TEST_F(SkinPictureTest, CaptionBandIsDarkEnoughForWhiteCaptions)
{
    EXPECT_LT(MeanLuma(skin, 0, 111), 100.0);
}

// The skin fills the rest of the window, and the status bar, with the picture's average colour, whose luma is
// the picture's mean luma. Black text needs a contrast of at least 4.5 : 1: from luma 140 (relative luminance
// 0.26) it has 6.2 : 1.
TEST_F(SkinPictureTest, AverageIsLightEnoughForTheStatusBarsDarkText)
{
    EXPECT_GT(MeanLuma(skin, 0, skin.Height()), 140.0);
}

} // namespace
