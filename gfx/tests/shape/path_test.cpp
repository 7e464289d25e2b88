// Paths: every add form, figures and markers, data read back, bounds, flattening, widening, outlines,
// warps and visibility, and the rounded rectangle (its corners read back from a memory bitmap).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_font_family.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_string_format.h"
#include "gfx/tests/canvas.h"

namespace
{

constexpr GfxArgb kBlack = Canvas::kBlack;
constexpr GfxArgb kWhite = Canvas::kWhite;

// Point types of GDI+: start 0, line 1, Bezier 3; close flag 0x80, marker flag 0x20.
constexpr uint8_t kStart = 0, kLine = 1, kCloseFlag = 0x80, kMarkerFlag = 0x20;

// The read result is ignored: if there is nothing to read, the caller gets the empty vector.
// Callers that index into it have to be sure that the path has points.
std::vector<GfxPointF> Points(const GfxPath &path)
{
    std::vector<GfxPointF> points;
    path.GetPathPoints(points);
    return points;
}

TEST(GfxPath, RoundRectangleCornersAreCutAway)
{
    Canvas canvas(100, 80);
    GfxPath path;
    ASSERT_TRUE(path.Create());
    // The last argument is a percentage of each side: 50 % of 80 and of 60 give the corner boxes
    // 40 x 30, that is, ellipses with radii 20 and 15.
    ASSERT_TRUE(path.AddRoundRectangle(10, 10, 80, 60, 50)); // corner boxes 40 x 30
    GfxSolidBrush black;
    ASSERT_TRUE(black.Create(kBlack));
    ASSERT_TRUE(canvas.graphics.FillPath(black, path));

    // Never created; used to show that the hit test also works without a graphics object.
    GfxGraphics none;
    // Corner samples lie inside the rectangle but outside the arcs. For (12, 12), measured from
    // the ellipse centre (30, 25), (18/20)² + (13/15)² is about 1.56, which is above 1. The other
    // samples lie in the middle or next to the middle of a side, where nothing is cut.
    struct Sample
    {
        int x, y;
        bool inside;
    } samples[] = {
        {12, 12, false}, {87, 12, false}, {87, 67, false}, {12, 67, false}, // the four corners
        {50, 40, true},  {50, 12, true},  {12, 40, true},  {87, 40, true},  {50, 67, true},
    };
    for (const Sample &s : samples)
    {
        // The painted pixel and both hit tests must give the same answer. The floating point test
        // aims at the pixel centre, hence the added 0.5.
        EXPECT_EQ(canvas.Pixel(s.x, s.y), s.inside ? kBlack : kWhite) << s.x << "," << s.y;
        EXPECT_EQ(path.IsVisibleI(s.x, s.y, none), s.inside) << s.x << "," << s.y;
        EXPECT_EQ(path.IsVisible(s.x + 0.5f, s.y + 0.5f, canvas.graphics), s.inside) << s.x << "," << s.y;
    }
    // Rounding the corners does not shrink the bounds, because the arcs still touch all four
    // sides.
    GfxRectF bounds = path.GetBounds();
    EXPECT_FLOAT_EQ(bounds.x, 10.0f);
    EXPECT_FLOAT_EQ(bounds.width, 80.0f);
    EXPECT_FLOAT_EQ(bounds.height, 60.0f);
}

TEST(GfxPath, RoundRectanglePercentagesAreClampedAndCornersTruncated)
{
    // Builds a new rounded rectangle for each call and returns its points, so two percentages can
    // be compared by the geometry they produce.
    auto roundRect = [](float width, float height, int percent) {
        GfxPath path;
        path.Create();
        path.AddRoundRectangle(0, 0, width, height, percent);
        return Points(path);
    };
    // Two empty lists count as different. Otherwise two paths that both failed to build would pass
    // as equal.
    auto same = [](const std::vector<GfxPointF> &a, const std::vector<GfxPointF> &b) {
        if (a.size() != b.size() || a.empty())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
        {
            if (a[i].x != b[i].x || a[i].y != b[i].y)
                return false;
        }
        return true;
    };
    // Percentages are held between 1 and 100: 0 and -5 act as 1, and 250 acts as 100.
    EXPECT_TRUE(same(roundRect(100, 100, 0), roundRect(100, 100, 1)));
    EXPECT_TRUE(same(roundRect(100, 100, -5), roundRect(100, 100, 1)));
    EXPECT_TRUE(same(roundRect(100, 100, 250), roundRect(100, 100, 100)));
    // The neighbours of both limits must still differ from them, so 2 and 99 are not swallowed by
    // the clamping.
    EXPECT_FALSE(same(roundRect(100, 100, 2), roundRect(100, 100, 1)));
    EXPECT_FALSE(same(roundRect(100, 100, 99), roundRect(100, 100, 100)));

    // 10 x 7 at 50 %: corner boxes 5 x 3 (3.5 truncated). The first arc starts at the top of the box
    // (5, 0, 5, 3); the second, in the box (5, 4, 5, 3), starts at its right middle (10, 5.5).
    std::vector<GfxPointF> points = roundRect(10, 7, 50);
    // Stops the test here when there are no points, since the next lines read the first one.
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].x, 7.5f, 1e-4);
    EXPECT_NEAR(points[0].y, 0.0f, 1e-4);
    // Without the truncation the lower box would be 3.5 high and start at y = 3.5. Its right
    // middle would then be at 5.25 instead of 5.5, and no point would match.
    bool found = false;
    for (const GfxPointF &p : points)
        found = found || (std::abs(p.x - 10.0f) < 1e-4 && std::abs(p.y - 5.5f) < 1e-4);
    EXPECT_TRUE(found) << "no arc starts at (10, 5.5)";
}

TEST(GfxPath, EveryAddFormAddsItsFigure)
{
    GfxFontFamily family;
    // The family and the format are shared by the string rows below, which capture them by
    // reference, so they have to outlive the loop.
    ASSERT_TRUE(family.CreateFromName(kSongTi));
    GfxStringFormat format;
    ASSERT_TRUE(format.Create());
    GfxPath other;
    ASSERT_TRUE(other.Create());
    ASSERT_TRUE(other.AddRectangle(50, 50, 10, 10));
    const std::vector<GfxPointF> tri{{0, 0}, {20, 0}, {20, 20}};
    const std::vector<GfxPoint> triI{{0, 0}, {20, 0}, {20, 20}};
    // Four points are what one Bezier needs: a start, two control points and an end. The same list
    // also serves the curve rows.
    const std::vector<GfxPointF> quad{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const std::vector<GfxPoint> quadI{{0, 0}, {20, 0}, {20, 20}, {0, 20}};

    struct Row
    {
        const char *name;
        std::function<bool(GfxPath &)> add;
        // A row with zero width and height has no fixed expectation, and the loop then only asks
        // that the figure has some extent.
        GfxRect bounds; // of the points, rounded outward
    } rows[] = {
        {"AddLine",
         [](GfxPath &p) {
             return p.AddLine(0, 0, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddLineI",
         [](GfxPath &p) {
             return p.AddLineI(0, 0, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddLines",
         [&](GfxPath &p) {
             return p.AddLines(tri);
         },
         {0, 0, 20, 20}},
        {"AddLinesI",
         [&](GfxPath &p) {
             return p.AddLinesI(triI);
         },
         {0, 0, 20, 20}},
        {"AddArc",
         [](GfxPath &p) {
             // Angles run clockwise from the positive x axis because y points down. Sweeping from
             // 0 to 180 therefore covers the lower half, so the bounds start at y = 10.
             return p.AddArc(0, 0, 20, 20, 0, 180);
         },
         {0, 10, 20, 10}},
        {"AddArcI",
         [](GfxPath &p) {
             return p.AddArcI(0, 0, 20, 20, 0, 180);
         },
         {0, 10, 20, 10}},
        {"AddBezier",
         [](GfxPath &p) {
             return p.AddBezier(0, 0, 5, 2, 15, 8, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddBezierI",
         [](GfxPath &p) {
             return p.AddBezierI(0, 0, 5, 2, 15, 8, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddBeziers",
         [&](GfxPath &p) {
             // All four points lie on the corners of the square, and the bounds include the
             // control points, so they come out as the full 20 x 20.
             return p.AddBeziers(quad);
         },
         {0, 0, 20, 20}},
        {"AddBeziersI",
         [&](GfxPath &p) {
             return p.AddBeziersI(quadI);
         },
         {0, 0, 20, 20}},
        {"AddCurve",
         [&](GfxPath &p) {
             // With the default tension the curve may swing past its points, so no exact bounds
             // are given.
             return p.AddCurve(tri);
         },
         {0, 0, 0, 0}},
        {"AddCurveI",
         [&](GfxPath &p) {
             return p.AddCurveI(triI);
         },
         {0, 0, 0, 0}},
        {"AddCurveWithTension",
         [&](GfxPath &p) {
             // Tension 0 turns the curve into straight segments, so the bounds are those of the
             // points.
             return p.AddCurveWithTension(tri, 0.0f);
         },
         {0, 0, 20, 20}},
        {"AddCurveWithTensionI",
         [&](GfxPath &p) {
             return p.AddCurveWithTensionI(triI, 0.0f);
         },
         {0, 0, 20, 20}},
        {"AddCurveSegment",
         [&](GfxPath &p) {
             // Starts at point 1 and adds one segment, from (20, 0) to (20, 20). This is a
             // vertical line of width 0, so the loop must not treat a zero width alone as having
             // no expectation.
             return p.AddCurveSegment(quad, 1, 1, 0.0f);
         },
         {20, 0, 0, 20}},
        {"AddCurveSegmentI",
         [&](GfxPath &p) {
             return p.AddCurveSegmentI(quadI, 1, 1, 0.0f);
         },
         {20, 0, 0, 20}},
        {"AddClosedCurve",
         [&](GfxPath &p) {
             // The closed curve rounds the square at the default tension and may pass its sides.
             // The rows with tension 0 further down give the exact square.
             return p.AddClosedCurve(quad);
         },
         {0, 0, 0, 0}},
        {"AddClosedCurveI",
         [&](GfxPath &p) {
             return p.AddClosedCurveI(quadI);
         },
         {0, 0, 0, 0}},
        {"AddClosedCurveWithTension",
         [&](GfxPath &p) {
             return p.AddClosedCurveWithTension(quad, 0.0f);
         },
         {0, 0, 20, 20}},
        {"AddClosedCurveWithTensionI",
         [&](GfxPath &p) {
             return p.AddClosedCurveWithTensionI(quadI, 0.0f);
         },
         {0, 0, 20, 20}},
        {"AddRectangle",
         [](GfxPath &p) {
             return p.AddRectangle(1, 2, 20, 10);
         },
         {1, 2, 20, 10}},
        {"AddRectangleI",
         [](GfxPath &p) {
             return p.AddRectangleI(1, 2, 20, 10);
         },
         {1, 2, 20, 10}},
        {"AddRectangles",
         [](GfxPath &p) {
             // The small squares sit at opposite corners, so only both together give bounds of 20
             // x 20.
             return p.AddRectangles({{0, 0, 5, 5}, {15, 15, 5, 5}});
         },
         {0, 0, 20, 20}},
        {"AddRectanglesI",
         [](GfxPath &p) {
             return p.AddRectanglesI({{0, 0, 5, 5}, {15, 15, 5, 5}});
         },
         {0, 0, 20, 20}},
        {"AddEllipse",
         [](GfxPath &p) {
             return p.AddEllipse(0, 0, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddEllipseI",
         [](GfxPath &p) {
             return p.AddEllipseI(0, 0, 20, 10);
         },
         {0, 0, 20, 10}},
        {"AddPie",
         [](GfxPath &p) {
             // A quarter pie runs from the centre (10, 10) to (20, 10), along the arc to (10, 20)
             // and back. It fills only the lower right quarter of its box.
             return p.AddPie(0, 0, 20, 20, 0, 90);
         },
         {10, 10, 10, 10}},
        {"AddPieI",
         [](GfxPath &p) {
             return p.AddPieI(0, 0, 20, 20, 0, 90);
         },
         {10, 10, 10, 10}},
        {"AddPolygon",
         [&](GfxPath &p) {
             return p.AddPolygon(tri);
         },
         {0, 0, 20, 20}},
        {"AddPolygonI",
         [&](GfxPath &p) {
             return p.AddPolygonI(triI);
         },
         {0, 0, 20, 20}},
        {"AddPath",
         [&](GfxPath &p) {
             // The 0 asks for no connecting line. The bounds are those of the other path, whose
             // rectangle lies away from the origin.
             return p.AddPath(other, 0);
         },
         {50, 50, 10, 10}},
        {"AddString",
         [&](GfxPath &p) {
             // The outline of a character depends on the face that is installed, so the row fixes
             // no bounds.
             return p.AddString("中", family, 20, GfxRectF{0, 0, 100, 100}, 0, format);
         },
         {0, 0, 0, 0}},
        {"AddStringW",
         [&](GfxPath &p) {
             return p.AddStringW(L"A", family, 20, GfxRectF{0, 0, 100, 100}, 0, format);
         },
         {0, 0, 0, 0}},
        {"AddStringI",
         [&](GfxPath &p) {
             return p.AddStringI("中", family, 20, GfxRect{0, 0, 100, 100}, 0, format);
         },
         {0, 0, 0, 0}},
        {"AddStringIW",
         [&](GfxPath &p) {
             return p.AddStringIW(L"A", family, 20, GfxRect{0, 0, 100, 100}, 0, format);
         },
         {0, 0, 0, 0}},
    };
    for (const Row &row : rows)
    {
        // Each form gets an empty path, so the points and bounds come from that form alone.
        GfxPath path;
        ASSERT_TRUE(path.Create());
        ASSERT_TRUE(row.add(path)) << row.name;
        // Even the shortest form, a line, adds two points.
        EXPECT_GT(path.GetPointCount(), 1) << row.name;
        GfxRect bounds = path.GetBoundsI();
        // Either side is enough: the curve segment rows have width 0 but height 20 and still need
        // the exact comparison.
        if (row.bounds.width > 0 || row.bounds.height > 0)
        {
            // The integer bounds are rounded, so each value may be off by one.
            EXPECT_NEAR(bounds.x, row.bounds.x, 1) << row.name;
            EXPECT_NEAR(bounds.y, row.bounds.y, 1) << row.name;
            EXPECT_NEAR(bounds.width, row.bounds.width, 1) << row.name;
            EXPECT_NEAR(bounds.height, row.bounds.height, 1) << row.name;
        }
        else
        {
            EXPECT_GT(bounds.width, 0) << row.name;
            EXPECT_GT(bounds.height, 0) << row.name;
        }
    }
    // The family is released only after the loop, as the string rows use it while they run.
    family.Delete();
}

TEST(GfxPath, StringsWithTheDefaultFormat)
{
    GfxFontFamily family;
    ASSERT_TRUE(family.CreateFromName(kSongTi));
    // Never created, so the string is added without a format and, outside Wine, has to be laid out
    // with the default one.
    GfxStringFormat none;
    GfxPath path;
    ASSERT_TRUE(path.Create());
    const bool added = path.AddString("中文", family, 20, GfxRectF{0, 0, 100, 100}, 0, none);
    if (Test_IsWine())
    {
        // Wine 8.0's GdipAddPathString refuses a null string format.
        EXPECT_TRUE(Test_Refused(added, Gdiplus::InvalidParameter));
        // A refused string must not leave part of its outline in the path.
        EXPECT_EQ(path.GetPointCount(), 0);
    }
    else
    {
        EXPECT_TRUE(added);
        EXPECT_GT(path.GetPointCount(), 1);
    }
    family.Delete();
}

TEST(GfxPath, FiguresMarkersAndTypes)
{
    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddLine(0, 0, 10, 0));
    // This line starts where the first one ended, so the shared point (10, 0) is stored once. The
    // figure has 3 points, and with the separate line below the path has 5.
    ASSERT_TRUE(path.AddLine(10, 0, 10, 10));
    // The marker and the close flag both go onto the last point added so far, which is point 2,
    // and must not overwrite each other.
    ASSERT_TRUE(path.SetMarker());
    ASSERT_TRUE(path.CloseFigure());
    ASSERT_TRUE(path.StartFigure());
    ASSERT_TRUE(path.AddLine(20, 20, 30, 20));
    std::vector<uint8_t> types;
    ASSERT_TRUE(path.GetPathTypes(types));
    ASSERT_EQ(types.size(), 5u);
    EXPECT_EQ(types[0], kStart);
    // A line point with both flags set: 1 | 0x20 | 0x80 = 0xA1.
    EXPECT_EQ(types[2], kLine | kMarkerFlag | kCloseFlag);
    // The new figure begins with a start point, so no line joins it to the first one.
    EXPECT_EQ(types[3], kStart);
    EXPECT_EQ(path.GetLastPoint().x, 30.0f);

    ASSERT_TRUE(path.ClearMarkers());
    ASSERT_TRUE(path.GetPathTypes(types));
    EXPECT_EQ(types[2] & kMarkerFlag, 0);

    // Reversing turns the order of all points: the path now begins at (30, 20) and ends at (0, 0).
    ASSERT_TRUE(path.Reverse());
    EXPECT_EQ(path.GetLastPoint().x, 0.0f);
    EXPECT_EQ(Points(path)[0].x, 30.0f);

    // A count given is used as is; GDI+ wants room for every point.
    ASSERT_TRUE(path.GetPathTypes(types, 8));
    // The vector takes the size asked for, not the 5 points of the path, so callers cannot use its
    // size as the point count here.
    EXPECT_EQ(types.size(), 8u);
    // Room for 2 is less than the 5 points of the path, so the call fails.
    EXPECT_FALSE(path.GetPathTypes(types, 2));
    std::vector<GfxPoint> pointsI;
    ASSERT_TRUE(path.GetPathPointsI(pointsI));
    // With the count omitted, the call asks the path itself and sizes the vector to fit.
    EXPECT_EQ(pointsI.size(), 5u);
    // A negative count is refused with an error status.
    EXPECT_FALSE(path.GetPathPointsI(pointsI, -1));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxPath, CloseAllFigures)
{
    if (Test_IsWine())
        GTEST_SKIP() << "Wine 8.0's GdipClosePathFigures leaves the last figure open";
    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddLine(0, 0, 10, 0));
    ASSERT_TRUE(path.StartFigure());
    ASSERT_TRUE(path.AddLine(20, 20, 30, 20));
    ASSERT_TRUE(path.CloseAllFigures());
    std::vector<uint8_t> types;
    ASSERT_TRUE(path.GetPathTypes(types));
    // Both figures are closed by one call, and in each the flag sits on the last point.
    // CloseFigure alone would only reach the current figure.
    EXPECT_EQ(types, (std::vector<uint8_t>{kStart, kLine | kCloseFlag, kStart, kLine | kCloseFlag}));
}

TEST(GfxPath, EmptyPathsGiveNoData)
{
    GfxPath path;
    ASSERT_TRUE(path.Create());
    // Filled beforehand, so that the checks below can tell an untouched vector from a cleared one.
    std::vector<GfxPointF> points{{1, 2}};
    std::vector<uint8_t> types{7};
    EXPECT_FALSE(path.GetPathPoints(points));
    EXPECT_FALSE(path.GetPathTypes(types));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusOk); // the count query worked; there is nothing to read
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(types, std::vector<uint8_t>{7});

    GfxPathData data;
    // The block starts with stale content that does not fit together. Unlike the vector reads
    // above, GetPathData clears its target when there is nothing to read.
    data.count = 9;
    data.points.resize(3);
    EXPECT_FALSE(path.GetPathData(data));
    EXPECT_EQ(data.count, 0);
    EXPECT_TRUE(data.points.empty());
    EXPECT_TRUE(data.types.empty());
}

TEST(GfxPath, DataAndPointsRoundTripThroughCreateFromPoints)
{
    GfxPath path;
    // Winding is not the default mode, so a copy that lost the mode would show it.
    ASSERT_TRUE(path.Create(kGfxFillModeWinding));
    EXPECT_EQ(path.GetFillMode(), kGfxFillModeWinding);
    ASSERT_TRUE(path.AddRectangle(1, 2, 3, 4));
    GfxPathData data;
    ASSERT_TRUE(path.GetPathData(data));
    // A rectangle is stored as four points. The side back to the first point is not repeated but
    // expressed by the close flag on the last one.
    ASSERT_EQ(data.count, 4);
    // Point 2 is the corner opposite the origin of the rectangle: (1 + 3, 2 + 4) = (4, 6).
    EXPECT_EQ(data.points[2].x, 4.0f);
    EXPECT_EQ(data.points[2].y, 6.0f);
    EXPECT_EQ(data.types[0], kStart);
    EXPECT_EQ(data.types[3], kLine | kCloseFlag);

    GfxPath copy;
    ASSERT_TRUE(copy.CreateFromPoints(data.points, data.types, kGfxFillModeWinding));
    EXPECT_EQ(copy.GetPointCount(), 4);
    EXPECT_EQ(copy.GetFillMode(), kGfxFillModeWinding);
    std::vector<GfxPoint> pointsI{{1, 2}, {4, 2}, {4, 6}};
    GfxPath copyI;
    ASSERT_TRUE(copyI.CreateFromPointsI(pointsI, {kStart, kLine, kLine | kCloseFlag}));
    // The points span y from 2 to 6, which gives the height 4.
    EXPECT_EQ(copyI.GetBoundsI().height, 4);

    // A point or type array shorter than the count is refused; the target keeps what it had.
    GfxPath refused;
    // Two points against three types, then below three points against two types: both directions
    // of mismatch have to be caught.
    EXPECT_FALSE(refused.CreateFromPoints({{0, 0}, {1, 1}}, {kStart, kLine, kLine}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(refused.CreateFromPointsI(pointsI, {kStart, kLine}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(refused.GetNativeHandle(), nullptr);

    GfxPath clone;
    // The clone is taken before the reset, and the last check of this test shows that it keeps its
    // four points.
    ASSERT_TRUE(path.Clone(clone));
    EXPECT_EQ(clone.GetPointCount(), 4);
    ASSERT_TRUE(path.Reset());
    EXPECT_EQ(path.GetPointCount(), 0);
    // Reset drops the fill mode as well as the points, so a caller that needs winding has to set
    // it again.
    EXPECT_EQ(path.GetFillMode(), kGfxFillModeAlternate);
    ASSERT_TRUE(path.SetFillMode(kGfxFillModeWinding));
    EXPECT_EQ(path.GetFillMode(), kGfxFillModeWinding);
    EXPECT_EQ(clone.GetPointCount(), 4);
}

TEST(GfxPath, BoundsTransformsAndUncreatedPaths)
{
    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddRectangle(0, 0, 10, 10));
    GfxMatrix doubled;
    ASSERT_TRUE(doubled.CreateFromElements(2, 0, 0, 2, 5, 0));
    // The matrix applies only to the bounds returned: 0 to 10 becomes 5 to 25, so the width is 20.
    // The path itself stays unchanged.
    GfxRectF bounds = path.GetBounds(doubled);
    EXPECT_FLOAT_EQ(bounds.x, 5.0f);
    EXPECT_FLOAT_EQ(bounds.width, 20.0f);
    GfxPen wide;
    ASSERT_TRUE(wide.Create(kBlack, 4.0f));
    // Never created, so no transform is applied and the growth comes from the pen alone.
    GfxMatrix none;
    // Only growth is checked; how much room is added for the pen is left to GDI+.
    EXPECT_GT(path.GetBounds(none, wide).width, 10.0f);

    ASSERT_TRUE(path.Transform(doubled));
    // Shows that the bounds call above did not move the path. Had it done so, this second
    // transform would give x = 15 and width 40.
    EXPECT_EQ(path.GetBoundsI().x, 5);
    EXPECT_EQ(path.GetBoundsI().width, 20);

    GfxPath uncreated;
    // Reuses a filled variable, so the zeros below show that the failed call returned an empty
    // rectangle.
    bounds = uncreated.GetBounds();
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(bounds.width, 0.0f);
    EXPECT_EQ(bounds.x, 0.0f);
    // Adding to a path that was never created fails and does not create one on the way.
    EXPECT_FALSE(uncreated.AddLine(0, 0, 1, 1));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(uncreated.GetLastPoint().x, 0.0f);
}

TEST(GfxPath, FlattenWidenOutlineAndWarp)
{
    GfxMatrix none;
    GfxPath curve;
    ASSERT_TRUE(curve.Create());
    ASSERT_TRUE(curve.AddEllipse(0, 0, 100, 100));
    const int beziers = curve.GetPointCount();
    // Flatten replaces the curves in the path itself, so the Bezier count has to be taken before
    // it.
    ASSERT_TRUE(curve.Flatten(none));
    const int coarse = curve.GetPointCount();
    EXPECT_GT(coarse, beziers);
    std::vector<uint8_t> types;
    ASSERT_TRUE(curve.GetPathTypes(types));
    // Starts at 1 because the first point is the start point. The mask 0x07 keeps the point type
    // and drops the flags, as the last point also carries the close flag.
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_EQ(types[i] & 0x07, kLine) << i;
    GfxPath fine;
    ASSERT_TRUE(fine.Create());
    ASSERT_TRUE(fine.AddEllipse(0, 0, 100, 100));
    // The flatness is the largest distance allowed between the curve and its line segments, so a
    // smaller value needs more points.
    ASSERT_TRUE(fine.Flatten(none, 0.01f));
    EXPECT_GT(fine.GetPointCount(), coarse) << "the default flatness is coarser than 0.01";

    GfxPath line;
    ASSERT_TRUE(line.Create());
    ASSERT_TRUE(line.AddLine(0, 10, 40, 10));
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 6.0f));
    // The path becomes the outline of the stroke. A pen of width 6 around y = 10 covers 7 to 13,
    // which gives the bounds checked below.
    ASSERT_TRUE(line.Widen(pen, none));
    GfxRectF bounds = line.GetBounds();
    EXPECT_NEAR(bounds.y, 7.0f, 0.01);
    EXPECT_NEAR(bounds.height, 6.0f, 0.01);
    GfxGraphics noGraphics;
    // The point (20, 12) lies within the band from 7 to 13. The bare line had no area and could
    // not have contained it.
    EXPECT_TRUE(line.IsVisible(20, 12, noGraphics));
}

TEST(GfxPath, OutlineAndWarp)
{
    // Wine 8.0 lacks GdipWindingModeOutline and GdipWarpPath: both refuse, and the paths stay as they were.
    const bool wine = Test_IsWine();
    GfxMatrix none;
    GfxGraphics noGraphics;
    // Two overlapping squares, alternate fill: the overlap is a hole until the outline fills it.
    GfxPath crossing;
    ASSERT_TRUE(crossing.Create());
    ASSERT_TRUE(crossing.AddRectangle(0, 0, 20, 20));
    ASSERT_TRUE(crossing.AddRectangle(10, 10, 20, 20));
    // The point (15, 15) lies in both squares. Alternate fill counts edges crossed, and an even
    // number means outside.
    EXPECT_FALSE(crossing.IsVisible(15, 15, noGraphics));
    const bool outlined = crossing.Outline(none);
    if (wine)
        EXPECT_TRUE(Test_Refused(outlined, Gdiplus::NotImplemented));
    else
        EXPECT_TRUE(outlined);
    // Where Outline works, the overlap becomes part of the shape. On Wine the path is unchanged,
    // so the hole is still there.
    EXPECT_EQ(crossing.IsVisible(15, 15, noGraphics), !wine);

    GfxPath square;
    ASSERT_TRUE(square.Create());
    ASSERT_TRUE(square.AddRectangle(0, 0, 10, 10));
    // Three target points describe a parallelogram: top left, top right and bottom left, with the
    // fourth corner following as (20, 40). The 10 x 10 source square is stretched onto it.
    const bool warpedOk = square.Warp({{0, 0}, {20, 0}, {0, 40}}, GfxRectF{0, 0, 10, 10}, none);
    if (wine)
        EXPECT_TRUE(Test_Refused(warpedOk, Gdiplus::NotImplemented));
    else
        EXPECT_TRUE(warpedOk);
    GfxRect warped = square.GetBoundsI();
    // A refused warp leaves the square at 10 x 10; a successful one gives 20 x 40.
    EXPECT_EQ(warped.width, wine ? 10 : 20);
    EXPECT_EQ(warped.height, wine ? 10 : 40);
}

TEST(GfxPath, OutlineVisibility)
{
    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddRectangle(10, 10, 40, 40));
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 4.0f));
    Canvas canvas(60, 60);
    // The pen is 4 wide and centred on the edge at x = 10, so it covers 8 to 12 and both 10 and 11
    // hit it.
    EXPECT_TRUE(path.IsOutlineVisible(10, 30, pen, canvas.graphics));
    EXPECT_TRUE(path.IsOutlineVisibleI(11, 30, pen, canvas.graphics));
    // The centre is inside the filled square but far from its edges, so the outline test must say
    // no where a fill test would say yes.
    EXPECT_FALSE(path.IsOutlineVisible(30, 30, pen, canvas.graphics));
    EXPECT_FALSE(path.IsOutlineVisibleI(30, 30, pen, canvas.graphics));
}

TEST(GfxPath, DeleteReleasesOnce)
{
    GfxPath path;
    // Set by hand so that the check below can show that Delete on an uncreated path does not touch
    // the status.
    g_gfxLastStatus = 4;
    EXPECT_FALSE(path.Delete());
    EXPECT_EQ(g_gfxLastStatus, 4);
    ASSERT_TRUE(path.Create());
    EXPECT_TRUE(path.Delete());
    // The first Delete dropped the handle, so a second one finds nothing to release.
    EXPECT_FALSE(path.Delete());
}

} // namespace
