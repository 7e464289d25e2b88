// Brushes: what they paint (read back from memory bitmaps), their settings, blends, and the refusal of
// arrays shorter than their counts.
#include <gtest/gtest.h>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_brush_texture.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"
#include "gfx/tests/canvas.h"

namespace
{

// The top byte 0xFF makes these colours opaque, so what is read back from a canvas does not depend
// on what lay beneath. Red, green and blue each fill a single channel, which makes a swapped
// channel visible.
constexpr GfxArgb kRed = 0xFFFF0000;
constexpr GfxArgb kGreen = 0xFF00FF00;
constexpr GfxArgb kBlue = 0xFF0000FF;
constexpr GfxArgb kBlack = Canvas::kBlack;
constexpr GfxArgb kWhite = Canvas::kWhite;

TEST(GfxBrush, DeleteReleasesOnceAndLeavesTheStatusWithoutAHandle)
{
    GfxSolidBrush brush;
    // 7 is a marker that a Delete without a handle must leave alone. It is planted again after the
    // real release, because that call may have set the status.
    g_gfxLastStatus = 7;
    EXPECT_FALSE(brush.Delete());
    EXPECT_EQ(g_gfxLastStatus, 7);

    ASSERT_TRUE(brush.Create(kRed));
    EXPECT_TRUE(brush.Delete());
    EXPECT_EQ(brush.GetNativeHandle(), nullptr);
    g_gfxLastStatus = 7;
    EXPECT_FALSE(brush.Delete());
    EXPECT_EQ(g_gfxLastStatus, 7);
}

TEST(GfxBrush, SolidColourTypeAndClone)
{
    GfxSolidBrush brush;
    ASSERT_TRUE(brush.Create(kRed));
    EXPECT_EQ(brush.GetColor(), kRed);
    EXPECT_TRUE(brush.SetColor(kBlue));
    EXPECT_EQ(brush.GetColor(), kBlue);
    // The type number tells the brush classes apart: 0 here, and in the tests below 2 for a
    // texture, 3 for a path gradient and 4 for a linear gradient.
    EXPECT_EQ(brush.GetType(), 0);

    GfxSolidBrush copy;
    ASSERT_TRUE(brush.Clone(copy));
    // The clone has a handle of its own, so each of the two objects releases its own brush. It
    // carries the colour set last, blue, not the one given at creation.
    EXPECT_NE(copy.GetNativeHandle(), brush.GetNativeHandle());
    EXPECT_EQ(copy.GetColor(), kBlue);

    GfxSolidBrush uncreated;
    // A getter without a handle returns zero and does record a status, unlike Delete.
    EXPECT_EQ(uncreated.GetColor(), 0u);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxLinearGradientBrush, PaintsBothEndsAndTheMiddle)
{
    // An odd width gives the gradient a true middle pixel: pixel 50 covers 50 to 51, and its
    // centre 50.5 is half of 101. Black to white at one half is about 0x80 in each channel.
    Canvas canvas(101, 4);
    GfxLinearGradientBrush brush;
    // The gradient line is exactly as long as the filled rectangle, so the colours run through
    // once and do not start to repeat inside the canvas.
    ASSERT_TRUE(brush.Create(GfxPointF{0, 0}, GfxPointF{101, 0}, kBlack, kWhite));
    ASSERT_TRUE(canvas.graphics.FillRectangle(brush, 0, 0, 101, 4));
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(0, 1), kBlack, 8));
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(100, 1), kWhite, 8));
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(50, 1), 0xFF808080, 12)) << std::hex << canvas.Pixel(50, 1);
}

TEST(GfxLinearGradientBrush, PresetBlendPaintsItsStops)
{
    Canvas canvas(101, 4);
    GfxLinearGradientBrush brush;
    ASSERT_TRUE(brush.Create(GfxPointF{0, 0}, GfxPointF{101, 0}, kBlack, kWhite));
    // The preset colours take the place of black and white from the creation. The stop at 0.5
    // falls on pixel 50 of the 101, which is why green is looked for there.
    ASSERT_TRUE(brush.SetPresetBlend({kRed, kGreen, kBlue}, {0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(brush.GetPresetBlendCount(), 3);
    std::vector<GfxArgb> colours;
    std::vector<float> positions;
    // The vectors go in empty and come back sized to the count that the call returns.
    ASSERT_EQ(brush.GetPresetBlend(colours, positions), 3);
    EXPECT_EQ(colours, (std::vector<GfxArgb>{kRed, kGreen, kBlue}));
    // 0, 0.5 and 1 are exact in binary floating point, so they can be compared without a
    // tolerance.
    EXPECT_EQ(positions, (std::vector<float>{0.0f, 0.5f, 1.0f}));

    ASSERT_TRUE(canvas.graphics.FillRectangle(brush, 0, 0, 101, 4));
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(0, 1), kRed, 12));
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(50, 1), kGreen, 12)) << std::hex << canvas.Pixel(50, 1);
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(100, 1), kBlue, 12));
}

TEST(GfxLinearGradientBrush, ShortPositionArraysAreRefusedWithoutACall)
{
    GfxLinearGradientBrush brush;
    ASSERT_TRUE(brush.Create(GfxPointF{0, 0}, GfxPointF{10, 0}, kBlack, kWhite));
    // Gives the brush a known blend of two entries, which the check after the refusals can
    // recognise.
    ASSERT_TRUE(brush.SetBlend({0.0f, 1.0f}, {0.0f, 1.0f}));

    // The number of colours sets how many positions are needed. With three colours and two
    // positions, GDI+ would be told 3 and read one float past the end, so the arrays are compared
    // first and the failure is recorded as a status.
    EXPECT_FALSE(brush.SetPresetBlend({kRed, kGreen, kBlue}, {0.0f, 1.0f}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(brush.SetBlend({0.0f, 0.5f, 1.0f}, {0.0f, 1.0f}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // Nothing reached the brush: the earlier blend stands.
    EXPECT_EQ(brush.GetBlendCount(), 2);
    // More positions than colours are fine.
    EXPECT_TRUE(brush.SetPresetBlend({kRed, kBlue}, {0.0f, 1.0f, 1.0f}));
}

TEST(GfxLinearGradientBrush, SettingsRoundTrip)
{
    GfxLinearGradientBrush brush;
    ASSERT_TRUE(brush.CreateFromRect(GfxRectF{0, 0, 40, 20}, kRed, kBlue));
    EXPECT_EQ(brush.GetType(), 4);
    EXPECT_EQ(brush.GetWrapMode(), 0);
    GfxRectF rect = brush.GetRect();
    EXPECT_EQ(rect.width, 40.0f);
    EXPECT_EQ(rect.height, 20.0f);
    EXPECT_EQ(brush.GetRectI().width, 40);

    // Starting from 1, a value that is none of the colours used, shows that the call really writes
    // both results.
    GfxArgb first = 1, second = 1;
    ASSERT_TRUE(brush.GetColors(first, second));
    EXPECT_EQ(first, kRed);
    EXPECT_EQ(second, kBlue);
    ASSERT_TRUE(brush.SetColors(kGreen, kBlack));
    ASSERT_TRUE(brush.GetColors(first, second));
    EXPECT_EQ(first, kGreen);
    EXPECT_EQ(second, kBlack);

    // 3 differs from the 0 found after creation, so a setter that did nothing could not pass.
    EXPECT_TRUE(brush.SetWrapMode(3));
    EXPECT_EQ(brush.GetWrapMode(), 3);
    EXPECT_TRUE(brush.SetGammaCorrection(true));
    EXPECT_TRUE(brush.GetGammaCorrection());

    ASSERT_TRUE(brush.SetLinearBlend(0.5f, 1.0f));
    std::vector<float> factors, positions;
    // GDI+ decides how many points a computed blend has, so only a lower limit and the two end
    // positions are checked, together with both arrays having the returned length.
    int count = brush.GetBlend(factors, positions);
    ASSERT_GE(count, 2);
    EXPECT_EQ(factors.size(), static_cast<size_t>(count));
    EXPECT_EQ(positions.front(), 0.0f);
    EXPECT_EQ(positions.back(), 1.0f);
    ASSERT_TRUE(brush.SetSigmaBlend(0.5f, 1.0f));
    // A bell-shaped curve has to be approximated by many factors, so it needs more than the two
    // points of a plain blend.
    EXPECT_GT(brush.GetBlendCount(), 2);

    GfxLinearGradientBrush uncreated;
    // Both values are set to 1 again, because the failed call must overwrite them with zero and
    // not leave them as they were.
    first = second = 1;
    EXPECT_FALSE(uncreated.GetColors(first, second));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0u);
}

TEST(GfxLinearGradientBrush, CreateFormsSpanTheirRectangles)
{
    struct Case
    {
        const char *name;
        // The lambdas capture nothing, so they convert to plain function pointers. The brush is
        // passed in, which gives each row a fresh one.
        bool (*create)(GfxLinearGradientBrush &);
    } cases[] = {
        {"CreateI",
         [](GfxLinearGradientBrush &b) {
             return b.CreateI(GfxPoint{0, 0}, GfxPoint{30, 10}, kRed, kBlue);
         }},
        {"CreateFromRectI",
         [](GfxLinearGradientBrush &b) {
             return b.CreateFromRectI(GfxRect{0, 0, 30, 10}, kRed, kBlue, 1);
         }},
        {"CreateFromRectWithAngle",
         [](GfxLinearGradientBrush &b) {
             return b.CreateFromRectWithAngle(GfxRectF{0, 0, 30, 10}, kRed, kBlue, 45, 0);
         }},
        {"CreateFromRectWithAngleI",
         [](GfxLinearGradientBrush &b) {
             return b.CreateFromRectWithAngleI(GfxRect{0, 0, 30, 10}, kRed, kBlue, 45, 1);
         }},
    };
    for (const Case &c : cases)
    {
        GfxLinearGradientBrush brush;
        ASSERT_TRUE(c.create(brush)) << c.name;
        EXPECT_EQ(brush.GetWrapMode(), 0) << c.name;
        // Only a positive width is asked for, so the forms with an angle and those without can
        // share one check.
        EXPECT_GT(brush.GetRect().width, 0.0f) << c.name;
    }
}

TEST(GfxGradientBrushes, ReadingABlendOfAnUncreatedBrushLeavesTheArrays)
{
    // One recognisable element in each vector reveals a getter that clears or resizes before it
    // knows the call worked. This differs from GetColors, which sets its two results to zero on
    // failure.
    std::vector<float> factors{9.0f}, positions{9.0f};
    std::vector<GfxArgb> colours{kRed};
    GfxLinearGradientBrush line;
    GfxPathGradientBrush path;
    EXPECT_EQ(line.GetBlend(factors, positions), 0);
    EXPECT_EQ(line.GetPresetBlend(colours, positions), 0);
    EXPECT_EQ(path.GetBlend(factors, positions), 0);
    EXPECT_EQ(path.GetPresetBlend(colours, positions), 0);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(factors, std::vector<float>{9.0f});
    EXPECT_EQ(positions, std::vector<float>{9.0f});
    EXPECT_EQ(colours, std::vector<GfxArgb>{kRed});
}

TEST(GfxPathGradientBrush, PaintsTheCentreAndTheEdge)
{
    Canvas canvas(100, 100);
    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddEllipse(0, 0, 100, 100));
    GfxPathGradientBrush brush;
    ASSERT_TRUE(brush.CreateFromPath(path));
    ASSERT_TRUE(brush.SetCenterColor(kRed));
    // A single colour is enough for the whole edge; the boundary of an ellipse has many points,
    // and they do not each need one.
    ASSERT_TRUE(brush.SetSurroundColors({kBlue}));
    ASSERT_TRUE(canvas.graphics.FillRectangle(brush, 0, 0, 100, 100));

    // The ellipse fills 0 to 100, so its centre is at (50, 50). The two edge samples lie just
    // inside it: the centre of pixel 1 is 1.5 of 50 units inward, about 3 percent of the way to
    // red, or 8 of 255. The tolerance of 40 leaves ample room for that.
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(50, 50), kRed, 40)) << std::hex << canvas.Pixel(50, 50);
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(50, 1), kBlue, 40)) << std::hex << canvas.Pixel(50, 1);
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(1, 50), kBlue, 40)) << std::hex << canvas.Pixel(1, 50);
}

TEST(GfxPathGradientBrush, SurroundColourCounts)
{
    GfxPath square;
    ASSERT_TRUE(square.Create());
    ASSERT_TRUE(square.AddRectangle(0, 0, 10, 10));
    GfxPathGradientBrush brush;
    ASSERT_TRUE(brush.CreateFromPath(square));
    // The four corners of the rectangle are the boundary points, and their number is the limit on
    // surround colours in the calls below.
    EXPECT_EQ(brush.GetPointCount(), 4);

    // A count given is used and comes back as what GDI+ took; without one every colour is set.
    int count = 3;
    EXPECT_TRUE(brush.SetSurroundColors({kRed, kGreen, kBlue}, count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(brush.SetSurroundColors({kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(brush.GetSurroundColorCount(), 4);
    // More colours than boundary points: GDI+ refuses.
    EXPECT_FALSE(brush.SetSurroundColors({kRed, kRed, kRed, kRed, kRed}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);

    // Counts beyond the caller's array are refused before GDI+ reads or writes past it; GDI+ itself
    // would take a count of 4 on this four-point boundary.
    count = 4;
    // The vector holds two colours but the count says four. Since GDI+ sees only the count, the
    // comparison with the vector's size has to come first.
    EXPECT_FALSE(brush.SetSurroundColors({kRed, kRed}, count));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // A refused call leaves the count as the caller set it, so it must not be read as the number
    // of colours taken.
    EXPECT_EQ(count, 4);
    std::vector<GfxArgb> small(2, 0);
    // The same rule for reading: the two-element vector is neither grown nor written to.
    EXPECT_FALSE(brush.GetSurroundColors(small, count));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(small, std::vector<GfxArgb>(2, 0));
}

TEST(GfxPathGradientBrush, SurroundColoursReadBack)
{
    if (Test_IsWine())
        GTEST_SKIP() << "Wine 8.0's GdipGetPathGradientSurroundColorsWithCount does not return the colours just set";
    GfxPath square;
    ASSERT_TRUE(square.Create());
    ASSERT_TRUE(square.AddRectangle(0, 0, 10, 10));
    GfxPathGradientBrush brush;
    ASSERT_TRUE(brush.CreateFromPath(square));
    ASSERT_TRUE(brush.SetSurroundColors({kRed, kGreen, kBlue, kWhite}));
    // Here the caller sizes the vector and passes the count, unlike GetBlend and GetPresetBlend,
    // which size their arrays themselves.
    std::vector<GfxArgb> back(4);
    int count = 4;
    ASSERT_TRUE(brush.GetSurroundColors(back, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(back, (std::vector<GfxArgb>{kRed, kGreen, kBlue, kWhite}));
}

TEST(GfxPathGradientBrush, SettingsRoundTrip)
{
    GfxPathGradientBrush brush;
    // The corners of a 40 x 20 rectangle. The expected bounds follow from them, and so does the
    // default centre, the average of the points: (0 + 40 + 40 + 0) / 4 = 20 and (0 + 0 + 20 + 20)
    // / 4 = 10.
    ASSERT_TRUE(brush.Create({{0, 0}, {40, 0}, {40, 20}, {0, 20}}));
    EXPECT_EQ(brush.GetType(), 3);
    // Without a wrap mode argument this brush starts with clamp, while the linear gradient above
    // starts with 0.
    EXPECT_EQ(brush.GetWrapMode(), kGfxWrapModeClamp);
    EXPECT_EQ(brush.GetPointCount(), 4);

    GfxRectF rect;
    ASSERT_TRUE(brush.GetRect(rect));
    EXPECT_EQ(rect.width, 40.0f);
    EXPECT_EQ(rect.height, 20.0f);
    GfxRect rectI;
    ASSERT_TRUE(brush.GetRectI(rectI));
    EXPECT_EQ(rectI.width, 40);

    GfxPointF centre = brush.GetCenterPoint();
    EXPECT_FLOAT_EQ(centre.x, 20.0f);
    EXPECT_FLOAT_EQ(centre.y, 10.0f);
    // The centre is set as floats and read as integers, then the other way round, which shows that
    // both forms work on the same point.
    ASSERT_TRUE(brush.SetCenterPoint(GfxPointF{5, 6}));
    EXPECT_EQ(brush.GetCenterPointI().x, 5);
    ASSERT_TRUE(brush.SetCenterPointI(GfxPoint{7, 8}));
    EXPECT_EQ(brush.GetCenterPoint().y, 8.0f);

    ASSERT_TRUE(brush.SetCenterColor(kGreen));
    EXPECT_EQ(brush.GetCenterColor(), kGreen);
    // Two different scales reveal swapped axes, and both are exact as floats.
    ASSERT_TRUE(brush.SetFocusScales(0.25f, 0.5f));
    float xScale = 0, yScale = 0;
    ASSERT_TRUE(brush.GetFocusScales(xScale, yScale));
    EXPECT_EQ(xScale, 0.25f);
    EXPECT_EQ(yScale, 0.5f);
    ASSERT_TRUE(brush.SetWrapMode(0));
    EXPECT_EQ(brush.GetWrapMode(), 0);
    ASSERT_TRUE(brush.SetGammaCorrection(true));
    EXPECT_TRUE(brush.GetGammaCorrection());

    // The middle factor 0.5 and the middle position 0.25 differ on purpose: if the two arrays were
    // exchanged on the way in or out, the comparisons below would fail.
    ASSERT_TRUE(brush.SetBlend({0.0f, 0.5f, 1.0f}, {0.0f, 0.25f, 1.0f}));
    EXPECT_EQ(brush.GetBlendCount(), 3);
    std::vector<float> factors, positions;
    ASSERT_EQ(brush.GetBlend(factors, positions), 3);
    EXPECT_EQ(factors, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(positions, (std::vector<float>{0.0f, 0.25f, 1.0f}));
    EXPECT_FALSE(brush.SetBlend({0.0f, 1.0f}, {0.0f}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    ASSERT_TRUE(brush.SetLinearBlend(0.5f, 1.0f));
    ASSERT_TRUE(brush.SetSigmaBlend(0.5f, 1.0f));
    // The sigma blend replaced the linear one before anything was read, so this count belongs to
    // the sigma blend alone.
    EXPECT_GT(brush.GetBlendCount(), 1);

    ASSERT_TRUE(brush.SetPresetBlend({kRed, kBlue}, {0.0f, 1.0f}));
    EXPECT_EQ(brush.GetPresetBlendCount(), 2);
    std::vector<GfxArgb> colours;
    ASSERT_EQ(brush.GetPresetBlend(colours, positions), 2);
    EXPECT_EQ(colours, (std::vector<GfxArgb>{kRed, kBlue}));
    EXPECT_FALSE(brush.SetPresetBlend({kRed, kGreen, kBlue}, {0.0f, 1.0f}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // Still two after a refused call with three colours, so nothing of the refused arrays reached
    // the brush.
    EXPECT_EQ(brush.GetPresetBlendCount(), 2);
}

TEST(GfxPathGradientBrush, IntegerPointsAndBoundaryPath)
{
    GfxPathGradientBrush brush;
    // A triangle, with the wrap mode given explicitly as 0; Create without that argument gave
    // clamp in the test above.
    ASSERT_TRUE(brush.CreateI({{0, 0}, {30, 0}, {15, 30}}, 0));
    EXPECT_EQ(brush.GetWrapMode(), 0);
    EXPECT_EQ(brush.GetPointCount(), 3);

    GfxPath boundary;
    ASSERT_TRUE(boundary.Create());
    GfxPath square;
    ASSERT_TRUE(square.Create());
    ASSERT_TRUE(square.AddRectangle(0, 0, 10, 10));
    // The call is made on both platforms and its result kept, since what counts as correct is
    // decided in the branches below.
    const bool got = brush.GetPath(boundary);
    if (Test_IsWine())
    {
        // Wine 8.0 lacks GdipGetPathGradientPath and GdipSetPathGradientPath.
        EXPECT_TRUE(Test_Refused(got, Gdiplus::NotImplemented));
        EXPECT_EQ(boundary.GetPointCount(), 0);
        EXPECT_TRUE(Test_Refused(brush.SetPath(square), Gdiplus::NotImplemented));
        // The refused SetPath must leave the triangle in place; the square would have given four
        // points.
        EXPECT_EQ(brush.GetPointCount(), 3);
        return;
    }
    ASSERT_TRUE(got);
    // The path was created empty, so its three points can only be those of the triangle.
    EXPECT_EQ(boundary.GetPointCount(), 3);
    EXPECT_TRUE(brush.SetPath(square));
}

TEST(GfxPathGradientBrush, UncreatedPathFails)
{
    GfxPath uncreated;
    GfxPathGradientBrush brush;
    EXPECT_FALSE(brush.CreateFromPath(uncreated));
    EXPECT_NE(g_gfxLastStatus, kGfxStatusOk); // Windows answers 2, Wine 3
    // A failed creation leaves no handle behind, so the object can be treated as one that was
    // never created.
    EXPECT_EQ(brush.GetNativeHandle(), nullptr);
}

// A 2 x 2 tile: red, green over blue, white.
void MakeTile(GfxBitmap &tile)
{
    // Fatal assertions can only be used in a function that returns void, which is why the tile is
    // filled through a reference and not returned.
    ASSERT_TRUE(tile.Create(2, 2));
    ASSERT_TRUE(tile.SetPixel(0, 0, kRed));
    ASSERT_TRUE(tile.SetPixel(1, 0, kGreen));
    ASSERT_TRUE(tile.SetPixel(0, 1, kBlue));
    ASSERT_TRUE(tile.SetPixel(1, 1, kWhite));
}

TEST(GfxTextureBrush, TilesItsImage)
{
    GfxBitmap tile;
    MakeTile(tile);
    GfxTextureBrush brush;
    ASSERT_TRUE(brush.Create(tile));
    EXPECT_EQ(brush.GetType(), 2);
    EXPECT_EQ(brush.GetWrapMode(), kGfxWrapModeTile);

    // Black is not among the four tile colours, so a pixel that the brush did not reach fails its
    // sample.
    Canvas canvas(8, 8, kBlack);
    // Smoother modes would mix neighbouring texels, and in a tile of only 2 x 2 that would blur
    // all four colours.
    ASSERT_TRUE(canvas.graphics.SetInterpolationMode(5)); // nearest neighbour
    ASSERT_TRUE(canvas.graphics.FillRectangle(brush, 0, 0, 8, 8));
    struct Sample
    {
        int x, y;
        GfxArgb colour;
    } samples[] = {{0, 0, kRed}, {1, 0, kGreen}, {0, 1, kBlue}, {1, 1, kWhite},
                   {2, 0, kRed}, {5, 0, kGreen}, {6, 7, kBlue}, {7, 7, kWhite}};
    // The first four samples are the tile itself, and the others repeat it with both coordinates
    // taken modulo 2: (5, 0) falls on (1, 0), green, and (6, 7) on (0, 1), blue.
    for (const Sample &s : samples)
        EXPECT_TRUE(Test_ColourNear(canvas.Pixel(s.x, s.y), s.colour, 8))
            << s.x << "," << s.y << " " << std::hex << canvas.Pixel(s.x, s.y);
}

TEST(GfxTextureBrush, PartsWrapModesAndImage)
{
    GfxBitmap tile;
    MakeTile(tile);
    GfxTextureBrush part;
    // x = 1, y = 0, width 1 and height 2 select the right column of the tile, green over white.
    ASSERT_TRUE(part.CreateFromRect(tile, 1, 0, 1, 2));
    EXPECT_EQ(part.GetWrapMode(), kGfxWrapModeTile);
    Canvas canvas(4, 2, kBlack);
    ASSERT_TRUE(canvas.graphics.SetInterpolationMode(5));
    ASSERT_TRUE(canvas.graphics.FillRectangle(part, 0, 0, 4, 2));
    // The part is one pixel wide, so each column repeats it and row 0 is green throughout. Had the
    // whole tile been used, x = 2 would fall on its left column and show red.
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(2, 0), kGreen, 8)) << std::hex << canvas.Pixel(2, 0);
    EXPECT_TRUE(Test_ColourNear(canvas.Pixel(3, 1), kWhite, 8)) << std::hex << canvas.Pixel(3, 1);

    GfxTextureBrush flipped;
    // The wrap mode is given at creation here and changed afterwards, so both ways of setting it
    // are read back.
    ASSERT_TRUE(flipped.CreateFromRectI(tile, 0, 0, 2, 2, 3));
    EXPECT_EQ(flipped.GetWrapMode(), 3);
    ASSERT_TRUE(flipped.SetWrapMode(1));
    EXPECT_EQ(flipped.GetWrapMode(), 1);

    GfxImage image;
    ASSERT_TRUE(flipped.GetImage(image));
    // The size is that of the rectangle given at creation, here the full 2 x 2 tile.
    EXPECT_EQ(image.GetWidth(), 2u);
    EXPECT_EQ(image.GetHeight(), 2u);

    GfxTextureBrush none;
    GfxImage uncreated;
    EXPECT_FALSE(none.Create(uncreated));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxTextureBrush, ImageAttributesForms)
{
    GfxBitmap tile;
    MakeTile(tile);
    GfxImage noAttributes; // an uncreated object passes no attributes
    GfxTextureBrush brush, brushI;
    // The two forms take different parts: the right column as floats, the bottom row as integers.
    // In both, the rectangle stays within the 2 x 2 tile.
    EXPECT_TRUE(brush.CreateWithAttributes(tile, 1, 0, 1, 2, noAttributes));
    EXPECT_TRUE(brushI.CreateWithAttributesI(tile, 0, 1, 2, 1, noAttributes));
    EXPECT_EQ(brushI.GetType(), 2);
}

} // namespace
