// Skin image analysis: the average colour of generated pictures (one colour, edge sizes, limits, pictures
// that do not decode), the sampling's own seeding, and the faded copies of a 900 x 540 picture.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/forms/random_numbers.h"
#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_image_analysis.h"
#include "skin/tests/skin_test_pictures.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// Checks Skin_AverageColour and Skin_FadeImageEdges against PNG pictures generated in memory,
// whose right answers are known in advance. The fixture starts the skin before each test and
// clears the analysis day afterwards, so a test may set a day of its own. Averages carry an opaque
// top byte and are compared with kOpaqueTop | colour, while single pixels of a faded copy are
// compared with the plain colour. One test also writes a picture to the temporary folder to cover
// the path argument.
constexpr COLORREF kOpaqueTop = 0xFF000000;
constexpr COLORREF kRed = RGB(200, 40, 40);
constexpr COLORREF kBlue = RGB(20, 60, 220);

class SkinImageAnalysisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartSkinOnce();
    }
    // Runs even when an assertion ended the test early, so a day set by one test cannot carry over
    // into the next.
    void TearDown() override
    {
        Skin_OverrideAnalysisDay(std::nullopt);
    }
};

TEST_F(SkinImageAnalysisTest, OneColourPictureGivesExactlyThatColourWithOpaqueTop)
{
    // With one colour in every pixel the average cannot depend on which pixels are drawn, so exact
    // equality must hold. 2000 samples of a channel at 255 add up to 510000, more than 16 bits can
    // hold.
    for (const COLORREF colour : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(17, 130, 251), RGB(254, 1, 77)})
        for (const int samples : {1, 7, 2000})
            EXPECT_EQ(Skin_AverageColour(Test_PicturePng(30, 20, colour), samples), kOpaqueTop | colour)
                << std::hex << colour << " with " << std::dec << samples << " samples";
}

TEST_F(SkinImageAnalysisTest, EdgeSizesAndLimitsDrawFromAValidRange)
{
    // Column 0 and row 0 are white and never sampled unless the picture has nothing else.
    const std::vector<TestPatch> whiteEdges{{0, 0, 1, 30, kWhite}, {0, 0, 40, 1, kWhite}};
    const std::vector<uint8_t> edged = Test_PicturePng(40, 30, kRed, whiteEdges);
    struct Case
    {
        const char *name;
        std::vector<uint8_t> picture;
        // Samples are limited to this many columns at the right, and 0 sets no limit: 10 of 40
        // columns means columns 30 to 39. The bottom rows work the same way.
        int rightColumns;
        int bottomRows;
        COLORREF expected;
    };
    const Case cases[] = {
        {"1 x 1", Test_PicturePng(1, 1, kBlue), 0, 0, kBlue},
        {"1 wide", Test_PicturePng(1, 25, kBlue), 0, 0, kBlue},
        {"1 high", Test_PicturePng(25, 1, kBlue), 0, 0, kBlue},
        {"1 x 1 with limits", Test_PicturePng(1, 1, kBlue), 1, 1, kBlue},
        {"whole picture", edged, 0, 0, kRed},
        {"oversized limits", edged, 500, 31, kRed},
        {"right columns", Test_PicturePng(40, 30, kRed, {{30, 0, 10, 30, kBlue}}), 10, 0, kBlue},
        {"bottom rows", Test_PicturePng(40, 30, kRed, {{0, 25, 40, 5, kBlue}}), 0, 5, kBlue},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Skin_AverageColour(c.picture, 2000, c.rightColumns, c.bottomRows), kOpaqueTop | c.expected) << c.name;
}

// Failure shows only in the return value: opaque black for an average, an empty vector for a fade.
// A caller cannot tell a failed average from that of a black picture.
TEST_F(SkinImageAnalysisTest, PictureThatDoesNotDecodeGivesOpaqueBlack)
{
    const std::vector<uint8_t> garbage{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_EQ(Skin_AverageColour(garbage, 2000), kOpaqueTop);
    EXPECT_EQ(Skin_AverageColour({}, 2000), kOpaqueTop);
    EXPECT_EQ(Skin_AverageColour({}, 2000, 0, 0, "Z:\\no\\such\\picture.png"), kOpaqueTop);
    // This picture decodes, so only the count of 0 leads to black; an average over no samples must
    // not divide by that count.
    EXPECT_EQ(Skin_AverageColour(Test_PicturePng(10, 10, kBlue), 0), kOpaqueTop) << "no samples asked for";
    EXPECT_TRUE(Skin_FadeImageEdges(garbage, std::nullopt, kBlue).empty());
}

TEST_F(SkinImageAnalysisTest, SamplesFollowTheDayAndLeaveOtherGeneratorsAlone)
{
    std::vector<TestPatch> squares;
    // The 64 squares of 8 x 8 fill the picture without gaps, each in another colour, so moving the
    // samples moves the average. Square 9 lies at 8, 8 with RGB(36, 219, 77), since 333 % 256 is
    // 77.
    for (int i = 0; i < 64; ++i)
        squares.push_back({(i % 8) * 8, (i / 8) * 8, 8, 8, RGB(i * 4, 255 - i * 4, (i * 37) % 256)});
    const std::vector<uint8_t> mixed = Test_PicturePng(64, 64, 0, squares);

    // Fixed days keep the test independent of the date it runs on. The small count of 50 matters
    // too: with many samples the averages of two days would draw close together.
    Skin_OverrideAnalysisDay(45000);
    const COLORREF first = Skin_AverageColour(mixed, 50);
    EXPECT_EQ(Skin_AverageColour(mixed, 50), first) << "the same day gives the same samples";
    Skin_OverrideAnalysisDay(45001);
    EXPECT_NE(Skin_AverageColour(mixed, 50), first) << "another day gives other samples";

    // Drawing the numbers advances both generators, so both are seeded again before the second
    // round.
    auto nextNumbers = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 5; ++i)
            numbers.push_back(Forms_Random(0, 1000000));
        for (int i = 0; i < 5; ++i)
            numbers.push_back(std::rand());
        return numbers;
    };
    Forms_SeedRandom(99);
    std::srand(99);
    const std::vector<int> undisturbed = nextNumbers();
    Forms_SeedRandom(99);
    std::srand(99);
    // The result is dropped because only side effects count here. If sampling drew from or
    // reseeded either shared generator, the ten numbers that follow would differ.
    Skin_AverageColour(mixed, 2000);
    EXPECT_EQ(nextNumbers(), undisturbed);
}

TEST_F(SkinImageAnalysisTest, DefaultFadeCoversTheRightAndBottomThirtyPercent)
{
    const std::vector<uint8_t> faded = Skin_FadeImageEdges(Test_PicturePng(900, 540, kRed), std::nullopt, kBlue);
    // An assertion that stops the test, because the next check builds an iterator 8 bytes into the
    // vector.
    ASSERT_GE(faded.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(faded.begin(), faded.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const SIZE size = Test_PictureSize(faded);
    EXPECT_EQ(size.cx, 900);
    EXPECT_EQ(size.cy, 540);

    EXPECT_TRUE(Test_NearColour(Test_PicturePixel(faded, 899, 10), kBlue, 8));
    // 30 percent of 900 is 270, so column 629 is the last one untouched. Row 10 keeps the check
    // clear of the bottom fade.
    EXPECT_EQ(Test_PicturePixel(faded, 629, 10), kRed) << "the fade starts at 630";
    EXPECT_EQ(Test_PicturePixel(faded, 10, 10), kRed);
    EXPECT_EQ(Test_PicturePixel(faded, 10, 270), kRed) << "the bottom fade starts below row 270";
    EXPECT_EQ(Test_PicturePixel(faded, 500, 270), kRed);
    // Row 500 lies inside the bottom fade, so the pixel is a blend: red drops from 200 towards 20
    // and blue climbs from 40 towards 220.
    const COLORREF inBand = Test_PicturePixel(faded, 10, 500);
    EXPECT_FALSE(Test_NearColour(inBand, kRed, 40)) << std::hex << inBand;
    EXPECT_LT(GetRValue(inBand), GetRValue(kRed));
    EXPECT_GT(GetBValue(inBand), GetBValue(kRed));
}

TEST_F(SkinImageAnalysisTest, LeftFadeLeavesTheRightAndTopEdgesAlone)
{
    // The last argument moves the side fade to the left, over columns 0 to 269, which makes column
    // 270 the first untouched one.
    const std::vector<uint8_t> faded = Skin_FadeImageEdges(Test_PicturePng(900, 540, kRed), std::nullopt, kBlue, false);
    EXPECT_TRUE(Test_NearColour(Test_PicturePixel(faded, 0, 10), kBlue, 8));
    EXPECT_EQ(Test_PicturePixel(faded, 270, 10), kRed);
    for (const POINT p : {POINT{899, 0}, POINT{899, 10}, POINT{899, 270}, POINT{450, 0}})
        EXPECT_EQ(Test_PicturePixel(faded, p.x, p.y), kRed) << p.x << ", " << p.y;
    EXPECT_NE(Test_PicturePixel(faded, 899, 530), kRed) << "the bottom still fades";
}

TEST_F(SkinImageAnalysisTest, FadeWiderThanThePictureFadesAllOfIt)
{
    // 400 exceeds both sides of the picture. The corner at 0, 0 is farthest from the right and
    // bottom edges, so it shows whether the fade really reaches everything.
    const std::vector<uint8_t> faded = Skin_FadeImageEdges(Test_PicturePng(100, 50, kRed), 400, kBlue);
    for (const POINT p : {POINT{0, 0}, POINT{50, 25}, POINT{99, 0}})
        EXPECT_NE(Test_PicturePixel(faded, p.x, p.y), kRed) << p.x << ", " << p.y;
}

// Writes the bytes to the file; false when it cannot be written.
bool WriteFileBytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    // Binary mode keeps the line-end bytes of the PNG signature as they are, and opening for
    // writing empties a file left by an earlier call.
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed first, even after a short write, and a failed close counts as failure
    // because buffered bytes may only reach the disk then.
    return std::fclose(file) == 0 && written;
}

TEST_F(SkinImageAnalysisTest, EveryCallSeesItsOwnPictureAlsoWhenAFileChanges)
{
    // Both pictures have the same size and take turns, so a result kept from the previous call
    // would show up as the wrong colour. Pixel 5, 5 lies outside the faded edges and keeps the
    // source colour.
    const std::vector<uint8_t> red = Test_PicturePng(60, 40, kRed);
    const std::vector<uint8_t> blue = Test_PicturePng(60, 40, kBlue);
    EXPECT_EQ(Skin_AverageColour(red, 50), kOpaqueTop | kRed);
    EXPECT_EQ(Test_PicturePixel(Skin_FadeImageEdges(blue, std::nullopt, kWhite), 5, 5), kBlue);
    EXPECT_EQ(Test_PicturePixel(Skin_FadeImageEdges(red, std::nullopt, kWhite), 5, 5), kRed);
    EXPECT_EQ(Skin_AverageColour(blue, 50), kOpaqueTop | kBlue);

    char folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    const std::string path = std::string(folder) + "skin_analysis_picture.png";
    ASSERT_TRUE(WriteFileBytes(path, red));
    EXPECT_EQ(Skin_AverageColour({}, 50, 0, 0, path), kOpaqueTop | kRed);
    ASSERT_TRUE(WriteFileBytes(path, blue));
    EXPECT_EQ(Skin_AverageColour({}, 50, 0, 0, path), kOpaqueTop | kBlue) << "the file is read again";
    EXPECT_EQ(Test_PicturePixel(Skin_FadeImageEdges({}, std::nullopt, kWhite, true, path), 5, 5), kBlue);
    DeleteFileA(path.c_str());
}

TEST_F(SkinImageAnalysisTest, ColourFromArgbSwapsRedAndBlueAndHandsOutAlpha)
{
    uint8_t alpha = 0;
    // ARGB holds red 0x11 above blue 0x33, while a COLORREF has red in its lowest byte. The alpha
    // 0x80 leaves through the second argument and the top byte becomes 0.
    EXPECT_EQ(Skin_ColourFromArgb(0x80112233, alpha), 0x00332211u);
    EXPECT_EQ(alpha, 0x80);
}
} // namespace
