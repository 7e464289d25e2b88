#pragma once
// The height of the task bar, which a maximized skinned form leaves free. GUI thread only.
#include <optional>

// Height of the window rectangle of the visible "Shell_TrayWnd" window; 0 when there is none or it is
// hidden (as under Wine without a desktop, which always has one).
int Skin_TaskbarHeight();
// Test seam: a fixed task bar height; nullopt returns to the real window.
void Skin_OverrideTaskbarHeight(std::optional<int> height);
