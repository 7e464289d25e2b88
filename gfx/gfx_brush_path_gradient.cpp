/*
 * Creates path gradient brushes through the GDI+ flat API and reads or changes their centre,
 * surround colours, blends, focus scales, wrap mode and transform. The create forms store the
 * handle that the other methods fetch through GradientHandle(), so one of them has to succeed
 * first. Array setters check lengths before the call, because GDI+ sees only pointers and a count.
 * Blend reads share Gfx_ReadBlend, and transforms about a centre share Gfx_TransformAt.
 */
#include "gfx/gfx_brush_path_gradient.h"

#include "gfx/gfx_brush_blend.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// Callers pass the order as a plain int; it is cast unchecked, so a value other than 0 or 1 is
// left for GDI+ to judge.
MatrixOrder ToOrder(int order)
{
    return static_cast<MatrixOrder>(order);
}

} // namespace

bool GfxPathGradientBrush::Create(const std::vector<GfxPointF> &points, int wrapMode)
{
    // Starting from the held handle keeps the object as it was when GDI+ fails without writing a
    // new one.
    GpPathGradient *handle = GradientHandle();
    // GfxPointF must match PointF in layout, since the whole vector is passed as an array of it.
    // An empty list is not filtered out: it goes to GDI+ with count 0, and the returned status
    // decides.
    GpStatus status =
        GdipCreatePathGradient(reinterpret_cast<const PointF *>(points.data()), static_cast<INT>(points.size()),
                               static_cast<GpWrapMode>(wrapMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPathGradientBrush::CreateI(const std::vector<GfxPoint> &points, int wrapMode)
{
    GpPathGradient *handle = GradientHandle();
    GpStatus status =
        GdipCreatePathGradientI(reinterpret_cast<const Point *>(points.data()), static_cast<INT>(points.size()),
                                static_cast<GpWrapMode>(wrapMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// This form takes no wrap mode, so a caller who wants a particular one sets it with SetWrapMode
// afterwards.
bool GfxPathGradientBrush::CreateFromPath(const GfxPath &path)
{
    GpPathGradient *handle = GradientHandle();
    GpStatus status = GdipCreatePathGradientFromPath(path.Handle(), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

GfxArgb GfxPathGradientBrush::GetCenterColor() const
{
    ARGB colour = 0;
    Gfx_StoreStatus(GdipGetPathGradientCenterColor(GradientHandle(), &colour));
    return colour;
}

bool GfxPathGradientBrush::SetCenterColor(GfxArgb colour)
{
    return Gfx_StoreStatus(GdipSetPathGradientCenterColor(GradientHandle(), colour));
}

int GfxPathGradientBrush::GetPointCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetPathGradientPointCount(GradientHandle(), &count));
    return count;
}

// Callers can size the array for GetSurroundColors by this number, as that method does not resize
// it.
int GfxPathGradientBrush::GetSurroundColorCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetPathGradientSurroundColorCount(GradientHandle(), &count));
    return count;
}

// The vector is filled in place and keeps its size, so the caller allocates it first. With 4
// elements and count 2, GDI+ is offered room for two colours and the rest stay untouched; count 5
// is refused and left at 5.
bool GfxPathGradientBrush::GetSurroundColors(std::vector<GfxArgb> &colours, int &count) const
{
    if (count < 0 || static_cast<size_t>(count) > colours.size())
        return Gfx_RefuseShortArray();
    INT taken = count;
    GpStatus status =
        GdipGetPathGradientSurroundColorsWithCount(GradientHandle(), Gfx_ArgbArray(colours.data()), &taken);
    // Copied back before the status is looked at, so after a failed call count holds whatever GDI+
    // left in the local.
    count = taken;
    return Gfx_StoreStatus(status);
}

// Hands on the full size as count, so 5 colours ask for 5. The number GDI+ took ends up in the
// local and is dropped; a caller who needs it uses the other overload with a variable of its own.
bool GfxPathGradientBrush::SetSurroundColors(const std::vector<GfxArgb> &colours)
{
    int count = static_cast<int>(colours.size());
    return SetSurroundColors(colours, count);
}

bool GfxPathGradientBrush::SetSurroundColors(const std::vector<GfxArgb> &colours, int &count)
{
    // The negative test comes first because the cast to size_t would turn a negative count into a
    // huge one.
    if (count < 0 || static_cast<size_t>(count) > colours.size())
        return Gfx_RefuseShortArray();
    INT taken = count;
    GpStatus status =
        GdipSetPathGradientSurroundColorsWithCount(GradientHandle(), Gfx_ArgbArray(colours.data()), &taken);
    count = taken;
    return Gfx_StoreStatus(status);
}

bool GfxPathGradientBrush::GetPath(GfxPath &path) const
{
    return Gfx_StoreStatus(GdipGetPathGradientPath(GradientHandle(), path.Handle()));
}

bool GfxPathGradientBrush::SetPath(const GfxPath &path)
{
    return Gfx_StoreStatus(GdipSetPathGradientPath(GradientHandle(), path.Handle()));
}

GfxPointF GfxPathGradientBrush::GetCenterPoint() const
{
    GfxPointF point;
    // Any half-written coordinates from a failed call are thrown away here, so the caller sees
    // either the real centre or a default point.
    if (!Gfx_StoreStatus(GdipGetPathGradientCenterPoint(GradientHandle(), reinterpret_cast<PointF *>(&point))))
        point = GfxPointF();
    return point;
}

GfxPoint GfxPathGradientBrush::GetCenterPointI() const
{
    GfxPoint point;
    if (!Gfx_StoreStatus(GdipGetPathGradientCenterPointI(GradientHandle(), reinterpret_cast<Point *>(&point))))
        point = GfxPoint();
    return point;
}

bool GfxPathGradientBrush::SetCenterPoint(const GfxPointF &point)
{
    return Gfx_StoreStatus(GdipSetPathGradientCenterPoint(GradientHandle(), reinterpret_cast<const PointF *>(&point)));
}

bool GfxPathGradientBrush::SetCenterPointI(const GfxPoint &point)
{
    return Gfx_StoreStatus(GdipSetPathGradientCenterPointI(GradientHandle(), reinterpret_cast<const Point *>(&point)));
}

// Unlike the linear brush's GetRect, this writes straight into the caller's rectangle and does not
// reset it on failure, so use the result only when true is returned.
bool GfxPathGradientBrush::GetRect(GfxRectF &rect) const
{
    return Gfx_StoreStatus(GdipGetPathGradientRect(GradientHandle(), reinterpret_cast<RectF *>(&rect)));
}

bool GfxPathGradientBrush::GetRectI(GfxRect &rect) const
{
    return Gfx_StoreStatus(GdipGetPathGradientRectI(GradientHandle(), reinterpret_cast<Rect *>(&rect)));
}

bool GfxPathGradientBrush::SetGammaCorrection(bool useGamma)
{
    return Gfx_StoreStatus(GdipSetPathGradientGammaCorrection(GradientHandle(), useGamma ? TRUE : FALSE));
}

bool GfxPathGradientBrush::GetGammaCorrection() const
{
    // A failed call that writes nothing also reads as false; check the stored status where the
    // difference matters.
    BOOL useGamma = FALSE;
    Gfx_StoreStatus(GdipGetPathGradientGammaCorrection(GradientHandle(), &useGamma));
    return useGamma != FALSE;
}

int GfxPathGradientBrush::GetBlendCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetPathGradientBlendCount(GradientHandle(), &count));
    return count;
}

bool GfxPathGradientBrush::SetBlend(const std::vector<float> &factors, const std::vector<float> &positions)
{
    // The count passed on is that of the factors, so each needs a position: 4 factors with 3
    // positions are refused, and spare positions are ignored.
    if (positions.size() < factors.size())
        return Gfx_RefuseShortArray();
    return Gfx_StoreStatus(
        GdipSetPathGradientBlend(GradientHandle(), factors.data(), positions.data(), static_cast<INT>(factors.size())));
}

int GfxPathGradientBrush::GetBlend(std::vector<float> &factors, std::vector<float> &positions) const
{
    // The arrays get their size from the first callback before the second one writes into them. A
    // failure of the second call shows only in the stored status, as the count is returned all the
    // same.
    return Gfx_ReadBlend(
        factors, positions,
        [&](INT *count) {
            return GdipGetPathGradientBlendCount(GradientHandle(), count);
        },
        [&](float *values, float *places, INT count) {
            return GdipGetPathGradientBlend(GradientHandle(), values, places, count);
        });
}

int GfxPathGradientBrush::GetPresetBlendCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetPathGradientPresetBlendCount(GradientHandle(), &count));
    return count;
}

bool GfxPathGradientBrush::SetPresetBlend(const std::vector<GfxArgb> &colours, const std::vector<float> &positions)
{
    if (positions.size() < colours.size())
        return Gfx_RefuseShortArray();
    return Gfx_StoreStatus(GdipSetPathGradientPresetBlend(GradientHandle(), Gfx_ArgbArray(colours.data()),
                                                          positions.data(), static_cast<INT>(colours.size())));
}

int GfxPathGradientBrush::GetPresetBlend(std::vector<GfxArgb> &colours, std::vector<float> &positions) const
{
    // Gfx_ArgbArray has to give a view of the vector's own storage here, or the colours GDI+
    // writes would not reach the caller.
    return Gfx_ReadBlend(
        colours, positions,
        [&](INT *count) {
            return GdipGetPathGradientPresetBlendCount(GradientHandle(), count);
        },
        [&](GfxArgb *values, float *places, INT count) {
            return GdipGetPathGradientPresetBlend(GradientHandle(), Gfx_ArgbArray(values), places, count);
        });
}

bool GfxPathGradientBrush::SetSigmaBlend(float focus, float scale)
{
    return Gfx_StoreStatus(GdipSetPathGradientSigmaBlend(GradientHandle(), focus, scale));
}

bool GfxPathGradientBrush::SetLinearBlend(float focus, float scale)
{
    return Gfx_StoreStatus(GdipSetPathGradientLinearBlend(GradientHandle(), focus, scale));
}

// The scales go through locals that start at 0 and are copied out even on failure, so a call that
// writes nothing leaves the caller with 0 and 0 and not with its old values.
bool GfxPathGradientBrush::GetFocusScales(float &xScale, float &yScale) const
{
    REAL x = 0.0f;
    REAL y = 0.0f;
    GpStatus status = GdipGetPathGradientFocusScales(GradientHandle(), &x, &y);
    xScale = x;
    yScale = y;
    return Gfx_StoreStatus(status);
}

bool GfxPathGradientBrush::SetFocusScales(float xScale, float yScale)
{
    return Gfx_StoreStatus(GdipSetPathGradientFocusScales(GradientHandle(), xScale, yScale));
}

int GfxPathGradientBrush::GetWrapMode() const
{
    // The starting value is what a failed call returns when it writes nothing, and it equals a
    // real tile mode.
    GpWrapMode wrapMode = WrapModeTile;
    Gfx_StoreStatus(GdipGetPathGradientWrapMode(GradientHandle(), &wrapMode));
    return static_cast<int>(wrapMode);
}

bool GfxPathGradientBrush::SetWrapMode(int wrapMode)
{
    return Gfx_StoreStatus(GdipSetPathGradientWrapMode(GradientHandle(), static_cast<GpWrapMode>(wrapMode)));
}

bool GfxPathGradientBrush::GetTransform(GfxMatrix &matrix) const
{
    return Gfx_StoreStatus(GdipGetPathGradientTransform(GradientHandle(), matrix.Handle()));
}

bool GfxPathGradientBrush::SetTransform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipSetPathGradientTransform(GradientHandle(), matrix.Handle()));
}

bool GfxPathGradientBrush::ResetTransform()
{
    return Gfx_StoreStatus(GdipResetPathGradientTransform(GradientHandle()));
}

bool GfxPathGradientBrush::MultiplyTransform(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyPathGradientTransform(GradientHandle(), matrix.Handle(), ToOrder(order)));
}

// With a scale of 2 already set, prepending a translation by 10 moves the result by 20, because
// the offset is scaled too; appending it moves the result by 10.
bool GfxPathGradientBrush::TranslateTransform(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslatePathGradientTransform(GradientHandle(), dx, dy, ToOrder(order)));
}

bool GfxPathGradientBrush::ScaleTransform(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScalePathGradientTransform(GradientHandle(), sx, sy, ToOrder(order)));
}

// The order goes on as an int, without ToOrder: Gfx_TransformAt hands each callback the
// MatrixOrder to use. The callbacks must not store the status themselves, as they return it to
// that helper.
bool GfxPathGradientBrush::ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslatePathGradientTransform(GradientHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipScalePathGradientTransform(GradientHandle(), sx, sy, o);
        });
}

bool GfxPathGradientBrush::RotateTransform(float angle, int order)
{
    return Gfx_StoreStatus(GdipRotatePathGradientTransform(GradientHandle(), angle, ToOrder(order)));
}

// Differs from ScaleTransformAt only in the second callback, so a change to how the centre is
// handled belongs in Gfx_TransformAt, where it reaches both.
bool GfxPathGradientBrush::RotateTransformAt(float angle, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslatePathGradientTransform(GradientHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipRotatePathGradientTransform(GradientHandle(), angle, o);
        });
}
