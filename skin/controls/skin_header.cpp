#include "skin/controls/skin_header.h"

#include <commctrl.h>

#include "skin/controls/skin_installer.h"

namespace
{
// The first header of each list view child; a list view without one is passed over.
std::vector<HWND> ListViewHeaders(HWND parent)
{
    std::vector<HWND> headers;
    for (HWND listView : SkinControl_ChildrenOfClass(parent, WC_LISTVIEWA))
        if (HWND header = FindWindowExA(listView, nullptr, WC_HEADERA, nullptr); header != nullptr)
            headers.push_back(header);
    return headers;
}
} // namespace

void SkinHeader_AttachAll(int formIndex, HWND parent)
{
    SkinControl_InstallAllOfClass(formIndex, parent, WC_HEADERA, &SkinFormRecord::headers, SkinHeader_WindowProc);
    SkinControl_InstallEach(formIndex, ListViewHeaders(parent), &SkinFormRecord::headers, SkinHeader_WindowProc);
}

LRESULT CALLBACK SkinHeader_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
