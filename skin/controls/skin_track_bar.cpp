#include "skin/controls/skin_track_bar.h"

#include "skin/controls/skin_installer.h"

void SkinTrackBar_AttachAll(int formIndex, HWND parent)
{
    SkinControl_InstallAllOfClass(formIndex, parent, "msctls_trackbar32",
                                  &SkinFormRecord::trackBars, SkinTrackBar_WindowProc);
}

LRESULT CALLBACK SkinTrackBar_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
