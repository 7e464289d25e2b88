#pragma once
// GfxBrush: the base of the four brush classes, with what every GDI+ brush answers; GfxSolidBrush:
// one colour. Wrap modes: tile 0, tile-flip-x 1, tile-flip-y 2, tile-flip-xy 3, clamp 4.
// Brush types: solid 0, hatch 1, texture 2, path gradient 3, linear gradient 4.
#include "gfx/gfx_object.h"

constexpr int kGfxWrapModeTile = 0;
constexpr int kGfxWrapModeClamp = 4;

class GfxBrush : public GfxObject
{
public:
    ~GfxBrush() override
    {
        Delete();
    }

    Gdiplus::GpBrush *Handle() const
    {
        return HandleAs<Gdiplus::GpBrush>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxBrush &target) const;
    // 0 on failure.
    int GetType() const;

protected:
    GfxBrush() = default;
};

class GfxSolidBrush : public GfxBrush
{
public:
    GfxSolidBrush() = default;

    Gdiplus::GpSolidFill *SolidHandle() const
    {
        return HandleAs<Gdiplus::GpSolidFill>();
    }

    // Creates replace a held brush without releasing it.
    bool Create(GfxArgb colour);
    bool SetColor(GfxArgb colour);
    // 0 on failure.
    GfxArgb GetColor() const;
};
