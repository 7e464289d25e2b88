/*
 * Wraps the GDI+ flat API for string formats: alignment, trimming, hot-key prefixes, tab stops,
 * digit substitution and measurable character ranges. Setters cast plain integers to the GDI+
 * enumerations without range checks and return whether the call succeeded. Most getters return the
 * value itself, preset to a default that also stands for failure, so the stored status must be
 * consulted to tell the two apart. The object needs a handle from one of the creating methods or
 * from Clone before the settings can take effect.
 */
#include "gfx/gfx_string_format.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Checks the size only. The cast in SetMeasurableCharacterRanges also needs first to stay ahead of
// length, which this line would not catch.
static_assert(sizeof(GfxCharacterRange) == sizeof(CharacterRange), "ranges must match the GDI+ layout");

// Clearing the handle even after a failure keeps the destructor from deleting it again.
bool GfxStringFormat::Delete()
{
    if (Handle() == nullptr)
        return false;
    GpStatus status = GdipDeleteStringFormat(Handle());
    SetNativeHandle(nullptr);
    return Gfx_StoreStatus(status);
}

// The language is cut to its low 16 bits by the LANGID cast, so 0x10409 would arrive as 0x0409.
bool GfxStringFormat::Create(int formatFlags, int language)
{
    GpStringFormat *handle = Handle();
    GpStatus status = GdipCreateStringFormat(formatFlags, static_cast<LANGID>(language), &handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

// Despite the name, nothing is returned but success: the generic format's handle is stored in this
// object, replacing the held one.
bool GfxStringFormat::GetGenericDefault()
{
    GpStringFormat *handle = Handle();
    GpStatus status = GdipStringFormatGetGenericDefault(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxStringFormat::GetGenericTypographic()
{
    GpStringFormat *handle = Handle();
    GpStatus status = GdipStringFormatGetGenericTypographic(&handle);
    SetNativeHandle(handle);
    return Gfx_StoreStatus(status);
}

bool GfxStringFormat::Clone(GfxStringFormat &target) const
{
    // The target's own handle is the starting value, so it survives a failure that writes no new
    // pointer.
    GpStringFormat *copy = target.Handle();
    GpStatus status = GdipCloneStringFormat(Handle(), &copy);
    target.SetNativeHandle(copy);
    return Gfx_StoreStatus(status);
}

bool GfxStringFormat::SetFlags(int formatFlags)
{
    return Gfx_StoreStatus(GdipSetStringFormatFlags(Handle(), formatFlags));
}

int GfxStringFormat::GetFlags() const
{
    INT flags = 0;
    Gfx_StoreStatus(GdipGetStringFormatFlags(Handle(), &flags));
    return flags;
}

bool GfxStringFormat::SetAlign(int alignment)
{
    return Gfx_StoreStatus(GdipSetStringFormatAlign(Handle(), static_cast<StringAlignment>(alignment)));
}

// A failed call that writes nothing reads as near, 0.
int GfxStringFormat::GetAlign() const
{
    StringAlignment alignment = StringAlignmentNear;
    Gfx_StoreStatus(GdipGetStringFormatAlign(Handle(), &alignment));
    return static_cast<int>(alignment);
}

bool GfxStringFormat::SetLineAlign(int alignment)
{
    return Gfx_StoreStatus(GdipSetStringFormatLineAlign(Handle(), static_cast<StringAlignment>(alignment)));
}

int GfxStringFormat::GetLineAlign() const
{
    StringAlignment alignment = StringAlignmentNear;
    Gfx_StoreStatus(GdipGetStringFormatLineAlign(Handle(), &alignment));
    return static_cast<int>(alignment);
}

bool GfxStringFormat::SetTrimming(int trimming)
{
    return Gfx_StoreStatus(GdipSetStringFormatTrimming(Handle(), static_cast<StringTrimming>(trimming)));
}

// Reads as no trimming, 0, when the call fails without writing a value.
int GfxStringFormat::GetTrimming() const
{
    StringTrimming trimming = StringTrimmingNone;
    Gfx_StoreStatus(GdipGetStringFormatTrimming(Handle(), &trimming));
    return static_cast<int>(trimming);
}

bool GfxStringFormat::SetHotkeyPrefix(int prefix)
{
    return Gfx_StoreStatus(GdipSetStringFormatHotkeyPrefix(Handle(), prefix));
}

int GfxStringFormat::GetHotkeyPrefix() const
{
    INT prefix = 0;
    Gfx_StoreStatus(GdipGetStringFormatHotkeyPrefix(Handle(), &prefix));
    return prefix;
}

bool GfxStringFormat::SetTabStops(float firstTabOffset, const std::vector<float> &tabStops)
{
    // The count passed is the vector's length, so GDI+ reads exactly the stops it holds.
    return Gfx_StoreStatus(
        GdipSetStringFormatTabStops(Handle(), firstTabOffset, static_cast<INT>(tabStops.size()), tabStops.data()));
}

int GfxStringFormat::GetTabStops(float &firstTabOffset, std::vector<float> &tabStops) const
{
    INT count = 0;
    if (!Gfx_StoreStatus(GdipGetStringFormatTabStopCount(Handle(), &count)))
        return 0;
    // The vector must have its full length before the fetch, since GDI+ writes straight into its
    // storage. A negative count is clamped to 0 here to keep the conversion to size_t from
    // becoming a huge length.
    tabStops.assign(static_cast<size_t>(count > 0 ? count : 0), 0.0f);
    // The first offset is filled by this call, not by the count call. If it fails, the count is
    // still returned and only the stored status tells.
    Gfx_StoreStatus(GdipGetStringFormatTabStops(Handle(), count, &firstTabOffset, tabStops.data()));
    return count;
}

bool GfxStringFormat::SetDigitSubstitution(int method, int language)
{
    return Gfx_StoreStatus(GdipSetStringFormatDigitSubstitution(Handle(), static_cast<LANGID>(language),
                                                                static_cast<StringDigitSubstitute>(method)));
}

bool GfxStringFormat::GetDigitSubstitution(int &method, int &language) const
{
    LANGID languageId = 0;
    StringDigitSubstitute substitute = StringDigitSubstituteUser;
    GpStatus status = GdipGetStringFormatDigitSubstitution(Handle(), &languageId, &substitute);
    // Both outputs are assigned even on failure; if GDI+ wrote nothing they become the user
    // setting and language 0, not the caller's earlier values.
    method = static_cast<int>(substitute);
    language = static_cast<int>(languageId);
    return Gfx_StoreStatus(status);
}

bool GfxStringFormat::SetMeasurableCharacterRanges(const std::vector<GfxCharacterRange> &ranges)
{
    return Gfx_StoreStatus(GdipSetStringFormatMeasurableCharacterRanges(
        Handle(), static_cast<INT>(ranges.size()), reinterpret_cast<const CharacterRange *>(ranges.data())));
}

// Gives only the number of ranges, not their contents; 0 when the call fails.
int GfxStringFormat::GetMeasurableCharacterRangeCount() const
{
    INT count = 0;
    Gfx_StoreStatus(GdipGetStringFormatMeasurableCharacterRangeCount(Handle(), &count));
    return count;
}
