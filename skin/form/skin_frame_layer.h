#pragma once
// The static bottom layers of a form's composed frame (background and border), kept between full redraws
// and drawn again only when what they are made of changes: the client size, the picture and its
// placement, the base colour, the caption gloss and height, the caption itself. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/manager/skin_settings.h"

// Everything the background and border are drawn from, the picture's bytes apart.
struct SkinFrameLayerKey
{
    int width = 0;
    int height = 0;
    SkinImageMode mode = SkinImageMode::TopLeft;
    COLORREF baseColour = 0;
    bool captionGloss = false;
    int captionHeight = 0;
    bool hasCaption = false;

    bool operator==(const SkinFrameLayerKey &other) const;
};

// A memory DC holding one 32-bit layer and the key it was drawn for; releases both once.
class SkinFrameLayer
{
public:
    SkinFrameLayer() = default;
    SkinFrameLayer(const SkinFrameLayer &) = delete;
    SkinFrameLayer &operator=(const SkinFrameLayer &) = delete;
    ~SkinFrameLayer();

    // True when the layer holds a picture drawn for `key` and these picture bytes.
    bool Holds(const SkinFrameLayerKey &key, const std::vector<uint8_t> &picture) const;
    // A new transparent layer of the key's size, recorded as drawn for `key` and `picture` (copied); the
    // DC stays the layer's. Returns nullptr when no bitmap could be made (nothing is kept).
    HDC Restart(const SkinFrameLayerKey &key, const std::vector<uint8_t> &picture);
    // The layer's DC; nullptr before the first Restart.
    HDC Dc() const
    {
        return dc_;
    }
    void Release();

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    SkinFrameLayerKey key_;
    std::vector<uint8_t> picture_;
};
