#pragma once
// Painters of the owner-drawn button kinds. Each composes the whole button in a back buffer that already
// shows what lies under it and copies it to `dc` at (0, 0) in one blit; the DC stays the caller's.
// `state` holds ODS_SELECTED, ODS_DISABLED, ODS_FOCUS and ODS_HOTLIGHT; `rectangle` is the client
// rectangle. Nothing for a button no skinned form owns. GUI thread only.
#include <windows.h>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_path.h"

struct SkinButtonRecord;

void SkinButton_PaintPushButton(HWND window, HDC dc, UINT state, const RECT &rectangle);
void SkinButton_PaintImageButton(HWND window, HDC dc, UINT state, const RECT &rectangle);
void SkinButton_PaintFourStateButton(HWND window, HDC dc, UINT state, const RECT &rectangle);

// Strokes the path `steps` times with one pen of the colour and alpha, 1, 2, ... `steps` pixels wide: a
// soft edge densest on the path itself.
void SkinButton_DrawGlowOutline(GfxGraphics &graphics, const GfxPath &path, int steps, COLORREF colour, int alpha);

// The caption's box in an image button of that client size whose picture stands left of its caption: the
// picture, 0.8 of the height square, sits from x 3, the caption from 5 past it to 2 short of the right edge.
GfxRectF SkinButton_SideCaptionBox(const RECT &client);

// GDI+ string alignments of a caption.
constexpr int kSkinAlignNear = 0;
constexpr int kSkinAlignCentre = 1;
// Draws the record's caption in its record's font (nothing when the name is empty or the font cannot be
// made) and the button's Kj_Ztys colour in the layout, cut with an ellipsis character when asked.
void SkinButton_DrawCaption(GfxGraphics &graphics, HWND window, const SkinButtonRecord &record, const GfxRectF &layout,
                            int align = kSkinAlignCentre, int lineAlign = kSkinAlignCentre, bool ellipsis = false);
