// The report list's pictures in its back buffer and on its host: header faces, separators and titles,
// cell-button faces, outlines and glow, second lines, grid lines, and the hosted window left untouched by
// the list's copies. Expected colours are blended from the drawn colours over the list's opaque ground.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
constexpr COLORREF kGround = RGB(245, 245, 245);
constexpr COLORREF kButton = RGB(0, 160, 0);
constexpr COLORREF kLines = RGB(0, 0, 255);
constexpr int kTolerance = 8;

int Channel(COLORREF colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

// a to b by t, channel by channel.
COLORREF Mix(COLORREF a, COLORREF b, double t)
{
    COLORREF mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= static_cast<COLORREF>(Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t + 0.5) << shift;
    return mixed;
}

// `colour` at `alpha` over `ground`.
COLORREF Over(COLORREF ground, COLORREF colour, double alpha)
{
    return Mix(ground, colour, alpha / 255.0);
}

// A vertical linear gradient from (from, fromAlpha) at y0 to (to, toAlpha) at y1, sampled at row y over
// `ground`. GDI+ weights the two colours by their alphas as it blends them.
COLORREF Gradient(COLORREF ground, double y, double y0, double y1, COLORREF from, int fromAlpha, COLORREF to,
                  int toAlpha)
{
    const double t = std::clamp((y + 0.5 - y0) / (y1 - y0), 0.0, 1.0);
    const double alpha = fromAlpha * (1.0 - t) + toAlpha * t;
    return Over(ground, Mix(from, to, toAlpha * t / alpha), alpha);
}

struct Sample
{
    const char *what;
    int x;
    int y;
    COLORREF expected;
};

class ListViewPicturesTest : public ThemedListViewTest
{
protected:
    // An opaque 300 x 200 report list without border or hover effect; column 1 is 150 wide when further
    // columns of `widths` follow, the last of kind `lastKind`.
    void AttachColumns(int header, const std::vector<int> &widths, int lastKind = 0)
    {
        host = AddHost(Form(), 20, 20, 300, 200);
        list.AttachReport(host, 35, header, 0, 0, 0, 0, kGround, 255);
        for (size_t k = 0; k < widths.size(); ++k)
            list.InsertColumn(widths[k], "B", {}, k + 1 == widths.size() ? lastKind : 0, kButton);
        // A single column follows the host's width at every layout.
        list.SetColumnWidth(1, 150);
        list.SetColumnTitle(1, "A");
    }
    void ExpectSamples(const std::vector<Sample> &samples) const
    {
        for (const Sample &sample : samples)
        {
            const COLORREF pixel = BufferPixel(sample.x, sample.y);
            EXPECT_TRUE(Test_NearColour(pixel, sample.expected, kTolerance))
                << sample.what << " at (" << sample.x << ", " << sample.y << "): " << std::hex << pixel << " expected "
                << sample.expected;
        }
    }
    // The rows of the rectangle holding a pixel that `matches`; {-1, -1} when none does.
    template <typename Match> std::pair<int, int> InkRows(int left, int top, int right, int bottom, Match matches) const
    {
        std::pair<int, int> rows{-1, -1};
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (matches(BufferPixel(x, y)))
                {
                    rows.first = rows.first < 0 ? y : rows.first;
                    rows.second = y;
                    break;
                }
        return rows;
    }
};

// A window class that paints its windows black.
const char *BlackWindowClass()
{
    static const char *const name = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = "ListViewHostedTest";
        RegisterClassA(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

bool IsDark(COLORREF pixel)
{
    return Channel(pixel, 0) < 110 && Channel(pixel, 8) < 110 && Channel(pixel, 16) < 110;
}

bool IsBlue(COLORREF pixel)
{
    return Channel(pixel, 16) - Channel(pixel, 0) > 60;
}

// Header cells 20 high from (1, 1): the face runs white at 30 to the theme at 60; with two columns each
// cell ends in a separator two pixels in from its right edge, black at 80 fading to white at 10.
TEST_F(ListViewPicturesTest, HeaderCellsShowTheirFaceSeparatorAndTitle)
{
    AttachColumns(1, {100});
    list.InsertItem(-1, {}, "row");
    Render();
    const auto face = [](int y) {
        return Gradient(kGround, y, 1, 21, kWhite, 30, kTestTheme, 60);
    };
    const auto separator = [&](int y) {
        return Gradient(face(y), y, 1, 21, kBlack, 80, kWhite, 10);
    };
    ExpectSamples({
        {"face, top", 100, 1, face(1)},
        {"face, middle", 100, 10, face(10)},
        {"face, bottom", 100, 20, face(20)},
        {"second cell's face", 200, 12, face(12)},
        {"separator of column 1, top", 149, 3, separator(3)},
        {"separator of column 1, lower", 149, 15, separator(15)},
        {"separator of column 2", 249, 5, separator(5)},
        {"left of the separator", 148, 5, face(5)},
        {"the ground under the header", 100, 21, kGround},
    });
    const auto title = InkRows(1, 1, 20, 21, IsDark);
    EXPECT_GE(title.first, 2) << "the title sits in the header";
    EXPECT_LE(title.second, 20);
    EXPECT_EQ(InkRows(1, 1, 3, 21, IsDark).first, -1) << "the title starts 2 pixels in";
}

TEST_F(ListViewPicturesTest, ASingleColumnHeaderHasNoSeparator)
{
    AttachColumns(1, {});
    list.InsertItem(-1, {}, "row");
    Render();
    const int right = list.columns[0].width - 1;
    ExpectSamples({{"where a separator would be", right, 5, Gradient(kGround, 5, 1, 21, kWhite, 30, kTestTheme, 60)}});
}

// A button cell from x 151 on row 1 (y 1, 35 high): the face (153, 7.5, 96, 20) runs white at 80 to the
// button colour at 100 over 22 pixels, outlined in black at 60 with a white inner outline at 100; the
// pointer over the cell adds a white glow in the lower part of the button until it leaves the row.
TEST_F(ListViewPicturesTest, ACellButtonShowsItsFaceOutlinesAndGlow)
{
    AttachColumns(0, {100}, 1);
    list.InsertItem(-1, {}, "row");
    list.InsertItem(-1, {}, "next");
    Render();
    const auto face = [](int y) {
        return Gradient(kGround, y, 7.5, 29.5, kWhite, 80, kButton, 100);
    };
    const std::vector<Sample> plain{
        {"face", 200, 12, face(12)},
        {"face, lower", 200, 20, face(20)},
        {"outline", 153, 17, Over(face(17), kBlack, 60)},
        {"inner outline", 154, 17, Over(face(17), kWhite, 100)},
        {"ground left of the button", 152, 17, kGround},
        {"ground above the button", 200, 4, kGround},
    };
    ExpectSamples(plain);
    const COLORREF face24 = BufferPixel(201, 24);

    Move(200, 20);
    ASSERT_EQ(list.items[0].cells[0].hovered, 1);
    // The glow runs from white at 255 to white at 5 within 6 pixels of its centre (201, 24.5): the brightest
    // pixel next to the centre.
    COLORREF brightest = 0;
    for (int y = 23; y <= 25; ++y)
        for (int x = 200; x <= 202; ++x)
            if (Channel(BufferPixel(x, y), 0) > Channel(brightest, 0))
                brightest = BufferPixel(x, y);
    EXPECT_TRUE(Test_NearColour(brightest, kWhite, kTolerance)) << "the glow's white centre: " << std::hex << brightest;
    ExpectSamples({plain[0], plain[2], plain[4]});
    Move(50, 50);
    EXPECT_EQ(list.items[0].cells[0].hovered, 0);
    EXPECT_TRUE(Test_NearColour(BufferPixel(201, 24), face24, kTolerance)) << "the glow goes with the row's hover";
}

// A second line sits below the first: the first line at the bottom of a box of height h1 from the row's
// top + 2, the second from h1 on; a second line taller than the row leaves the first line's box 17 high.
TEST_F(ListViewPicturesTest, ASecondLineSitsBelowTheFirstLine)
{
    AttachColumns(0, {});
    const std::string shortLine = "second";
    const std::string longLine = "second line second line second line second line second line";
    list.InsertItem(-1, {}, "first", shortLine, kLines);
    list.InsertItem(-1, {}, "first", longLine, kLines);
    Render();
    const int width = list.columns[0].width - 4;
    const int shortHeight = SkinListView::MeasureText(shortLine, kSkinDefaultFontName, 12.0f, 0, width, 35).cy;
    ASSERT_LT(shortHeight + 15, 33) << "one line";
    ASSERT_GE(SkinListView::MeasureText(longLine, kSkinDefaultFontName, 12.0f, 0, width, 35).cy + 15, 33) << "wrapped";
    struct Case
    {
        int item;
        double h1;
    };
    for (const Case &c : {Case{1, (35.0 - shortHeight + 15.0) / 2.0}, Case{2, 17.0}})
    {
        const int top = 1 + (c.item - 1) * 35;
        const auto first = InkRows(3, top, 150, top + 35, IsDark);
        const auto second = InkRows(3, top, 150, top + 35, IsBlue);
        ASSERT_GE(first.first, 0) << c.item;
        ASSERT_GE(second.first, 0) << c.item;
        EXPECT_LE(first.second, top + 2 + c.h1) << c.item << ": the first line ends in its box";
        EXPECT_GE(first.second, top + 2 + c.h1 - 4) << c.item << ": at the box's bottom";
        EXPECT_GE(second.first, top + c.h1) << c.item << ": the second line starts below it";
        EXPECT_LE(second.first, top + c.h1 + 6) << c.item << ": at its box's top";
    }
}

// Row 1 (1, 1, 250 x 35) with columns ending at 151 and 251: the row line at y 35, column lines at
// x 149 and 249, in the line colour at 80; a one-column list draws no column lines.
TEST_F(ListViewPicturesTest, GridLinesFollowTheirStyle)
{
    const COLORREF line = Over(kGround, kLines, 80);
    struct Case
    {
        int style;
        bool twoColumns;
        bool rowLine;
        bool columnLines;
    };
    for (const Case &c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{2, true, false, true},
                          Case{3, true, true, true}, Case{2, false, false, false}, Case{3, false, true, false}})
    {
        AttachColumns(0, c.twoColumns ? std::vector<int>{100} : std::vector<int>{});
        list.InsertItem(-1, {}, "x");
        list.SetGridLines(c.style);
        list.SetGridLineColour(kLines);
        Render();
        const int lastColumnLine = c.twoColumns ? 249 : list.columns[0].width - 1;
        ExpectSamples({
            {"row line", 100, 35, c.rowLine ? line : kGround},
            {"column 1's line", 149, 15, c.columnLines ? line : kGround},
            {"the last column's line", lastColumnLine, 15, c.columnLines ? line : kGround},
            {"inside the row", 100, 15, kGround},
        });
        EXPECT_TRUE(Test_NearColour(BufferPixel(100, 36), kGround, kTolerance)) << c.style << ": below the row line";
        DestroyWindow(host);
    }
}

// The hosted window sits in its cell, 3 pixels in and 15 high in the middle of the row; the list's copies
// leave it as it painted itself, and once hidden the row shows there again.
TEST_F(ListViewPicturesTest, TheHostedWindowKeepsItsPixelsInItsCell)
{
    AttachColumns(0, {100});
    for (int n = 1; n <= 3; ++n)
        list.InsertItem(-1, {}, "row " + std::to_string(n));
    HWND hosted = Test_CreateChild(Form(), BlackWindowClass(), 0, 0, 0, 50, 10);
    list.HostWindow(hosted);
    ASSERT_EQ(list.PlaceHostedWindow(2, 2, 1), 1);
    RECT rect{};
    GetWindowRect(hosted, &rect);
    MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT *>(&rect), 2);
    EXPECT_EQ(GetParent(hosted), host);
    EXPECT_EQ(rect.left, 151 + 3);
    EXPECT_EQ(rect.top, 36 + 10);
    EXPECT_EQ(rect.right - rect.left, 100 - 6);
    EXPECT_EQ(rect.bottom - rect.top, 15);

    RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    list.SelectItem(2);
    HDC window = GetDC(host);
    const COLORREF inside = PixelOf(window, 200, 53);
    const COLORREF row = PixelOf(window, 100, 53);
    ReleaseDC(host, window);
    EXPECT_TRUE(Test_NearColour(inside, kBlack, kTolerance)) << "the hosted window: " << std::hex << inside;
    EXPECT_FALSE(Test_NearColour(row, kGround, kTolerance)) << "the selected row around it: " << std::hex << row;

    list.PlaceHostedWindow(2, 2, 0);
    EXPECT_FALSE(IsWindowVisible(hosted));
    Render();
    window = GetDC(host);
    const COLORREF uncovered = PixelOf(window, 200, 53);
    ReleaseDC(host, window);
    EXPECT_FALSE(Test_NearColour(uncovered, kBlack, 40)) << "the row shows again: " << std::hex << uncovered;
}
} // namespace
