// The window procedure of registered containers. The children's colour and notification messages take
// the same steps as on the skinned form itself.
#include "skin/controls/skin_container.h"

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_installer.h"
#include "skin/form/skin_form_messages.h"

namespace
{
// The container's record through its Hw_FuID and Hw_lbID, when it is this window's.
SkinChildRecord *RecordOf(HWND window)
{
    SkinFormRecord *form = SkinControl_FormOf(window);
    SkinChildRecord *record =
        form == nullptr ? nullptr : form->containers.At(Skin_GetPropIndex(window, SkinProp::Hw_lbID));
    // The stored position alone is not enough: if that slot holds another window, the comparison
    // fails and this window counts as unregistered.
    return record != nullptr && record->window == window ? record : nullptr;
}

LRESULT OnShowWindow(HWND window, int formIndex, int containerIndex, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure handles the message first, so the render below paints over whatever
    // it drew.
    SkinControl_PassOn(window, WM_SHOWWINDOW, wParam, lParam);
    // Looked up afresh, because passing the message on runs other code that may have changed the
    // container's list.
    const SkinChildRecord *record = RecordOf(window);
    if (record != nullptr && record->PaintsSelf())
        SkinContainer_Render(formIndex, containerIndex);
    return DefWindowProcA(window, WM_SHOWWINDOW, wParam, lParam);
}

LRESULT OnPaint(HWND window, int formIndex, int containerIndex, const SkinChildRecord &record, WPARAM wParam,
                LPARAM lParam)
{
    PAINTSTRUCT paint{};
    BeginPaint(window, &paint);
    // A dirty container is rendered straight into the paint DC, which also clears the flag. Later
    // paints take the other branch until WM_SIZE sets it again; that branch has no EndPaint
    // because SkinContainer_Repaint ends the cycle itself.
    if (record.dirty == 1)
    {
        SkinContainer_Render(formIndex, containerIndex, paint.hdc);
        EndPaint(window, &paint);
    }
    else
        SkinContainer_Repaint(formIndex, containerIndex, window, paint);
    // BeginPaint has already validated the container's update region, so the default handling
    // finds nothing left to paint.
    return DefWindowProcA(window, WM_PAINT, wParam, lParam);
}
} // namespace

LRESULT CALLBACK SkinContainer_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinChildRecord *record = RecordOf(window);
    if (record == nullptr)
        return SkinControl_PassOn(window, message, wParam, lParam);
    const int formIndex = Skin_GetPropIndex(window, SkinProp::Hw_FuID);
    const int containerIndex = Skin_GetPropIndex(window, SkinProp::Hw_lbID);
    const bool paintsSelf = record->PaintsSelf();
    const SkinFormMessage m{window, message, wParam, lParam};
    switch (message)
    {
    case WM_SHOWWINDOW:
        // Only showing needs a render; hiding is just passed on.
        if (wParam == 1)
            return OnShowWindow(window, formIndex, containerIndex, wParam, lParam);
        break;
    case WM_MOVE:
        // A fill below 255 lets the background under the container show through, and that changes
        // with the position. An opaque fill looks the same anywhere.
        if (paintsSelf && record->fillAlpha != 255)
            InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_PAINT:
        if (paintsSelf)
            return OnPaint(window, formIndex, containerIndex, *record, wParam, lParam);
        break;
    case WM_ERASEBKGND:
        if (paintsSelf)
        {
            // Answering 1 tells Windows the background is done, so nothing is erased before
            // WM_PAINT and the container does not flicker.
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return 1;
        }
        break;
    case WM_SIZE:
        // The composed picture no longer fits the new size, so the next paint must render it in
        // full.
        record->dirty = 1;
        SkinContainer_LayoutDockedChildren(formIndex, containerIndex);
        break;
    case WM_DRAWITEM:
        if (SkinButton_OnDrawItem(formIndex, *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)))
            return TRUE;
        break;
    case WM_COMMAND:
        // The form's handler only gets a look at the message; the previous procedure still
        // receives it, as with WM_NOTIFY below.
        SkinForm_OnCommand(m);
        break;
    case WM_NOTIFY:
        SkinForm_OnNotify(m);
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // An empty answer means the skin has no brush for this control, and the previous procedure
        // chooses the colours.
        if (const SkinAnswer answer = SkinForm_OnControlColour(formIndex, m))
            return *answer;
        break;
    default:
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}
