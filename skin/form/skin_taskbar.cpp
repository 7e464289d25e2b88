/*
 * Gives the override when one is set and otherwise measures the shell's window afresh on each
 * call, so a task bar that was hidden or resized counts at once.
 */
#include "skin/form/skin_taskbar.h"

#include <windows.h>

namespace
{
std::optional<int> g_taskbarHeightOverride;
} // namespace

int Skin_TaskbarHeight()
{
    if (g_taskbarHeightOverride.has_value())
        return *g_taskbarHeightOverride;
    HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    RECT rect{};
    if (taskbar == nullptr || !IsWindowVisible(taskbar) || !GetWindowRect(taskbar, &rect))
        return 0;
    return rect.bottom - rect.top;
}

void Skin_OverrideTaskbarHeight(std::optional<int> height)
{
    g_taskbarHeightOverride = height;
}
