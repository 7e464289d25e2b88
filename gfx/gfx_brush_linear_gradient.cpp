/*
 * Creates linear gradient brushes through the GDI+ flat API and reads or changes their colours,
 * blends, wrap mode and transform. A create call puts the new handle into the object, and the
 * other methods work on that handle through LineHandle(), so one create has to succeed first.
 * Statuses are stored as the calls return, which is how the getters that return a plain value
 * report a failure. Blend reads go through Gfx_ReadBlend, and scaling or rotating about a centre
 * goes through Gfx_TransformAt.
 */
#include "gfx/gfx_brush_linear_gradient.h"

#include "gfx/gfx_brush_blend.h"
#include "gfx/gfx_matrix.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// The value is cast without a range check: 0 prepends, 1 appends, and any other number reaches
// GDI+ as it is.
MatrixOrder ToOrder(int order)
{
    return static_cast<MatrixOrder>(order);
}

} // namespace

bool GfxLinearGradientBrush::Create(const GfxPointF &point1, const GfxPointF &point2, GfxArgb colour1, GfxArgb colour2)
{
    // Seeded with the held handle, so that when GDI+ writes nothing the SetNativeHandle below puts
    // the same handle back and the object is unchanged. The other create forms rely on the same
    // step.
    GpLineGradient *handle = LineHandle();
    // The points are reinterpreted, not converted: GfxPointF has to keep the field order and size
    // of PointF, and the same goes for the integer points and the rectangles passed this way
    // below.
    GpStatus status =
        GdipCreateLineBrush(reinterpret_cast<const PointF *>(&point1), reinterpret_cast<const PointF *>(&point2),
                            colour1, colour2, WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxLinearGradientBrush::CreateI(const GfxPoint &point1, const GfxPoint &point2, GfxArgb colour1, GfxArgb colour2)
{
    GpLineGradient *handle = LineHandle();
    GpStatus status =
        GdipCreateLineBrushI(reinterpret_cast<const Point *>(&point1), reinterpret_cast<const Point *>(&point2),
                             colour1, colour2, WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxLinearGradientBrush::CreateFromRect(const GfxRectF &rect, GfxArgb colour1, GfxArgb colour2, int mode)
{
    GpLineGradient *handle = LineHandle();
    GpStatus status = GdipCreateLineBrushFromRect(reinterpret_cast<const RectF *>(&rect), colour1, colour2,
                                                  static_cast<LinearGradientMode>(mode), WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxLinearGradientBrush::CreateFromRectI(const GfxRect &rect, GfxArgb colour1, GfxArgb colour2, int mode)
{
    GpLineGradient *handle = LineHandle();
    GpStatus status = GdipCreateLineBrushFromRectI(reinterpret_cast<const Rect *>(&rect), colour1, colour2,
                                                   static_cast<LinearGradientMode>(mode), WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// The angle is in degrees, clockwise from the x axis. A nonzero isAngleScalable lets GDI+ adapt
// the angle to the proportions of the rectangle; the int is passed straight through because BOOL
// is an int.
bool GfxLinearGradientBrush::CreateFromRectWithAngle(const GfxRectF &rect, GfxArgb colour1, GfxArgb colour2,
                                                     float angle, int isAngleScalable)
{
    GpLineGradient *handle = LineHandle();
    GpStatus status = GdipCreateLineBrushFromRectWithAngle(reinterpret_cast<const RectF *>(&rect), colour1, colour2,
                                                           angle, isAngleScalable, WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxLinearGradientBrush::CreateFromRectWithAngleI(const GfxRect &rect, GfxArgb colour1, GfxArgb colour2,
                                                      float angle, int isAngleScalable)
{
    GpLineGradient *handle = LineHandle();
    GpStatus status = GdipCreateLineBrushFromRectWithAngleI(reinterpret_cast<const Rect *>(&rect), colour1, colour2,
                                                            angle, isAngleScalable, WrapModeTile, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxLinearGradientBrush::GetColors(GfxArgb &colour1, GfxArgb &colour2) const
{
    // GDI+ writes both colours through one pointer, so the buffer needs room for two even if a
    // caller wants one.
    ARGB colours[2] = {};
    bool ok = Gfx_StoreStatus(GdipGetLineColors(LineHandle(), colours));
    colour1 = ok ? colours[0] : 0;
    colour2 = ok ? colours[1] : 0;
    return ok;
}

bool GfxLinearGradientBrush::SetColors(GfxArgb colour1, GfxArgb colour2)
{
    return Gfx_StoreStatus(GdipSetLineColors(LineHandle(), colour1, colour2));
}

GfxRectF GfxLinearGradientBrush::GetRect() const
{
    GfxRectF rect;
    // A failed call may leave the rectangle partly written, so it is reset before it is returned.
    if (!Gfx_StoreStatus(GdipGetLineRect(LineHandle(), reinterpret_cast<RectF *>(&rect))))
        rect = GfxRectF();
    return rect;
}

GfxRect GfxLinearGradientBrush::GetRectI() const
{
    GfxRect rect;
    if (!Gfx_StoreStatus(GdipGetLineRectI(LineHandle(), reinterpret_cast<Rect *>(&rect))))
        rect = GfxRect();
    return rect;
}

bool GfxLinearGradientBrush::SetGammaCorrection(bool useGamma)
{
    return Gfx_StoreStatus(GdipSetLineGammaCorrection(LineHandle(), useGamma ? TRUE : FALSE));
}

bool GfxLinearGradientBrush::GetGammaCorrection() const
{
    // False stands both for correction switched off and for a failed call that wrote nothing; the
    // stored status tells them apart.
    BOOL useGamma = FALSE;
    Gfx_StoreStatus(GdipGetLineGammaCorrection(LineHandle(), &useGamma));
    return useGamma != FALSE;
}

bool GfxLinearGradientBrush::SetBlend(const std::vector<float> &factors, const std::vector<float> &positions)
{
    // GDI+ gets a single count for both arrays and would read past a shorter positions array. With
    // 3 factors, 2 positions are refused, while 4 are accepted and the last one is ignored.
    if (positions.size() < factors.size())
        return Gfx_RefuseShortArray();
    return Gfx_StoreStatus(
        GdipSetLineBlend(LineHandle(), factors.data(), positions.data(), static_cast<INT>(factors.size())));
}

int GfxLinearGradientBrush::GetBlendCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetLineBlendCount(LineHandle(), &count));
    return count;
}

int GfxLinearGradientBrush::GetBlend(std::vector<float> &factors, std::vector<float> &positions) const
{
    // The first callback supplies the count, the second fills the arrays once they have that size:
    // a count of 3 gives two arrays of three zeros, then the values. If only the second call
    // fails, the count is still returned and the stored status shows the failure.
    return Gfx_ReadBlend(
        factors, positions,
        [&](INT *count) {
            return GdipGetLineBlendCount(LineHandle(), count);
        },
        [&](float *values, float *places, INT count) {
            return GdipGetLineBlend(LineHandle(), values, places, count);
        });
}

bool GfxLinearGradientBrush::SetPresetBlend(const std::vector<GfxArgb> &colours, const std::vector<float> &positions)
{
    if (positions.size() < colours.size())
        return Gfx_RefuseShortArray();
    return Gfx_StoreStatus(GdipSetLinePresetBlend(LineHandle(), Gfx_ArgbArray(colours.data()), positions.data(),
                                                  static_cast<INT>(colours.size())));
}

int GfxLinearGradientBrush::GetPresetBlendCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetLinePresetBlendCount(LineHandle(), &count));
    return count;
}

int GfxLinearGradientBrush::GetPresetBlend(std::vector<GfxArgb> &colours, std::vector<float> &positions) const
{
    // GDI+ writes the colours through the pointer from Gfx_ArgbArray, so that pointer must refer
    // to the vector's own elements and not to a copy.
    return Gfx_ReadBlend(
        colours, positions,
        [&](INT *count) {
            return GdipGetLinePresetBlendCount(LineHandle(), count);
        },
        [&](GfxArgb *values, float *places, INT count) {
            return GdipGetLinePresetBlend(LineHandle(), Gfx_ArgbArray(values), places, count);
        });
}

bool GfxLinearGradientBrush::SetSigmaBlend(float focus, float scale)
{
    return Gfx_StoreStatus(GdipSetLineSigmaBlend(LineHandle(), focus, scale));
}

// The second colour is reached at focus and falls off in a straight line on both sides;
// SetSigmaBlend does the same along a bell curve. Focus 0.5 with scale 1 runs from colour1 to
// colour2 in the middle and back.
bool GfxLinearGradientBrush::SetLinearBlend(float focus, float scale)
{
    return Gfx_StoreStatus(GdipSetLineLinearBlend(LineHandle(), focus, scale));
}

int GfxLinearGradientBrush::GetWrapMode() const
{
    // Tile is 0, so a failed call that writes nothing looks like a tiled brush until the status is
    // checked.
    GpWrapMode wrapMode = WrapModeTile;
    Gfx_StoreStatus(GdipGetLineWrapMode(LineHandle(), &wrapMode));
    return static_cast<int>(wrapMode);
}

bool GfxLinearGradientBrush::SetWrapMode(int wrapMode)
{
    return Gfx_StoreStatus(GdipSetLineWrapMode(LineHandle(), static_cast<GpWrapMode>(wrapMode)));
}

bool GfxLinearGradientBrush::GetTransform(GfxMatrix &matrix) const
{
    return Gfx_StoreStatus(GdipGetLineTransform(LineHandle(), matrix.Handle()));
}

bool GfxLinearGradientBrush::SetTransform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipSetLineTransform(LineHandle(), matrix.Handle()));
}

bool GfxLinearGradientBrush::ResetTransform()
{
    return Gfx_StoreStatus(GdipResetLineTransform(LineHandle()));
}

bool GfxLinearGradientBrush::MultiplyTransform(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyLineTransform(LineHandle(), matrix.Handle(), ToOrder(order)));
}

bool GfxLinearGradientBrush::TranslateTransform(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslateLineTransform(LineHandle(), dx, dy, ToOrder(order)));
}

// The order matters once a transform is set. After a translation by 10 in x, prepending a scale of
// 2 maps x to 2x + 10, while appending it maps x to 2x + 20.
bool GfxLinearGradientBrush::ScaleTransform(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScaleLineTransform(LineHandle(), sx, sy, ToOrder(order)));
}

// Only the translate and scale calls are supplied here; Gfx_TransformAt picks the offsets and the
// order of each step. The callbacks return the raw status without storing it and capture the
// arguments by reference, so they must run before this method returns.
bool GfxLinearGradientBrush::ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateLineTransform(LineHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipScaleLineTransform(LineHandle(), sx, sy, o);
        });
}

bool GfxLinearGradientBrush::RotateTransform(float angle, int order)
{
    return Gfx_StoreStatus(GdipRotateLineTransform(LineHandle(), angle, ToOrder(order)));
}

bool GfxLinearGradientBrush::RotateTransformAt(float angle, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateLineTransform(LineHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipRotateLineTransform(LineHandle(), angle, o);
        });
}
