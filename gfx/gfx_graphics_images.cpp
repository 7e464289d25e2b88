/*
 * Draws images, cached bitmaps and metafiles, each method ending in one GDI+ flat call on this
 * context's handle. The status of that call goes through Gfx_StoreStatus, which also yields the
 * bool result, so handles are not tested beforehand and a refusal by GDI+ shows up as false. Float
 * and integer variants run in parallel, the latter using the GDI+ entry points whose names end in
 * I. Optional attributes pass through AttributesOf, metafile handles through MetafileOf and
 * destination point lists through ToBlock. Images, attributes and callback data are only borrowed
 * for the call.
 */
#include "gfx/gfx_graphics.h"

#include "gfx/gfx_graphics_blocks.h"
#include "gfx/gfx_image.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using namespace gfx_blocks;

// The drawn size depends on both resolutions: with no scaling in effect, an image 300 pixels wide
// at 300 dpi covers 96 pixels on a 96 dpi surface. Use DrawImageRect when the size must not vary
// with the resolution stored in the image.
bool GfxGraphics::DrawImage(const GfxImage &image, float x, float y)
{
    return Gfx_StoreStatus(GdipDrawImage(Handle(), image.Handle(), x, y));
}

// Only the position is integral here; the size still follows from the resolution, as in DrawImage.
bool GfxGraphics::DrawImageI(const GfxImage &image, int x, int y)
{
    return Gfx_StoreStatus(GdipDrawImageI(Handle(), image.Handle(), x, y));
}

bool GfxGraphics::DrawCachedBitmap(const GfxObject &cachedBitmap, float x, float y)
{
    // GDI+ places cached bitmaps at whole positions only, so 10.9 becomes 10 and -0.5 becomes 0.
    // Both values must fit an INT, since converting a float outside that range is undefined. The
    // handle cast is unchecked as well.
    return Gfx_StoreStatus(GdipDrawCachedBitmap(Handle(), static_cast<GpCachedBitmap *>(cachedBitmap.GetNativeHandle()),
                                                static_cast<INT>(x), static_cast<INT>(y)));
}

// Goes through the rectangle-to-rectangle call with the full image as source, so the image's
// resolution has no influence on the result. A 200 by 100 image drawn with width 50 and height 25
// passes the source 0, 0, 200, 100 and appears at a quarter of its size in each direction.
bool GfxGraphics::DrawImageRect(const GfxImage &image, float x, float y, float width, float height, int unit)
{
    // The size is queried before drawing, so the status stored last, and the one returned, is that
    // of the draw.
    const float imageWidth = static_cast<float>(image.GetWidth());
    const float imageHeight = static_cast<float>(image.GetHeight());
    // The unit applies to the source rectangle only. The sizes above are pixel counts, which is
    // what the default kGfxUnitPixel expects. The three nulls stand for no attributes, no abort
    // callback and no callback data.
    return Gfx_StoreStatus(GdipDrawImageRectRect(Handle(), image.Handle(), x, y, width, height, 0.0f, 0.0f, imageWidth,
                                                 imageHeight, static_cast<Unit>(unit), nullptr, nullptr, nullptr));
}

// Integer twin of DrawImageRect, with the same whole-image source and the same meaning of the
// unit.
bool GfxGraphics::DrawImageRectI(const GfxImage &image, int x, int y, int width, int height, int unit)
{
    const INT imageWidth = static_cast<INT>(image.GetWidth());
    const INT imageHeight = static_cast<INT>(image.GetHeight());
    return Gfx_StoreStatus(GdipDrawImageRectRectI(Handle(), image.Handle(), x, y, width, height, 0, 0, imageWidth,
                                                  imageHeight, static_cast<Unit>(unit), nullptr, nullptr, nullptr));
}

// The fourth corner is not passed, because GDI+ completes the parallelogram as the second plus the
// third minus the first. Corners 0, 0 and 100, 0 and 20, 50 give a lower-right corner of 120, 50,
// which shears the image to the right.
bool GfxGraphics::DrawImagePoints(const GfxImage &image, float x1, float y1, float x2, float y2, float x3, float y3)
{
    // The order decides which image corner lands where, so swapping entries flips or turns the
    // picture. The array lives on the stack and is needed only during the call.
    const PointF corners[3] = {PointF(x1, y1), PointF(x2, y2), PointF(x3, y3)};
    return Gfx_StoreStatus(GdipDrawImagePoints(Handle(), image.Handle(), corners, 3));
}

bool GfxGraphics::DrawImagePointsI(const GfxImage &image, int x1, int y1, int x2, int y2, int x3, int y3)
{
    // Same corner order as the float version: upper-left, upper-right, lower-left.
    const Point corners[3] = {Point(x1, y1), Point(x2, y2), Point(x3, y3)};
    return Gfx_StoreStatus(GdipDrawImagePointsI(Handle(), image.Handle(), corners, 3));
}

// Draws a part of the image at a point. No destination size is passed, so GDI+ derives it from the
// source rectangle; to choose the scale, use DrawImageRectRect.
bool GfxGraphics::DrawImagePointRect(const GfxImage &image, float x, float y, float sourceX, float sourceY,
                                     float sourceWidth, float sourceHeight, int unit)
{
    return Gfx_StoreStatus(GdipDrawImagePointRect(Handle(), image.Handle(), x, y, sourceX, sourceY, sourceWidth,
                                                  sourceHeight, static_cast<Unit>(unit)));
}

// The source rectangle is integral too, so a part that starts or ends between whole units needs
// the float version.
bool GfxGraphics::DrawImagePointRectI(const GfxImage &image, int x, int y, int sourceX, int sourceY, int sourceWidth,
                                      int sourceHeight, int unit)
{
    return Gfx_StoreStatus(GdipDrawImagePointRectI(Handle(), image.Handle(), x, y, sourceX, sourceY, sourceWidth,
                                                   sourceHeight, static_cast<Unit>(unit)));
}

// The general form, in which any part of the image is fitted to any rectangle. Each axis scales on
// its own: a source of 100 by 100 drawn into 50 by 200 is halved across and doubled down. The unit
// measures the source only, while the destination is in the context's world coordinates.
bool GfxGraphics::DrawImageRectRect(const GfxImage &image, float x, float y, float width, float height, float sourceX,
                                    float sourceY, float sourceWidth, float sourceHeight, int unit,
                                    const GfxObject *attributes)
{
    // The trailing nulls are the abort callback and its data. Without a callback the caller has no
    // way to stop the draw midway.
    return Gfx_StoreStatus(GdipDrawImageRectRect(Handle(), image.Handle(), x, y, width, height, sourceX, sourceY,
                                                 sourceWidth, sourceHeight, static_cast<Unit>(unit),
                                                 AttributesOf(attributes), nullptr, nullptr));
}

// Scales each axis as DrawImageRectRect does, from whole-number rectangles.
bool GfxGraphics::DrawImageRectRectI(const GfxImage &image, int x, int y, int width, int height, int sourceX,
                                     int sourceY, int sourceWidth, int sourceHeight, int unit,
                                     const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipDrawImageRectRectI(Handle(), image.Handle(), x, y, width, height, sourceX, sourceY,
                                                  sourceWidth, sourceHeight, static_cast<Unit>(unit),
                                                  AttributesOf(attributes), nullptr, nullptr));
}

// Maps the chosen source rectangle onto the parallelogram, its upper-left corner going to x1, y1,
// its upper-right to x2, y2 and its lower-left to x3, y3. Corners 100, 0 and 0, 0 and 100, 50
// therefore show the part mirrored left to right.
bool GfxGraphics::DrawImagePointsRect(const GfxImage &image, float x1, float y1, float x2, float y2, float x3, float y3,
                                      float sourceX, float sourceY, float sourceWidth, float sourceHeight, int unit,
                                      const GfxObject *attributes)
{
    const PointF corners[3] = {PointF(x1, y1), PointF(x2, y2), PointF(x3, y3)};
    return Gfx_StoreStatus(GdipDrawImagePointsRect(Handle(), image.Handle(), corners, 3, sourceX, sourceY, sourceWidth,
                                                   sourceHeight, static_cast<Unit>(unit), AttributesOf(attributes),
                                                   nullptr, nullptr));
}

bool GfxGraphics::DrawImagePointsRectI(const GfxImage &image, int x1, int y1, int x2, int y2, int x3, int y3,
                                       int sourceX, int sourceY, int sourceWidth, int sourceHeight, int unit,
                                       const GfxObject *attributes)
{
    // Exactly three corners are passed, matching the count in the call below; GDI+ works out the
    // fourth.
    const Point corners[3] = {Point(x1, y1), Point(x2, y2), Point(x3, y3)};
    return Gfx_StoreStatus(GdipDrawImagePointsRectI(Handle(), image.Handle(), corners, 3, sourceX, sourceY, sourceWidth,
                                                    sourceHeight, static_cast<Unit>(unit), AttributesOf(attributes),
                                                    nullptr, nullptr));
}

// GDI+ calls the callback once per record before this method returns, handing it `data` unchanged,
// so `data` has to stay valid only that long. The callback does the drawing by playing the records
// it wants, and returning FALSE from it ends the enumeration early.
bool GfxGraphics::EnumerateMetafileDestPoint(const GfxImage &metafile, const GfxPointF &destination,
                                             EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipEnumerateMetafileDestPoint(Handle(), MetafileOf(metafile), ToPointF(destination),
                                                          callback, data, AttributesOf(attributes)));
}

// The callback and `data` follow the same rules as in the float version; only the destination
// point is integral.
bool GfxGraphics::EnumerateMetafileDestPointI(const GfxImage &metafile, const GfxPoint &destination,
                                              EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipEnumerateMetafileDestPointI(Handle(), MetafileOf(metafile), ToPoint(destination),
                                                           callback, data, AttributesOf(attributes)));
}

// The points are the corners of a parallelogram in the order DrawImagePoints uses, so the vector
// should hold three. The number is not checked here: it goes to GDI+ as it is, and an empty vector
// arrives as a null pointer with count 0.
bool GfxGraphics::EnumerateMetafileDestPoints(const GfxImage &metafile, const std::vector<GfxPointF> &destination,
                                              EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    // Kept in a named local because Data returns a pointer into it, which has to remain valid
    // while GDI+ runs the callback.
    std::vector<PointF> block = ToBlock(destination);
    return Gfx_StoreStatus(GdipEnumerateMetafileDestPoints(Handle(), MetafileOf(metafile), Data(block), Count(block),
                                                           callback, data, AttributesOf(attributes)));
}

bool GfxGraphics::EnumerateMetafileDestPointsI(const GfxImage &metafile, const std::vector<GfxPoint> &destination,
                                               EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    std::vector<Point> block = ToBlock(destination);
    return Gfx_StoreStatus(GdipEnumerateMetafileDestPointsI(Handle(), MetafileOf(metafile), Data(block), Count(block),
                                                            callback, data, AttributesOf(attributes)));
}

// The rectangle sets the size of the picture, so the metafile is stretched to fit and its
// proportions hold only if the rectangle has the same ones.
bool GfxGraphics::EnumerateMetafileDestRect(const GfxImage &metafile, const GfxRectF &destination,
                                            EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipEnumerateMetafileDestRect(Handle(), MetafileOf(metafile), ToRectF(destination), callback,
                                                         data, AttributesOf(attributes)));
}

bool GfxGraphics::EnumerateMetafileDestRectI(const GfxImage &metafile, const GfxRect &destination,
                                             EnumerateMetafileProc callback, void *data, const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipEnumerateMetafileDestRectI(Handle(), MetafileOf(metafile), ToRect(destination), callback,
                                                          data, AttributesOf(attributes)));
}

// Plays the metafile with a source rectangle selecting the portion to show at the point.
// `sourceUnit` says how that rectangle is measured and does not affect the destination.
bool GfxGraphics::EnumerateMetafileSrcRectDestPoint(const GfxImage &metafile, const GfxPointF &destination,
                                                    const GfxRectF &source, int sourceUnit,
                                                    EnumerateMetafileProc callback, void *data,
                                                    const GfxObject *attributes)
{
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestPoint(Handle(), MetafileOf(metafile), ToPointF(destination),
                                                                 ToRectF(source), static_cast<Unit>(sourceUnit),
                                                                 callback, data, AttributesOf(attributes)));
}

bool GfxGraphics::EnumerateMetafileSrcRectDestPointI(const GfxImage &metafile, const GfxPoint &destination,
                                                     const GfxRect &source, int sourceUnit,
                                                     EnumerateMetafileProc callback, void *data,
                                                     const GfxObject *attributes)
{
    // The destination comes before the source in the GDI+ call, as in this method's own
    // parameters. ToPoint and ToRect yield different types, so mixing up the two here would not
    // compile.
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestPointI(Handle(), MetafileOf(metafile), ToPoint(destination),
                                                                  ToRect(source), static_cast<Unit>(sourceUnit),
                                                                  callback, data, AttributesOf(attributes)));
}

// Combines a source portion with a three-corner destination, so the portion can be sheared,
// rotated or mirrored as in DrawImagePointsRect.
bool GfxGraphics::EnumerateMetafileSrcRectDestPoints(const GfxImage &metafile,
                                                     const std::vector<GfxPointF> &destination, const GfxRectF &source,
                                                     int sourceUnit, EnumerateMetafileProc callback, void *data,
                                                     const GfxObject *attributes)
{
    std::vector<PointF> block = ToBlock(destination);
    // Pointer and count come from the same block, so they cannot disagree about its length.
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestPoints(
        Handle(), MetafileOf(metafile), Data(block), Count(block), ToRectF(source), static_cast<Unit>(sourceUnit),
        callback, data, AttributesOf(attributes)));
}

bool GfxGraphics::EnumerateMetafileSrcRectDestPointsI(const GfxImage &metafile,
                                                      const std::vector<GfxPoint> &destination, const GfxRect &source,
                                                      int sourceUnit, EnumerateMetafileProc callback, void *data,
                                                      const GfxObject *attributes)
{
    // The copy also separates the call from the caller's vector: a callback that changes that
    // vector does not disturb the points GDI+ is reading.
    std::vector<Point> block = ToBlock(destination);
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestPointsI(
        Handle(), MetafileOf(metafile), Data(block), Count(block), ToRect(source), static_cast<Unit>(sourceUnit),
        callback, data, AttributesOf(attributes)));
}

// Fits the source portion to the destination rectangle with separate scales per axis: a 200 by 100
// source in a 100 by 100 destination is halved across and unchanged down.
bool GfxGraphics::EnumerateMetafileSrcRectDestRect(const GfxImage &metafile, const GfxRectF &destination,
                                                   const GfxRectF &source, int sourceUnit,
                                                   EnumerateMetafileProc callback, void *data,
                                                   const GfxObject *attributes)
{
    // Both rectangles have the same type, so the compiler would not notice if they were exchanged;
    // the destination has to come first.
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestRect(Handle(), MetafileOf(metafile), ToRectF(destination),
                                                                ToRectF(source), static_cast<Unit>(sourceUnit),
                                                                callback, data, AttributesOf(attributes)));
}

bool GfxGraphics::EnumerateMetafileSrcRectDestRectI(const GfxImage &metafile, const GfxRect &destination,
                                                    const GfxRect &source, int sourceUnit,
                                                    EnumerateMetafileProc callback, void *data,
                                                    const GfxObject *attributes)
{
    // The same order matters here, with ToRect used for both rectangles. The unit belongs to the
    // second one, the source.
    return Gfx_StoreStatus(GdipEnumerateMetafileSrcRectDestRectI(Handle(), MetafileOf(metafile), ToRect(destination),
                                                                 ToRect(source), static_cast<Unit>(sourceUnit),
                                                                 callback, data, AttributesOf(attributes)));
}
