/*
 * Hands out the built-in button pictures as separate byte vectors chosen by button kind. The
 * restore picture has its own function because it belongs to a state of the maximize button, not
 * to a kind.
 */
#include "skin/caption/skin_caption_glyphs.h"

namespace
{
std::vector<uint8_t> CopyOf(const SkinEmbeddedBytes &bytes)
{
    return std::vector<uint8_t>(bytes.data, bytes.data + bytes.size);
}
} // namespace

std::vector<uint8_t> Skin_CaptionGlyph(CaptionButtonKind kind)
{
    switch (kind)
    {
    case CaptionButtonKind::Close:
        return CopyOf(kSkinCloseGlyph);
    case CaptionButtonKind::MaximizeRestore:
        return CopyOf(kSkinMaximizeGlyph);
    case CaptionButtonKind::Minimize:
        return CopyOf(kSkinMinimizeGlyph);
    case CaptionButtonKind::MainMenu:
        return CopyOf(kSkinMainMenuGlyph);
    case CaptionButtonKind::Help:
        return CopyOf(kSkinHelpGlyph);
    case CaptionButtonKind::Custom:
        break;
    }
    // Also covers a value outside the enumeration.
    return {};
}

std::vector<uint8_t> Skin_RestoreGlyph()
{
    return CopyOf(kSkinRestoreGlyph);
}
