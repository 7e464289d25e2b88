/*
 * Forwards matrix work to the GDI+ flat API, handing over the layer's own point and rectangle
 * records by pointer cast. Statuses pass through Gfx_StoreStatus, which keeps the latest in
 * g_gfxLastStatus and turns it into the bool result. Creates and clones receive the new handle in
 * a local variable and then store it in the object; the other operations work on the handle
 * already held. Getters return plain values, so their callers must read g_gfxLastStatus to learn
 * of a failure.
 */
#include "gfx/gfx_matrix.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Whole vectors of points are cast as well as single records, so a size mismatch would shift each
// element after the first.
static_assert(sizeof(GfxPointF) == sizeof(PointF) && sizeof(GfxPoint) == sizeof(Point) &&
                  sizeof(GfxRectF) == sizeof(RectF) && sizeof(GfxRect) == sizeof(Rect),
              "records must match the GDI+ layouts");

namespace
{

// The value is not normalised: an order of 2 reaches GDI+ as 2, while Gfx_TransformAt treats any
// non-zero order as append.
MatrixOrder ToOrder(int order)
{
    return static_cast<MatrixOrder>(order);
}

// GDI+ writes this many floats through a bare pointer, so each receiving buffer must hold at least
// six.
constexpr int kElementCount = 6;

} // namespace

bool GfxMatrix::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteMatrix(Handle());
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::Create()
{
    // Seeded with the current handle, so a call that fails without writing its output leaves the
    // object holding what it had.
    GpMatrix *handle = Handle();
    GpStatus status = GdipCreateMatrix(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::CreateFromElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    GpMatrix *handle = Handle();
    GpStatus status = GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::CreateFromRectPoints(const GfxRectF &rect, const std::array<GfxPointF, 3> &corners)
{
    GpMatrix *handle = Handle();
    // GDI+ reads three points from the pointer, which the array type guarantees. For example, rect
    // (0, 0, 10, 10) with corners (5, 5), (25, 5), (5, 15) gives m11 = 2, m22 = 1, dx = 5, dy = 5.
    GpStatus status = GdipCreateMatrix3(reinterpret_cast<const RectF *>(&rect),
                                        reinterpret_cast<const PointF *>(corners.data()), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::CreateFromRectPointsI(const GfxRect &rect, const std::array<GfxPoint, 3> &corners)
{
    GpMatrix *handle = Handle();
    GpStatus status = GdipCreateMatrix3I(reinterpret_cast<const Rect *>(&rect),
                                         reinterpret_cast<const Point *>(corners.data()), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::Clone(GfxMatrix &target) const
{
    GpMatrix *copy = target.Handle();
    GpStatus status = GdipCloneMatrix(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

bool GfxMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy)
{
    return Gfx_StoreStatus(GdipSetMatrixElements(Handle(), m11, m12, m21, m22, dx, dy));
}

bool GfxMatrix::GetElements(std::vector<float> &elements) const
{
    // Sized before the call because GDI+ does not grow the vector.
    elements.assign(kElementCount, 0.0f);
    return Gfx_StoreStatus(GdipGetMatrixElements(Handle(), elements.data()));
}

float GfxMatrix::GetOffsetX() const
{
    // Zeroed so that a failed call returns 0, which looks the same as a real zero offset.
    float elements[kElementCount] = {};
    Gfx_StoreStatus(GdipGetMatrixElements(Handle(), elements));
    return elements[4];
}

float GfxMatrix::GetOffsetY() const
{
    float elements[kElementCount] = {};
    Gfx_StoreStatus(GdipGetMatrixElements(Handle(), elements));
    return elements[5];
}

bool GfxMatrix::Reset()
{
    // Writes the identity elements into the existing matrix, so the handle stays the same.
    return Gfx_StoreStatus(GdipSetMatrixElements(Handle(), 1, 0, 0, 1, 0, 0));
}

bool GfxMatrix::Multiply(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyMatrix(Handle(), matrix.Handle(), ToOrder(order)));
}

// Prepend applies the shift before the existing transform, append after it. With a held scale of 2
// and dx = 10, x = 1 becomes (1 + 10) * 2 = 22 when prepended and 1 * 2 + 10 = 12 when appended.
bool GfxMatrix::Translate(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslateMatrix(Handle(), dx, dy, ToOrder(order)));
}

bool GfxMatrix::Rotate(float angle, int order)
{
    return Gfx_StoreStatus(GdipRotateMatrix(Handle(), angle, ToOrder(order)));
}

bool GfxMatrix::RotateAt(float angle, const GfxPointF &centre, int order)
{
    // The lambdas use the order Gfx_TransformAt passes them, not the raw argument. Appending 90
    // degrees about (10, 10) takes (20, 10) to (10, 0), then (0, 10), then (10, 20).
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateMatrix(Handle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipRotateMatrix(Handle(), angle, o);
        });
}

bool GfxMatrix::Invert()
{
    // A singular matrix, such as one scaled by 0 along an axis, has no inverse and yields a
    // failing status.
    return Gfx_StoreStatus(GdipInvertMatrix(Handle()));
}

bool GfxMatrix::Scale(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScaleMatrix(Handle(), sx, sy, ToOrder(order)));
}

bool GfxMatrix::ScaleAt(float sx, float sy, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateMatrix(Handle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipScaleMatrix(Handle(), sx, sy, o);
        });
}

bool GfxMatrix::Shear(float shearX, float shearY, int order)
{
    return Gfx_StoreStatus(GdipShearMatrix(Handle(), shearX, shearY, ToOrder(order)));
}

bool GfxMatrix::TransformPoints(std::vector<GfxPointF> &points) const
{
    return Gfx_StoreStatus(GdipTransformMatrixPoints(Handle(), reinterpret_cast<PointF *>(points.data()),
                                                     static_cast<INT>(points.size())));
}

bool GfxMatrix::TransformPointsI(std::vector<GfxPoint> &points) const
{
    return Gfx_StoreStatus(GdipTransformMatrixPointsI(Handle(), reinterpret_cast<Point *>(points.data()),
                                                      static_cast<INT>(points.size())));
}

bool GfxMatrix::TransformVectors(std::vector<GfxPointF> &points) const
{
    // Vectors ignore dx and dy: with a scale of 2 and dx = 10, x = 3 becomes 6 here but 16 in
    // TransformPoints.
    return Gfx_StoreStatus(GdipVectorTransformMatrixPoints(Handle(), reinterpret_cast<PointF *>(points.data()),
                                                           static_cast<INT>(points.size())));
}

bool GfxMatrix::TransformVectorsI(std::vector<GfxPoint> &points) const
{
    return Gfx_StoreStatus(GdipVectorTransformMatrixPointsI(Handle(), reinterpret_cast<Point *>(points.data()),
                                                            static_cast<INT>(points.size())));
}

bool GfxMatrix::IsInvertible() const
{
    // Starts as FALSE so that a failed call answers no.
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsMatrixInvertible(Handle(), &answer));
    return answer != FALSE;
}

bool GfxMatrix::IsIdentity() const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsMatrixIdentity(Handle(), &answer));
    return answer != FALSE;
}

bool GfxMatrix::Equals(const GfxMatrix &matrix) const
{
    BOOL answer = FALSE;
    Gfx_StoreStatus(GdipIsMatrixEqual(Handle(), matrix.Handle(), &answer));
    return answer != FALSE;
}
