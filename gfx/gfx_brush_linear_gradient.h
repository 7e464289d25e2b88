#pragma once
// GfxLinearGradientBrush: colour1 at one end running to colour2 at the other, tiled beyond.
// Gradient modes of the rectangle forms: horizontal 0, vertical 1, forward diagonal 2, backward diagonal 3.
#include <vector>

#include "gfx/gfx_brush.h"

class GfxMatrix;

class GfxLinearGradientBrush : public GfxBrush
{
public:
    GfxLinearGradientBrush() = default;

    Gdiplus::GpLineGradient *LineHandle() const
    {
        return HandleAs<Gdiplus::GpLineGradient>();
    }

    // Creates replace a held brush without releasing it; the wrap mode starts as tile.
    bool Create(const GfxPointF &point1, const GfxPointF &point2, GfxArgb colour1, GfxArgb colour2);
    bool CreateI(const GfxPoint &point1, const GfxPoint &point2, GfxArgb colour1, GfxArgb colour2);
    bool CreateFromRect(const GfxRectF &rect, GfxArgb colour1, GfxArgb colour2, int mode = 0);
    bool CreateFromRectI(const GfxRect &rect, GfxArgb colour1, GfxArgb colour2, int mode = 0);
    bool CreateFromRectWithAngle(const GfxRectF &rect, GfxArgb colour1, GfxArgb colour2, float angle,
                                 int isAngleScalable);
    bool CreateFromRectWithAngleI(const GfxRect &rect, GfxArgb colour1, GfxArgb colour2, float angle,
                                  int isAngleScalable);
    // Both colours are 0 when the call fails.
    bool GetColors(GfxArgb &colour1, GfxArgb &colour2) const;
    bool SetColors(GfxArgb colour1, GfxArgb colour2);
    // All zero on failure.
    GfxRectF GetRect() const;
    GfxRect GetRectI() const;
    bool SetGammaCorrection(bool useGamma);
    bool GetGammaCorrection() const;
    // Refused with status 2 (no call) when there are fewer positions than factors.
    bool SetBlend(const std::vector<float> &factors, const std::vector<float> &positions);
    int GetBlendCount() const;
    // Replaces both arrays by the blend and returns its count; 0 with the arrays unchanged when the
    // count cannot be read.
    int GetBlend(std::vector<float> &factors, std::vector<float> &positions) const;
    // Refused with status 2 (no call) when there are fewer positions than colours.
    bool SetPresetBlend(const std::vector<GfxArgb> &colours, const std::vector<float> &positions);
    int GetPresetBlendCount() const;
    int GetPresetBlend(std::vector<GfxArgb> &colours, std::vector<float> &positions) const;
    bool SetSigmaBlend(float focus, float scale);
    bool SetLinearBlend(float focus, float scale);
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
