#pragma once
// GfxMatrix: a GDI+ 3x2 affine matrix. An uncreated matrix passed to any operation of the layer stands
// for no transform. Elements in GDI+ order: m11, m12, m21, m22, dx, dy.
#include <array>
#include <vector>

#include "gfx/gfx_object.h"

class GfxMatrix : public GfxObject
{
public:
    GfxMatrix() = default;
    ~GfxMatrix() override
    {
        Delete();
    }

    Gdiplus::GpMatrix *Handle() const
    {
        return HandleAs<Gdiplus::GpMatrix>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held matrix without releasing it.
    bool Create();
    bool CreateFromElements(float m11, float m12, float m21, float m22, float dx, float dy);
    // Maps `rect` onto the parallelogram of three corners: upper-left, upper-right, lower-left.
    bool CreateFromRectPoints(const GfxRectF &rect, const std::array<GfxPointF, 3> &corners);
    bool CreateFromRectPointsI(const GfxRect &rect, const std::array<GfxPoint, 3> &corners);
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxMatrix &target) const;
    bool SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    // Replaces `elements` by six values (zeros when GDI+ fails).
    bool GetElements(std::vector<float> &elements) const;
    float GetOffsetX() const;
    float GetOffsetY() const;
    bool Reset();
    bool Multiply(const GfxMatrix &matrix, int order = kGfxMatrixOrderPrepend);
    bool Translate(float dx, float dy, int order = kGfxMatrixOrderPrepend);
    bool Rotate(float angle, int order = kGfxMatrixOrderPrepend);
    bool RotateAt(float angle, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool Invert();
    bool Scale(float sx, float sy, int order = kGfxMatrixOrderPrepend);
    bool ScaleAt(float sx, float sy, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool Shear(float shearX, float shearY, int order = kGfxMatrixOrderPrepend);
    // Transform the points in place.
    bool TransformPoints(std::vector<GfxPointF> &points) const;
    bool TransformPointsI(std::vector<GfxPoint> &points) const;
    bool TransformVectors(std::vector<GfxPointF> &points) const;
    bool TransformVectorsI(std::vector<GfxPoint> &points) const;
    // GDI+'s answer; false when the call fails.
    bool IsInvertible() const;
    bool IsIdentity() const;
    bool Equals(const GfxMatrix &matrix) const;
};

// Scales or rotates about `centre`: with an append order (non-zero) translate by -centre, `operate`,
// translate by +centre, all appended; with prepend (0) +centre, `operate`, -centre, all prepended.
// `translate(dx, dy, order)` and `operate(order)` return GDI+ statuses, each stored in turn. All three
// steps run, so a failed middle step still leaves the object as it was; the result is true only when
// every step is Ok, and a failure's status is what g_gfxLastStatus keeps.
template <class Translate, class Operate>
bool Gfx_TransformAt(const GfxPointF &centre, int order, Translate translate, Operate operate)
{
    const float negX = static_cast<float>(-static_cast<double>(centre.x));
    const float negY = static_cast<float>(-static_cast<double>(centre.y));
    const Gdiplus::MatrixOrder o =
        order != kGfxMatrixOrderPrepend ? Gdiplus::MatrixOrderAppend : Gdiplus::MatrixOrderPrepend;
    const bool append = o == Gdiplus::MatrixOrderAppend;
    Gdiplus::GpStatus steps[3];
    steps[0] = append ? translate(negX, negY, o) : translate(centre.x, centre.y, o);
    Gfx_StoreStatus(steps[0]);
    steps[1] = operate(o);
    Gfx_StoreStatus(steps[1]);
    steps[2] = append ? translate(centre.x, centre.y, o) : translate(negX, negY, o);
    Gfx_StoreStatus(steps[2]);
    for (Gdiplus::GpStatus step : steps)
    {
        if (step != Gdiplus::Ok)
            return Gfx_StoreStatus(step);
    }
    return true;
}
