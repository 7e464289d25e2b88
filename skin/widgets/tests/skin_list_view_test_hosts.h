#pragma once
// Support of the list view tests: ICO files drawn with GDI in memory, the application's report list on a
// host of the test form, and sent presses and moves.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/tests/widget_test_hosts.h"

// A one-image ICO file (32 bits per pixel, opaque) of size x size in one colour, painted with GDI.
std::vector<uint8_t> Test_IconIco(int size, COLORREF colour);

// The main program's configuration of a report list on `host`: row height 35, no header, single selection,
// no hover, RGB(245, 245, 245) at 250, alphas 150 and 155, `count` blue ICO items of `iconSize` and the
// item-click handler `onItemClick`.
void Test_AttachApplicationList(SkinListView &list, HWND host, int count, int iconSize, INT_PTR onItemClick);

class ListViewTest : public WidgetTest
{
protected:
    // The main program's configuration on a new host of the form with a noting item-click handler.
    void AttachApplicationList(int hostWidth, int hostHeight, int count, int iconSize);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(host, message, wParam, lParam);
    }
    void Press(int x, int y, WPARAM keys = MK_LBUTTON)
    {
        Send(WM_LBUTTONDOWN, keys, Test_Point(x, y));
    }
    void Move(int x, int y)
    {
        Send(WM_MOUSEMOVE, 0, Test_Point(x, y));
    }
    // Paints the host now (a full render while the list is dirty).
    void Render()
    {
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    COLORREF BufferPixel(int x, int y) const
    {
        return PixelOf(list.backBufferDc, x, y);
    }

    // Outlives its hosts: the fixture's windows go in TearDown, before the members.
    SkinListView list;
    HWND host = nullptr;
};

// The theme colour that ThemedListViewTest sets for its tests.
constexpr COLORREF kTestTheme = RGB(200, 0, 0);

// A list view test with g_themeColour kTestTheme, restored afterwards.
class ThemedListViewTest : public ListViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

private:
    COLORREF savedTheme_ = 0;
};
