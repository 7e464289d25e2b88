#pragma once
// A cache of the GDI+ objects the skin's painters (frame, control skins, widgets) reuse from one draw to the
// next: text styles by their description, pictures decoded from bytes by those bytes, and finished pictures (a text's
// glow) by a key naming everything they are drawn from. They are kept until SkinDraw_ReleaseCache, which the skin's
// shutdown runs before GDI+ goes down. GUI thread only. Each kind has its own table, emptied when full: a style handed
// out stays valid until the next SkinDraw_CachedTextStyle, a decoded picture until the next SkinDraw_CachedImage, a
// kept picture until the next SkinDraw_CachePicture, and all until SkinDraw_ReleaseCache.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw_text_style.h"

// The style of that description; one whose font could not be made is made again on the next call.
const SkinTextStyle &SkinDraw_CachedTextStyle(const std::string &fontName, float fontSize, int fontStyle,
                                              int alignment = 0, int lineAlignment = 0, int unit = kGfxUnitWorld);
// The picture the bytes decode to; nullptr when they do not decode (nothing is kept then).
const GfxImage *SkinDraw_CachedImage(const std::vector<uint8_t> &bytes);
// The picture kept under the key, nullptr when none is.
const GfxBitmap *SkinDraw_FindCachedPicture(const std::string &key);
// Keeps the picture under the key and returns it.
const GfxBitmap &SkinDraw_CachePicture(const std::string &key, std::unique_ptr<GfxBitmap> picture);
// A graphics context on a screen-compatible memory DC, for measuring texts.
const GfxGraphics &SkinDraw_MeasuringGraphics();
// Releases everything kept; the next draws make their objects again.
void SkinDraw_ReleaseCache();
// How many objects are kept (styles, pictures and the measuring context).
int SkinDraw_CachedCount();
