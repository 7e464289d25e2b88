/*
 * Creates brushes that paint with an image or a part of it, and reads or changes their wrap mode
 * and transform. The create forms take the image's GDI+ handle and store the resulting texture
 * handle, which the other methods need. GetImage goes the other way and puts a handle obtained
 * from the brush into an image object.
 */
#include "gfx/gfx_brush_texture.h"

#include "gfx/gfx_image.h"
#include "gfx/gfx_matrix.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

MatrixOrder ToOrder(int order)
{
    return static_cast<MatrixOrder>(order);
}

} // namespace

bool GfxTextureBrush::Create(const GfxImage &image, int wrapMode)
{
    // If GDI+ fails without writing a handle, this initial value is what gets stored again, so the
    // object does not change.
    GpTexture *handle = TextureHandle();
    GpStatus status = GdipCreateTexture(image.Handle(), static_cast<GpWrapMode>(wrapMode), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxTextureBrush::CreateFromRect(const GfxImage &image, float x, float y, float width, float height, int wrapMode)
{
    GpTexture *handle = TextureHandle();
    // GDI+ takes the wrap mode before the rectangle, while this method takes it last; keep the two
    // orders apart when editing the call.
    GpStatus status =
        GdipCreateTexture2(image.Handle(), static_cast<GpWrapMode>(wrapMode), x, y, width, height, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxTextureBrush::CreateFromRectI(const GfxImage &image, int x, int y, int width, int height, int wrapMode)
{
    GpTexture *handle = TextureHandle();
    GpStatus status =
        GdipCreateTexture2I(image.Handle(), static_cast<GpWrapMode>(wrapMode), x, y, width, height, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// No wrap mode is passed here; GDI+ takes it from the image attributes. They arrive as a plain
// GfxObject, and the cast of its native handle is unchecked, so the object must really hold a
// GpImageAttributes handle.
bool GfxTextureBrush::CreateWithAttributes(const GfxImage &image, float x, float y, float width, float height,
                                           const GfxObject &attributes)
{
    GpTexture *handle = TextureHandle();
    GpStatus status =
        GdipCreateTextureIA(image.Handle(), static_cast<const GpImageAttributes *>(attributes.GetNativeHandle()), x, y,
                            width, height, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxTextureBrush::CreateWithAttributesI(const GfxImage &image, int x, int y, int width, int height,
                                            const GfxObject &attributes)
{
    GpTexture *handle = TextureHandle();
    GpStatus status =
        GdipCreateTextureIAI(image.Handle(), static_cast<const GpImageAttributes *>(attributes.GetNativeHandle()), x, y,
                             width, height, &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// GDI+ fills the matrix behind the given handle and creates none, so the matrix has to exist
// before the call.
bool GfxTextureBrush::GetTransform(GfxMatrix &matrix) const
{
    return Gfx_StoreStatus(GdipGetTextureTransform(TextureHandle(), matrix.Handle()));
}

bool GfxTextureBrush::SetTransform(const GfxMatrix &matrix)
{
    return Gfx_StoreStatus(GdipSetTextureTransform(TextureHandle(), matrix.Handle()));
}

bool GfxTextureBrush::ResetTransform()
{
    return Gfx_StoreStatus(GdipResetTextureTransform(TextureHandle()));
}

bool GfxTextureBrush::MultiplyTransform(const GfxMatrix &matrix, int order)
{
    return Gfx_StoreStatus(GdipMultiplyTextureTransform(TextureHandle(), matrix.Handle(), ToOrder(order)));
}

bool GfxTextureBrush::TranslateTransform(float dx, float dy, int order)
{
    return Gfx_StoreStatus(GdipTranslateTextureTransform(TextureHandle(), dx, dy, ToOrder(order)));
}

bool GfxTextureBrush::ScaleTransform(float sx, float sy, int order)
{
    return Gfx_StoreStatus(GdipScaleTextureTransform(TextureHandle(), sx, sy, ToOrder(order)));
}

bool GfxTextureBrush::ScaleTransformAt(float sx, float sy, const GfxPointF &centre, int order)
{
    // The translate callback receives its offsets from Gfx_TransformAt, while the scale callback
    // uses the captured sx and sy.
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateTextureTransform(TextureHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipScaleTextureTransform(TextureHandle(), sx, sy, o);
        });
}

// The angle is in degrees, clockwise when positive. After a translation by (10, 0), prepending 90
// degrees keeps that offset, while appending turns it into (0, 10).
bool GfxTextureBrush::RotateTransform(float angle, int order)
{
    return Gfx_StoreStatus(GdipRotateTextureTransform(TextureHandle(), angle, ToOrder(order)));
}

bool GfxTextureBrush::RotateTransformAt(float angle, const GfxPointF &centre, int order)
{
    return Gfx_TransformAt(
        centre, order,
        [&](float dx, float dy, MatrixOrder o) {
            return GdipTranslateTextureTransform(TextureHandle(), dx, dy, o);
        },
        [&](MatrixOrder o) {
            return GdipRotateTextureTransform(TextureHandle(), angle, o);
        });
}

int GfxTextureBrush::GetWrapMode() const
{
    // Tile is also the answer when the call fails without writing, so only the stored status shows
    // the failure.
    GpWrapMode wrapMode = WrapModeTile;
    Gfx_StoreStatus(GdipGetTextureWrapMode(TextureHandle(), &wrapMode));
    return static_cast<int>(wrapMode);
}

bool GfxTextureBrush::SetWrapMode(int wrapMode)
{
    return Gfx_StoreStatus(GdipSetTextureWrapMode(TextureHandle(), static_cast<GpWrapMode>(wrapMode)));
}

bool GfxTextureBrush::GetImage(GfxImage &image) const
{
    // Seeded with the image's own handle, so a call that writes nothing leaves the image as it
    // was. On success the new handle replaces the old one with no dispose call here, so a caller
    // releases an image it still holds beforehand.
    GpImage *handle = image.Handle();
    GpStatus status = GdipGetTextureImage(TextureHandle(), &handle);
    image.SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}
