#pragma once
// GfxPen: a GDI+ pen of a colour or a brush. Units: world 0 (when omitted), display 1, pixel 2, point 3,
// inch 4, document 5, millimetre 6. Caps, joins, dash styles, alignment and pen types are GDI+ values.
#include <vector>

#include "gfx/gfx_object.h"

class GfxBrush;
class GfxMatrix;

class GfxPen : public GfxObject
{
public:
    GfxPen() = default;
    ~GfxPen() override
    {
        Delete();
    }

    Gdiplus::GpPen *Handle() const
    {
        return HandleAs<Gdiplus::GpPen>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held pen without releasing it. The brush stays the caller's.
    bool Create(GfxArgb colour, float width, int unit = kGfxUnitWorld);
    bool CreateFromBrush(const GfxBrush &brush, float width, int unit = kGfxUnitWorld);
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxPen &target) const;
    float GetWidth() const;
    bool SetWidth(float width);
    int GetUnit() const;
    // The unit's integer part is passed (2.9 sets pixel, 2).
    bool SetUnit(double unit);
    bool SetLineCap(int startCap, int endCap, int dashCap);
    bool SetStartCap(int cap);
    bool SetEndCap(int cap);
    bool SetDashCap(int cap);
    int GetStartCap() const;
    int GetEndCap() const;
    int GetDashCap() const;
    bool SetLineJoin(int join);
    int GetLineJoin() const;
    // `cap`: any object of the layer holding a native custom line cap; it stays the caller's.
    bool SetCustomStartCap(const GfxObject &cap);
    bool SetCustomEndCap(const GfxObject &cap);
    // The pen's cap goes to `cap`, replacing what it held without releasing it.
    bool GetCustomStartCap(GfxObject &cap) const;
    bool GetCustomEndCap(GfxObject &cap) const;
    bool SetMiterLimit(float limit);
    float GetMiterLimit() const;
    // Centre 0, inset 1.
    bool SetAlignment(int alignment);
    int GetAlignment() const;
    bool SetTransform(const GfxMatrix &matrix);
    // Copies the pen's transform into a created `matrix`.
    bool GetTransform(GfxMatrix &matrix) const;
    bool ResetTransform();
    bool MultiplyTransform(const GfxMatrix &matrix, int order = kGfxMatrixOrderPrepend);
    bool RotateTransform(float angle, int order = kGfxMatrixOrderPrepend);
    bool RotateTransformAt(float angle, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool ScaleTransform(float sx, float sy, int order = kGfxMatrixOrderPrepend);
    bool ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool TranslateTransform(float dx, float dy, int order = kGfxMatrixOrderPrepend);
    GfxArgb GetColor() const;
    bool SetColor(GfxArgb colour);
    // GDI+ keeps its own copy of the brush.
    bool SetBrush(const GfxBrush &brush);
    // A new brush of the pen's fill goes to `brush`, replacing what it held without releasing it.
    bool GetBrush(GfxBrush &brush) const;
    // Solid 0, hatch 1, texture 2, path gradient 3, linear gradient 4; 0 on failure.
    int GetFillType() const;
    bool SetDashStyle(int style);
    int GetDashStyle() const;
    float GetDashOffset() const;
    bool SetDashOffset(float offset);
    // Replaces `pattern` by the dash lengths and returns their count; 0 with `pattern` unchanged when
    // the count cannot be read.
    int GetDashPattern(std::vector<float> &pattern) const;
    bool SetDashPattern(const std::vector<float> &pattern);
    bool SetCompoundArray(const std::vector<float> &compound);
    int GetCompoundArray(std::vector<float> &compound) const;
};
