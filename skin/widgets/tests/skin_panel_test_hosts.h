#pragma once
// Support of the panel tests: a panel attached to a host on the widget form, and the pixels of its
// published back buffer and of the host's window DC.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/widgets/skin_panel.h"
#include "skin/widgets/tests/widget_test_hosts.h"

class PanelTest : public WidgetTest
{
protected:
    // A new width x height host at (10, 10) of the form with the panel attached to it; nothing is drawn.
    HWND AttachPanel(int width, int height, int shape = PanelShape_Rectangle, int edgeSide = PanelEdgeSide_None,
                     int border = 0, COLORREF lineColour = 0, const std::vector<uint8_t> &picture = {}, int layout = 0);
    // The host's WM_PAINT, now.
    void Paint();
    // A pixel of the buffer the host's Wxk_Cj names.
    COLORREF BufferPixel(int x, int y) const;
    // A pixel of the host's window DC.
    COLORREF ScreenPixel(int x, int y) const;

    SkinPanel panel;
    HWND host = nullptr;
};
