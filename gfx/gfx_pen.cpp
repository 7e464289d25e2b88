/*
 * Wraps GDI+ pens: creation from a colour or brush, caps, joins, dashes, compound lines and the
 * pen's own transform. Setters cast plain integers to the GDI+ enumerations without checking them
 * and leave the judgement to GDI+, while getters preset a default that survives a failed call.
 * Each method reports through Gfx_StoreStatus, so g_gfxLastStatus tells a real default from a
 * failure. Methods that hand out a brush, a cap or a cloned pen put a native handle into the
 * caller's object, whereas the transform getter fills a matrix that must already exist.
 */
#include "gfx/gfx_pen.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_matrix.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// In GDI+, 0 prepends the new transform, so it acts before the existing one, and 1 appends it.
// Other values pass through unchecked.
MatrixOrder ToOrder(int order)
{
    return static_cast<MatrixOrder>(order);
}

// Reads the dash or compound array: `count(int *)` then `get(values, count)`; 0 with `values` unchanged
// when the count cannot be read.
template <class Count, class Get> int ReadFloatArray(std::vector<float> &values, Count count, Get get)
{
    INT n = 0;
    if (!Gfx_StoreStatus(count(&n)))
        return 0;
    // The vector is sized before its data pointer is handed out. A count of 0 empties it and the
    // second call still runs, so the status left behind is that of the read, not of the count
    // query.
    values.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0f);
    Gfx_StoreStatus(get(values.data(), n));
    // The count is returned even if reading the values failed; `values` was zeroed beforehand, and
    // the stored status shows the failure.
    return n;
}

} // namespace

bool GfxPen::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeletePen(Handle());
    // Cleared whatever GDI+ answered, so the same pen cannot be released twice through this
    // object.
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxPen::Create(GfxArgb colour, float width, int unit)
{
    // Starting from the held handle means an out parameter that GDI+ leaves unwritten does not
    // change the object. After success the former pen is no longer held, so delete it first.
    GpPen *handle = Handle();
    GpStatus status = GdipCreatePen1(colour, width, static_cast<GpUnit>(unit), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// The brush is only lent for the call: its object keeps the handle and remains responsible for
// releasing it.
bool GfxPen::CreateFromBrush(const GfxBrush &brush, float width, int unit)
{
    GpPen *handle = Handle();
    GpStatus status = GdipCreatePen2(brush.Handle(), width, static_cast<GpUnit>(unit), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPen::Clone(GfxPen &target) const
{
    GpPen *copy = target.Handle();
    GpStatus status = GdipClonePen(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

float GfxPen::GetWidth() const
{
    REAL width = 0.0f;
    Gfx_StoreStatus(GdipGetPenWidth(Handle(), &width));
    return width;
}

bool GfxPen::SetWidth(float width)
{
    return Gfx_StoreStatus(GdipSetPenWidth(Handle(), width));
}

int GfxPen::GetUnit() const
{
    GpUnit unit = UnitWorld;
    Gfx_StoreStatus(GdipGetPenUnit(Handle(), &unit));
    return static_cast<int>(unit);
}

bool GfxPen::SetUnit(double unit)
{
    // The fraction is dropped before the value becomes a unit, so 2.9 gives 2, which is UnitPixel.
    return Gfx_StoreStatus(GdipSetPenUnit(Handle(), static_cast<GpUnit>(static_cast<int>(unit))));
}

// Sets all three caps in one call. Dash caps have an enumeration of their own with fewer shapes,
// so a line cap value is not always a valid dash cap.
bool GfxPen::SetLineCap(int startCap, int endCap, int dashCap)
{
    return Gfx_StoreStatus(GdipSetPenLineCap197819(Handle(), static_cast<GpLineCap>(startCap),
                                                   static_cast<GpLineCap>(endCap), static_cast<GpDashCap>(dashCap)));
}

bool GfxPen::SetStartCap(int cap)
{
    return Gfx_StoreStatus(GdipSetPenStartCap(Handle(), static_cast<GpLineCap>(cap)));
}

bool GfxPen::SetEndCap(int cap)
{
    return Gfx_StoreStatus(GdipSetPenEndCap(Handle(), static_cast<GpLineCap>(cap)));
}

bool GfxPen::SetDashCap(int cap)
{
    return Gfx_StoreStatus(GdipSetPenDashCap197819(Handle(), static_cast<GpDashCap>(cap)));
}

int GfxPen::GetStartCap() const
{
    GpLineCap cap = LineCapFlat;
    Gfx_StoreStatus(GdipGetPenStartCap(Handle(), &cap));
    return static_cast<int>(cap);
}

int GfxPen::GetEndCap() const
{
    GpLineCap cap = LineCapFlat;
    Gfx_StoreStatus(GdipGetPenEndCap(Handle(), &cap));
    return static_cast<int>(cap);
}

int GfxPen::GetDashCap() const
{
    GpDashCap cap = DashCapFlat;
    Gfx_StoreStatus(GdipGetPenDashCap197819(Handle(), &cap));
    return static_cast<int>(cap);
}

bool GfxPen::SetLineJoin(int join)
{
    return Gfx_StoreStatus(GdipSetPenLineJoin(Handle(), static_cast<GpLineJoin>(join)));
}

int GfxPen::GetLineJoin() const
{
    GpLineJoin join = LineJoinMiter;
    Gfx_StoreStatus(GdipGetPenLineJoin(Handle(), &join));
    return static_cast<int>(join);
}

// The cap arrives as a plain GfxObject and its handle is cast without a check, so the caller must
// pass an object that really holds a custom line cap.
bool GfxPen::SetCustomStartCap(const GfxObject &cap)
{
    return Gfx_StoreStatus(GdipSetPenCustomStartCap(Handle(), static_cast<GpCustomLineCap *>(cap.GetNativeHandle())));
}

bool GfxPen::SetCustomEndCap(const GfxObject &cap)
{
    return Gfx_StoreStatus(GdipSetPenCustomEndCap(Handle(), static_cast<GpCustomLineCap *>(cap.GetNativeHandle())));
}

// The handle received replaces whatever `cap` held without releasing it, so pass an uncreated
// object or delete its content first.
bool GfxPen::GetCustomStartCap(GfxObject &cap) const
{
    GpCustomLineCap *handle = static_cast<GpCustomLineCap *>(cap.GetNativeHandle());
    GpStatus status = GdipGetPenCustomStartCap(Handle(), &handle);
    cap.SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPen::GetCustomEndCap(GfxObject &cap) const
{
    GpCustomLineCap *handle = static_cast<GpCustomLineCap *>(cap.GetNativeHandle());
    GpStatus status = GdipGetPenCustomEndCap(Handle(), &handle);
    cap.SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxPen::SetMiterLimit(float limit)
{
    return Gfx_StoreStatus(GdipSetPenMiterLimit(Handle(), limit));
}

float GfxPen::GetMiterLimit() const
{
    REAL limit = 0.0f;
    Gfx_StoreStatus(GdipGetPenMiterLimit(Handle(), &limit));
    return limit;
}

bool GfxPen::SetAlignment(int alignment)
{
    return Gfx_StoreStatus(GdipSetPenMode(Handle(), static_cast<GpPenAlignment>(alignment)));
}

int GfxPen::GetAlignment() const
{
    GpPenAlignment alignment = PenAlignmentCenter;
    Gfx_StoreStatus(GdipGetPenMode(Handle(), &alignment));
    return static_cast<int>(alignment);
}

bool GfxPen::SetTransform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipSetPenTransform(Handle(), matrix.Handle()));
}

// The matrix handle is passed by value, so GDI+ can only fill an existing matrix. Unlike GetBrush,
// this cannot create one for the caller.
bool GfxPen::GetTransform(GfxMatrix &matrix) const
{
    return Gfx_StoreStatus(GdipGetPenTransform(Handle(), matrix.Handle()));
}

bool GfxPen::ResetTransform()
{
    return Gfx_StoreStatus(GdipResetPenTransform(Handle()));
}

bool GfxPen::MultiplyTransform(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyPenTransform(Handle(), matrix.Handle(), ToOrder(order)));
}

bool GfxPen::RotateTransform(float angle, int order)
{
    return Gfx_StoreStatus(GdipRotatePenTransform(Handle(), angle, ToOrder(order)));
}

// Rotates about `centre` instead of the origin. Gfx_TransformAt receives the moves and the turn as
// two callbacks and supplies the offsets and the matrix order for them; ScaleTransformAt differs
// only in the second callback.
bool GfxPen::RotateTransformAt(float angle, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslatePenTransform(Handle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipRotatePenTransform(Handle(), angle, o);
        });
}

bool GfxPen::ScaleTransform(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScalePenTransform(Handle(), sx, sy, ToOrder(order)));
}

bool GfxPen::ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslatePenTransform(Handle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipScalePenTransform(Handle(), sx, sy, o);
        });
}

bool GfxPen::TranslateTransform(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslatePenTransform(Handle(), dx, dy, ToOrder(order)));
}

GfxArgb GfxPen::GetColor() const
{
    // Zero is fully transparent black, which is also a legitimate pen colour, so only the status
    // reveals a failed call.
    ARGB colour = 0;
    Gfx_StoreStatus(GdipGetPenColor(Handle(), &colour));
    return colour;
}

bool GfxPen::SetColor(GfxArgb colour)
{
    return Gfx_StoreStatus(GdipSetPenColor(Handle(), colour));
}

bool GfxPen::SetBrush(const GfxBrush &brush)
{
    return Gfx_StoreStatus(GdipSetPenBrushFill(Handle(), brush.Handle()));
}

// GDI+ returns a new brush object, which the caller's GfxBrush then has to release. A brush
// already held there is overwritten, not freed, so hand in an uncreated one.
bool GfxPen::GetBrush(GfxBrush &brush) const
{
    GpBrush *handle = brush.Handle();
    GpStatus status = GdipGetPenBrushFill(Handle(), &handle);
    brush.SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

int GfxPen::GetFillType() const
{
    GpPenType type = PenTypeSolidColor;
    Gfx_StoreStatus(GdipGetPenFillType(Handle(), &type));
    return static_cast<int>(type);
}

bool GfxPen::SetDashStyle(int style)
{
    return Gfx_StoreStatus(GdipSetPenDashStyle(Handle(), static_cast<GpDashStyle>(style)));
}

int GfxPen::GetDashStyle() const
{
    GpDashStyle style = DashStyleSolid;
    Gfx_StoreStatus(GdipGetPenDashStyle(Handle(), &style));
    return static_cast<int>(style);
}

float GfxPen::GetDashOffset() const
{
    REAL offset = 0.0f;
    Gfx_StoreStatus(GdipGetPenDashOffset(Handle(), &offset));
    return offset;
}

bool GfxPen::SetDashOffset(float offset)
{
    return Gfx_StoreStatus(GdipSetPenDashOffset(Handle(), offset));
}

// Returns the number of elements and takes two GDI+ calls, one for the count and one for the
// values, both on the same pen.
int GfxPen::GetDashPattern(std::vector<float> &pattern) const
{
    return ReadFloatArray(
        pattern,
        [&](INT *count) {
            return GdipGetPenDashCount(Handle(), count);
        },
        [&](float *values, INT count) {
            return GdipGetPenDashArray(Handle(), values, count);
        });
}

// The elements are alternating dash and gap lengths in multiples of the pen width: {3, 1} on a pen
// 2 wide draws dashes of 6 and gaps of 2.
bool GfxPen::SetDashPattern(const std::vector<float> &pattern)
{
    return Gfx_StoreStatus(GdipSetPenDashArray(Handle(), pattern.data(), static_cast<INT>(pattern.size())));
}

// The values are positions across the pen's width, rising from 0 to 1, in pairs of start and end.
// For example, {0, 0.2, 0.7, 1} draws two parallel lines covering the first 20 and the last 30
// percent, with a gap between.
bool GfxPen::SetCompoundArray(const std::vector<float> &compound)
{
    return Gfx_StoreStatus(GdipSetPenCompoundArray(Handle(), compound.data(), static_cast<INT>(compound.size())));
}

// Follows the same two steps as GetDashPattern, so a failed count query returns 0 and leaves
// `compound` as it was.
int GfxPen::GetCompoundArray(std::vector<float> &compound) const
{
    return ReadFloatArray(
        compound,
        [&](INT *count) {
            return GdipGetPenCompoundCount(Handle(), count);
        },
        [&](float *values, INT count) {
            return GdipGetPenCompoundArray(Handle(), values, count);
        });
}
