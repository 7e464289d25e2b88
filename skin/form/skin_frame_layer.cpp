/*
 * Keeps one drawn layer in a memory DC, together with the key and picture bytes it was drawn from.
 * Holds compares all of these, and Restart replaces the layer and hands out the DC to draw in.
 * Restart goes through Release first, so an old layer is gone even when the new one fails.
 */
#include "skin/form/skin_frame_layer.h"

#include "gfx/gfx_bitmap.h"

bool SkinFrameLayerKey::operator==(const SkinFrameLayerKey &other) const
{
    return width == other.width && height == other.height && mode == other.mode && baseColour == other.baseColour &&
           captionGloss == other.captionGloss && captionHeight == other.captionHeight && hasCaption == other.hasCaption;
}

SkinFrameLayer::~SkinFrameLayer()
{
    Release();
}

bool SkinFrameLayer::Holds(const SkinFrameLayerKey &key, const std::vector<uint8_t> &picture) const
{
    return dc_ != nullptr && key_ == key && picture_ == picture;
}

HDC SkinFrameLayer::Restart(const SkinFrameLayerKey &key, const std::vector<uint8_t> &picture)
{
    Release();
    GfxBitmap blank;
    if (!blank.Create(key.width, key.height, kGfxPixelFormat32bppArgb))
        return nullptr;
    bitmap_ = blank.GetHbitmap(0);
    if (bitmap_ == nullptr)
        return nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, bitmap_);
    key_ = key;
    picture_ = picture;
    return dc_;
}

void SkinFrameLayer::Release()
{
    if (dc_ != nullptr)
    {
        // GDI does not delete a bitmap that is still selected, so the previous object goes back
        // first.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    if (bitmap_ != nullptr)
        DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    key_ = SkinFrameLayerKey{};
    picture_.clear();
}
