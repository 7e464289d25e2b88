// The skinned form's window procedure: one dispatcher over the steps of skin_form_messages.h, and the
// caption-click method bound to the manager's caption-click thunk.
#include "gfx/gfx_object.h"
#include "skin/caption/skin_caption_buttons.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/form/skin_form_messages.h"
#include "skin/form/skin_form_teardown.h"
#include "skin/helpers/skin_child_brushes.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_memory_trim.h"
#include "skin/manager/skin_properties.h"

namespace
{
// Steps that need no record of the form.
std::optional<SkinAnswer> WithoutRecord(const SkinFormMessage &m)
{
    // The result has two levels. An outer nullopt means not handled here, so WithRecord gets its
    // turn; an empty SkinAnswer means handled, but the previous procedure still sees the message;
    // a value ends it.
    switch (m.message)
    {
    case WM_QUIT:
        // Cached drawing objects go before the graphics library they depend on is shut down.
        SkinDraw_ReleaseCache();
        Gfx_Shutdown(g_gdiplusToken);
        g_gdiplusToken = 0;
        return SkinAnswer{};
    case WM_NCDESTROY:
        // The window still exists during this message, so its properties can be read for the
        // release. The previous procedure then gets the message too, through the pointer
        // FormWindowProc read beforehand.
        Skin_TeardownForm(m.window);
        KillTimer(m.window, reinterpret_cast<UINT_PTR>(m.window));
        return SkinAnswer{};
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
        // Reports the background as erased, which keeps the previous procedure from filling it and
        // flickering before the composed frame is copied over.
        return SkinAnswer{1};
    case WM_ACTIVATEAPP:
        // Zero means the application is being deactivated.
        if (m.wParam == 0)
            Skin_StartMemoryTrim();
        return SkinAnswer{};
    case WM_COMMAND:
        return SkinForm_OnCommand(m);
    case WM_NOTIFY:
        return SkinForm_OnNotify(m);
    default:
        return std::nullopt;
    }
}

// Here nullopt passes the message on to the previous procedure after the step. WM_PAINT is
// different: its step returns a value, so the previous procedure does not paint over the frame.
SkinAnswer WithRecord(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    switch (m.message)
    {
    case WM_DESTROY:
        // The controls still exist: the brushes handed to them go now.
        Skin_ReleaseChildBrushes(form);
        return std::nullopt;
    case WM_SHOWWINDOW:
        return SkinForm_OnShowWindow(formIndex, form, m);
    case WM_PAINT:
        return SkinForm_OnPaint(formIndex, form, m);
    case WM_LBUTTONDBLCLK:
        return SkinForm_OnDoubleClick(formIndex, form, m);
    case WM_MOUSEMOVE:
        return SkinForm_OnMouseMove(formIndex, form, m);
    case WM_MOUSEHOVER:
        // From now on moves stop asking for tracking, and the fade timer may keep running while
        // the pointer stays in the caption strip.
        form.mouseInside = true;
        return std::nullopt;
    case WM_MOUSELEAVE:
        return SkinForm_OnMouseLeave(formIndex, form);
    case WM_TIMER:
        return SkinForm_OnTimer(formIndex, form, m);
    case WM_GETMINMAXINFO:
        return SkinForm_OnGetMinMaxInfo(form, m);
    case WM_WINDOWPOSCHANGED:
        return SkinForm_OnWindowPosChanged(formIndex, form);
    case WM_SIZE:
        return SkinForm_OnSize(formIndex, form);
    case WM_LBUTTONDOWN:
        return SkinForm_OnButtonDown(formIndex, form, m);
    case WM_LBUTTONUP:
        return SkinForm_OnButtonUp(formIndex, form);
    case WM_SYSCOMMAND:
        return SkinForm_OnSysCommand(form, m);
    case WM_QUERYOPEN:
        // Cleared before the window opens again, since SkinForm_OnPaint draws nothing while the
        // flag is set.
        form.isMinimized = false;
        return std::nullopt;
    case WM_SETTEXT:
        return SkinForm_OnSetText(formIndex, form, m);
    case WM_DRAWITEM:
        return SkinForm_OnDrawItem(formIndex, m);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return SkinForm_OnControlColour(formIndex, m);
    default:
        return std::nullopt;
    }
}
} // namespace

// False until the first full redraw has made the DC, and again after the form's DCs are released.
bool SkinForm_HasFrame(const SkinFormRecord &form)
{
    return form.composedDc != nullptr;
}

LRESULT SkinManager::FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read first: a step may destroy the form, and with it its record and its properties.
    const WNDPROC previous = Skin_GetPropHandle<WNDPROC>(window, SkinProp::Hw_hProc);
    const SkinFormMessage m{window, message, wParam, lParam};
    std::optional<SkinAnswer> answer = WithoutRecord(m);
    if (!answer.has_value())
    {
        // The index comes from a window property and is trusted only if the record names this very
        // window. Otherwise the message goes to the previous procedure as if the form were not
        // skinned.
        const int formIndex = Skin_GetPropIndex(window, SkinProp::Hw_lbID);
        SkinFormRecord *form = Skin_FormRecord(formIndex);
        answer = form != nullptr && form->window == window ? WithRecord(formIndex, *form, m) : SkinAnswer{};
    }
    // The outer optional is filled by now; the inner one decides whether the message ends here.
    if (answer->has_value())
        return **answer;
    // A step such as a click on the close button may have destroyed the window, and a dead handle
    // must not go down the chain.
    if (!IsWindow(window))
        return 0;
    if (previous == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    // A procedure obtained from a window may be a special handle rather than a plain address, so
    // it has to be run through CallWindowProcA and not called directly.
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

INT_PTR SkinManager::OnCaptionButtonClick(INT_PTR formIndex, INT_PTR button)
{
    SkinManager_OnCaptionButtonClick(static_cast<int>(formIndex), static_cast<int>(button));
    return 0;
}
