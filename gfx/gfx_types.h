#pragma once
// Point, rectangle and size records of the graphics layer, and the GDI+ enumeration values that
// several classes share. The records match the GDI+ PointF/Point/RectF/Rect/SizeF layouts.
#include <cstdint>

struct GfxPointF
{
    float x = 0.0f;
    float y = 0.0f;
};

struct GfxPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

struct GfxRectF
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct GfxRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct GfxSizeF
{
    float width = 0.0f;
    float height = 0.0f;
};

// Colours are 32-bit ARGB values, alpha in the top byte.
using GfxArgb = uint32_t;

// GDI+ status values as g_gfxLastStatus holds them.
constexpr int kGfxStatusOk = 0;
constexpr int kGfxStatusGenericError = 1;
constexpr int kGfxStatusInvalidParameter = 2;
constexpr int kGfxStatusOutOfMemory = 3;

// Combine modes of clips and regions.
constexpr int kGfxCombineReplace = 0;
constexpr int kGfxCombineIntersect = 1;
constexpr int kGfxCombineUnion = 2;
constexpr int kGfxCombineXor = 3;
constexpr int kGfxCombineExclude = 4;
constexpr int kGfxCombineComplement = 5;

// Matrix orders.
constexpr int kGfxMatrixOrderPrepend = 0;
constexpr int kGfxMatrixOrderAppend = 1;

// Units.
constexpr int kGfxUnitWorld = 0;
constexpr int kGfxUnitDisplay = 1;
constexpr int kGfxUnitPixel = 2;
constexpr int kGfxUnitPoint = 3;
constexpr int kGfxUnitInch = 4;
constexpr int kGfxUnitDocument = 5;
constexpr int kGfxUnitMillimetre = 6;

// Fill modes.
constexpr int kGfxFillModeAlternate = 0;
constexpr int kGfxFillModeWinding = 1;

// The layer's default pixel format: 32 bits per pixel ARGB.
constexpr int kGfxPixelFormat32bppArgb = 0x26200A;
