#pragma once
// GfxStringFormat: a GDI+ string format. Alignment near 0, centre 1, far 2; trimming none 0, character 1,
// word 2, ellipsis character 3, ellipsis word 4, ellipsis path 5; hot-key prefix none 0, show 1, hide 2.
#include <cstdint>
#include <vector>

#include "gfx/gfx_object.h"

constexpr int kGfxAlignNear = 0;
constexpr int kGfxAlignCentre = 1;
constexpr int kGfxAlignFar = 2;

// One measurable range: first UTF-16 unit and length.
struct GfxCharacterRange
{
    int32_t first = 0;
    int32_t length = 0;
};

class GfxStringFormat : public GfxObject
{
public:
    GfxStringFormat() = default;
    ~GfxStringFormat() override
    {
        Delete();
    }

    Gdiplus::GpStringFormat *Handle() const
    {
        return HandleAs<Gdiplus::GpStringFormat>();
    }

    // False without a handle (no call, status unchanged); the handle is cleared even when GDI+ refuses.
    bool Delete();
    // Creates replace a held format without releasing it.
    bool Create(int formatFlags = 0, int language = 0);
    bool GetGenericDefault();
    bool GetGenericTypographic();
    // The copy replaces what `target` held, without releasing it.
    bool Clone(GfxStringFormat &target) const;
    bool SetFlags(int formatFlags);
    int GetFlags() const;
    bool SetAlign(int alignment);
    int GetAlign() const;
    bool SetLineAlign(int alignment);
    int GetLineAlign() const;
    bool SetTrimming(int trimming);
    int GetTrimming() const;
    bool SetHotkeyPrefix(int prefix);
    int GetHotkeyPrefix() const;
    bool SetTabStops(float firstTabOffset, const std::vector<float> &tabStops);
    // Replaces `tabStops` and returns their count; 0 with the arguments unchanged when the count
    // cannot be read.
    int GetTabStops(float &firstTabOffset, std::vector<float> &tabStops) const;
    bool SetDigitSubstitution(int method, int language = 0);
    bool GetDigitSubstitution(int &method, int &language) const;
    bool SetMeasurableCharacterRanges(const std::vector<GfxCharacterRange> &ranges);
    int GetMeasurableCharacterRangeCount() const;
};
