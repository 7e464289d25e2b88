/*
 * Attaches the fixture's panel to a fresh host and reads back what was drawn, with painting and
 * both pixel readers working on the window `host` names.
 */
#include "skin/widgets/tests/skin_panel_test_hosts.h"

#include "skin/manager/skin_properties.h"

HWND PanelTest::AttachPanel(int width, int height, int shape, int edgeSide, int border, COLORREF lineColour,
                            const std::vector<uint8_t> &picture, int layout)
{
    host = AddHost(Form(), 10, 10, width, height);
    panel.Attach(host, shape, edgeSide, border, lineColour, picture, layout);
    return host;
}

void PanelTest::Paint()
{
    // RDW_UPDATENOW has WM_PAINT handled before the call returns, so pixels can be read right
    // after.
    RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

COLORREF PanelTest::BufferPixel(int x, int y) const
{
    return PixelOf(Skin_GetPropHandle<HDC>(host, SkinProp::Wxk_Cj), x, y);
}

COLORREF PanelTest::ScreenPixel(int x, int y) const
{
    HDC dc = GetDC(host);
    const COLORREF colour = PixelOf(dc, x, y);
    ReleaseDC(host, dc);
    return colour;
}
