/*
 * Forwards the state of a GDI+ drawing surface: creation, rendering modes, world and page
 * transforms, clipping, saved states and containers. Setters cast plain ints to the GDI+ enums
 * without checking them and return the stored status as a bool, so a bad value shows up as a
 * refusal by GDI+. Single-value getters mostly hand QueryValue a lambda that makes the call. Some
 * calls come in pairs: GetHdc with ReleaseHdc, Save with Restore, and the container begins with
 * EndContainer, each closing call taking the value its opener returned.
 */
#include "gfx/gfx_graphics.h"

#include "gfx/gfx_graphics_blocks.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_region.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using namespace gfx_blocks;

bool GfxGraphics::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteGraphics(Handle());
    // Cleared whatever GDI+ answered, so the same handle is not deleted twice through this object.
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

void GfxGraphics::Flush(int intention)
{
    // The status of the flush is dropped: the stored one still belongs to an earlier call.
    GdipFlush(Handle(), static_cast<FlushIntention>(intention));
}

bool GfxGraphics::CreateFromHwnd(HWND window, bool useIcm)
{
    // The held handle seeds the local and is replaced without being released, so Delete a graphics
    // before creating it anew.
    GpGraphics *graphics = Handle();
    GpStatus status = useIcm ? GdipCreateFromHWNDICM(window, &graphics) : GdipCreateFromHWND(window, &graphics);
    SetNativeHandle(graphics);
    return Gfx_StoreStatus(status);
}

bool GfxGraphics::CreateFromHdc(HDC hdc, std::optional<HANDLE> device)
{
    GpGraphics *graphics = Handle();
    // The presence of `device` picks the call, not its value: an optional holding a null handle
    // still goes to GdipCreateFromHDC2.
    GpStatus status = device ? GdipCreateFromHDC2(hdc, *device, &graphics) : GdipCreateFromHDC(hdc, &graphics);
    SetNativeHandle(graphics);
    return Gfx_StoreStatus(status);
}

// The graphics draws into the image's own pixels or recording, so the image must not be disposed
// while the graphics is in use.
bool GfxGraphics::CreateFromImage(const GfxImage &image)
{
    GpGraphics *graphics = Handle();
    GpStatus status = GdipGetImageGraphicsContext(image.Handle(), &graphics);
    SetNativeHandle(graphics);
    return Gfx_StoreStatus(status);
}

// Until the DC is given back through ReleaseHdc, GDI+ answers other calls on this graphics with an
// object-busy status, so keep the stretch between the two short and free of GDI+ drawing.
HDC GfxGraphics::GetHdc()
{
    return QueryValue<HDC>([this](HDC *dc) {
        return GdipGetDC(Handle(), dc);
    });
}

bool GfxGraphics::ReleaseHdc(HDC hdc)
{
    return Gfx_StoreStatus(GdipReleaseDC(Handle(), hdc));
}

bool GfxGraphics::GetRenderingOrigin(int &x, int &y) const
{
    // Seeded with the caller's values, because both are written back below even when the call
    // fails; a call that writes nothing then leaves x and y unchanged.
    INT originX = x;
    INT originY = y;
    bool ok = Gfx_StoreStatus(GdipGetRenderingOrigin(Handle(), &originX, &originY));
    x = originX;
    y = originY;
    return ok;
}

bool GfxGraphics::SetRenderingOrigin(int x, int y)
{
    return Gfx_StoreStatus(GdipSetRenderingOrigin(Handle(), x, y));
}

int GfxGraphics::GetCompositingMode() const
{
    return QueryValue<CompositingMode>([this](CompositingMode *v) {
        return GdipGetCompositingMode(Handle(), v);
    });
}

bool GfxGraphics::SetCompositingMode(int mode)
{
    return Gfx_StoreStatus(GdipSetCompositingMode(Handle(), static_cast<CompositingMode>(mode)));
}

int GfxGraphics::GetCompositingQuality() const
{
    return QueryValue<CompositingQuality>([this](CompositingQuality *v) {
        return GdipGetCompositingQuality(Handle(), v);
    });
}

bool GfxGraphics::SetCompositingQuality(int quality)
{
    return Gfx_StoreStatus(GdipSetCompositingQuality(Handle(), static_cast<CompositingQuality>(quality)));
}

bool GfxGraphics::SetTextRenderingHint(int hint)
{
    return Gfx_StoreStatus(GdipSetTextRenderingHint(Handle(), static_cast<TextRenderingHint>(hint)));
}

int GfxGraphics::GetTextRenderingHint() const
{
    return QueryValue<TextRenderingHint>([this](TextRenderingHint *v) {
        return GdipGetTextRenderingHint(Handle(), v);
    });
}

bool GfxGraphics::SetTextContrast(unsigned contrast)
{
    return Gfx_StoreStatus(GdipSetTextContrast(Handle(), contrast));
}

unsigned GfxGraphics::GetTextContrast() const
{
    return QueryValue<UINT>([this](UINT *v) {
        return GdipGetTextContrast(Handle(), v);
    });
}

bool GfxGraphics::SetInterpolationMode(int mode)
{
    return Gfx_StoreStatus(GdipSetInterpolationMode(Handle(), static_cast<InterpolationMode>(mode)));
}

int GfxGraphics::GetInterpolationMode() const
{
    return QueryValue<InterpolationMode>([this](InterpolationMode *v) {
        return GdipGetInterpolationMode(Handle(), v);
    });
}

bool GfxGraphics::SetSmoothingMode(int mode)
{
    return Gfx_StoreStatus(GdipSetSmoothingMode(Handle(), static_cast<SmoothingMode>(mode)));
}

int GfxGraphics::GetSmoothingMode() const
{
    return QueryValue<SmoothingMode>([this](SmoothingMode *v) {
        return GdipGetSmoothingMode(Handle(), v);
    });
}

bool GfxGraphics::SetPixelOffsetMode(int mode)
{
    return Gfx_StoreStatus(GdipSetPixelOffsetMode(Handle(), static_cast<PixelOffsetMode>(mode)));
}

int GfxGraphics::GetPixelOffsetMode() const
{
    return QueryValue<PixelOffsetMode>([this](PixelOffsetMode *v) {
        return GdipGetPixelOffsetMode(Handle(), v);
    });
}

bool GfxGraphics::SetTransform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipSetWorldTransform(Handle(), matrix.Handle()));
}

bool GfxGraphics::GetTransform(GfxMatrix &matrix) const
{
    // GDI+ copies the transform into the matrix object it is given and does not make one, so
    // `matrix` must already be created.
    return Gfx_StoreStatus(GdipGetWorldTransform(Handle(), matrix.Handle()));
}

bool GfxGraphics::ResetTransform()
{
    return Gfx_StoreStatus(GdipResetWorldTransform(Handle()));
}

// Prepending applies `matrix` to a point before the current world transform, appending applies it
// afterwards.
bool GfxGraphics::MultiplyTransform(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyWorldTransform(Handle(), matrix.Handle(), static_cast<MatrixOrder>(order)));
}

// With a world scale of 2 in place, translating by 10 sends x 0 to 20 when prepended, since the
// move is scaled too, and to 10 when appended.
bool GfxGraphics::TranslateTransform(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslateWorldTransform(Handle(), dx, dy, static_cast<MatrixOrder>(order)));
}

bool GfxGraphics::ScaleTransform(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScaleWorldTransform(Handle(), sx, sy, static_cast<MatrixOrder>(order)));
}

bool GfxGraphics::ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order)
{
    // GDI+ scales about the origin only, so a scale about `centre` needs translations as well. The
    // helper gets both kinds of step as lambdas, each taking its own matrix order.
    return Gfx_TransformAt(
        centre, order,
        [this](float dx, float dy, MatrixOrder o) {
            return GdipTranslateWorldTransform(Handle(), dx, dy, o);
        },
        [this, sx, sy](MatrixOrder o) {
            return GdipScaleWorldTransform(Handle(), sx, sy, o);
        });
}

bool GfxGraphics::RotateTransform(float angle, int order)
{
    // The angle is in degrees.
    return Gfx_StoreStatus(GdipRotateWorldTransform(Handle(), angle, static_cast<MatrixOrder>(order)));
}

bool GfxGraphics::RotateTransformAt(float angle, const GfxPointF &centre, int order)
{
    // Built like ScaleTransformAt: the translation lambda is the same, and the rotation takes the
    // place of the scale.
    return Gfx_TransformAt(
        centre, order,
        [this](float dx, float dy, MatrixOrder o) {
            return GdipTranslateWorldTransform(Handle(), dx, dy, o);
        },
        [this, angle](MatrixOrder o) {
            return GdipRotateWorldTransform(Handle(), angle, o);
        });
}

bool GfxGraphics::SetPageUnit(int unit)
{
    // GDI+ refuses the world unit here, although fonts accept it: a page unit has to be a real
    // measure.
    return Gfx_StoreStatus(GdipSetPageUnit(Handle(), static_cast<Unit>(unit)));
}

int GfxGraphics::GetPageUnit() const
{
    return QueryValue<Unit>([this](Unit *v) {
        return GdipGetPageUnit(Handle(), v);
    });
}

bool GfxGraphics::SetPageScale(float scale)
{
    return Gfx_StoreStatus(GdipSetPageScale(Handle(), scale));
}

float GfxGraphics::GetPageScale() const
{
    return QueryValue<REAL>([this](REAL *v) {
        return GdipGetPageScale(Handle(), v);
    });
}

float GfxGraphics::GetDpiX() const
{
    return QueryValue<REAL>([this](REAL *v) {
        return GdipGetDpiX(Handle(), v);
    });
}

float GfxGraphics::GetDpiY() const
{
    return QueryValue<REAL>([this](REAL *v) {
        return GdipGetDpiY(Handle(), v);
    });
}

// The destination space comes before the source space, as in the GDI+ call. With pixel units, a
// page scale of 1 and a world translation of (10, 0), the point (5, 5) goes from world to device
// as (15, 5).
bool GfxGraphics::TransformPoints(int destinationSpace, int sourceSpace, std::vector<GfxPointF> &points) const
{
    // GDI+ transforms its argument in place, so it works on a copy in its own point type. The copy
    // is written back whatever the status, and an empty array is passed as null with count 0.
    std::vector<PointF> block = ToBlock(points);
    bool ok = Gfx_StoreStatus(GdipTransformPoints(Handle(), static_cast<CoordinateSpace>(destinationSpace),
                                                  static_cast<CoordinateSpace>(sourceSpace),
                                                  block.empty() ? nullptr : block.data(), Count(block)));
    for (size_t i = 0; i < block.size(); ++i)
        points[i] = GfxPointF{block[i].X, block[i].Y};
    return ok;
}

// Takes the same path as TransformPoints, but the results are whole numbers, so fractions from a
// scale or rotation are lost and a round trip may not return the starting points.
bool GfxGraphics::TransformPointsI(int destinationSpace, int sourceSpace, std::vector<GfxPoint> &points) const
{
    std::vector<Point> block = ToBlock(points);
    bool ok = Gfx_StoreStatus(GdipTransformPointsI(Handle(), static_cast<CoordinateSpace>(destinationSpace),
                                                   static_cast<CoordinateSpace>(sourceSpace),
                                                   block.empty() ? nullptr : block.data(), Count(block)));
    for (size_t i = 0; i < block.size(); ++i)
        points[i] = GfxPoint{block[i].X, block[i].Y};
    return ok;
}

GfxArgb GfxGraphics::GetNearestColor(GfxArgb &colour) const
{
    // `colour` is both input and output. On failure it keeps its value and 0 is returned; 0 is
    // also transparent black, so the stored status is the sure sign of failure.
    ARGB value = colour;
    if (!Gfx_StoreStatus(GdipGetNearestColor(Handle(), &value)))
        return 0;
    colour = value;
    return value;
}

bool GfxGraphics::SetClipGraphics(const GfxGraphics &graphics, int combine)
{
    // Only the clip of the other graphics is taken, combined with this one's as `combine` says;
    // its other settings play no part.
    return Gfx_StoreStatus(GdipSetClipGraphics(Handle(), graphics.Handle(), static_cast<CombineMode>(combine)));
}

bool GfxGraphics::SetClipPath(const GfxPath &path, int combine)
{
    return Gfx_StoreStatus(GdipSetClipPath(Handle(), path.Handle(), static_cast<CombineMode>(combine)));
}

bool GfxGraphics::SetClipRect(float x, float y, float width, float height, int combine)
{
    return Gfx_StoreStatus(GdipSetClipRect(Handle(), x, y, width, height, static_cast<CombineMode>(combine)));
}

bool GfxGraphics::SetClipRectI(int x, int y, int width, int height, int combine)
{
    return Gfx_StoreStatus(GdipSetClipRectI(Handle(), x, y, width, height, static_cast<CombineMode>(combine)));
}

bool GfxGraphics::SetClipRegion(const GfxRegion &region, int combine)
{
    return Gfx_StoreStatus(GdipSetClipRegion(Handle(), region.Handle(), static_cast<CombineMode>(combine)));
}

bool GfxGraphics::SetClipHrgn(HRGN region, int combine)
{
    // GDI+ takes over the shape and not the handle, so the HRGN remains the caller's to delete.
    return Gfx_StoreStatus(GdipSetClipHrgn(Handle(), region, static_cast<CombineMode>(combine)));
}

bool GfxGraphics::ResetClip()
{
    return Gfx_StoreStatus(GdipResetClip(Handle()));
}

bool GfxGraphics::TranslateClip(float dx, float dy)
{
    // Moves the existing clip by an offset and leaves the world transform alone.
    return Gfx_StoreStatus(GdipTranslateClip(Handle(), dx, dy));
}

bool GfxGraphics::TranslateClipI(int dx, int dy)
{
    return Gfx_StoreStatus(GdipTranslateClipI(Handle(), dx, dy));
}

bool GfxGraphics::GetClip(GfxRegion &region) const
{
    // As with GetTransform, the region must already be created: GDI+ replaces its contents, not
    // its handle.
    return Gfx_StoreStatus(GdipGetClip(Handle(), region.Handle()));
}

GfxRectF GfxGraphics::GetClipBounds() const
{
    RectF r;
    // A failed call gives a zero rectangle, which an empty clip can give as well; check the stored
    // status or IsClipEmpty to tell. With no clip set, GDI+ reports the very large bounds of an
    // infinite region.
    if (!Gfx_StoreStatus(GdipGetClipBounds(Handle(), &r)))
        return GfxRectF{};
    return GfxRectF{r.X, r.Y, r.Width, r.Height};
}

GfxRect GfxGraphics::GetClipBoundsI() const
{
    Rect r;
    if (!Gfx_StoreStatus(GdipGetClipBoundsI(Handle(), &r)))
        return GfxRect{};
    return GfxRect{r.X, r.Y, r.Width, r.Height};
}

// The visible clip is the clip region cut down to what the surface itself can show, so these
// bounds stay finite even when no clip was set.
GfxRectF GfxGraphics::GetVisibleClipBounds() const
{
    RectF r;
    if (!Gfx_StoreStatus(GdipGetVisibleClipBounds(Handle(), &r)))
        return GfxRectF{};
    return GfxRectF{r.X, r.Y, r.Width, r.Height};
}

GfxRect GfxGraphics::GetVisibleClipBoundsI() const
{
    Rect r;
    if (!Gfx_StoreStatus(GdipGetVisibleClipBoundsI(Handle(), &r)))
        return GfxRect{};
    return GfxRect{r.X, r.Y, r.Width, r.Height};
}

bool GfxGraphics::IsClipEmpty() const
{
    // GDI+ answers in a BOOL, an int in which any nonzero value means yes; comparing with FALSE
    // turns it into a proper bool.
    return QueryValue<BOOL>([this](BOOL *v) {
               return GdipIsClipEmpty(Handle(), v);
           }) != FALSE;
}

bool GfxGraphics::IsVisibleClipEmpty() const
{
    return QueryValue<BOOL>([this](BOOL *v) {
               return GdipIsVisibleClipEmpty(Handle(), v);
           }) != FALSE;
}

bool GfxGraphics::IsVisiblePoint(float x, float y) const
{
    // The point is given in world coordinates and tested against the visible clip, so both the
    // current transform and the clip affect the answer.
    return QueryValue<BOOL>([this, x, y](BOOL *v) {
               return GdipIsVisiblePoint(Handle(), x, y, v);
           }) != FALSE;
}

bool GfxGraphics::IsVisiblePointI(int x, int y) const
{
    return QueryValue<BOOL>([this, x, y](BOOL *v) {
               return GdipIsVisiblePointI(Handle(), x, y, v);
           }) != FALSE;
}

bool GfxGraphics::IsVisibleRect(float x, float y, float width, float height) const
{
    // True as soon as part of the rectangle lies in the visible clip; it need not fit inside.
    return QueryValue<BOOL>([&](BOOL *v) {
               return GdipIsVisibleRect(Handle(), x, y, width, height, v);
           }) != FALSE;
}

bool GfxGraphics::IsVisibleRectI(int x, int y, int width, int height) const
{
    return QueryValue<BOOL>([&](BOOL *v) {
               return GdipIsVisibleRectI(Handle(), x, y, width, height, v);
           }) != FALSE;
}

// The returned number identifies the saved state for Restore and has no other meaning; it belongs
// to this graphics.
unsigned GfxGraphics::Save()
{
    return QueryValue<GraphicsState>([this](GraphicsState *v) {
        return GdipSaveGraphics(Handle(), v);
    });
}

bool GfxGraphics::Restore(unsigned state)
{
    // States nest: restoring one also drops those saved after it. After saving A and then B,
    // restoring A leaves B unusable.
    return Gfx_StoreStatus(GdipRestoreGraphics(Handle(), state));
}

unsigned GfxGraphics::BeginContainer(const GfxRectF &destination, const GfxRectF &source, int unit)
{
    // GDI+ takes the rectangles by address, so the converted copies need names that live through
    // the call.
    const RectF to = ToRectF(destination);
    const RectF from = ToRectF(source);
    // The container maps `source` onto `destination`: with both in pixels, a source of 100 by 100
    // and a destination of 200 by 200 draw its contents at double size.
    return QueryValue<GraphicsContainer>([&](GraphicsContainer *v) {
        return GdipBeginContainer(Handle(), &to, &from, static_cast<Unit>(unit), v);
    });
}

unsigned GfxGraphics::BeginContainerI(const GfxRect &destination, const GfxRect &source, int unit)
{
    const Rect to = ToRect(destination);
    const Rect from = ToRect(source);
    return QueryValue<GraphicsContainer>([&](GraphicsContainer *v) {
        return GdipBeginContainerI(Handle(), &to, &from, static_cast<Unit>(unit), v);
    });
}

unsigned GfxGraphics::BeginContainer2()
{
    // Opens a container without any mapping, so drawing inside it starts at the scale and position
    // already in force outside.
    return QueryValue<GraphicsContainer>([this](GraphicsContainer *v) {
        return GdipBeginContainer2(Handle(), v);
    });
}

bool GfxGraphics::EndContainer(unsigned state)
{
    // Ending a container brings back the state from before it was begun, undoing transform, clip
    // and mode changes made inside. Containers and saved states share one stack, so close them in
    // reverse order of opening.
    return Gfx_StoreStatus(GdipEndContainer(Handle(), state));
}

bool GfxGraphics::AddMetafileComment(const std::vector<uint8_t> &bytes)
{
    // The bytes are recorded as a comment in the metafile this graphics writes to. An empty vector
    // is passed as an explicit null, since data() of an empty vector need not be null.
    return Gfx_StoreStatus(
        GdipComment(Handle(), static_cast<UINT>(bytes.size()), bytes.empty() ? nullptr : bytes.data()));
}
