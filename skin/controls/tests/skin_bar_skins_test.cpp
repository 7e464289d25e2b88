// Progress-bar and track-bar skins on a shown form: the fill at the worked cases, the fill line and dot at
// the maximum, the hot thumb.
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "skin/controls/skin_progress.h"
#include "skin/controls/skin_track_bar.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_settings.h"

namespace
{
// Checks the progress fill first as plain arithmetic and then on real controls, by reading single
// pixels on either side of the expected edge. The track-bar tests ask the control for its channel
// and thumb rectangles and probe relative to them, so they do not depend on where the control
// places its thumb. Bars are created with their styles before Attach, which fills the records the
// later checks read. Hovering is simulated with sent messages, so its effect can be read as soon
// as the call returns.
class SkinBarSkinsTest : public SkinControlFormTest
{
};

bool SameRect(const std::optional<GfxRect> &a, const std::optional<GfxRect> &b)
{
    // Two missing rectangles are equal and one missing is a difference; past this point both can
    // be dereferenced.
    if (!a.has_value() || !b.has_value())
        return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

TEST(SkinProgressFillTest, WorkedCases)
{
    struct Case
    {
        const char *name;
        int w, h;
        bool vertical;
        int position, low, high;
        // Width is w * (position - low) / (high - low): 122 * (70 - 20) / 100 = 61. A vertical
        // fill stands on the bottom, and its top and height are truncated separately: for 1 in
        // 0..3 the top is 100 * 2 / 3 = 66 and the height 100 / 3 = 33, which leaves the last row
        // unfilled. No rectangle is expected at or below the minimum, or for an empty range, where
        // the division would be by zero.
        std::optional<GfxRect> fill;
    } cases[] = {
        {"122 x 8 at 50", 122, 8, false, 50, 0, 100, GfxRect{0, 0, 61, 8}},
        {"20..120 at 70", 122, 8, false, 70, 20, 120, GfxRect{0, 0, 61, 8}},
        {"at the maximum", 122, 8, false, 100, 0, 100, GfxRect{0, 0, 122, 8}},
        {"vertical 10 x 100 at half", 10, 100, true, 50, 0, 100, GfxRect{0, 50, 10, 50}},
        {"vertical truncated apart", 10, 100, true, 1, 0, 3, GfxRect{0, 66, 10, 33}},
        {"at the minimum", 122, 8, false, 0, 0, 100, std::nullopt},
        {"below the minimum", 122, 8, false, 10, 20, 120, std::nullopt},
        {"high equals low", 122, 8, false, 50, 50, 50, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(SameRect(SkinProgress_FillRect(c.w, c.h, c.vertical, c.position, c.low, c.high), c.fill)) << c.name;
}

TEST_F(SkinBarSkinsTest, ProgressFillOnScreen)
{
    struct Case
    {
        const char *name;
        int w, h;
        DWORD style;
        int low, high, position;
        // A point inside the fill; x -1 skips the probe when nothing is filled.
        POINT themed;
        // A point outside the fill, or x -1 when the bar is full. With the edge at 122 / 2 = 61
        // the two probes are x 55 and x 63; the vertical bar fills from y 50 down, so they are y
        // 75 and y 45.
        POINT plain;
    } cases[] = {
        {"122 x 8 at 50", 122, 8, 0, 0, 100, 50, {55, 4}, {63, 4}},
        {"20..120 at 70", 122, 8, 0, 20, 120, 70, {55, 4}, {63, 4}},
        {"at the maximum", 122, 8, 0, 0, 100, 100, {116, 4}, {-1, -1}},
        {"at the minimum", 122, 8, 0, 0, 100, 0, {-1, -1}, {6, 4}},
        {"high equals low", 122, 8, 0, 50, 50, 50, {-1, -1}, {30, 4}},
        {"vertical 10 x 100 at half", 10, 100, PBS_VERTICAL, 0, 100, 50, {6, 75}, {6, 45}},
    };
    HWND form = NewForm(400, 300);
    std::vector<HWND> bars;
    int y = 10;
    for (const Case &c : cases)
    {
        // Each bar starts 5 pixels below the one before, so none covers another's probes.
        bars.push_back(
            Test_CreateChild(form, PROGRESS_CLASSA, c.style, 10 + 15 * static_cast<int>(bars.size()), y, c.w, c.h));
        // The range goes first because the control limits a new position to the range it has.
        SendMessageA(bars.back(), PBM_SETRANGE32, static_cast<WPARAM>(c.low), c.high);
        SendMessageA(bars.back(), PBM_SETPOS, static_cast<WPARAM>(c.position), 0);
        y += c.h + 5;
    }
    Attach(form);
    for (size_t i = 0; i < bars.size(); ++i)
    {
        const Case &c = cases[i];
        // Delivers a pending WM_PAINT now; no message loop runs before the pixels are read.
        UpdateWindow(bars[i]);
        if (c.themed.x >= 0)
        {
            EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(bars[i], c.themed.x, c.themed.y))) << c.name;
        }
        if (c.plain.x >= 0)
        {
            EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(bars[i], c.plain.x, c.plain.y))) << c.name;
        }
    }
}

TEST_F(SkinBarSkinsTest, ProgressStyleChangeAfterSkinningIsNotFollowed)
{
    HWND form = NewForm(300, 200);
    HWND bar = Test_CreateChild(form, PROGRESS_CLASSA, 0, 10, 10, 122, 8);
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    Attach(form);
    SetWindowLongA(bar, GWL_STYLE, GetWindowLongA(bar, GWL_STYLE) | PBS_VERTICAL);
    // Changing the style bits paints nothing by itself, so a repaint is forced before probing.
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(bar, 55, 4)));
    // This probe tells the two directions apart: a vertical fill at half would cover rows 4 to 7
    // over the full width, and x 63 would be themed.
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(bar, 63, 4)));
}

struct TrackGeometry
{
    RECT channel{};
    RECT thumb{};
};

TrackGeometry GeometryOf(HWND track)
{
    TrackGeometry g;
    SendMessageA(track, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&g.channel));
    SendMessageA(track, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&g.thumb));
    return g;
}

// Each channel must exceed 215, which leaves room for blended edges but rejects the theme colour
// and darker greys.
bool NearWhite(COLORREF pixel)
{
    return GetRValue(pixel) > 215 && GetGValue(pixel) > 215 && GetBValue(pixel) > 215;
}

// Relative to the thumb rectangle, the line's end and the dot lie about 8 pixels further right at
// the maximum than one step below it: the filled probe goes from -3 to 5 and the dot from 2 to 10.
TEST_F(SkinBarSkinsTest, TrackBarFillLineAndDotAtTheMaximumAndJustBelow)
{
    struct Case
    {
        const char *name;
        int position;
        // Offsets along the bar from the thumb rectangle's start: on the filled line, past it, the dot.
        int themedAt;
        int plainAt;
        int dotAt;
    } cases[] = {
        {"at the maximum", 10, 5, 14, 10},
        {"one below", 9, -3, 5, 2},
    };
    HWND form = NewForm(300, 200);
    HWND track = Test_CreateChild(form, TRACKBAR_CLASSA, 0, 10, 10, 200, 30);
    SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    Attach(form);
    for (const Case &c : cases)
    {
        SendMessageA(track, TBM_SETPOS, TRUE, c.position);
        UpdateWindow(track);
        const TrackGeometry g = GeometryOf(track);
        // The fill line is probed one row below the channel's top edge.
        const int lineY = g.channel.top + 1;
        EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(track, g.thumb.left + c.themedAt, lineY))) << c.name;
        EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(track, g.thumb.left + c.plainAt, lineY))) << c.name;
        EXPECT_TRUE(NearWhite(Test_WindowPixel(track, g.thumb.left + c.dotAt, g.channel.top + 1))) << c.name;
    }
}

TEST_F(SkinBarSkinsTest, TrackBarThumbGrowsWhileHot)
{
    for (bool frame : {true, false})
    {
        // Both settings must show the growth. Every round has its own form, so its only track bar
        // is record 1.
        g_trackBarFrame = frame;
        HWND form = NewForm(300, 200);
        HWND track = Test_CreateChild(form, TRACKBAR_CLASSA, TBS_NOTICKS | TBS_TOP, 10, 10, 200, 30);
        SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
        SendMessageA(track, TBM_SETPOS, TRUE, 4);
        SkinFormRecord &record = Attach(form);
        EXPECT_EQ(record.trackBars.At(1)->tickStyle, SkinTickStyle::None) << "no ticks wins over the placement";
        const TrackGeometry g = GeometryOf(track);
        // A 12 x 12 square from 4 rows above the channel's top to 8 below it. It is fixed before
        // hovering, so all three captures cover the same pixels.
        const RECT ball{g.thumb.left, g.channel.top - 4, g.thumb.left + 12, g.channel.top + 8};
        const std::vector<COLORREF> plain = Test_CaptureWindow(track, ball);

        SendMessageA(track, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
        EXPECT_EQ(record.trackBars.At(1)->hot, 1);
        EXPECT_GT(Test_CountDifferent(plain, Test_CaptureWindow(track, ball)), 10) << "frame " << frame;
        SendMessageA(track, WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(record.trackBars.At(1)->hot, 0);
        EXPECT_EQ(Test_CountDifferent(plain, Test_CaptureWindow(track, ball)), 0) << "frame " << frame;
        DestroyWindow(form);
    }
}

TEST_F(SkinBarSkinsTest, TrackBarStyleFieldsAreReadAtInstallation)
{
    struct Case
    {
        DWORD style;
        int vertical;
        // The order of precedence: TBS_NOTICKS beats any placement, and TBS_TOP beats TBS_BOTH.
        // TBS_LEFT has the same value as TBS_TOP, so a vertical bar gives TopOrLeft by the same
        // test.
        SkinTickStyle ticks;
        int selectionRange;
    } cases[] = {
        {0, 0, SkinTickStyle::BottomOrRight, 0},
        {TBS_TOP, 0, SkinTickStyle::TopOrLeft, 0},
        {TBS_BOTH, 0, SkinTickStyle::Both, 0},
        {TBS_TOP | TBS_BOTH, 0, SkinTickStyle::TopOrLeft, 0},
        {TBS_VERT | TBS_LEFT | TBS_ENABLESELRANGE, 1, SkinTickStyle::TopOrLeft, 1},
        {TBS_VERT | TBS_NOTICKS | TBS_BOTH, 1, SkinTickStyle::None, 0},
    };
    HWND form = NewForm(400, 300);
    int x = 5;
    for (const Case &c : cases)
    {
        Test_CreateChild(form, TRACKBAR_CLASSA, c.style, x, 5, 40, 100);
        x += 45;
    }
    SkinFormRecord &record = Attach(form);
    // Stops the test on a wrong count, before the loop dereferences records that may not exist.
    ASSERT_EQ(record.trackBars.Count(), 6);
    for (int i = 0; i < 6; ++i)
    {
        // Records count from 1 in the order of creation, so case 0 is record 1.
        const SkinTrackBarRecord &bar = *record.trackBars.At(i + 1);
        EXPECT_EQ(bar.vertical, cases[i].vertical) << i;
        EXPECT_EQ(bar.tickStyle, cases[i].ticks) << i;
        EXPECT_EQ(bar.selectionRange, cases[i].selectionRange) << i;
    }
}
} // namespace
