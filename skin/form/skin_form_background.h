#pragma once
// The bottom layers of a skinned form's composed frame: the background (magenta clear, rounded client
// shape, base colour, skin picture by its placement, caption gloss), the double rounded border and the
// caption-button separators; and the two restores that wipe a rectangle of the composed frame back to
// the clean caption or status band. Forms are given by their form index; an index that names no form
// draws nothing. The graphics context stays the caller's. GUI thread only.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_graphics.h"
#include "skin/form/skin_frame_layer.h"

// Draws the whole client background and leaves the context clipped to the rounded client shape (every
// later step of the full redraw is clipped to it).
void SkinManager_DrawFormBackground(GfxGraphics &graphics, int formIndex);
// Clips the context to the rounded client shape, as the background leaves it.
void Skin_ClipToFormShape(GfxGraphics &graphics, int formIndex);
// What the form's background and border are drawn from at its present client size, the picture apart;
// and the picture's bytes (the form's own or the skin's; empty for none). The bytes stay the record's.
SkinFrameLayerKey Skin_FrameLayerKeyOf(int formIndex);
const std::vector<uint8_t> &Skin_FramePictureOf(int formIndex);
// The outer black and inner white rounded lines, both at alpha 180.
void SkinManager_DrawFormBorder(int formIndex, GfxGraphics &graphics);
// The fading line left of caption button `buttonNumber` (stronger for button 1) and, unless it is the
// last button, the one left of the next button.
void SkinManager_DrawCaptionButtonSeparator(int formIndex, int buttonNumber, GfxGraphics &graphics);
// Copies the client rectangle from the clean caption band (captionBandDc) into composedDc; nothing
// without both DCs.
void SkinManager_RestoreFromBackground(int formIndex, const RECT &rect);
// Copies the client rectangle from the clean status band (statusBandDc, whose origin is statusRect's
// top left) into composedDc; nothing without both DCs.
void SkinManager_RestoreFromStatusBackground(int formIndex, const RECT &rect);

// The bitmap the background draws: the form's own picture (formImage, formImageMode) when it has one,
// else the skin's (g_skinImageBytes, g_skinImageMode); for MirrorTiled a strip of client width made of
// alternately upright and mirrored copies. Replaces what `bitmap` held (disposing it first). False when
// neither has a picture; true with no bitmap for a mode outside 0..4 or a picture that does not decode.
bool Skin_PrepareSkinImage(int formIndex, GfxBitmap &bitmap);
