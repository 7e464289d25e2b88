#include "skin/controls/skin_up_down.h"

#include "skin/controls/skin_installer.h"

void SkinUpDown_AttachAll(int formIndex, HWND parent)
{
    SkinControl_InstallAllOfClass(formIndex, parent, "msctls_updown32",
                                  &SkinFormRecord::upDowns, SkinUpDown_WindowProc);
}

LRESULT CALLBACK SkinUpDown_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
