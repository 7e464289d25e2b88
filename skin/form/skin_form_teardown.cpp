// Teardown of one form at WM_NCDESTROY, the renumbering, and the release of all forms at exit.
#include "skin/form/skin_form_teardown.h"

#include "skin/helpers/skin_child_brushes.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"

namespace
{
// A bitmap cannot be deleted while selected into a DC, hence the first bitmap goes back in before
// the delete. The cleared handles make a second call do nothing.
void ReleaseBand(HDC &dc, HBITMAP &oldBitmap, HBITMAP &ownBitmap)
{
    if (dc != nullptr)
    {
        SelectObject(dc, oldBitmap);
        DeleteObject(ownBitmap);
        DeleteDC(dc);
    }
    dc = nullptr;
    oldBitmap = nullptr;
    ownBitmap = nullptr;
}

template <class List> void SetFormIndex(const List &list, const char *property, int formIndex)
{
    for (const auto &record : list)
        if (record->window != nullptr)
            Skin_SetProp(record->window, property, formIndex);
}

// Indexes count from 1 and follow the table order: after form 2 of 3 is removed, the old form 3
// becomes 2. The window procedure finds its record through this property, so a stale number would
// miss it.
void RenumberForms()
{
    for (int k = 1; k <= g_skinFormTable.Count(); ++k)
    {
        const SkinFormRecord &form = *g_skinFormTable.At(k);
        Skin_SetProp(form.window, SkinProp::Hw_lbID, k);
        SetFormIndex(form.listControls, SkinProp::Hw_FuID, k);
        SetFormIndex(form.buttons, SkinProp::Hw_FuID, k);
        SetFormIndex(form.edits, SkinProp::Hw_FuID, k);
        SetFormIndex(form.comboBoxes, SkinProp::Hw_FuID, k);
        SetFormIndex(form.headers, SkinProp::Hw_FuID, k);
        SetFormIndex(form.upDowns, SkinProp::Hw_FuID, k);
        SetFormIndex(form.trackBars, SkinProp::Hw_FuID, k);
        SetFormIndex(form.progressBars, SkinProp::Hw_FuID, k);
        SetFormIndex(form.containers, SkinProp::Hw_FuID, k);
        // Keyed containers carry their form's index under a property of their own.
        SetFormIndex(form.keyedContainers, SkinProp::Kj_FuID, k);
    }
}
} // namespace

// Needs the window properties still in place, since the frame and the DC's first bitmap are read
// from them.
void Skin_ReleaseFormDcs(SkinFormRecord &form)
{
    HDC &composed = form.composedDc;
    if (composed != nullptr)
    {
        SelectObject(composed, Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_Ycjdx));
        DeleteObject(Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_wtjbdx));
        DeleteDC(composed);
        // SkinForm_HasFrame tests this handle, so title and button drawing stop from here on.
        composed = nullptr;
    }
    ReleaseBand(form.captionBandDc, form.captionBandOldBitmap, form.captionBandBitmap);
    ReleaseBand(form.statusBandDc, form.statusBandOldBitmap, form.statusBandBitmap);
}

// Looks the form up by its window. Brushes and DCs are released while the record can still be
// reached; removing it first would lose their handles.
void Skin_TeardownForm(HWND window)
{
    const int formIndex = Skin_FindFormIndex(window);
    if (SkinFormRecord *form = Skin_FormRecord(formIndex))
    {
        Skin_ReleaseChildBrushes(*form);
        Skin_ReleaseFormDcs(*form);
        g_skinFormTable.RemoveAt(formIndex);
    }
    RenumberForms();
}

void Skin_ReleaseSkinnedForms()
{
    const LONG_PTR skinProc = Skin_GetThunkEntry(g_skinManager.formProcThunk);
    for (const auto &form : g_skinFormTable)
    {
        HWND window = form->window;
        if (IsWindow(window))
        {
            // If another subclass has since been put in front, the procedure is left as it is;
            // writing previousProc here would cut that subclass out of the chain.
            if (skinProc != 0 && GetWindowLongPtrA(window, GWLP_WNDPROC) == skinProc)
                SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(form->previousProc));
            // The same id as the caption fade timer: the window handle's value.
            KillTimer(window, reinterpret_cast<UINT_PTR>(window));
        }
        Skin_ReleaseChildBrushes(*form);
        Skin_ReleaseFormDcs(*form);
        // Removed only after Skin_ReleaseFormDcs, which reads two of these properties. A window
        // already destroyed has none left to remove, though its GDI objects were still released
        // above.
        if (IsWindow(window))
            for (const char *property :
                 {SkinProp::Hw_lbID, SkinProp::Hw_hProc, SkinProp::Ck_Ycjdx, SkinProp::Ck_wtjbdx})
                Skin_RemoveProp(window, property);
    }
    g_skinFormTable.Clear();
}
