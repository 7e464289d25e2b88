#include "skin/controls/skin_progress.h"

#include "skin/controls/skin_installer.h"

void SkinProgress_AttachAll(int formIndex, HWND parent)
{
    SkinControl_InstallAllOfClass(formIndex, parent, "msctls_progress32",
                                  &SkinFormRecord::progressBars, SkinProgress_WindowProc);
}

LRESULT CALLBACK SkinProgress_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
