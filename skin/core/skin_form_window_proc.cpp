// The skinned form's window procedure and caption-button action. For now every message goes on to the
// form's previous procedure and a caption button does nothing.
#include "skin/core/skin_manager.h"
#include "skin/core/skin_properties.h"

LRESULT SkinManager::FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = Skin_GetPropHandle<WNDPROC>(window, SkinProp::Hw_hProc);
    if (previous == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

INT_PTR SkinManager::OnCaptionButtonClick(INT_PTR, INT_PTR)
{
    return 0;
}
