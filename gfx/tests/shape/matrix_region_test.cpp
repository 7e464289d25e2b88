// Matrices (elements, products, inverses, point transforms) and regions (combine modes sampled at
// points, bounds, scans, region data, GDI regions, visibility).
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_region.h"
#include "gfx/tests/canvas.h"

namespace
{

// Returns the six elements in GDI+ order: m11, m12, m21, m22, dx, dy. The result of GetElements is
// not checked, so callers compare the values instead.
std::vector<float> Elements(const GfxMatrix &matrix)
{
    std::vector<float> elements;
    matrix.GetElements(elements);
    return elements;
}

TEST(GfxMatrix, InvertedAndMultipliedBackToTheIdentity)
{
    GfxMatrix matrix;
    ASSERT_TRUE(matrix.CreateFromElements(2, 1, 1, 1, 3, 5)); // determinant 1: an exact inverse
    EXPECT_TRUE(matrix.IsInvertible());
    EXPECT_FALSE(matrix.IsIdentity());
    GfxMatrix inverse;
    // The clone is inverted in place, which keeps the original for the product below.
    ASSERT_TRUE(matrix.Clone(inverse));
    ASSERT_TRUE(inverse.Invert());
    // With determinant 2*1 - 1*1 = 1, the linear part inverts to 1, -1, -1, 2. The offset is the
    // old one sent through it and negated: -(3*1 + 5*-1) = 2 and -(3*-1 + 5*2) = -7.
    EXPECT_EQ(Elements(inverse), (std::vector<float>{1, -1, -1, 2, 2, -7}));

    // Multiply changes the matrix itself. The order of the factors does not matter here, since a
    // matrix and its inverse give the identity either way.
    ASSERT_TRUE(matrix.Multiply(inverse));
    EXPECT_TRUE(matrix.IsIdentity());
    // Exact comparison works because all values on the way are small integers, which a float holds
    // without rounding.
    EXPECT_EQ(Elements(matrix), (std::vector<float>{1, 0, 0, 1, 0, 0}));

    GfxMatrix singular;
    // The determinant is 1*4 - 2*2 = 0, so no inverse exists.
    ASSERT_TRUE(singular.CreateFromElements(1, 2, 2, 4, 0, 0));
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxMatrix, ElementsOffsetsResetAndEquality)
{
    GfxMatrix matrix;
    ASSERT_TRUE(matrix.CreateFromElements(1, 0, 0, 1, 3, 4));
    EXPECT_EQ(matrix.GetOffsetX(), 3.0f);
    EXPECT_EQ(matrix.GetOffsetY(), 4.0f);
    // The linear part is the identity, so the shift adds directly: 3 + 5 = 8, whichever side it is
    // multiplied on.
    ASSERT_TRUE(matrix.Translate(5, 7));
    EXPECT_EQ(matrix.GetOffsetX(), 8.0f);
    ASSERT_TRUE(matrix.Reset());
    EXPECT_TRUE(matrix.IsIdentity());
    EXPECT_EQ(matrix.GetOffsetX(), 0.0f);

    // Replaces all six elements of a matrix that already exists, without creating a new one.
    ASSERT_TRUE(matrix.SetElements(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Elements(matrix), (std::vector<float>{1, 2, 3, 4, 5, 6}));
    GfxMatrix same;
    ASSERT_TRUE(same.CreateFromElements(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(matrix.Equals(same));
    GfxMatrix identity;
    ASSERT_TRUE(identity.Create());
    EXPECT_FALSE(matrix.Equals(identity));
    EXPECT_TRUE(identity.IsIdentity());

    GfxMatrix uncreated;
    // The vector starts with one stale value. A failed read still leaves six zeros in it, so a
    // caller that ignores the result never sees old elements.
    std::vector<float> elements{9};
    EXPECT_FALSE(uncreated.GetElements(elements));
    EXPECT_EQ(elements, std::vector<float>(6, 0.0f));
    EXPECT_EQ(uncreated.GetOffsetY(), 0.0f);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // False here means that there is no matrix to ask, not that its elements differ from the
    // identity.
    EXPECT_FALSE(uncreated.IsIdentity());
}

TEST(GfxMatrix, PointsVectorsShearAndRectangleMaps)
{
    GfxMatrix matrix;
    // Maps x to 2x + 10 and y to 3y + 20, so (1, 1) becomes (12, 23) and (0, 0) becomes (10, 20).
    // Different factors and offsets per axis would expose swapped elements.
    ASSERT_TRUE(matrix.CreateFromElements(2, 0, 0, 3, 10, 20));
    std::vector<GfxPointF> points{{1, 1}, {0, 0}};
    ASSERT_TRUE(matrix.TransformPoints(points));
    EXPECT_EQ(points[0].x, 12.0f);
    EXPECT_EQ(points[0].y, 23.0f);
    EXPECT_EQ(points[1].x, 10.0f);
    std::vector<GfxPoint> pointsI{{1, 1}};
    ASSERT_TRUE(matrix.TransformPointsI(pointsI));
    EXPECT_EQ(pointsI[0].x, 12);
    EXPECT_EQ(pointsI[0].y, 23);
    std::vector<GfxPointF> vectors{{1, 1}};
    // Vectors are directions and take only the linear part: (1, 1) becomes (2, 3), without the
    // offset (10, 20).
    ASSERT_TRUE(matrix.TransformVectors(vectors));
    EXPECT_EQ(vectors[0].x, 2.0f);
    EXPECT_EQ(vectors[0].y, 3.0f);
    std::vector<GfxPoint> vectorsI{{1, 1}};
    ASSERT_TRUE(matrix.TransformVectorsI(vectorsI));
    EXPECT_EQ(vectorsI[0].x, 2);

    GfxMatrix shear;
    ASSERT_TRUE(shear.Create());
    // A horizontal shear of 1 adds y to x, so (0, 5) moves to (5, 5) and keeps its y.
    ASSERT_TRUE(shear.Shear(1, 0));
    std::vector<GfxPointF> sheared{{0, 5}};
    ASSERT_TRUE(shear.TransformPoints(sheared));
    EXPECT_EQ(sheared[0].x, 5.0f);
    EXPECT_EQ(sheared[0].y, 5.0f);

    // The rectangle (0, 0, 10, 10) onto corners (5, 5), (25, 5), (5, 45).
    GfxMatrix map;
    ASSERT_TRUE(map.CreateFromRectPoints(GfxRectF{0, 0, 10, 10}, {{{5, 5}, {25, 5}, {5, 45}}}));
    // The three points receive the top left, top right and bottom left corners. So x scales by (25
    // - 5) / 10 = 2, y by (45 - 5) / 10 = 4, and the offset is the first point.
    EXPECT_EQ(Elements(map), (std::vector<float>{2, 0, 0, 4, 5, 5}));
    GfxMatrix mapI;
    ASSERT_TRUE(mapI.CreateFromRectPointsI(GfxRect{0, 0, 10, 10}, {{{5, 5}, {25, 5}, {5, 45}}}));
    EXPECT_TRUE(mapI.Equals(map));
}

// Two overlapping squares: A = (0, 0, 20, 20), B = (10, 10, 20, 20), sampled in A only, in both, in B
// only and in neither.
TEST(GfxRegion, CombineModesSampledAtPoints)
{
    // The last two numbers are width and height, so B reaches from 10 to 30. The sample (25, 25)
    // lies in B but (35, 35) does not.
    const GfxRectF a{0, 0, 20, 20}, b{10, 10, 20, 20};
    const GfxPointF samples[] = {{5, 5}, {15, 15}, {25, 25}, {35, 35}};
    struct Row
    {
        const char *name;
        std::function<bool(GfxRegion &)> combine;
        // The expected answers, in the order of the samples above.
        bool inside[4];
    } rows[] = {
        {"omitted (intersect)",
         [&](GfxRegion &r) {
             // No mode is passed: what stays is the overlap, so the default has to be intersect
             // and not replace.
             return r.CombineRect(b);
         },
         {false, true, false, false}},
        {"replace",
         [&](GfxRegion &r) {
             return r.CombineRect(b, kGfxCombineReplace);
         },
         {false, true, true, false}},
        {"intersect",
         [&](GfxRegion &r) {
             return r.CombineRect(b, kGfxCombineIntersect);
         },
         {false, true, false, false}},
        {"union",
         [&](GfxRegion &r) {
             return r.CombineRect(b, kGfxCombineUnion);
         },
         {true, true, true, false}},
        {"xor",
         [&](GfxRegion &r) {
             return r.CombineRect(b, kGfxCombineXor);
         },
         {true, false, true, false}},
        {"exclude",
         [&](GfxRegion &r) {
             // Exclude keeps the part of A outside B. Complement, in the next row, is the mirror
             // image and keeps the part of B outside A.
             return r.CombineRect(b, kGfxCombineExclude);
         },
         {true, false, false, false}},
        {"complement",
         [&](GfxRegion &r) {
             return r.CombineRect(b, kGfxCombineComplement);
         },
         {false, false, true, false}},
        {"union, integer rectangle",
         [&](GfxRegion &r) {
             return r.CombineRectI(GfxRect{10, 10, 20, 20}, kGfxCombineUnion);
         },
         {true, true, true, false}},
        {"xor with a region",
         [&](GfxRegion &r) {
             // The second region lives only inside this lambda, so the combined region is sampled
             // after its operand has gone out of scope.
             GfxRegion other;
             return other.CreateFromRect(b) && r.CombineRegion(other, kGfxCombineXor);
         },
         {true, false, true, false}},
        {"exclude a path",
         [&](GfxRegion &r) {
             GfxPath path;
             return path.Create() && path.AddRectangle(10, 10, 20, 20) && r.CombinePath(path, kGfxCombineExclude);
         },
         {true, false, false, false}},
        {"complement of a path, mode omitted (intersect)",
         [&](GfxRegion &r) {
             GfxPath path;
             // No mode is passed, so the path is intersected with A and only the sample (15, 15)
             // stays inside.
             return path.Create() && path.AddRectangle(10, 10, 20, 20) && r.CombinePath(path);
         },
         {false, true, false, false}},
    };
    // Never created: the floating point hit test has to work without a graphics object, while the
    // integer form gets the one of the canvas.
    GfxGraphics none;
    for (const Row &row : rows)
    {
        // A new region per row, as each combine changes the region it works on.
        GfxRegion region;
        ASSERT_TRUE(region.CreateFromRect(a)) << row.name;
        ASSERT_TRUE(row.combine(region)) << row.name;
        Canvas canvas(40, 40);
        GfxSolidBrush black;
        ASSERT_TRUE(black.Create(Canvas::kBlack));
        ASSERT_TRUE(canvas.graphics.FillRegion(black, region));
        for (int i = 0; i < 4; ++i)
        {
            const GfxPointF &p = samples[i];
            // Each sample is checked in three ways that must agree: both hit tests and the pixel
            // that filling the region painted.
            EXPECT_EQ(region.IsVisiblePoint(p, none), row.inside[i]) << row.name << " at " << p.x;
            EXPECT_EQ(region.IsVisiblePointI(GfxPoint{int(p.x), int(p.y)}, canvas.graphics), row.inside[i])
                << row.name << " at " << p.x;
            EXPECT_EQ(canvas.Pixel(int(p.x), int(p.y)) == Canvas::kBlack, row.inside[i]) << row.name << " at " << p.x;
        }
    }
}

TEST(GfxRegion, BoundsEmptinessAndInfinity)
{
    Canvas canvas(10, 10);
    GfxRegion region;
    // A newly created region covers the whole plane; it does not start out empty.
    ASSERT_TRUE(region.Create());
    EXPECT_TRUE(region.IsInfinite(canvas.graphics));
    ASSERT_TRUE(region.MakeEmpty());
    EXPECT_TRUE(region.IsEmpty(canvas.graphics));
    ASSERT_TRUE(region.MakeInfinite());
    EXPECT_FALSE(region.IsEmpty(canvas.graphics));

    // With the mode omitted this intersects, and intersecting an infinite region leaves just the
    // rectangle. On an empty region the result would stay empty, hence MakeInfinite before it.
    ASSERT_TRUE(region.CombineRectI(GfxRect{2, 3, 4, 5}));
    GfxRectF bounds = region.GetBounds(canvas.graphics);
    EXPECT_EQ(bounds.x, 2.0f);
    EXPECT_EQ(bounds.height, 5.0f);
    ASSERT_TRUE(region.Translate(1.0f, 1.0f));
    ASSERT_TRUE(region.TranslateI(1, 0));
    GfxRect boundsI = region.GetBoundsI(canvas.graphics);
    // The shifts add up: x is 2 + 1 + 1 = 4 and y is 3 + 1 + 0 = 4.
    EXPECT_EQ(boundsI.x, 4);
    EXPECT_EQ(boundsI.y, 4);
    GfxMatrix doubled;
    ASSERT_TRUE(doubled.CreateFromElements(2, 0, 0, 2, 0, 0));
    // Scaling by 2 about the origin moves the region as well as growing it: (4, 4, 4, 5) becomes
    // (8, 8, 8, 10).
    ASSERT_TRUE(region.Transform(doubled));
    EXPECT_EQ(region.GetBoundsI(canvas.graphics).width, 8);

    // A rectangle counts as visible when any part of it meets the region. This one overlaps it
    // only from 8 to 10, while the next one ends at 3 and misses it.
    EXPECT_TRUE(region.IsVisibleRect(GfxRectF{0, 0, 10, 10}, canvas.graphics));
    EXPECT_FALSE(region.IsVisibleRectI(GfxRect{0, 0, 3, 3}, canvas.graphics));
    GfxRegion copy;
    ASSERT_TRUE(region.Clone(copy));
    EXPECT_TRUE(copy.Equals(region, canvas.graphics));
    // One pixel of shift is enough to break equality, which also shows that moving the clone
    // leaves the original in place.
    ASSERT_TRUE(copy.TranslateI(1, 0));
    EXPECT_FALSE(copy.Equals(region, canvas.graphics));

    GfxRegion uncreated;
    // The variable still holds an earlier rectangle, so the zero width below shows that a failed
    // call returns an empty one.
    bounds = uncreated.GetBounds(canvas.graphics);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(bounds.width, 0.0f);
    EXPECT_FALSE(uncreated.IsInfinite(canvas.graphics));
}

TEST(GfxRegion, Scans)
{
    GfxMatrix none; // GDI+ wants a matrix here: the identity
    ASSERT_TRUE(none.Create());
    GfxRegion region;
    ASSERT_TRUE(region.CreateFromRectI(GfxRect{0, 0, 10, 10}));
    // The squares leave a gap of 10 between them. How many rectangles GDI+ cuts the region into is
    // left open, so the test relies on the total area: 2 * 10 * 10 = 200.
    ASSERT_TRUE(region.CombineRectI(GfxRect{20, 0, 10, 10}, kGfxCombineUnion));
    EXPECT_GE(region.GetScansCount(none), 1);
    std::vector<GfxRectF> scans;
    const int count = region.GetScans(none, scans);
    // Both ways of counting must agree, as the count decides the size of the vector.
    ASSERT_EQ(count, region.GetScansCount(none));
    ASSERT_EQ(scans.size(), static_cast<size_t>(count));
    float area = 0;
    for (const GfxRectF &r : scans)
        area += r.width * r.height;
    EXPECT_EQ(area, 200.0f);
    std::vector<GfxRect> scansI;
    EXPECT_EQ(region.GetScansI(none, scansI), count);

    ASSERT_TRUE(region.MakeEmpty());
    // An empty region is a successful read of nothing, so the vector is cleared.
    EXPECT_EQ(region.GetScans(none, scans), 0);
    EXPECT_TRUE(scans.empty());

    GfxRegion uncreated;
    scans = {GfxRectF{1, 1, 1, 1}};
    // The return value is 0 here too, but this is a failure and the caller's vector keeps its one
    // element. Only the status and the vector tell the two cases apart.
    EXPECT_EQ(uncreated.GetScans(none, scans), 0);
    EXPECT_EQ(scans.size(), 1u);
}

TEST(GfxRegion, DataAndGdiRegionsRoundTrip)
{
    Canvas canvas(40, 40);
    GfxRegion region;
    ASSERT_TRUE(region.CreateFromRect(GfxRectF{5, 6, 10, 12}));
    const unsigned size = region.GetDataSize();
    ASSERT_GT(size, 0u);
    unsigned filled = 0;
    // The second argument reports how many bytes were written, which has to match the size asked
    // for.
    std::vector<uint8_t> data = region.GetData(static_cast<int>(size), filled);
    EXPECT_EQ(filled, size);
    ASSERT_EQ(data.size(), size);

    GfxRegion copy;
    ASSERT_TRUE(copy.CreateFromData(data, static_cast<int>(size)));
    EXPECT_TRUE(copy.Equals(region, canvas.graphics));

    // Sizes beyond the bytes are refused before GDI+ reads past them.
    GfxRegion refused;
    EXPECT_FALSE(refused.CreateFromData(data, static_cast<int>(size) + 16));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(refused.CreateFromData(data, -1));
    // After two refusals the object still holds no native region.
    EXPECT_EQ(refused.GetNativeHandle(), nullptr);
    // A negative size gives an empty result and an error status.
    EXPECT_TRUE(region.GetData(-1).empty());
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);

    // GetHrgn makes a new GDI region that belongs to the caller, which is why the test deletes it
    // below.
    HRGN gdi = region.GetHrgn(canvas.graphics);
    ASSERT_NE(gdi, nullptr);
    RECT box{};
    GetRgnBox(gdi, &box);
    EXPECT_EQ(box.left, 5);
    // A RECT holds edges, not sizes: the bottom is 6 + 12 = 18.
    EXPECT_EQ(box.bottom, 18);
    GfxRegion fromGdi;
    ASSERT_TRUE(fromGdi.CreateFromHrgn(gdi));
    // The HRGN is deleted before the bounds are read, so the new region has to hold its own copy
    // of the shape.
    DeleteObject(gdi);
    EXPECT_EQ(fromGdi.GetBoundsI(canvas.graphics).width, 10);

    GfxPath path;
    ASSERT_TRUE(path.Create());
    ASSERT_TRUE(path.AddEllipse(0, 0, 20, 20));
    GfxRegion round;
    ASSERT_TRUE(round.CreateFromPath(path));
    GfxGraphics none;
    EXPECT_TRUE(round.IsVisiblePoint(GfxPointF{10, 10}, none));
    // The circle has its centre at (10, 10) and radius 10. The point (1, 1) is about 12.7 away, so
    // it is outside although it lies in the bounding box.
    EXPECT_FALSE(round.IsVisiblePoint(GfxPointF{1, 1}, none));
}

TEST(GfxRegion, DeleteReleasesOnce)
{
    GfxRegion region;
    // Delete answers whether something was released: false before creation, true once, then false
    // again. Calling it twice must not release the handle twice.
    EXPECT_FALSE(region.Delete());
    ASSERT_TRUE(region.Create());
    EXPECT_TRUE(region.Delete());
    EXPECT_FALSE(region.Delete());
    GfxMatrix matrix;
    EXPECT_FALSE(matrix.Delete());
    ASSERT_TRUE(matrix.Create());
    EXPECT_TRUE(matrix.Delete());
    EXPECT_FALSE(matrix.Delete());
}

} // namespace
