#pragma once
// GfxPath: a GDI+ graphics path. Angles in degrees, clockwise from the x axis. Fill modes: alternate 0
// (when omitted), winding 1. Warp modes: perspective 0, bilinear 1. Point types are the GDI+ type bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_matrix.h"
#include "gfx/gfx_object.h"
#include "gfx/gfx_pen.h"

class GfxFontFamily;
class GfxGraphics;
class GfxStringFormat;

constexpr float kGfxDefaultFlatness = 0.25f;

struct GfxPathData
{
    int count = 0;
    std::vector<GfxPointF> points;
    std::vector<uint8_t> types;
};

class GfxPath : public GfxObject
{
public:
    GfxPath() = default;
    ~GfxPath() override
    {
        Delete();
    }

    Gdiplus::GpPath *Handle() const
    {
        return HandleAs<Gdiplus::GpPath>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held path without releasing it.
    bool Create(int fillMode = kGfxFillModeAlternate);
    // Count: the types (float form) or the points (integer form); refused with status 2 (no call) when
    // the other array is shorter.
    bool CreateFromPoints(const std::vector<GfxPointF> &points, const std::vector<uint8_t> &types,
                          int fillMode = kGfxFillModeAlternate);
    bool CreateFromPointsI(const std::vector<GfxPoint> &points, const std::vector<uint8_t> &types,
                           int fillMode = kGfxFillModeAlternate);
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxPath &target) const;
    bool Reset();
    int GetFillMode() const;
    bool SetFillMode(int fillMode);
    // Fills the record with the path's points and types; false for an empty path (count 0, empty arrays).
    bool GetPathData(GfxPathData &data) const;
    // Without `count` the path's point count is used, and an empty path gives false with the array
    // unchanged. A given count is used as is (negative: refused with status 2, no call).
    bool GetPathTypes(std::vector<uint8_t> &types, std::optional<int> count = std::nullopt) const;
    bool GetPathPoints(std::vector<GfxPointF> &points, std::optional<int> count = std::nullopt) const;
    bool GetPathPointsI(std::vector<GfxPoint> &points, std::optional<int> count = std::nullopt) const;
    bool StartFigure();
    bool CloseFigure();
    bool CloseAllFigures();
    bool SetMarker();
    bool ClearMarkers();
    bool Reverse();
    // Zero on failure.
    GfxPointF GetLastPoint() const;
    bool AddLine(float x1, float y1, float x2, float y2);
    bool AddLineI(int x1, int y1, int x2, int y2);
    bool AddLines(const std::vector<GfxPointF> &points);
    bool AddLinesI(const std::vector<GfxPoint> &points);
    bool AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    bool AddArcI(int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    bool AddBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    bool AddBeziers(const std::vector<GfxPointF> &points);
    bool AddBeziersI(const std::vector<GfxPoint> &points);
    bool AddCurve(const std::vector<GfxPointF> &points);
    bool AddCurveWithTension(const std::vector<GfxPointF> &points, float tension);
    bool AddCurveSegment(const std::vector<GfxPointF> &points, int offset, int segments, float tension);
    bool AddCurveI(const std::vector<GfxPoint> &points);
    bool AddCurveWithTensionI(const std::vector<GfxPoint> &points, float tension);
    bool AddCurveSegmentI(const std::vector<GfxPoint> &points, int offset, int segments, float tension);
    bool AddClosedCurve(const std::vector<GfxPointF> &points);
    bool AddClosedCurveWithTension(const std::vector<GfxPointF> &points, float tension);
    bool AddClosedCurveI(const std::vector<GfxPoint> &points);
    bool AddClosedCurveWithTensionI(const std::vector<GfxPoint> &points, float tension);
    bool AddRectangle(float x, float y, float width, float height);
    // Four quarter arcs whose corner boxes are `percent` (clamped to 1..100) of the width and height,
    // truncated to whole units, closed into a figure. Only the closing call's status is kept.
    bool AddRoundRectangle(float x, float y, float width, float height, int percent);
    bool AddRectangles(const std::vector<GfxRectF> &rects);
    bool AddRectangleI(int x, int y, int width, int height);
    bool AddRectanglesI(const std::vector<GfxRect> &rects);
    bool AddEllipse(float x, float y, float width, float height);
    bool AddEllipseI(int x, int y, int width, int height);
    bool AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    bool AddPieI(int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool AddPolygon(const std::vector<GfxPointF> &points);
    bool AddPolygonI(const std::vector<GfxPoint> &points);
    bool AddPath(const GfxPath &path, int connect);
    bool AddString(const std::string &text, const GfxFontFamily &family, int emSize, const GfxRectF &layout, int style,
                   const GfxStringFormat &format);
    bool AddStringW(const std::wstring &text, const GfxFontFamily &family, int emSize, const GfxRectF &layout,
                    int style, const GfxStringFormat &format);
    bool AddStringI(const std::string &text, const GfxFontFamily &family, int emSize, const GfxRect &layout, int style,
                    const GfxStringFormat &format);
    bool AddStringIW(const std::wstring &text, const GfxFontFamily &family, int emSize, const GfxRect &layout,
                     int style, const GfxStringFormat &format);
    bool Transform(const GfxMatrix &matrix);
    // Bounds after the matrix, widened by the pen; uncreated objects mean none. All zero on failure.
    GfxRectF GetBounds(const GfxMatrix &matrix = GfxMatrix(), const GfxPen &pen = GfxPen()) const;
    GfxRect GetBoundsI(const GfxMatrix &matrix = GfxMatrix(), const GfxPen &pen = GfxPen()) const;
    bool Flatten(const GfxMatrix &matrix, float flatness = kGfxDefaultFlatness);
    bool Widen(const GfxPen &pen, const GfxMatrix &matrix, float flatness = kGfxDefaultFlatness);
    bool Outline(const GfxMatrix &matrix, float flatness = kGfxDefaultFlatness);
    bool Warp(const std::vector<GfxPointF> &destination, const GfxRectF &source, const GfxMatrix &matrix,
              int warpMode = 0, float flatness = kGfxDefaultFlatness);
    int GetPointCount() const;
    // GDI+'s answers; false when the call fails. An uncreated graphics object means none.
    bool IsVisible(float x, float y, const GfxGraphics &graphics) const;
    bool IsVisibleI(int x, int y, const GfxGraphics &graphics) const;
    bool IsOutlineVisible(float x, float y, const GfxPen &pen, const GfxGraphics &graphics) const;
    bool IsOutlineVisibleI(int x, int y, const GfxPen &pen, const GfxGraphics &graphics) const;
};
