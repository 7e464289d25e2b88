#pragma once
// What the per-kind installers and window procedures share: the children searched, the placeholder
// rule with subclassing and the three properties, the record lookup of a control, passing a message on,
// and the eight installers in their fixed order.
#include <windows.h>

#include <vector>

#include "skin/core/skin_form_table.h"
#include "skin/core/skin_list.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_settings.h"

// The direct children of `parent` of one window class, in FindWindowExA order.
std::vector<HWND> SkinControl_ChildrenOfClass(HWND parent, const char *className);

// Takes a record for `child` by the placeholder rule, subclasses the child with `procedure`
// (SetWindowLongPtrA) keeping the old procedure in the record, and sets Hw_lbID, Hw_FuID and Hw_hProc.
// Returns the record's position.
template <class Record>
int SkinControl_Install(SkinList<Record> &list, int formIndex, HWND child, WNDPROC procedure)
{
    const int position = list.TakeOrAppend();
    Record &record = *list.At(position);
    record.window = child;
    record.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    Skin_SetProp(child, SkinProp::Hw_lbID, position);
    Skin_SetProp(child, SkinProp::Hw_FuID, formIndex);
    Skin_SetProp(child, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(record.previousProc));
    return position;
}

// The installer shape for one kind: while g_skinChildControls is on, installs each of `children` in the
// form's `list` with `procedure`.
template <class Record>
void SkinControl_InstallEach(int formIndex, const std::vector<HWND> &children, SkinList<Record> SkinFormRecord::*list,
                             WNDPROC procedure)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND child : children)
        SkinControl_Install(form->*list, formIndex, child, procedure);
}

// Every direct child of `parent` of one class.
template <class Record>
void SkinControl_InstallAllOfClass(int formIndex, HWND parent, const char *className,
                                   SkinList<Record> SkinFormRecord::*list, WNDPROC procedure)
{
    SkinControl_InstallEach(formIndex, SkinControl_ChildrenOfClass(parent, className), list, procedure);
}

// The record of a skinned control through its Hw_FuID and Hw_lbID; nullptr when they name none.
template <class Record>
Record *SkinControl_FindRecord(HWND control, SkinList<Record> SkinFormRecord::*list)
{
    SkinFormRecord *form = Skin_FormRecord(Skin_GetPropIndex(control, SkinProp::Hw_FuID));
    return form == nullptr ? nullptr : (form->*list).At(Skin_GetPropIndex(control, SkinProp::Hw_lbID));
}

// Calls the procedure in Hw_hProc with CallWindowProcA and returns its result.
LRESULT SkinControl_PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the eight installers on the direct children of `parent`, a form or a registered container of
// form `formIndex`: push buttons, check boxes and radios, edits and combo boxes, track bars, progress
// bars, list-type controls, up-downs, headers.
void SkinControl_RunInstallers(int formIndex, HWND parent);
