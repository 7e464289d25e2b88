/*
 * Carries the plumbing shared by the skinned control kinds: finding children, tracking the hot
 * child and forwarding messages. It relies on window properties set at installation: Hw_FuID leads
 * to the form record, Hw_lbID to the position in a list, and Hw_hProc to the procedure a message
 * is passed on to.
 */
#include "skin/controls/skin_installer.h"

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_header.h"
#include "skin/controls/skin_list_control.h"
#include "skin/controls/skin_progress.h"
#include "skin/controls/skin_track_bar.h"
#include "skin/controls/skin_up_down.h"

std::vector<HWND> SkinControl_ChildrenOfClass(HWND parent, const char *className)
{
    std::vector<HWND> children;
    // Each search resumes after the child found last; the list is complete before a caller
    // subclasses anything.
    for (HWND child = FindWindowExA(parent, nullptr, className, nullptr); child != nullptr;
         child = FindWindowExA(parent, child, className, nullptr))
        children.push_back(child);
    return children;
}

SkinFormRecord *SkinControl_FormOf(HWND control)
{
    return Skin_FormRecord(Skin_GetPropIndex(control, SkinProp::Hw_FuID));
}

bool SkinControl_EnterHot(HWND control, HotChildKind kind)
{
    SkinFormRecord *form = SkinControl_FormOf(control);
    if (form == nullptr)
        return false;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = control;
    // A leave request is used up once WM_MOUSELEAVE arrives, so it is renewed on each move.
    TrackMouseEvent(&track);
    form->hotChildWindow = Skin_GetPropIndex(control, SkinProp::Hw_lbID);
    // The kind is compared too, because positions are counted per list: a button and a header can
    // both be number 1.
    if (form->hotChildPainted == form->hotChildWindow && form->hotChildKind == kind)
        return false;
    form->hotChildPainted = form->hotChildWindow;
    form->hotChildKind = kind;
    return true;
}

void SkinControl_LeaveHot(HWND control)
{
    if (SkinFormRecord *form = SkinControl_FormOf(control); form != nullptr)
        form->hotChildPainted = 0;
}

LRESULT SkinControl_PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(Skin_GetPropHandle<WNDPROC>(window, SkinProp::Hw_hProc), window, message, wParam, lParam);
}

void SkinControl_RunInstallers(int formIndex, HWND parent)
{
    SkinButton_AttachPushButtons(formIndex, parent);
    SkinButton_AttachCheckBoxesAndRadios(formIndex, parent);
    SkinEdit_AttachEditsAndCombos(formIndex, parent);
    SkinTrackBar_AttachAll(formIndex, parent);
    SkinProgress_AttachAll(formIndex, parent);
    SkinList_AttachAll(formIndex, parent);
    SkinUpDown_AttachAll(formIndex, parent);
    SkinHeader_AttachAll(formIndex, parent);
}
