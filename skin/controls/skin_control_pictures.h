#pragma once
// The pictures the control skins and composite controls draw at their own size: 32-bit RGBA PNG files drawn
// at build time and carried by the library as bytes, which live for the whole run.
#include <cstddef>
#include <cstdint>
#include <vector>

// 13 x 13: the empty check box, and the checked box drawn over it.
extern const unsigned char CheckBoxPictureBytes[];
extern const size_t CheckBoxPictureSize;
extern const unsigned char CheckMarkPictureBytes[];
extern const size_t CheckMarkPictureSize;
// Near-black triangles on a transparent ground: up and down 7 x 4, left and right 4 x 7.
extern const unsigned char UpArrowPictureBytes[];
extern const size_t UpArrowPictureSize;
extern const unsigned char DownArrowPictureBytes[];
extern const size_t DownArrowPictureSize;
extern const unsigned char LeftArrowPictureBytes[];
extern const size_t LeftArrowPictureSize;
extern const unsigned char RightArrowPictureBytes[];
extern const size_t RightArrowPictureSize;
// 7 x 5: the dark grey down arrow of a navigation-bar item's secondary area.
extern const unsigned char NavBarArrowPictureBytes[];
extern const size_t NavBarArrowPictureSize;

// A new copy of a picture's bytes, as GfxImage::LoadFromBytes takes them.
inline std::vector<uint8_t> Skin_PictureBytes(const unsigned char *bytes, size_t size)
{
    return std::vector<uint8_t>(bytes, bytes + size);
}
