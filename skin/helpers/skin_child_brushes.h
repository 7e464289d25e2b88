#pragma once
// The backgrounds a skinned form, or a registered container of it, hands its child controls at
// WM_CTLCOLOR*: a pattern brush of what lies behind the control under the white veil, or the hollow
// brush. Each control's last pair is kept in its owning form's record (and in the control's Kj_dxjb and
// Kj_wtjb), replaced at the control's next WM_CTLCOLOR*, and freed with the form. GUI thread only.
#include <windows.h>

#include "skin/manager/skin_form_record.h"

// Text colour Kj_Ztys and a transparent background on `dc`; the control's previous pair is deleted and a
// new pattern brush of Skin_MakeChildBackgroundBitmap made. Returns the brush, which the form record
// owns; nullptr (nothing changed) for a form index that names no form.
HBRUSH Skin_GivePatternBackground(int formIndex, HWND control, HDC dc);
// As above with the stock hollow brush and no bitmap.
HBRUSH Skin_GiveHollowBackground(int formIndex, HWND control, HDC dc);
// Deletes every pair the form still keeps and clears the properties of the controls that still exist.
void Skin_ReleaseChildBrushes(SkinFormRecord &form);
