#include "gfx/gfx_graphics.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_graphics_blocks.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_region.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using namespace gfx_blocks;

// The end points are world coordinates, so the transform set on the graphics object applies to
// them. Width, dash style and colour all come from the pen.
bool GfxGraphics::DrawLine(const GfxPen &pen, float x1, float y1, float x2, float y2)
{
    return Gfx_StoreStatus(GdipDrawLine(Handle(), pen.Handle(), x1, y1, x2, y2));
}

bool GfxGraphics::DrawLineI(const GfxPen &pen, int x1, int y1, int x2, int y2)
{
    return Gfx_StoreStatus(GdipDrawLineI(Handle(), pen.Handle(), x1, y1, x2, y2));
}

// Joins consecutive points, so n points give n - 1 segments: four points make three lines. The
// figure stays open, unlike in DrawPolygon(). GDI+ needs at least two points, and that check is
// left to it, so a shorter list shows up as a failed status.
bool GfxGraphics::DrawLines(const GfxPen &pen, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawLines(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawLinesI(const GfxPen &pen, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawLinesI(Handle(), pen.Handle(), Data(block), Count(block)));
}

// The four box values bound the whole ellipse, of which only a part is drawn. Angles are in
// degrees, clockwise from the positive x axis, and sweepAngle counts from startAngle: start 90
// with sweep 90 runs from the bottom of the ellipse to its left side.
bool GfxGraphics::DrawArc(const GfxPen &pen, float x, float y, float width, float height, float startAngle,
                          float sweepAngle)
{
    return Gfx_StoreStatus(GdipDrawArc(Handle(), pen.Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxGraphics::DrawArcI(const GfxPen &pen, int x, int y, int width, int height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipDrawArcI(Handle(), pen.Handle(), x, y, width, height, startAngle, sweepAngle));
}

// The first and fourth points are the ends of the curve. The second and third are control points
// that pull it towards them, and it doesn't normally pass through them.
bool GfxGraphics::DrawBezier(const GfxPen &pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                             float y4)
{
    return Gfx_StoreStatus(GdipDrawBezier(Handle(), pen.Handle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GfxGraphics::DrawBezierI(const GfxPen &pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return Gfx_StoreStatus(GdipDrawBezierI(Handle(), pen.Handle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// Each curve after the first starts at the end of the one before, so the list must hold 3n + 1
// points: four give one curve, seven give two. Five points fit no whole number of curves, and GDI+
// answers with an error status.
bool GfxGraphics::DrawBeziers(const GfxPen &pen, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawBeziers(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawBeziersI(const GfxPen &pen, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawBeziersI(Handle(), pen.Handle(), Data(block), Count(block)));
}

// The pen is centred on the edge, so the outline reaches past the given size. Without smoothing
// and with a pen one pixel wide, x = 0 and width = 10 touch columns 0 to 10, while FillRectangle()
// with the same numbers covers columns 0 to 9.
bool GfxGraphics::DrawRectangle(const GfxPen &pen, float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipDrawRectangle(Handle(), pen.Handle(), x, y, width, height));
}

bool GfxGraphics::DrawRectangleI(const GfxPen &pen, int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipDrawRectangleI(Handle(), pen.Handle(), x, y, width, height));
}

// The whole list goes out in a single GDI+ call, so the caller gets one status for the batch and
// can't tell from it which rectangle was at fault.
bool GfxGraphics::DrawRectangles(const GfxPen &pen, const std::vector<GfxRectF> &rects)
{
    std::vector<RectF> block = ToBlock(rects);
    return Gfx_StoreStatus(GdipDrawRectangles(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawRectanglesI(const GfxPen &pen, const std::vector<GfxRect> &rects)
{
    std::vector<Rect> block = ToBlock(rects);
    return Gfx_StoreStatus(GdipDrawRectanglesI(Handle(), pen.Handle(), Data(block), Count(block)));
}

// The ellipse is inscribed in the box, so equal width and height give a circle.
bool GfxGraphics::DrawEllipse(const GfxPen &pen, float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipDrawEllipse(Handle(), pen.Handle(), x, y, width, height));
}

bool GfxGraphics::DrawEllipseI(const GfxPen &pen, int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipDrawEllipseI(Handle(), pen.Handle(), x, y, width, height));
}

// Takes the same box and angles as DrawArc(), but also draws the two straight lines from the ends
// of the arc to the centre of the ellipse.
bool GfxGraphics::DrawPie(const GfxPen &pen, float x, float y, float width, float height, float startAngle,
                          float sweepAngle)
{
    return Gfx_StoreStatus(GdipDrawPie(Handle(), pen.Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxGraphics::DrawPieI(const GfxPen &pen, int x, int y, int width, int height, float startAngle, float sweepAngle)
{
    return Gfx_StoreStatus(GdipDrawPieI(Handle(), pen.Handle(), x, y, width, height, startAngle, sweepAngle));
}

// GDI+ adds the closing edge from the last point to the first, so the caller needn't repeat the
// first point: three points already give a full triangle.
bool GfxGraphics::DrawPolygon(const GfxPen &pen, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawPolygon(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawPolygonI(const GfxPen &pen, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawPolygonI(Handle(), pen.Handle(), Data(block), Count(block)));
}

// The figures come from the path object as they stand, so one that was left open there is drawn
// without a closing line.
bool GfxGraphics::DrawPath(const GfxPen &pen, const GfxPath &path)
{
    return Gfx_StoreStatus(GdipDrawPath(Handle(), pen.Handle(), path.Handle()));
}

// Draws a cardinal spline that passes through the given points, with the GDI+ default tension of
// 0.5. DrawCurve2() is the one to use for another tension.
bool GfxGraphics::DrawCurve(const GfxPen &pen, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawCurve(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawCurveI(const GfxPen &pen, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawCurveI(Handle(), pen.Handle(), Data(block), Count(block)));
}

// A tension of 0 gives straight lines between the points, and larger values make the curve bend
// more.
bool GfxGraphics::DrawCurve2(const GfxPen &pen, const std::vector<GfxPointF> &points, float tension)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawCurve2(Handle(), pen.Handle(), Data(block), Count(block), tension));
}

bool GfxGraphics::DrawCurve2I(const GfxPen &pen, const std::vector<GfxPoint> &points, float tension)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawCurve2I(Handle(), pen.Handle(), Data(block), Count(block), tension));
}

namespace
{

// The segments from `offset` on must lie within the points (each segment ends on the next point).
bool CurveSegmentsFit(size_t count, int offset, int segments)
{
    // The sign tests must come first, because a negative int cast to size_t would turn into a huge
    // number. Adding as size_t also avoids int overflow. With 5 points, offset 1 and 3 segments
    // give 4 < 5 and pass, while 4 segments give 5 and fail. An empty list fails for any offset,
    // and zero segments pass as long as offset names an existing point.
    return offset >= 0 && segments >= 0 && static_cast<size_t>(offset) + static_cast<size_t>(segments) < count;
}

} // namespace

// Draws only a stretch of the spline: offset is the index of the point where it starts and
// segments is the number of gaps between points to cover.
bool GfxGraphics::DrawCurve3(const GfxPen &pen, const std::vector<GfxPointF> &points, int offset, int segments,
                             float tension)
{
    if (!CurveSegmentsFit(points.size(), offset, segments))
        return Refuse();
    // The full list is passed, not just the chosen stretch, because points next to that stretch
    // still shape the curve at its ends.
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(
        GdipDrawCurve3(Handle(), pen.Handle(), Data(block), Count(block), offset, segments, tension));
}

bool GfxGraphics::DrawCurve3I(const GfxPen &pen, const std::vector<GfxPoint> &points, int offset, int segments,
                              float tension)
{
    // Uses the same range rule as DrawCurve3(), tested on the caller's vector before anything is
    // copied.
    if (!CurveSegmentsFit(points.size(), offset, segments))
        return Refuse();
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(
        GdipDrawCurve3I(Handle(), pen.Handle(), Data(block), Count(block), offset, segments, tension));
}

// Adds a curved piece from the last point back to the first, so the join is smooth as well. GDI+
// wants at least three points for this.
bool GfxGraphics::DrawClosedCurve(const GfxPen &pen, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawClosedCurve(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawClosedCurveI(const GfxPen &pen, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawClosedCurveI(Handle(), pen.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::DrawClosedCurve2(const GfxPen &pen, const std::vector<GfxPointF> &points, float tension)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawClosedCurve2(Handle(), pen.Handle(), Data(block), Count(block), tension));
}

bool GfxGraphics::DrawClosedCurve2I(const GfxPen &pen, const std::vector<GfxPoint> &points, float tension)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipDrawClosedCurve2I(Handle(), pen.Handle(), Data(block), Count(block), tension));
}

// Sets the surface to the colour instead of blending it over what is there, so a colour with zero
// alpha leaves transparent pixels on a surface that stores alpha.
bool GfxGraphics::Clear(GfxArgb colour)
{
    return Gfx_StoreStatus(GdipGraphicsClear(Handle(), colour));
}

bool GfxGraphics::FillRectangle(const GfxBrush &brush, float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipFillRectangle(Handle(), brush.Handle(), x, y, width, height));
}

// Unpacks the structure into the same GDI+ call that FillRectangle() makes, so both give the same
// result for equal numbers.
bool GfxGraphics::FillRectangleFromRect(const GfxBrush &brush, const GfxRectF &rect)
{
    return Gfx_StoreStatus(GdipFillRectangle(Handle(), brush.Handle(), rect.x, rect.y, rect.width, rect.height));
}

bool GfxGraphics::FillRectangleI(const GfxBrush &brush, int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipFillRectangleI(Handle(), brush.Handle(), x, y, width, height));
}

bool GfxGraphics::FillRectangles(const GfxBrush &brush, const std::vector<GfxRectF> &rects)
{
    std::vector<RectF> block = ToBlock(rects);
    return Gfx_StoreStatus(GdipFillRectangles(Handle(), brush.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::FillRectanglesI(const GfxBrush &brush, const std::vector<GfxRect> &rects)
{
    std::vector<Rect> block = ToBlock(rects);
    return Gfx_StoreStatus(GdipFillRectanglesI(Handle(), brush.Handle(), Data(block), Count(block)));
}

// The fillMode number is cast straight to the GDI+ enum, where 0 is alternate and 1 is winding. It
// matters when edges cross: a five-pointed star drawn in one stroke keeps a hollow centre with
// alternate and is solid with winding.
bool GfxGraphics::FillPolygon(const GfxBrush &brush, const std::vector<GfxPointF> &points, int fillMode)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(
        GdipFillPolygon(Handle(), brush.Handle(), Data(block), Count(block), static_cast<FillMode>(fillMode)));
}

bool GfxGraphics::FillPolygonI(const GfxBrush &brush, const std::vector<GfxPoint> &points, int fillMode)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(
        GdipFillPolygonI(Handle(), brush.Handle(), Data(block), Count(block), static_cast<FillMode>(fillMode)));
}

bool GfxGraphics::FillEllipse(const GfxBrush &brush, float x, float y, float width, float height)
{
    return Gfx_StoreStatus(GdipFillEllipse(Handle(), brush.Handle(), x, y, width, height));
}

bool GfxGraphics::FillEllipseI(const GfxBrush &brush, int x, int y, int width, int height)
{
    return Gfx_StoreStatus(GdipFillEllipseI(Handle(), brush.Handle(), x, y, width, height));
}

// Fills the wedge between the arc and the centre, with angles read as in DrawArc().
bool GfxGraphics::FillPie(const GfxBrush &brush, float x, float y, float width, float height, float startAngle,
                          float sweepAngle)
{
    return Gfx_StoreStatus(GdipFillPie(Handle(), brush.Handle(), x, y, width, height, startAngle, sweepAngle));
}

bool GfxGraphics::FillPieI(const GfxBrush &brush, int x, int y, int width, int height, float startAngle,
                           float sweepAngle)
{
    return Gfx_StoreStatus(GdipFillPieI(Handle(), brush.Handle(), x, y, width, height, startAngle, sweepAngle));
}

// Takes no fill mode because the path carries its own. Open figures are filled as if they were
// closed.
bool GfxGraphics::FillPath(const GfxBrush &brush, const GfxPath &path)
{
    return Gfx_StoreStatus(GdipFillPath(Handle(), brush.Handle(), path.Handle()));
}

// Without further arguments GDI+ uses a tension of 0.5 and the alternate fill mode;
// FillClosedCurve2() lets the caller set both.
bool GfxGraphics::FillClosedCurve(const GfxBrush &brush, const std::vector<GfxPointF> &points)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipFillClosedCurve(Handle(), brush.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::FillClosedCurve2(const GfxBrush &brush, const std::vector<GfxPointF> &points, float tension,
                                   int fillMode)
{
    std::vector<PointF> block = ToBlock(points);
    return Gfx_StoreStatus(GdipFillClosedCurve2(Handle(), brush.Handle(), Data(block), Count(block), tension,
                                                static_cast<FillMode>(fillMode)));
}

bool GfxGraphics::FillClosedCurveI(const GfxBrush &brush, const std::vector<GfxPoint> &points)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipFillClosedCurveI(Handle(), brush.Handle(), Data(block), Count(block)));
}

bool GfxGraphics::FillClosedCurve2I(const GfxBrush &brush, const std::vector<GfxPoint> &points, float tension,
                                    int fillMode)
{
    std::vector<Point> block = ToBlock(points);
    return Gfx_StoreStatus(GdipFillClosedCurve2I(Handle(), brush.Handle(), Data(block), Count(block), tension,
                                                 static_cast<FillMode>(fillMode)));
}

// Fills the area that the region describes, still limited by the clipping set on the graphics
// object.
bool GfxGraphics::FillRegion(const GfxBrush &brush, const GfxRegion &region)
{
    return Gfx_StoreStatus(GdipFillRegion(Handle(), brush.Handle(), region.Handle()));
}
