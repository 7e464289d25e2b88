/*
 * Wraps the GDI+ flat API for regions: making, combining, moving, measuring and serialising them,
 * plus hit tests. A call takes the native handle from the object and passes its status to
 * Gfx_StoreStatus, whose bool becomes the result of the methods that change the region. Getters
 * return plain values instead, so a caller tells a failure from a real zero or false by the stored
 * status. Methods that make a region write the new handle back into the object, and the region
 * lives until Delete, which the destructor also calls.
 */
#include "gfx/gfx_region.h"

#include "gfx/gfx_array_args.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// The number goes to GDI+ without a range check, so the kGfxCombine constants must keep the values
// of the GDI+ enumeration.
CombineMode ToMode(int mode)
{
    return static_cast<CombineMode>(mode);
}

// Reads the scan rectangles: 0 with `rects` unchanged when the count cannot be read, else `rects` is
// replaced by the rectangles `get(block, &count)` delivers and the count is returned.
template <class Rectangle, class Get>
int ReadScans(GpRegion *region, GpMatrix *matrix, std::vector<Rectangle> &rects, Get get)
{
    UINT count = 0;
    if (!Gfx_StoreStatus(GdipGetRegionScansCount(region, &count, matrix)))
        return 0;
    // Filling a separate block keeps the caller's vector intact until the block is moved into it.
    std::vector<Rectangle> block(count);
    INT filled = static_cast<INT>(count);
    // This status replaces the one from the count call. A failure here shows only in the stored
    // status, because the rectangles are still handed over and the count is still returned.
    Gfx_StoreStatus(get(block.data(), &filled));
    rects = std::move(block);
    return static_cast<int>(count);
}

// A GDI+ yes-or-no answer; false when the call fails.
template <class Ask> bool Answer(Ask ask)
{
    // Starting from FALSE makes a failed call that writes nothing read as no. Only the stored
    // status separates that from a real no.
    BOOL answer = FALSE;
    Gfx_StoreStatus(ask(&answer));
    return answer != FALSE;
}

} // namespace

// The handle is cleared whatever GDI+ answers, so the destructor's own Delete finds nothing to
// release a second time.
bool GfxRegion::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteRegion(Handle());
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::Create()
{
    // The out pointer starts as the current handle, so if GDI+ fails without writing it,
    // SetNativeHandle puts the same handle back. The other creating methods follow this pattern.
    GpRegion *handle = Handle();
    GpStatus status = GdipCreateRegion(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::CreateFromRect(const GfxRectF &rect)
{
    GpRegion *handle = Handle();
    // The cast relies on GfxRectF having the field order and types of RectF: x, y, width, height
    // as floats. Reordering the record would silently change the rectangle.
    GpStatus status = GdipCreateRegionRect(reinterpret_cast<const RectF *>(&rect), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::CreateFromRectI(const GfxRect &rect)
{
    GpRegion *handle = Handle();
    GpStatus status = GdipCreateRegionRectI(reinterpret_cast<const Rect *>(&rect), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::CreateFromPath(const GfxPath &path)
{
    GpRegion *handle = Handle();
    GpStatus status = GdipCreateRegionPath(path.Handle(), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::CreateFromHrgn(HRGN region)
{
    GpRegion *handle = Handle();
    GpStatus status = GdipCreateRegionHrgn(region, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::CreateFromData(const std::vector<uint8_t> &data, int size)
{
    // A size below the vector's length is accepted, so 40 of 64 bytes may be used, while 65 of 64
    // is refused before GDI+ could read past the end.
    if (size < 0 || static_cast<size_t>(size) > data.size())
        return Gfx_RefuseShortArray();
    GpRegion *handle = Handle();
    GpStatus status = GdipCreateRegionRgnData(data.data(), size, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::Clone(GfxRegion &target) const
{
    // Seeded with the target's handle, not this object's, so a failed clone that writes nothing
    // leaves the target as it was.
    GpRegion *copy = target.Handle();
    GpStatus status = GdipCloneRegion(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

bool GfxRegion::MakeInfinite()
{
    return Gfx_StoreStatus(GdipSetInfinite(Handle()));
}

bool GfxRegion::MakeEmpty()
{
    return Gfx_StoreStatus(GdipSetEmpty(Handle()));
}

// Combines in place: this region is the first operand and receives the result, so the order
// matters for exclude and complement. With this region spanning x 0 to 10 and the rectangle 5 to
// 15 at equal heights, exclude leaves 0 to 5 and complement leaves 10 to 15.
bool GfxRegion::CombineRect(const GfxRectF &rect, int mode)
{
    return Gfx_StoreStatus(GdipCombineRegionRect(Handle(), reinterpret_cast<const RectF *>(&rect), ToMode(mode)));
}

bool GfxRegion::CombineRectI(const GfxRect &rect, int mode)
{
    return Gfx_StoreStatus(GdipCombineRegionRectI(Handle(), reinterpret_cast<const Rect *>(&rect), ToMode(mode)));
}

bool GfxRegion::CombineRegion(const GfxRegion &region, int mode)
{
    return Gfx_StoreStatus(GdipCombineRegionRegion(Handle(), region.Handle(), ToMode(mode)));
}

bool GfxRegion::CombinePath(const GfxPath &path, int mode)
{
    return Gfx_StoreStatus(GdipCombineRegionPath(Handle(), path.Handle(), ToMode(mode)));
}

bool GfxRegion::Translate(float dx, float dy)
{
    return Gfx_StoreStatus(GdipTranslateRegion(Handle(), dx, dy));
}

bool GfxRegion::TranslateI(int dx, int dy)
{
    return Gfx_StoreStatus(GdipTranslateRegionI(Handle(), dx, dy));
}

bool GfxRegion::Transform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipTransformRegion(Handle(), matrix.Handle()));
}

GfxRectF GfxRegion::GetBounds(const GfxGraphics &graphics) const
{
    GfxRectF bounds;
    if (!Gfx_StoreStatus(GdipGetRegionBounds(Handle(), graphics.Handle(), reinterpret_cast<RectF *>(&bounds))))
        bounds = GfxRectF();
    return bounds;
}

GfxRect GfxRegion::GetBoundsI(const GfxGraphics &graphics) const
{
    GfxRect bounds;
    if (!Gfx_StoreStatus(GdipGetRegionBoundsI(Handle(), graphics.Handle(), reinterpret_cast<Rect *>(&bounds))))
        bounds = GfxRect();
    return bounds;
}

// Gives the buffer size to pass to GetData; 0 when the call fails.
unsigned GfxRegion::GetDataSize() const
{
    UINT size = 0;
    Gfx_StoreStatus(GdipGetRegionDataSize(Handle(), &size));
    return size;
}

std::vector<uint8_t> GfxRegion::GetData(int bufferSize) const
{
    unsigned sizeFilled = 0;
    return GetData(bufferSize, sizeFilled);
}

// A buffer larger than needed keeps its zero tail: if GDI+ writes 60 bytes into 100, sizeFilled is
// 60 and the result still holds 100. Passing sizeFilled as the size to CreateFromData leaves the
// tail out.
std::vector<uint8_t> GfxRegion::GetData(int bufferSize, unsigned &sizeFilled) const
{
    if (bufferSize < 0)
    {
        // This path returns before sizeFilled is assigned, so the caller's variable keeps its
        // earlier value.
        Gfx_RefuseShortArray();
        return std::vector<uint8_t>();
    }
    std::vector<uint8_t> data(static_cast<size_t>(bufferSize), 0);
    UINT filled = 0;
    Gfx_StoreStatus(GdipGetRegionData(Handle(), data.data(), static_cast<UINT>(bufferSize), &filled));
    sizeFilled = filled;
    return data;
}

// Null can also come with a success status, since GDI+ has no GDI region to give for an infinite
// one.
HRGN GfxRegion::GetHrgn(const GfxGraphics &graphics) const
{
    HRGN region = nullptr;
    if (!Gfx_StoreStatus(GdipGetRegionHRgn(Handle(), graphics.Handle(), &region)))
        return nullptr;
    return region;
}

bool GfxRegion::IsEmpty(const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsEmptyRegion(Handle(), graphics.Handle(), answer);
    });
}

bool GfxRegion::IsInfinite(const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsInfiniteRegion(Handle(), graphics.Handle(), answer);
    });
}

// The graphics context supplies the transforms under which the two regions are compared in device
// coordinates.
bool GfxRegion::Equals(const GfxRegion &region, const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsEqualRegion(Handle(), region.Handle(), graphics.Handle(), answer);
    });
}

bool GfxRegion::IsVisiblePoint(const GfxPointF &point, const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsVisibleRegionPoint(Handle(), point.x, point.y, graphics.Handle(), answer);
    });
}

bool GfxRegion::IsVisiblePointI(const GfxPoint &point, const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsVisibleRegionPointI(Handle(), point.x, point.y, graphics.Handle(), answer);
    });
}

bool GfxRegion::IsVisibleRect(const GfxRectF &rect, const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsVisibleRegionRect(Handle(), rect.x, rect.y, rect.width, rect.height, graphics.Handle(), answer);
    });
}

bool GfxRegion::IsVisibleRectI(const GfxRect &rect, const GfxGraphics &graphics) const
{
    return Answer([&](BOOL *answer) {
        return GdipIsVisibleRegionRectI(Handle(), rect.x, rect.y, rect.width, rect.height, graphics.Handle(), answer);
    });
}

int GfxRegion::GetScansCount(const GfxMatrix &matrix) const
{
    UINT count = 0;
    Gfx_StoreStatus(GdipGetRegionScansCount(Handle(), &count, matrix.Handle()));
    return static_cast<int>(count);
}

// The same matrix goes to the count call and the fetch, because the rectangles are those of the
// transformed region and their number can depend on it.
int GfxRegion::GetScans(const GfxMatrix &matrix, std::vector<GfxRectF> &rects) const
{
    return ReadScans(Handle(), matrix.Handle(), rects, [&](GfxRectF *block, INT *count) {
        return GdipGetRegionScans(Handle(), reinterpret_cast<RectF *>(block), count, matrix.Handle());
    });
}

int GfxRegion::GetScansI(const GfxMatrix &matrix, std::vector<GfxRect> &rects) const
{
    return ReadScans(Handle(), matrix.Handle(), rects, [&](GfxRect *block, INT *count) {
        return GdipGetRegionScansI(Handle(), reinterpret_cast<Rect *>(block), count, matrix.Handle());
    });
}
