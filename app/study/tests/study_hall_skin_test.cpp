// The study hall under the skin: the colour the font dialog chose is the colour the skinned display boxes
// paint with, and an overlapping panel stays on top when the one beneath it repaints.
#include "app/study/tests/study_test_support.h"

#include <algorithm>
#include <vector>

namespace
{

// The text colour a control is given when it asks its parent for its static colours.
COLORREF StaticTextColour(const Control &box)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, 0x123456);
    SendMessageA(GetParent(box.Handle()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(box.Handle()));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

TEST_F(StudyHallTest, TheFontDialogsColourIsTheColourTheSkinnedDisplayBoxesPaintWith)
{
    const struct
    {
        const char *button;
        const char *box;
        COLORREF colour;
    } cases[] = {{"日文字体按钮", "日文显示框", 0x00A000}, {"中文字体按钮", "中文显示框", 0x0000C0}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.box);
        FontChoice choice;
        choice.font = FontSpec{"宋体", 14};
        choice.colour = c.colour;
        fonts.SetAnswer(choice);
        Click(c.button);
        EXPECT_EQ(StaticTextColour(C(c.box)), c.colour);
    }
}

// Every pixel of a window's client area, read from its own DC, row by row.
std::vector<COLORREF> ClientPixels(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

TEST_F(StudyHallTest, APanelOverTheDisplayFrameStaysWhenTheFrameRepaints)
{
    HWND window = GetAncestor(C("学习大厅分组框2").Handle(), GA_ROOT);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // The vocabulary book panel with its close mark, over the right end of the display frame.
    Control panel = C("学习大厅功能按钮外形框");
    panel.SetVisible(true);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<COLORREF> before = ClientPixels(panel.Handle());
    ASSERT_FALSE(before.empty());
    ASSERT_NE(std::count(before.begin(), before.end(), before.front()), static_cast<long>(before.size()))
        << "the panel shows more than its fill";

    RedrawWindow(C("学习大厅分组框2").Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(ClientPixels(panel.Handle()), before);
}

} // namespace
