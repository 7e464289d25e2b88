#pragma once
// GfxPathGradientBrush: a centre colour running out to the colours of a boundary (a point list or a
// path). The wrap mode of the point forms is clamp (4) unless given.
#include <vector>

#include "gfx/gfx_brush.h"

class GfxMatrix;
class GfxPath;

class GfxPathGradientBrush : public GfxBrush
{
public:
    GfxPathGradientBrush() = default;

    Gdiplus::GpPathGradient *GradientHandle() const
    {
        return HandleAs<Gdiplus::GpPathGradient>();
    }

    // Creates replace a held brush without releasing it.
    bool Create(const std::vector<GfxPointF> &points, int wrapMode = kGfxWrapModeClamp);
    bool CreateI(const std::vector<GfxPoint> &points, int wrapMode = kGfxWrapModeClamp);
    bool CreateFromPath(const GfxPath &path);
    GfxArgb GetCenterColor() const;
    bool SetCenterColor(GfxArgb colour);
    int GetPointCount() const;
    int GetSurroundColorCount() const;
    // `count` in: how many colours to read, out: how many GDI+ wrote. Refused with status 2 (no call)
    // when `count` is negative or exceeds the array.
    bool GetSurroundColors(std::vector<GfxArgb> &colours, int &count) const;
    // Without `count` all colours are set; `count` in: how many to set (refused with status 2, no call,
    // when it is negative or exceeds the array), out: how many GDI+ took.
    bool SetSurroundColors(const std::vector<GfxArgb> &colours);
    bool SetSurroundColors(const std::vector<GfxArgb> &colours, int &count);
    // GDI+ fills the created `path` with the brush's boundary.
    bool GetPath(GfxPath &path) const;
    bool SetPath(const GfxPath &path);
    // Zero on failure.
    GfxPointF GetCenterPoint() const;
    GfxPoint GetCenterPointI() const;
    bool SetCenterPoint(const GfxPointF &point);
    bool SetCenterPointI(const GfxPoint &point);
    bool GetRect(GfxRectF &rect) const;
    bool GetRectI(GfxRect &rect) const;
    bool SetGammaCorrection(bool useGamma);
    bool GetGammaCorrection() const;
    int GetBlendCount() const;
    // Refused with status 2 (no call) when there are fewer positions than factors.
    bool SetBlend(const std::vector<float> &factors, const std::vector<float> &positions);
    // Replaces both arrays by the blend and returns its count; 0 with the arrays unchanged when the
    // count cannot be read.
    int GetBlend(std::vector<float> &factors, std::vector<float> &positions) const;
    int GetPresetBlendCount() const;
    // Refused with status 2 (no call) when there are fewer positions than colours.
    bool SetPresetBlend(const std::vector<GfxArgb> &colours, const std::vector<float> &positions);
    int GetPresetBlend(std::vector<GfxArgb> &colours, std::vector<float> &positions) const;
    bool SetSigmaBlend(float focus, float scale);
    bool SetLinearBlend(float focus, float scale);
    bool GetFocusScales(float &xScale, float &yScale) const;
    bool SetFocusScales(float xScale, float yScale);
    int GetWrapMode() const;
    bool SetWrapMode(int wrapMode);
    // Copies the brush's transform into a created `matrix`.
    bool GetTransform(GfxMatrix &matrix) const;
    bool SetTransform(const GfxMatrix &matrix);
    bool ResetTransform();
    bool MultiplyTransform(const GfxMatrix &matrix, int order = kGfxMatrixOrderPrepend);
    bool TranslateTransform(float dx, float dy, int order = kGfxMatrixOrderPrepend);
    bool ScaleTransform(float sx, float sy, int order = kGfxMatrixOrderPrepend);
    bool ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
    bool RotateTransform(float angle, int order = kGfxMatrixOrderPrepend);
    bool RotateTransformAt(float angle, const GfxPointF &centre, int order = kGfxMatrixOrderPrepend);
};
