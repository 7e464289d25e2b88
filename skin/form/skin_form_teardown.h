#pragma once
// The end of a skinned form: its GDI objects released, its record removed from g_skinFormTable and the
// later forms renumbered; and, at exit, every form still in the table handed back its own procedure.
// GUI thread only.
#include <windows.h>

#include "skin/manager/skin_form_record.h"

// At the form's WM_NCDESTROY: the brushes still kept, the composed frame and the two bands are released
// and the record removed. Then every form and its controls and containers get their current index
// (Hw_lbID, Hw_FuID, Kj_FuID); also for a window that is not in the table. The form's own properties stay.
void Skin_TeardownForm(HWND window);
// Selects each memory DC's first bitmap back, deletes its own bitmap and the DC; DCs never made are skipped.
void Skin_ReleaseFormDcs(SkinFormRecord &form);
// Exit: every form still in the table gets its previous procedure back (when the skin's is still in
// front) and loses the skin's window properties and fade timer; its GDI objects are released and the
// table is emptied.
void Skin_ReleaseSkinnedForms();
