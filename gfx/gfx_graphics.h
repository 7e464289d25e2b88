#pragma once
// GfxGraphics: one GDI+ drawing surface on a device context, a window or an image. Painting routines
// create it, set the quality modes, draw, and delete it before the DC is released. Object arguments go
// to GDI+ as their handles: an uncreated pen, path, font, matrix or region passes as no object, which
// GDI+ takes as its default where it allows one (format, matrix) and refuses with status 2 elsewhere.
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_object.h"

class GfxBrush;
class GfxFont;
class GfxImage;
class GfxMatrix;
class GfxPath;
class GfxPen;
class GfxRegion;
class GfxStringFormat;

class GfxGraphics : public GfxObject
{
public:
    GfxGraphics() = default;
    ~GfxGraphics() override
    {
        Delete();
    }

    Gdiplus::GpGraphics *Handle() const
    {
        return HandleAs<Gdiplus::GpGraphics>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Does not store the status.
    void Flush(int intention = 0);
    // Creates replace a held context without releasing it: delete first. The DC stays the caller's
    // and must outlive the context.
    bool CreateFromHwnd(HWND window, bool useIcm = false);
    // With a device given (even 0) GdipCreateFromHDC2 is used.
    bool CreateFromHdc(HDC hdc, std::optional<HANDLE> device = std::nullopt);
    // Drawing then goes into the image.
    bool CreateFromImage(const GfxImage &image);
    // The DC for direct GDI drawing until ReleaseHdc; 0 on failure.
    HDC GetHdc();
    bool ReleaseHdc(HDC hdc);

    bool GetRenderingOrigin(int &x, int &y) const;
    bool SetRenderingOrigin(int x, int y);
    int GetCompositingMode() const;
    bool SetCompositingMode(int mode);
    int GetCompositingQuality() const;
    bool SetCompositingQuality(int quality);
    bool SetTextRenderingHint(int hint);
    int GetTextRenderingHint() const;
    bool SetTextContrast(unsigned contrast);
    unsigned GetTextContrast() const;
    bool SetInterpolationMode(int mode);
    int GetInterpolationMode() const;
    bool SetSmoothingMode(int mode);
    int GetSmoothingMode() const;
    bool SetPixelOffsetMode(int mode);
    int GetPixelOffsetMode() const;

    bool SetTransform(const GfxMatrix &matrix);
    // Copies the world transform into a matrix the caller created; the matrix keeps its handle.
    bool GetTransform(GfxMatrix &matrix) const;
    bool ResetTransform();
    bool MultiplyTransform(const GfxMatrix &matrix, int order = kGfxMatrixOrderPrepend);
    bool TranslateTransform(float dx, float dy, int order = kGfxMatrixOrderPrepend);
    bool ScaleTransform(float sx, float sy, int order = kGfxMatrixOrderPrepend);
    // Scales (rotates) about the centre in three steps, each status stored; false when any step failed,
    // with that step's status kept.
    bool ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool RotateTransform(float angle, int order = kGfxMatrixOrderPrepend);
    bool RotateTransformAt(float angle, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool SetPageUnit(int unit);
    int GetPageUnit() const;
    bool SetPageScale(float scale);
    float GetPageScale() const;
    float GetDpiX() const;
    float GetDpiY() const;
    // Transform the points in place between coordinate spaces (0 world, 1 page, 2 device).
    bool TransformPoints(int destinationSpace, int sourceSpace, std::vector<GfxPointF> &points) const;
    bool TransformPointsI(int destinationSpace, int sourceSpace, std::vector<GfxPoint> &points) const;
    // Replaces `colour` by the nearest the surface can show and returns it (0 on failure).
    GfxArgb GetNearestColor(GfxArgb &colour) const;

    bool DrawLine(const GfxPen &pen, float x1, float y1, float x2, float y2);
    bool DrawLineI(const GfxPen &pen, int x1, int y1, int x2, int y2);
    bool DrawLines(const GfxPen &pen, const std::vector<GfxPointF> &points);
    bool DrawLinesI(const GfxPen &pen, const std::vector<GfxPoint> &points);
    bool DrawArc(const GfxPen &pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    bool DrawArcI(const GfxPen &pen, int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool DrawBezier(const GfxPen &pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    bool DrawBezierI(const GfxPen &pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    bool DrawBeziers(const GfxPen &pen, const std::vector<GfxPointF> &points);
    bool DrawBeziersI(const GfxPen &pen, const std::vector<GfxPoint> &points);
    bool DrawRectangle(const GfxPen &pen, float x, float y, float width, float height);
    bool DrawRectangleI(const GfxPen &pen, int x, int y, int width, int height);
    bool DrawRectangles(const GfxPen &pen, const std::vector<GfxRectF> &rects);
    bool DrawRectanglesI(const GfxPen &pen, const std::vector<GfxRect> &rects);
    bool DrawEllipse(const GfxPen &pen, float x, float y, float width, float height);
    bool DrawEllipseI(const GfxPen &pen, int x, int y, int width, int height);
    bool DrawPie(const GfxPen &pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    bool DrawPieI(const GfxPen &pen, int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool DrawPolygon(const GfxPen &pen, const std::vector<GfxPointF> &points);
    bool DrawPolygonI(const GfxPen &pen, const std::vector<GfxPoint> &points);
    bool DrawPath(const GfxPen &pen, const GfxPath &path);
    bool DrawCurve(const GfxPen &pen, const std::vector<GfxPointF> &points);
    bool DrawCurveI(const GfxPen &pen, const std::vector<GfxPoint> &points);
    bool DrawCurve2(const GfxPen &pen, const std::vector<GfxPointF> &points, float tension);
    bool DrawCurve2I(const GfxPen &pen, const std::vector<GfxPoint> &points, float tension);
    // Refused with status 2 when offset and segments reach beyond the points.
    bool DrawCurve3(const GfxPen &pen, const std::vector<GfxPointF> &points, int offset, int segments, float tension);
    bool DrawCurve3I(const GfxPen &pen, const std::vector<GfxPoint> &points, int offset, int segments, float tension);
    bool DrawClosedCurve(const GfxPen &pen, const std::vector<GfxPointF> &points);
    bool DrawClosedCurveI(const GfxPen &pen, const std::vector<GfxPoint> &points);
    bool DrawClosedCurve2(const GfxPen &pen, const std::vector<GfxPointF> &points, float tension);
    bool DrawClosedCurve2I(const GfxPen &pen, const std::vector<GfxPoint> &points, float tension);

    // Every pixel inside the clip takes the colour, alpha included.
    bool Clear(GfxArgb colour = 0);
    bool FillRectangle(const GfxBrush &brush, float x, float y, float width, float height);
    bool FillRectangleFromRect(const GfxBrush &brush, const GfxRectF &rect);
    bool FillRectangleI(const GfxBrush &brush, int x, int y, int width, int height);
    bool FillRectangles(const GfxBrush &brush, const std::vector<GfxRectF> &rects);
    bool FillRectanglesI(const GfxBrush &brush, const std::vector<GfxRect> &rects);
    bool FillPolygon(const GfxBrush &brush, const std::vector<GfxPointF> &points, int fillMode = kGfxFillModeAlternate);
    bool FillPolygonI(const GfxBrush &brush, const std::vector<GfxPoint> &points, int fillMode = kGfxFillModeAlternate);
    bool FillEllipse(const GfxBrush &brush, float x, float y, float width, float height);
    bool FillEllipseI(const GfxBrush &brush, int x, int y, int width, int height);
    bool FillPie(const GfxBrush &brush, float x, float y, float width, float height, float startAngle,
                 float sweepAngle);
    bool FillPieI(const GfxBrush &brush, int x, int y, int width, int height, float startAngle, float sweepAngle);
    bool FillPath(const GfxBrush &brush, const GfxPath &path);
    bool FillClosedCurve(const GfxBrush &brush, const std::vector<GfxPointF> &points);
    bool FillClosedCurve2(const GfxBrush &brush, const std::vector<GfxPointF> &points, float tension = 0.0f,
                          int fillMode = kGfxFillModeAlternate);
    bool FillClosedCurveI(const GfxBrush &brush, const std::vector<GfxPoint> &points);
    bool FillClosedCurve2I(const GfxBrush &brush, const std::vector<GfxPoint> &points, float tension = 0.0f,
                           int fillMode = kGfxFillModeAlternate);
    bool FillRegion(const GfxBrush &brush, const GfxRegion &region);

    // Without a format (or with an uncreated one) GDI+'s default layout applies: near alignment,
    // wrapping inside the layout rectangle.
    bool DrawString(const std::string &text, const GfxFont &font, const GfxBrush &brush, const GfxRectF &layout);
    bool DrawString(const std::string &text, const GfxFont &font, const GfxBrush &brush, const GfxRectF &layout,
                    const GfxStringFormat &format);
    bool DrawStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush, const GfxRectF &layout);
    bool DrawStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush, const GfxRectF &layout,
                     const GfxStringFormat &format);
    // GDI+ writes the bounding box straight into `bounds`; on failure it stays as it was.
    bool MeasureString(const std::string &text, const GfxFont &font, const GfxRectF &layout, GfxRectF &bounds) const;
    bool MeasureString(const std::string &text, const GfxFont &font, const GfxRectF &layout,
                       const GfxStringFormat &format, GfxRectF &bounds) const;
    bool MeasureStringW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout, GfxRectF &bounds) const;
    bool MeasureStringW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout,
                        const GfxStringFormat &format, GfxRectF &bounds) const;
    // On success `regions` is replaced by `count` regions, one per measurable range of the format.
    // A count below 1 stores status 2 without a GDI+ call; on any failure `regions` is left as it was.
    bool MeasureCharacterRanges(const std::string &text, const GfxFont &font, const GfxRectF &layout,
                                const GfxStringFormat &format, int count, std::vector<GfxRegion> &regions) const;
    bool MeasureCharacterRangesW(const std::wstring &text, const GfxFont &font, const GfxRectF &layout,
                                 const GfxStringFormat &format, int count, std::vector<GfxRegion> &regions) const;
    // One position per UTF-16 unit (one in all with flag 4, realized advance); fewer are refused with
    // status 2. Flags default to 1: glyphs looked up through the character map.
    bool DrawDriverString(const std::string &text, const GfxFont &font, const GfxBrush &brush,
                          const std::vector<GfxPointF> &positions, int flags = 1, const GfxMatrix *matrix = nullptr);
    bool DrawDriverStringW(const std::wstring &text, const GfxFont &font, const GfxBrush &brush,
                           const std::vector<GfxPointF> &positions, int flags = 1, const GfxMatrix *matrix = nullptr);

    // The image at the size GDI+ derives from its resolution.
    bool DrawImage(const GfxImage &image, float x, float y);
    bool DrawImageI(const GfxImage &image, int x, int y);
    // `cachedBitmap` is any object holding a GDI+ cached bitmap; x and y are truncated toward zero.
    bool DrawCachedBitmap(const GfxObject &cachedBitmap, float x, float y);
    // The whole image stretched into the rectangle (source 0, 0, width, height in pixels).
    bool DrawImageRect(const GfxImage &image, float x, float y, float width, float height, int unit = kGfxUnitPixel);
    bool DrawImageRectI(const GfxImage &image, int x, int y, int width, int height, int unit = kGfxUnitPixel);
    // Upper-left, upper-right and lower-left corners of the destination parallelogram.
    bool DrawImagePoints(const GfxImage &image, float x1, float y1, float x2, float y2, float x3, float y3);
    bool DrawImagePointsI(const GfxImage &image, int x1, int y1, int x2, int y2, int x3, int y3);
    bool DrawImagePointRect(const GfxImage &image, float x, float y, float sourceX, float sourceY, float sourceWidth,
                            float sourceHeight, int unit = kGfxUnitPixel);
    bool DrawImagePointRectI(const GfxImage &image, int x, int y, int sourceX, int sourceY, int sourceWidth,
                             int sourceHeight, int unit = kGfxUnitPixel);
    // `attributes` is any object holding GDI+ image attributes, nullptr for none.
    bool DrawImageRectRect(const GfxImage &image, float x, float y, float width, float height, float sourceX,
                           float sourceY, float sourceWidth, float sourceHeight, int unit = kGfxUnitPixel,
                           const GfxObject *attributes = nullptr);
    bool DrawImageRectRectI(const GfxImage &image, int x, int y, int width, int height, int sourceX, int sourceY,
                            int sourceWidth, int sourceHeight, int unit = kGfxUnitPixel,
                            const GfxObject *attributes = nullptr);
    bool DrawImagePointsRect(const GfxImage &image, float x1, float y1, float x2, float y2, float x3, float y3,
                             float sourceX, float sourceY, float sourceWidth, float sourceHeight,
                             int unit = kGfxUnitPixel, const GfxObject *attributes = nullptr);
    bool DrawImagePointsRectI(const GfxImage &image, int x1, int y1, int x2, int y2, int x3, int y3, int sourceX,
                              int sourceY, int sourceWidth, int sourceHeight, int unit = kGfxUnitPixel,
                              const GfxObject *attributes = nullptr);

    // Play a metafile image record by record through `callback`.
    bool EnumerateMetafileDestPoint(const GfxImage &metafile, const GfxPointF &destination,
                                    Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                    const GfxObject *attributes = nullptr);
    bool EnumerateMetafileDestPointI(const GfxImage &metafile, const GfxPoint &destination,
                                     Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                     const GfxObject *attributes = nullptr);
    bool EnumerateMetafileDestPoints(const GfxImage &metafile, const std::vector<GfxPointF> &destination,
                                     Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                     const GfxObject *attributes = nullptr);
    bool EnumerateMetafileDestPointsI(const GfxImage &metafile, const std::vector<GfxPoint> &destination,
                                      Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                      const GfxObject *attributes = nullptr);
    bool EnumerateMetafileDestRect(const GfxImage &metafile, const GfxRectF &destination,
                                   Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                   const GfxObject *attributes = nullptr);
    bool EnumerateMetafileDestRectI(const GfxImage &metafile, const GfxRect &destination,
                                    Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                    const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestPoint(const GfxImage &metafile, const GfxPointF &destination,
                                           const GfxRectF &source, int sourceUnit,
                                           Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                           const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestPointI(const GfxImage &metafile, const GfxPoint &destination,
                                            const GfxRect &source, int sourceUnit,
                                            Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                            const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestPoints(const GfxImage &metafile, const std::vector<GfxPointF> &destination,
                                            const GfxRectF &source, int sourceUnit,
                                            Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                            const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestPointsI(const GfxImage &metafile, const std::vector<GfxPoint> &destination,
                                             const GfxRect &source, int sourceUnit,
                                             Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                             const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestRect(const GfxImage &metafile, const GfxRectF &destination, const GfxRectF &source,
                                          int sourceUnit, Gdiplus::EnumerateMetafileProc callback, void *data = nullptr,
                                          const GfxObject *attributes = nullptr);
    bool EnumerateMetafileSrcRectDestRectI(const GfxImage &metafile, const GfxRect &destination, const GfxRect &source,
                                           int sourceUnit, Gdiplus::EnumerateMetafileProc callback,
                                           void *data = nullptr, const GfxObject *attributes = nullptr);

    // Combine modes: 0 replace, 1 intersect, 2 union, 3 xor, 4 exclude, 5 complement.
    bool SetClipGraphics(const GfxGraphics &graphics, int combine = kGfxCombineReplace);
    bool SetClipPath(const GfxPath &path, int combine = kGfxCombineReplace);
    bool SetClipRect(float x, float y, float width, float height, int combine = kGfxCombineReplace);
    bool SetClipRectI(int x, int y, int width, int height, int combine = kGfxCombineReplace);
    bool SetClipRegion(const GfxRegion &region, int combine = kGfxCombineReplace);
    // The GDI region stays the caller's.
    bool SetClipHrgn(HRGN region, int combine = kGfxCombineReplace);
    bool ResetClip();
    bool TranslateClip(float dx, float dy);
    bool TranslateClipI(int dx, int dy);
    // Copies the clip into a region the caller created; the region keeps its handle.
    bool GetClip(GfxRegion &region) const;
    // All zero on failure.
    GfxRectF GetClipBounds() const;
    GfxRect GetClipBoundsI() const;
    GfxRectF GetVisibleClipBounds() const;
    GfxRect GetVisibleClipBoundsI() const;
    // GDI+'s answers (false on failure); the status goes to g_gfxLastStatus only.
    bool IsClipEmpty() const;
    bool IsVisibleClipEmpty() const;
    bool IsVisiblePoint(float x, float y) const;
    bool IsVisiblePointI(int x, int y) const;
    bool IsVisibleRect(float x, float y, float width, float height) const;
    bool IsVisibleRectI(int x, int y, int width, int height) const;

    // The saved state for Restore (0 on failure).
    unsigned Save();
    bool Restore(unsigned state);
    // The container state for EndContainer (0 on failure).
    unsigned BeginContainer(const GfxRectF &destination, const GfxRectF &source, int unit = kGfxUnitWorld);
    unsigned BeginContainerI(const GfxRect &destination, const GfxRect &source, int unit = kGfxUnitWorld);
    unsigned BeginContainer2();
    bool EndContainer(unsigned state);
    bool AddMetafileComment(const std::vector<uint8_t> &bytes);

private:
    bool DrawStringWide(const wchar_t *text, const GfxFont &font, const GfxBrush &brush, const GfxRectF &layout,
                        const GfxStringFormat *format);
    bool MeasureStringWide(const wchar_t *text, const GfxFont &font, const GfxRectF &layout,
                           const GfxStringFormat *format, GfxRectF &bounds) const;
    bool MeasureRangesWide(const wchar_t *text, const GfxFont &font, const GfxRectF &layout,
                           const GfxStringFormat &format, int count, std::vector<GfxRegion> &regions) const;
    bool DrawDriverStringWide(const wchar_t *text, const GfxFont &font, const GfxBrush &brush,
                              const std::vector<GfxPointF> &positions, int flags, const GfxMatrix *matrix);
};
