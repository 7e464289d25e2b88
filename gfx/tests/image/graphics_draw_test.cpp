// Drawing into a memory bitmap and reading the pixels back: every fill and draw form, float and
// integer, sampled inside, on the edge and outside.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_region.h"
#include "gfx/tests/canvas.h"

namespace
{

// Drawing is in one opaque colour on opaque white, so each sample is either exactly red or exactly
// white.
const GfxArgb kRed = 0xFFFF0000;
const GfxArgb kWhite = 0xFFFFFFFF;

struct Sample
{
    int x;
    int y;
    bool painted;
};

struct DrawCase
{
    const char *name;
    // Gets both the pen and the brush, so fills and strokes fit one table; each entry uses the one
    // it needs.
    std::function<bool(GfxGraphics &, const GfxPen &, const GfxBrush &)> draw;
    std::vector<Sample> samples;
};

// Square 2..12: pixels 2 to 11 filled, the outline on 2 and 12.
const std::vector<Sample> kFilledSquare = {{6, 6, true}, {2, 6, true}, {11, 6, true}, {1, 6, false}, {12, 6, false}};
// With a pen 1 wide, centred on the edge, column 12 is painted here although a fill of the same
// square stops at 11. The sample at (6, 6) shows that the inside stays empty.
const std::vector<Sample> kSquareOutline = {{2, 6, true}, {12, 6, true}, {6, 6, false}, {1, 6, false}};
// Rows 4 and 8 lie two pixels off the line, so they would catch a curve that bends away from it.
const std::vector<Sample> kHorizontalLine = {{6, 6, true}, {11, 6, true}, {6, 8, false}, {6, 4, false}};

// The corners of the rectangle at 2, 2 of size 10 x 10, so polygons and rectangles can share the
// same samples. The integer list repeats them for the forms ending in I.
const std::vector<GfxPointF> kSquareF = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
const std::vector<GfxPoint> kSquare = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
// Three points on one row: a curve through them stays straight whatever its tension, so it can be
// checked as a plain line.
const std::vector<GfxPointF> kLineF = {{2, 6}, {7, 6}, {12, 6}};
const std::vector<GfxPoint> kLine = {{2, 6}, {7, 6}, {12, 6}};
// End points and control points share row 6, which flattens the Bezier curve into the same line
// from 2 to 12.
const std::vector<GfxPointF> kBezierF = {{2, 6}, {5, 6}, {9, 6}, {12, 6}};
const std::vector<GfxPoint> kBezier = {{2, 6}, {5, 6}, {9, 6}, {12, 6}};

class DrawForms : public ::testing::Test
{
protected:
    // The pen, brush, path and region are made once for each test and shared by its table. An
    // ASSERT failing here keeps the test body from running with half of them.
    void SetUp() override
    {
        ASSERT_TRUE(pen.Create(kRed, 1.0f));
        ASSERT_TRUE(brush.Create(kRed));
        ASSERT_TRUE(squarePath.Create());
        ASSERT_TRUE(squarePath.AddRectangle(2, 2, 10, 10));
        ASSERT_TRUE(squareRegion.CreateFromRect(GfxRectF{2, 2, 10, 10}));
    }

    // Draws each case on its own white canvas and compares the listed pixels. The checks are
    // EXPECTs, so a failing form is reported by name and the rest still run.
    void Run(const std::vector<DrawCase> &cases)
    {
        for (const DrawCase &c : cases)
        {
            // A canvas shared between cases would let paint from one form hide a later form that
            // draws nothing.
            Canvas canvas(16, 16, kWhite);
            EXPECT_TRUE(c.draw(canvas.graphics, pen, brush)) << c.name;
            for (const Sample &s : c.samples)
            {
                GfxArgb pixel = canvas.Pixel(s.x, s.y);
                EXPECT_EQ(pixel, s.painted ? kRed : kWhite) << c.name << " at " << s.x << "," << s.y;
            }
        }
    }

    GfxPen pen;
    GfxSolidBrush brush;
    GfxPath squarePath;
    GfxRegion squareRegion;
};

TEST_F(DrawForms, Fills)
{
    // The ellipse touches the middle of the left side of its box at (2, 7) but leaves the corner
    // (2, 2) white, which tells it from a filled rectangle.
    const std::vector<Sample> ellipse = {{7, 7, true}, {2, 7, true}, {1, 7, false}, {2, 2, false}};
    // Angles start on the positive x axis and run clockwise, as y points down. A sweep of 0 to 90
    // about the centre (7, 7) fills the lower right quarter, so (9, 9) is red and (9, 4) above it
    // stays white.
    const std::vector<Sample> quarterPie = {{9, 9, true}, {4, 4, false}, {9, 4, false}};
    // With the default tension the curve swells beyond the square by an amount not pinned down
    // here, so the samples keep to the centre and the far corners of the canvas.
    const std::vector<Sample> bulgingSquare = {{7, 7, true}, {0, 0, false}, {15, 15, false}};
    Run({
        {"FillRectangle",
         [](auto &g, auto &, auto &b) {
             return g.FillRectangle(b, 2, 2, 10, 10);
         },
         kFilledSquare},
        {"FillRectangleI",
         [](auto &g, auto &, auto &b) {
             return g.FillRectangleI(b, 2, 2, 10, 10);
         },
         kFilledSquare},
        {"FillRectangleFromRect",
         [](auto &g, auto &, auto &b) {
             return g.FillRectangleFromRect(b, GfxRectF{2, 2, 10, 10});
         },
         kFilledSquare},
        {"FillRectangles",
         [](auto &g, auto &, auto &b) {
             // The outer braces make the list and the inner ones its single rectangle.
             return g.FillRectangles(b, {{2, 2, 10, 10}});
         },
         kFilledSquare},
        {"FillRectanglesI",
         [](auto &g, auto &, auto &b) {
             return g.FillRectanglesI(b, {{2, 2, 10, 10}});
         },
         kFilledSquare},
        {"FillPolygon",
         [](auto &g, auto &, auto &b) {
             return g.FillPolygon(b, kSquareF);
         },
         kFilledSquare},
        {"FillPolygonI",
         [](auto &g, auto &, auto &b) {
             return g.FillPolygonI(b, kSquare, 1);
         },
         kFilledSquare},
        {"FillPath",
         [this](auto &g, auto &, auto &b) {
             // The path is a member of the fixture, hence the capture of this; the region below
             // needs it too.
             return g.FillPath(b, squarePath);
         },
         kFilledSquare},
        {"FillRegion",
         [this](auto &g, auto &, auto &b) {
             return g.FillRegion(b, squareRegion);
         },
         kFilledSquare},
        {"FillClosedCurve2",
         [](auto &g, auto &, auto &b) {
             // Tension 0 turns the curve into straight segments between its points, so the closed
             // curve is exactly the square.
             return g.FillClosedCurve2(b, kSquareF, 0.0f);
         },
         kFilledSquare},
        {"FillClosedCurve2I",
         [](auto &g, auto &, auto &b) {
             return g.FillClosedCurve2I(b, kSquare, 0.0f, 1);
         },
         kFilledSquare},
        {"FillClosedCurve",
         [](auto &g, auto &, auto &b) {
             // No tension is passed, so the sides bend outwards and the looser samples apply.
             return g.FillClosedCurve(b, kSquareF);
         },
         bulgingSquare},
        {"FillClosedCurveI",
         [](auto &g, auto &, auto &b) {
             return g.FillClosedCurveI(b, kSquare);
         },
         bulgingSquare},
        {"FillEllipse",
         [](auto &g, auto &, auto &b) {
             return g.FillEllipse(b, 2, 2, 10, 10);
         },
         ellipse},
        {"FillEllipseI",
         [](auto &g, auto &, auto &b) {
             return g.FillEllipseI(b, 2, 2, 10, 10);
         },
         ellipse},
        {"FillPie",
         [](auto &g, auto &, auto &b) {
             // The last two arguments are the start angle and the sweep, not two end angles.
             return g.FillPie(b, 2, 2, 10, 10, 0, 90);
         },
         quarterPie},
        {"FillPieI",
         [](auto &g, auto &, auto &b) {
             return g.FillPieI(b, 2, 2, 10, 10, 0, 90);
         },
         quarterPie},
    });
}

TEST_F(DrawForms, Strokes)
{
    // The figure must stay open. A closing line from (12, 12) back to (2, 2) would run through (6,
    // 6), so that pixel has to be white, and (2, 12) would be red if a full rectangle were drawn.
    const std::vector<Sample> openCorner = {{6, 2, true}, {12, 6, true}, {6, 6, false}, {2, 12, false}};
    // The leftmost point of the outline is on row 7; the centre stays white, unlike in the filled
    // ellipse.
    const std::vector<Sample> ellipse = {{2, 7, true}, {7, 7, false}, {2, 2, false}};
    // A sweep of 180 degrees from the right side goes clockwise through the bottom at (7, 12) and
    // never reaches the top at (7, 2).
    const std::vector<Sample> lowerArc = {{7, 12, true}, {7, 2, false}};
    // The pixel (10, 7) lies on the straight edge from the centre to the right side, which a pie
    // has and an arc lacks.
    const std::vector<Sample> pie = {{10, 7, true}, {4, 4, false}};
    // Of the line's two segments only the one from 7 to 12 is drawn, so column 4 stays white.
    const std::vector<Sample> lastSegment = {{10, 6, true}, {4, 6, false}};
    // The curve passes through its defining points, so the corner (2, 2) is red although the sides
    // bulge.
    const std::vector<Sample> closedCurve = {{2, 2, true}, {7, 7, false}};
    Run({
        {"DrawLine",
         [](auto &g, auto &p, auto &) {
             return g.DrawLine(p, 2, 6, 12, 6);
         },
         kHorizontalLine},
        {"DrawLineI",
         [](auto &g, auto &p, auto &) {
             return g.DrawLineI(p, 2, 6, 12, 6);
         },
         kHorizontalLine},
        {"DrawLines",
         [](auto &g, auto &p, auto &) {
             // Three points give two joined segments, along the top and down the right side.
             return g.DrawLines(p, {{2, 2}, {12, 2}, {12, 12}});
         },
         openCorner},
        {"DrawLinesI",
         [](auto &g, auto &p, auto &) {
             return g.DrawLinesI(p, {{2, 2}, {12, 2}, {12, 12}});
         },
         openCorner},
        {"DrawRectangle",
         [](auto &g, auto &p, auto &) {
             return g.DrawRectangle(p, 2, 2, 10, 10);
         },
         kSquareOutline},
        {"DrawRectangleI",
         [](auto &g, auto &p, auto &) {
             return g.DrawRectangleI(p, 2, 2, 10, 10);
         },
         kSquareOutline},
        {"DrawRectangles",
         [](auto &g, auto &p, auto &) {
             return g.DrawRectangles(p, {{2, 2, 10, 10}});
         },
         kSquareOutline},
        {"DrawRectanglesI",
         [](auto &g, auto &p, auto &) {
             return g.DrawRectanglesI(p, {{2, 2, 10, 10}});
         },
         kSquareOutline},
        {"DrawPolygon",
         [](auto &g, auto &p, auto &) {
             return g.DrawPolygon(p, kSquareF);
         },
         kSquareOutline},
        {"DrawPolygonI",
         [](auto &g, auto &p, auto &) {
             return g.DrawPolygonI(p, kSquare);
         },
         kSquareOutline},
        {"DrawPath",
         [this](auto &g, auto &p, auto &) {
             return g.DrawPath(p, squarePath);
         },
         kSquareOutline},
        {"DrawClosedCurve2",
         [](auto &g, auto &p, auto &) {
             // Tension 0 again gives straight sides, which lets the curve share the outline
             // samples.
             return g.DrawClosedCurve2(p, kSquareF, 0.0f);
         },
         kSquareOutline},
        {"DrawClosedCurve2I",
         [](auto &g, auto &p, auto &) {
             return g.DrawClosedCurve2I(p, kSquare, 0.0f);
         },
         kSquareOutline},
        {"DrawClosedCurve",
         [](auto &g, auto &p, auto &) {
             return g.DrawClosedCurve(p, kSquareF);
         },
         closedCurve},
        {"DrawClosedCurveI",
         [](auto &g, auto &p, auto &) {
             return g.DrawClosedCurveI(p, kSquare);
         },
         closedCurve},
        {"DrawEllipse",
         [](auto &g, auto &p, auto &) {
             return g.DrawEllipse(p, 2, 2, 10, 10);
         },
         ellipse},
        {"DrawEllipseI",
         [](auto &g, auto &p, auto &) {
             return g.DrawEllipseI(p, 2, 2, 10, 10);
         },
         ellipse},
        {"DrawArc",
         [](auto &g, auto &p, auto &) {
             // The same box as the ellipse, so the arc is the lower half of that outline.
             return g.DrawArc(p, 2, 2, 10, 10, 0, 180);
         },
         lowerArc},
        {"DrawArcI",
         [](auto &g, auto &p, auto &) {
             return g.DrawArcI(p, 2, 2, 10, 10, 0, 180);
         },
         lowerArc},
        {"DrawPie",
         [](auto &g, auto &p, auto &) {
             return g.DrawPie(p, 2, 2, 10, 10, 0, 90);
         },
         pie},
        {"DrawPieI",
         [](auto &g, auto &p, auto &) {
             return g.DrawPieI(p, 2, 2, 10, 10, 0, 90);
         },
         pie},
        {"DrawBezier",
         [](auto &g, auto &p, auto &) {
             // Four pairs: start point, two control points and end point, the same as in kBezierF.
             return g.DrawBezier(p, 2, 6, 5, 6, 9, 6, 12, 6);
         },
         kHorizontalLine},
        {"DrawBezierI",
         [](auto &g, auto &p, auto &) {
             return g.DrawBezierI(p, 2, 6, 5, 6, 9, 6, 12, 6);
         },
         kHorizontalLine},
        {"DrawBeziers",
         [](auto &g, auto &p, auto &) {
             return g.DrawBeziers(p, kBezierF);
         },
         kHorizontalLine},
        {"DrawBeziersI",
         [](auto &g, auto &p, auto &) {
             return g.DrawBeziersI(p, kBezier);
         },
         kHorizontalLine},
        {"DrawCurve",
         [](auto &g, auto &p, auto &) {
             // This form takes its tension from GDI+, the next one passes it; on points in a row
             // both give the same line.
             return g.DrawCurve(p, kLineF);
         },
         kHorizontalLine},
        {"DrawCurveI",
         [](auto &g, auto &p, auto &) {
             return g.DrawCurveI(p, kLine);
         },
         kHorizontalLine},
        {"DrawCurve2",
         [](auto &g, auto &p, auto &) {
             return g.DrawCurve2(p, kLineF, 0.5f);
         },
         kHorizontalLine},
        {"DrawCurve2I",
         [](auto &g, auto &p, auto &) {
             return g.DrawCurve2I(p, kLine, 0.5f);
         },
         kHorizontalLine},
        {"DrawCurve3",
         [](auto &g, auto &p, auto &) {
             // The offset 1 starts at the second point, (7, 6), and the count 1 draws a single
             // segment from there.
             return g.DrawCurve3(p, kLineF, 1, 1, 0.5f);
         },
         lastSegment},
        {"DrawCurve3I",
         [](auto &g, auto &p, auto &) {
             return g.DrawCurve3I(p, kLine, 1, 1, 0.5f);
         },
         lastSegment},
    });
}

TEST_F(DrawForms, CurveSegmentsBeyondThePointsAreRefused)
{
    Canvas canvas(4, 4);
    struct Case
    {
        int offset;
        int segments;
    } cases[] = {{2, 1}, {0, 3}, {-1, 1}, {1, -1}};
    for (const Case &c : cases)
    {
        // Cleared for each pair, so the status checked below comes from this pair's calls.
        g_gfxLastStatus = 0;
        EXPECT_FALSE(canvas.graphics.DrawCurve3(pen, kLineF, c.offset, c.segments, 0.5f));
        EXPECT_FALSE(canvas.graphics.DrawCurve3I(pen, kLine, c.offset, c.segments, 0.5f));
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    }
}

// Each call pairs one uncreated object with valid others, so the refusal can be put down to that
// object.
TEST_F(DrawForms, UncreatedObjectsAreRefusedByGdiplus)
{
    Canvas canvas(4, 4);
    GfxPen noPen;
    GfxSolidBrush noBrush;
    GfxPath noPath;
    EXPECT_FALSE(canvas.graphics.DrawLine(noPen, 0, 0, 3, 3));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(canvas.graphics.FillRectangle(noBrush, 0, 0, 3, 3));
    // The fixture's brush is valid here; the path is what gets refused.
    EXPECT_FALSE(canvas.graphics.FillPath(brush, noPath));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // Neither the refused line nor the refused fills have left paint behind.
    EXPECT_EQ(canvas.Pixel(1, 1), kWhite);

    // After a delete the graphics refuses every drawing.
    ASSERT_TRUE(canvas.graphics.Delete());
    // The same brush and rectangle would be accepted by a live graphics, so the deleted one is the
    // cause.
    EXPECT_FALSE(canvas.graphics.FillRectangle(brush, 0, 0, 3, 3));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

// Clear replaces pixels and does not blend: the half-transparent red is read back as given, not
// mixed with the white below it. It also obeys the clip, so x 0 to 3 changes and x 5 stays white.
TEST(GfxGraphicsClear, TakesTheColourWithItsAlphaInsideTheClip)
{
    Canvas canvas(8, 8, kWhite);
    ASSERT_TRUE(canvas.graphics.SetClipRect(0, 0, 4, 8));
    ASSERT_TRUE(canvas.graphics.Clear(0x80FF0000));
    EXPECT_EQ(canvas.Pixel(1, 1), 0x80FF0000u);
    EXPECT_EQ(canvas.Pixel(5, 1), kWhite);
}

} // namespace
