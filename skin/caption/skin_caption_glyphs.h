#pragma once
// The six built-in caption-button glyphs: 32-bit RGBA PNG files drawn at build time and carried by the
// library (white symbols with a dark shadow on a transparent ground). The bytes live for the whole run.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/manager/skin_form_record.h"

struct SkinEmbeddedBytes
{
    const unsigned char *data;
    size_t size;
};

extern const SkinEmbeddedBytes kSkinHelpGlyph;     // 26 x 18, a speech bubble
extern const SkinEmbeddedBytes kSkinMainMenuGlyph; // 26 x 18, a framed sheet
extern const SkinEmbeddedBytes kSkinMinimizeGlyph; // 26 x 18, a bar in the lower half
extern const SkinEmbeddedBytes kSkinMaximizeGlyph; // 26 x 18, one window frame
extern const SkinEmbeddedBytes kSkinRestoreGlyph;  // 26 x 18, two overlapping frames
extern const SkinEmbeddedBytes kSkinCloseGlyph;    // 38 x 18, an X

// A new copy of the glyph a built-in button of this kind shows; empty for a custom button.
std::vector<uint8_t> Skin_CaptionGlyph(CaptionButtonKind kind);
// A new copy of the glyph the maximize/restore button shows while its form is maximized.
std::vector<uint8_t> Skin_RestoreGlyph();
