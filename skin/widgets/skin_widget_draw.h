#pragma once
// Drawing steps the composite controls share: a one-pixel rounded outline and the copy of a back buffer's
// area to the host window.
#include <windows.h>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_types.h"

// Strokes SkinDraw_AddRoundRectPath's outline with a one-pixel pen of the colour.
void SkinWidget_StrokeRoundRect(GfxGraphics &graphics, float x, float y, float width, float height, int corner,
                                GfxArgb colour);
// Copies width x height from (sourceX, sourceY) of `buffer` to (x, y) of `dc`, or of a DC got for the host and
// released again when `dc` is 0. A DC passed in stays the caller's.
void SkinWidget_CopyToHost(HWND host, HDC dc, int x, int y, int width, int height, HDC buffer, int sourceX,
                           int sourceY);
