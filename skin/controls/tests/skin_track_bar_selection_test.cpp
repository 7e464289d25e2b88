// The track bar's selected range (TBS_ENABLESELRANGE) on screen: its outline lies where the range falls on
// the channel, a bar whose maximum is 0 shows none, and a vertical bar's filled line runs down to the thumb.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
class SkinTrackBarSelectionTest : public SkinControlFormTest
{
};

RECT ChannelOf(HWND track)
{
    RECT channel{};
    SendMessageA(track, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    return channel;
}

RECT ThumbOf(HWND track)
{
    RECT thumb{};
    SendMessageA(track, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

// The columns of a horizontal bar where two captures of the rows round its thin channel differ.
std::vector<int> ChangedColumns(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b, int width)
{
    std::vector<int> columns;
    for (int x = 0; x < width; ++x)
        for (size_t row = 0; row * width < a.size(); ++row)
            if (!Test_NearColour(a[row * width + x], b[row * width + x], 12))
            {
                columns.push_back(x);
                break;
            }
    return columns;
}

HWND SelectionBar(HWND form, int y, int low, int high)
{
    HWND track = Test_CreateChild(form, TRACKBAR_CLASSA, TBS_ENABLESELRANGE | TBS_NOTICKS, 10, y, 240, 30);
    SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(low, high));
    SendMessageA(track, TBM_SETPOS, TRUE, low);
    return track;
}

TEST_F(SkinTrackBarSelectionTest, TheSelectionOutlineCoversItsShareOfTheChannel)
{
    HWND form = NewForm(300, 200);
    HWND track = SelectionBar(form, 10, 0, 100);
    Attach(form);
    const RECT c = ChannelOf(track);
    const int length = c.right - c.left;
    ASSERT_GT(length, 100);
    // The thin channel is 4 pixels across; the outline is 1 high on its second row.
    const int thin = c.top + (c.bottom - c.top - 4) / 2;
    const RECT band{0, thin - 1, 240, thin + 5};
    const std::vector<COLORREF> none = Test_CaptureWindow(track, band);

    SendMessageA(track, TBM_SETSEL, TRUE, MAKELPARAM(25, 75));
    UpdateWindow(track);
    const std::vector<int> changed = ChangedColumns(none, Test_CaptureWindow(track, band), 240);
    ASSERT_FALSE(changed.empty()) << "the selection shows";
    // From C.left - 1 + 25 L / 100 for 50 L / 100 pixels: C.left + 49 for 100 on a 200-pixel channel.
    const int start = c.left - 1 + 25 * length / 100;
    const int end = start + 50 * length / 100;
    EXPECT_GE(changed.front(), start - 1);
    EXPECT_LE(changed.front(), start + 1);
    EXPECT_GE(changed.back(), end - 1);
    EXPECT_LE(changed.back(), end + 1);
    EXPECT_GE(static_cast<int>(changed.size()), end - start - 1) << "an unbroken outline";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(track, (start + end) / 2, thin + 1), RGB(255, 255, 255), 90))
        << "light over the channel";
}

TEST_F(SkinTrackBarSelectionTest, ABarWhoseMaximumIsZeroShowsNoSelection)
{
    HWND form = NewForm(300, 200);
    HWND track = SelectionBar(form, 10, -100, 0);
    Attach(form);
    const RECT c = ChannelOf(track);
    const RECT band{0, c.top - 2, 240, c.bottom + 2};
    SendMessageA(track, TBM_CLEARSEL, TRUE, 0);
    UpdateWindow(track);
    const std::vector<COLORREF> none = Test_CaptureWindow(track, band);
    SendMessageA(track, TBM_SETSEL, TRUE, MAKELPARAM(static_cast<WORD>(-75), static_cast<WORD>(-25)));
    ASSERT_EQ(SendMessageA(track, TBM_GETSELEND, 0, 0), -25);
    UpdateWindow(track);
    EXPECT_TRUE(ChangedColumns(none, Test_CaptureWindow(track, band), 240).empty());
}

TEST_F(SkinTrackBarSelectionTest, AVerticalBarsFilledLineRunsDownToTheThumb)
{
    HWND form = NewForm(300, 300);
    HWND track = Test_CreateChild(form, TRACKBAR_CLASSA, TBS_VERT, 10, 10, 30, 240);
    SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(track, TBM_SETPOS, TRUE, 6);
    Attach(form);
    const RECT c = ChannelOf(track);
    const RECT thumb = ThumbOf(track);
    ASSERT_GT(thumb.top - c.left, 40) << "the channel reported along y as left..right";
    const int across = c.top + 1;
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(track, across, c.left + 3))) << "from the channel's top";
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(track, across, thumb.top - 3))) << "to just above the thumb";
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(track, across, thumb.bottom + 6))) << "not past it";
}
} // namespace
