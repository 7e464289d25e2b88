#pragma once
// GfxTextureBrush: an image (or part of one) repeated over the area; tile (0) unless a wrap mode is given.
#include "gfx/gfx_brush.h"

class GfxImage;
class GfxMatrix;

class GfxTextureBrush : public GfxBrush
{
public:
    GfxTextureBrush() = default;

    Gdiplus::GpTexture *TextureHandle() const
    {
        return HandleAs<Gdiplus::GpTexture>();
    }

    // Creates replace a held brush without releasing it; the image stays the caller's.
    bool Create(const GfxImage &image, int wrapMode = kGfxWrapModeTile);
    bool CreateFromRect(const GfxImage &image, float x, float y, float width, float height,
                        int wrapMode = kGfxWrapModeTile);
    bool CreateFromRectI(const GfxImage &image, int x, int y, int width, int height, int wrapMode = kGfxWrapModeTile);
    // `attributes`: any object of the layer holding a native image-attributes handle.
    bool CreateWithAttributes(const GfxImage &image, float x, float y, float width, float height,
                              const GfxObject &attributes);
    bool CreateWithAttributesI(const GfxImage &image, int x, int y, int width, int height, const GfxObject &attributes);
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
    int GetWrapMode() const;
    bool SetWrapMode(int wrapMode);
    // The brush's image goes to `image`, replacing what it held without releasing it; `image` disposes it.
    bool GetImage(GfxImage &image) const;
};
