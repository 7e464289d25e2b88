#pragma once
// What the per-kind installers and window procedures share: the children searched, the placeholder
// rule with the three properties and subclassing, the record lookups of a control, hot tracking, passing a
// message on, and the eight installers in their fixed order.
#include <windows.h>

#include <vector>

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_list.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

// The direct children of `parent` of one window class, in FindWindowExA order.
std::vector<HWND> SkinControl_ChildrenOfClass(HWND parent, const char *className);

// Takes a record for `child` by the placeholder rule, sets Hw_lbID, Hw_FuID and Hw_hProc, then subclasses
// the child with `procedure` (SetWindowLongPtrA), so that the properties are in place before any message
// reaches the skin's procedure. The record keeps the old procedure. Returns the record's position.
template <class Record> int SkinControl_Install(SkinList<Record> &list, int formIndex, HWND child, WNDPROC procedure)
{
    const int position = list.TakeOrAppend();
    Record &record = *list.At(position);
    record.window = child;
    record.previousProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(child, GWLP_WNDPROC));
    Skin_SetProp(child, SkinProp::Hw_lbID, position);
    Skin_SetProp(child, SkinProp::Hw_FuID, formIndex);
    Skin_SetProp(child, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(record.previousProc));
    SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return position;
}

// The position of the record of `control` in the form's list: its window is the control, and the
// control's Hw_FuID, Hw_lbID and Hw_hProc still name that form, that position and the record's procedure.
// A record whose window died and whose handle now names another window is not the control's. 0 for none.
template <class Record> int SkinControl_FindLive(int formIndex, HWND control, SkinList<Record> SkinFormRecord::*list)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr || control == nullptr)
        return 0;
    const int position = Skin_GetPropIndex(control, SkinProp::Hw_lbID);
    const Record *record = (form->*list).At(position);
    const bool live = record != nullptr && record->window == control &&
                      Skin_GetPropIndex(control, SkinProp::Hw_FuID) == formIndex &&
                      Skin_GetPropHandle<WNDPROC>(control, SkinProp::Hw_hProc) == record->previousProc;
    return live ? position : 0;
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

// The form record of a skinned control through its Hw_FuID; nullptr when it names none.
SkinFormRecord *SkinControl_FormOf(HWND control);

// The record of a skinned control through its Hw_FuID and Hw_lbID; nullptr when they name none.
template <class Record> Record *SkinControl_FindRecord(HWND control, SkinList<Record> SkinFormRecord::*list)
{
    SkinFormRecord *form = SkinControl_FormOf(control);
    return form == nullptr ? nullptr : (form->*list).At(Skin_GetPropIndex(control, SkinProp::Hw_lbID));
}

// Hot tracking on WM_MOUSEMOVE over a control of `kind`: asks for its WM_MOUSELEAVE (TrackMouseEvent),
// notes its Hw_lbID as the form's child under the mouse and, when the form's child painted hot is another
// one (position or kind), names it as painted hot and returns true: the caller paints it hot now.
bool SkinControl_EnterHot(HWND control, HotChildKind kind);
// Hot tracking on WM_MOUSELEAVE: the form has no child painted hot, so the next WM_MOUSEMOVE over any
// control paints it hot again.
void SkinControl_LeaveHot(HWND control);

// Calls the procedure in Hw_hProc with CallWindowProcA and returns its result.
LRESULT SkinControl_PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the eight installers on the direct children of `parent`, a form or a registered container of
// form `formIndex`: push buttons, check boxes and radios, edits and combo boxes, track bars, progress
// bars, list-type controls, up-downs, headers.
void SkinControl_RunInstallers(int formIndex, HWND parent);
