/*
 * Builds, edits, measures and hit-tests GDI+ paths through the GDI+ flat API. Vectors become a
 * pointer and a count, the held handle goes in front, and the returned status passes through
 * Gfx_StoreStatus, which forms the bool result. A path must be created, or be the target of a
 * Clone, before the other methods have a native path to work on. Creating and cloning put a new
 * handle into an object, whereas the geometry methods alter the native path in place. Getters that
 * return plain values report failure only through g_gfxLastStatus.
 */
#include "gfx/gfx_path.h"

#include <cmath>

#include "gfx/gfx_array_args.h"
#include "gfx/gfx_font_family.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_string_format.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// Reinterprets the vector's storage instead of copying it, so GfxPointF must stay two floats in
// the order X, Y, exactly like PointF. The pointer is valid only while the vector lives and is not
// resized.
const PointF *Points(const std::vector<GfxPointF> &points)
{
    return reinterpret_cast<const PointF *>(points.data());
}
// The integer twin depends on GfxPoint matching Point in the same way: two 32-bit integers, X
// first.
const Point *Points(const std::vector<GfxPoint> &points)
{
    return reinterpret_cast<const Point *>(points.data());
}
// GDI+ takes signed 32-bit counts, so the size is narrowed here. An empty vector gives 0, and it
// is then left to GDI+ to accept or refuse the call.
template <class T> INT Count(const std::vector<T> &items)
{
    return static_cast<INT>(items.size());
}

// Reads the types or points: without a count the path's own is queried (false when that fails or is 0);
// the array is replaced by `count` zeroed elements and filled by `get(items, count)`.
template <class Item, class Get>
bool ReadPathArray(GpPath *path, std::vector<Item> &items, std::optional<int> count, Get get)
{
    INT n = 0;
    if (count)
    {
        // A negative count has to be stopped before the cast to size_t below, which would turn -1
        // into an enormous allocation.
        if (*count < 0)
            return Gfx_RefuseShortArray();
        n = *count;
    }
    else
    {
        // An empty path returns false here although the stored status is Ok, so a caller can tell
        // it from a failed query by g_gfxLastStatus.
        bool ok = Gfx_StoreStatus(GdipGetPointCount(path, &n));
        if (!ok || n == 0)
            return false;
    }
    // GDI+ writes into a separate vector, which is moved into the caller's array afterwards
    // whatever the status. When the read itself fails, the caller's former contents are therefore
    // gone and n elements, zeroed beforehand, take their place.
    std::vector<Item> filled(static_cast<size_t>(n));
    GpStatus status = get(filled.data(), n);
    items = std::move(filled);
    return Gfx_StoreStatus(status);
}

} // namespace

// The handle is cleared before the status is reported, so a second Delete, or the destructor after
// an explicit Delete, finds nullptr and does not release the same path twice.
bool GfxPath::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeletePath(Handle());
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxPath::Create(int fillMode)
{
    // The out parameter starts as the handle already held. If GDI+ fails without writing to it,
    // the object therefore keeps its old handle. On success the old path is no longer reachable
    // from here, so call Delete first when reusing an object.
    GpPath *handle = Handle();
    GpStatus status = GdipCreatePath(static_cast<GpFillMode>(fillMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPath::CreateFromPoints(const std::vector<GfxPointF> &points, const std::vector<uint8_t> &types, int fillMode)
{
    // The number of types decides how many points GDI+ reads. With 5 points and 4 types the fifth
    // point is ignored; with 3 points and 4 types the call is refused, since GDI+ would read past
    // the end of the points.
    if (points.size() < types.size())
        return Gfx_RefuseShortArray();
    GpPath *handle = Handle();
    GpStatus status =
        GdipCreatePath2(Points(points), types.data(), Count(types), static_cast<GpFillMode>(fillMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPath::CreateFromPointsI(const std::vector<GfxPoint> &points, const std::vector<uint8_t> &types, int fillMode)
{
    // Here the number of points is the count, so the check is the mirror image of the float form:
    // surplus types are ignored and missing ones are refused.
    if (types.size() < points.size())
        return Gfx_RefuseShortArray();
    GpPath *handle = Handle();
    GpStatus status =
        GdipCreatePath2I(Points(points), types.data(), Count(points), static_cast<GpFillMode>(fillMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPath::Clone(GfxPath &target) const
{
    // Seeded with the target's handle for the same reason as in Create. The copy is an independent
    // native path, which the target's own Delete releases.
    GpPath *copy = target.Handle();
    GpStatus status = GdipClonePath(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

bool GfxPath::Reset()
{
    return Gfx_StoreStatus(GdipResetPath(Handle()));
}

int GfxPath::GetFillMode() const
{
    // The preset value is what a failed call returns, and it equals a genuine alternate mode. Only
    // the stored status separates the two.
    GpFillMode fillMode = FillModeAlternate;
    Gfx_StoreStatus(GdipGetPathFillMode(Handle(), &fillMode));
    return static_cast<int>(fillMode);
}

bool GfxPath::SetFillMode(int fillMode)
{
    return Gfx_StoreStatus(GdipSetPathFillMode(Handle(), static_cast<GpFillMode>(fillMode)));
}

// Reads points and types in one GDI+ call through temporary blocks, then copies them into the
// vectors. The vectors are sized and zeroed first, so a failure after the count is known leaves
// `count` set and both arrays at that length, filled with zeros. If the count query fails, the
// record is not touched.
bool GfxPath::GetPathData(GfxPathData &data) const
{
    INT count = 0;
    if (!Gfx_StoreStatus(GdipGetPointCount(Handle(), &count)))
        return false;
    data.count = count;
    data.points.assign(static_cast<size_t>(count > 0 ? count : 0), GfxPointF());
    data.types.assign(data.points.size(), 0);
    if (count <= 0)
        return false;
    // A PointF takes 8 bytes and a type 1 byte, so a path of 4 points needs blocks of 32 and 4
    // bytes.
    auto *points = static_cast<PointF *>(Alloc(count * static_cast<int>(sizeof(PointF))));
    auto *types = static_cast<BYTE *>(Alloc(count));
    PathData block;
    block.Count = count;
    block.Points = points;
    block.Types = types;
    // This status stands when either block could not be allocated. GDI+ is then not called, and
    // the failure is reported like one of its own.
    GpStatus status = OutOfMemory;
    if (points != nullptr && types != nullptr)
        status = GdipGetPathData(Handle(), reinterpret_cast<GpPathData *>(&block));
    // The block's own destructor would delete[] what GdipAlloc gave.
    block.Points = nullptr;
    block.Types = nullptr;
    bool ok = Gfx_StoreStatus(status);
    // The blocks are copied only after success, because after a failure their contents are
    // undefined. They must also be read before the Free calls below.
    if (ok)
    {
        for (INT i = 0; i < count; ++i)
        {
            data.points[static_cast<size_t>(i)] = GfxPointF{points[i].X, points[i].Y};
            data.types[static_cast<size_t>(i)] = types[i];
        }
    }
    // Each block is tested by itself, since one allocation may have succeeded while the other
    // failed.
    if (points != nullptr)
        Free(points);
    if (types != nullptr)
        Free(types);
    return ok;
}

bool GfxPath::GetPathTypes(std::vector<uint8_t> &types, std::optional<int> count) const
{
    // The lambda is called before ReadPathArray returns, so capturing by reference is sound.
    // GfxPath::Handle() is read again inside it and gives the same path whose points were counted.
    return ReadPathArray(Handle(), types, count, [&](uint8_t *items, INT n) {
        return GdipGetPathTypes(Handle(), items, n);
    });
}

bool GfxPath::GetPathPoints(std::vector<GfxPointF> &points, std::optional<int> count) const
{
    // GDI+ writes straight into the GfxPointF elements, which rests on the same layout match as
    // Points().
    return ReadPathArray(Handle(), points, count, [&](GfxPointF *items, INT n) {
        return GdipGetPathPoints(Handle(), reinterpret_cast<PointF *>(items), n);
    });
}

bool GfxPath::GetPathPointsI(std::vector<GfxPoint> &points, std::optional<int> count) const
{
    return ReadPathArray(Handle(), points, count, [&](GfxPoint *items, INT n) {
        return GdipGetPathPointsI(Handle(), reinterpret_cast<Point *>(items), n);
    });
}

// Ends the current figure without closing it. Without this call, a line or arc added next is
// joined to the end of the open figure by a straight line.
bool GfxPath::StartFigure()
{
    return Gfx_StoreStatus(GdipStartPathFigure(Handle()));
}

bool GfxPath::CloseFigure()
{
    return Gfx_StoreStatus(GdipClosePathFigure(Handle()));
}

bool GfxPath::CloseAllFigures()
{
    return Gfx_StoreStatus(GdipClosePathFigures(Handle()));
}

bool GfxPath::SetMarker()
{
    return Gfx_StoreStatus(GdipSetPathMarker(Handle()));
}

bool GfxPath::ClearMarkers()
{
    return Gfx_StoreStatus(GdipClearPathMarkers(Handle()));
}

bool GfxPath::Reverse()
{
    return Gfx_StoreStatus(GdipReversePath(Handle()));
}

GfxPointF GfxPath::GetLastPoint() const
{
    GfxPointF point;
    // The point is reset on failure so that nothing GDI+ may have written before failing reaches
    // the caller.
    if (!Gfx_StoreStatus(GdipGetPathLastPoint(Handle(), reinterpret_cast<PointF *>(&point))))
        point = GfxPointF();
    return point;
}

bool GfxPath::AddLine(float x1, float y1, float x2, float y2)
{
    return Gfx_StoreStatus(GdipAddPathLine(Handle(), x1, y1, x2, y2));
}

bool GfxPath::AddLineI(int x1, int y1, int x2, int y2)
{
    return Gfx_StoreStatus(GdipAddPathLineI(Handle(), x1, y1, x2, y2));
}

// Consecutive points are joined, so n points give n - 1 segments.
bool GfxPath::AddLines(const std::vector<GfxPointF> &points)
{
    return Gfx_StoreStatus(GdipAddPathLine2(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddLinesI(const std::vector<GfxPoint> &points)
{
    return Gfx_StoreStatus(GdipAddPathLine2I(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipAddPathArc(Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxPath::AddArcI(int x, int y, int width, int height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipAddPathArcI(Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    return Gfx_StoreStatus(GdipAddPathBezier(Handle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GfxPath::AddBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return Gfx_StoreStatus(GdipAddPathBezierI(Handle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// The first curve takes four points and each further one three, starting where the previous curve
// ended. Valid counts are therefore 4, 7, 10 and so on.
bool GfxPath::AddBeziers(const std::vector<GfxPointF> &points)
{
    return Gfx_StoreStatus(GdipAddPathBeziers(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddBeziersI(const std::vector<GfxPoint> &points)
{
    return Gfx_StoreStatus(GdipAddPathBeziersI(Handle(), Points(points), Count(points)));
}

// Draws a cardinal spline through the points with the GDI+ default tension of 0.5. The WithTension
// forms take the value from the caller, where 0 gives straight lines.
bool GfxPath::AddCurve(const std::vector<GfxPointF> &points)
{
    return Gfx_StoreStatus(GdipAddPathCurve(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddCurveWithTension(const std::vector<GfxPointF> &points, float tension)
{
    return Gfx_StoreStatus(GdipAddPathCurve2(Handle(), Points(points), Count(points), tension));
}

// All points go to GDI+ and shape the curve, but only part of it is added. With 5 points, offset 1
// and segments 2, the curve runs from points[1] to points[3], and the neighbours outside still
// influence its ends.
bool GfxPath::AddCurveSegment(const std::vector<GfxPointF> &points, int offset, int segments, float tension)
{
    return Gfx_StoreStatus(GdipAddPathCurve3(Handle(), Points(points), Count(points), offset, segments, tension));
}

bool GfxPath::AddCurveI(const std::vector<GfxPoint> &points)
{
    return Gfx_StoreStatus(GdipAddPathCurveI(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddCurveWithTensionI(const std::vector<GfxPoint> &points, float tension)
{
    return Gfx_StoreStatus(GdipAddPathCurve2I(Handle(), Points(points), Count(points), tension));
}

bool GfxPath::AddCurveSegmentI(const std::vector<GfxPoint> &points, int offset, int segments, float tension)
{
    return Gfx_StoreStatus(GdipAddPathCurve3I(Handle(), Points(points), Count(points), offset, segments, tension));
}

// The spline also runs from the last point back to the first, so the starting point need not be
// repeated at the end.
bool GfxPath::AddClosedCurve(const std::vector<GfxPointF> &points)
{
    return Gfx_StoreStatus(GdipAddPathClosedCurve(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddClosedCurveWithTension(const std::vector<GfxPointF> &points, float tension)
{
    return Gfx_StoreStatus(GdipAddPathClosedCurve2(Handle(), Points(points), Count(points), tension));
}

bool GfxPath::AddClosedCurveI(const std::vector<GfxPoint> &points)
{
    return Gfx_StoreStatus(GdipAddPathClosedCurveI(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddClosedCurveWithTensionI(const std::vector<GfxPoint> &points, float tension)
{
    return Gfx_StoreStatus(GdipAddPathClosedCurve2I(Handle(), Points(points), Count(points), tension));
}

bool GfxPath::AddRectangle(float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipAddPathRectangle(Handle(), x, y, width, height));
}

// Only the corners are added explicitly. GDI+ joins each arc to the end of the previous one with a
// straight line, which makes three sides, and closing the figure makes the last. The arcs must
// therefore stay in clockwise order. A figure still open beforehand would be joined to the first
// arc, so call StartFigure first in that case.
bool GfxPath::AddRoundRectangle(float x, float y, float width, float height, int percent)
{
    // Values outside the range are pulled to its ends: 0 becomes 1 and 250 becomes 100.
    const int p = percent < 1 ? 1 : (percent > 100 ? 100 : percent);
    // These are the full sizes of the ellipse behind each corner, so the radii are half of them. A
    // 200 by 100 rectangle at 25 percent gives 50 and 25, hence radii of 25 and 12.5. At 100
    // percent with whole sizes, the four arcs form an ellipse.
    const float cw = static_cast<float>(std::trunc(static_cast<double>(width) * p / 100.0));
    const float ch = static_cast<float>(std::trunc(static_cast<double>(height) * p / 100.0));
    const float right = x + width;
    const float bottom = y + height;
    // Begins at the top of the corner ellipse (270 degrees) and sweeps to its right side. For x
    // 10, y 20, the size above and 25 percent, the box lies at 160, 20 and the next one at 160,
    // 95.
    GdipAddPathArc(Handle(), right - cw, y, cw, ch, 270.0f, 90.0f);
    GdipAddPathArc(Handle(), right - cw, bottom - ch, cw, ch, 0.0f, 90.0f);
    GdipAddPathArc(Handle(), x, bottom - ch, cw, ch, 90.0f, 90.0f);
    GdipAddPathArc(Handle(), x, y, cw, ch, 180.0f, 90.0f);
    return Gfx_StoreStatus(GdipClosePathFigure(Handle()));
}

bool GfxPath::AddRectangles(const std::vector<GfxRectF> &rects)
{
    return Gfx_StoreStatus(
        GdipAddPathRectangles(Handle(), reinterpret_cast<const RectF *>(rects.data()), Count(rects)));
}

bool GfxPath::AddRectangleI(int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipAddPathRectangleI(Handle(), x, y, width, height));
}

bool GfxPath::AddRectanglesI(const std::vector<GfxRect> &rects)
{
    return Gfx_StoreStatus(
        GdipAddPathRectanglesI(Handle(), reinterpret_cast<const Rect *>(rects.data()), Count(rects)));
}

bool GfxPath::AddEllipse(float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipAddPathEllipse(Handle(), x, y, width, height));
}

bool GfxPath::AddEllipseI(int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipAddPathEllipseI(Handle(), x, y, width, height));
}

bool GfxPath::AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipAddPathPie(Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxPath::AddPieI(int x, int y, int width, int height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipAddPathPieI(Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxPath::AddPolygon(const std::vector<GfxPointF> &points)
{
    return Gfx_StoreStatus(GdipAddPathPolygon(Handle(), Points(points), Count(points)));
}

bool GfxPath::AddPolygonI(const std::vector<GfxPoint> &points)
{
    return Gfx_StoreStatus(GdipAddPathPolygonI(Handle(), Points(points), Count(points)));
}

// The other path is only read and keeps its handle. A nonzero `connect` asks GDI+ to join its
// first figure to this path's last one, which works only if both are open.
bool GfxPath::AddPath(const GfxPath &path, int connect)
{
    return Gfx_StoreStatus(GdipAddPathPath(Handle(), path.Handle(), connect));
}

bool GfxPath::AddString(const std::string &text, const GfxFontFamily &family, int emSize, const GfxRectF &layout,
                        int style, const GfxStringFormat &format)
{
    return AddStringW(Gfx_AnsiToWideBytes(text), family, emSize, layout, style, format);
}

bool GfxPath::AddStringW(const std::wstring &text, const GfxFontFamily &family, int emSize, const GfxRectF &layout,
                         int style, const GfxStringFormat &format)
{
    // The length runs to the first NUL instead of coming from text.size(), so a terminator stored
    // inside the string, or anything behind it, does not reach GDI+ as characters.
    return Gfx_StoreStatus(GdipAddPathString(Handle(), text.c_str(), lstrlenW(text.c_str()), family.Handle(), style,
                                             static_cast<REAL>(emSize), reinterpret_cast<const RectF *>(&layout),
                                             format.Handle()));
}

bool GfxPath::AddStringI(const std::string &text, const GfxFontFamily &family, int emSize, const GfxRect &layout,
                         int style, const GfxStringFormat &format)
{
    return AddStringIW(Gfx_AnsiToWideBytes(text), family, emSize, layout, style, format);
}

bool GfxPath::AddStringIW(const std::wstring &text, const GfxFontFamily &family, int emSize, const GfxRect &layout,
                          int style, const GfxStringFormat &format)
{
    return Gfx_StoreStatus(GdipAddPathStringI(Handle(), text.c_str(), lstrlenW(text.c_str()), family.Handle(), style,
                                              static_cast<REAL>(emSize), reinterpret_cast<const Rect *>(&layout),
                                              format.Handle()));
}

bool GfxPath::Transform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipTransformPath(Handle(), matrix.Handle()));
}

GfxRectF GfxPath::GetBounds(const GfxMatrix &matrix, const GfxPen &pen) const
{
    GfxRectF bounds;
    if (!Gfx_StoreStatus(
            GdipGetPathWorldBounds(Handle(), reinterpret_cast<RectF *>(&bounds), matrix.Handle(), pen.Handle())))
        bounds = GfxRectF();
    return bounds;
}

GfxRect GfxPath::GetBoundsI(const GfxMatrix &matrix, const GfxPen &pen) const
{
    GfxRect bounds;
    if (!Gfx_StoreStatus(
            GdipGetPathWorldBoundsI(Handle(), reinterpret_cast<Rect *>(&bounds), matrix.Handle(), pen.Handle())))
        bounds = GfxRect();
    return bounds;
}

// Replaces the curves in this path by line segments for good; clone the path first if the curves
// are needed later. A smaller flatness keeps closer to the curve and yields more points.
bool GfxPath::Flatten(const GfxMatrix &matrix, float flatness)
{
    return Gfx_StoreStatus(GdipFlattenPath(Handle(), matrix.Handle(), flatness));
}

// Turns the path into the outline of the area the pen would cover, so filling it afterwards looks
// like the stroke.
bool GfxPath::Widen(const GfxPen &pen, const GfxMatrix &matrix, float flatness)
{
    return Gfx_StoreStatus(GdipWidenPath(Handle(), pen.Handle(), matrix.Handle(), flatness));
}

bool GfxPath::Outline(const GfxMatrix &matrix, float flatness)
{
    return Gfx_StoreStatus(GdipWindingModeOutline(Handle(), matrix.Handle(), flatness));
}

bool GfxPath::Warp(const std::vector<GfxPointF> &destination, const GfxRectF &source, const GfxMatrix &matrix,
                   int warpMode, float flatness)
{
    // The source rectangle is passed as four separate floats. The destination holds three or four
    // points for its upper-left, upper-right, lower-left and lower-right corners; with three, GDI+
    // derives the fourth as for a parallelogram.
    return Gfx_StoreStatus(GdipWarpPath(Handle(), matrix.Handle(), Points(destination), Count(destination), source.x,
                                        source.y, source.width, source.height, static_cast<WarpMode>(warpMode),
                                        flatness));
}

int GfxPath::GetPointCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetPointCount(Handle(), &count));
    return count;
}

bool GfxPath::IsVisible(float x, float y, const GfxGraphics &graphics) const
{
    // The answer starts as FALSE, so a failed call looks like a point outside the path. A caller
    // who cares must look at g_gfxLastStatus.
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsVisiblePathPoint(Handle(), x, y, graphics.Handle(), &answer));
    return answer != FALSE;
}

bool GfxPath::IsVisibleI(int x, int y, const GfxGraphics &graphics) const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsVisiblePathPointI(Handle(), x, y, graphics.Handle(), &answer));
    return answer != FALSE;
}

// Tests the stroke the pen would draw, not the filled area, so a point in the middle of a large
// closed figure is usually not a hit.
bool GfxPath::IsOutlineVisible(float x, float y, const GfxPen &pen, const GfxGraphics &graphics) const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsOutlineVisiblePathPoint(Handle(), x, y, pen.Handle(), graphics.Handle(), &answer));
    return answer != FALSE;
}

bool GfxPath::IsOutlineVisibleI(int x, int y, const GfxPen &pen, const GfxGraphics &graphics) const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsOutlineVisiblePathPointI(Handle(), x, y, pen.Handle(), graphics.Handle(), &answer));
    return answer != FALSE;
}
