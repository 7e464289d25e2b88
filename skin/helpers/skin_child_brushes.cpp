// Brush pairs handed to child controls, kept per control in the owning form's record.
#include "skin/helpers/skin_child_brushes.h"

#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"

namespace
{
// The stock hollow brush belongs to the system and is left alone; a null handle means there is
// nothing to delete.
void DeletePair(const SkinChildBrush &pair)
{
    if (pair.brush != nullptr && pair.brush != GetStockObject(NULL_BRUSH))
        DeleteObject(pair.brush);
    if (pair.bitmap != nullptr)
        DeleteObject(pair.bitmap);
}

// The properties only mirror the handles kept in the form's record, so both must change together.
void SetProperties(HWND control, HBRUSH brush, HBITMAP bitmap)
{
    Skin_SetProp(control, SkinProp::Kj_dxjb, reinterpret_cast<INT_PTR>(brush));
    Skin_SetProp(control, SkinProp::Kj_wtjb, reinterpret_cast<INT_PTR>(bitmap));
}

// Deletes the control's previous pair and keeps the new one; returns the brush.
HBRUSH Replace(SkinFormRecord &form, HWND control, HBRUSH brush, HBITMAP bitmap)
{
    // A control has one entry however often it asks for a brush, so the list grows with the number
    // of controls, not of messages.
    SkinChildBrush *kept = nullptr;
    for (SkinChildBrush &pair : form.childBrushes)
        if (pair.control == control)
            kept = &pair;
    if (kept == nullptr)
        kept = &form.childBrushes.emplace_back();
    // An entry just added holds no handles, so this frees something only when the control had a
    // pair before.
    DeletePair(*kept);
    *kept = SkinChildBrush{control, brush, bitmap};
    SetProperties(control, brush, bitmap);
    return brush;
}

// Sets the DC up for the control's own drawing; without TRANSPARENT its text would be drawn on
// solid boxes over the background.
void PrepareDc(HWND control, HDC dc)
{
    SetTextColor(dc, static_cast<COLORREF>(Skin_GetProp(control, SkinProp::Kj_Ztys)));
    SetBkMode(dc, TRANSPARENT);
}
} // namespace

HBRUSH Skin_GivePatternBackground(int formIndex, HWND control, HDC dc)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return nullptr;
    PrepareDc(control, dc);
    HBITMAP bitmap = Skin_MakeChildBackgroundBitmap(control);
    return Replace(*form, control, CreatePatternBrush(bitmap), bitmap);
}

HBRUSH Skin_GiveHollowBackground(int formIndex, HWND control, HDC dc)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return nullptr;
    PrepareDc(control, dc);
    return Replace(*form, control, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), nullptr);
}

void Skin_ReleaseChildBrushes(SkinFormRecord &form)
{
    for (const SkinChildBrush &pair : form.childBrushes)
    {
        DeletePair(pair);
        // A control may be destroyed before its form; its handles are still freed, only the
        // properties are skipped.
        if (IsWindow(pair.control))
        {
            Skin_RemoveProp(pair.control, SkinProp::Kj_dxjb);
            Skin_RemoveProp(pair.control, SkinProp::Kj_wtjb);
        }
    }
    // Emptied so that a second call cannot delete the same handles again.
    form.childBrushes.clear();
}
