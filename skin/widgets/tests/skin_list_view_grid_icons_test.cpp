// Grid cells with icon files: an ICO at its own size up to 46 x 46 and a PNG wider than 46 drawn square at its
// height, centred over the caption or in the whole cell without one, and stopped by the cell's clip.
#include <windows.h>

#include <string>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw.h"
#include "skin/widgets/tests/skin_list_view_test_hosts.h"

namespace
{
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);

// An opaque width x height PNG in one colour.
std::vector<uint8_t> PicturePng(int width, int height, COLORREF colour)
{
    GfxBitmap bitmap;
    bitmap.Create(width, height);
    {
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        graphics.Clear(SkinDraw_RgbToArgb(colour));
    }
    return bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
}

// Where a colour runs along a line of the back buffer: its first and last offset, -1 when absent.
struct Span
{
    int first = -1;
    int last = -1;
    int Length() const
    {
        return first < 0 ? 0 : last - first + 1;
    }
};

class ListViewGridIconsTest : public ListViewTest
{
protected:
    void AttachGrid(int hostWidth)
    {
        host = AddHost(Form(), 20, 20, hostWidth, 300);
        list.AttachGrid(host, 1, 1, RGB(245, 245, 245), 255);
    }
    Span Along(COLORREF colour, int x, int y, int dx, int dy, int steps) const
    {
        Span span;
        for (int step = 0; step < steps; ++step, x += dx, y += dy)
            if (Test_NearColour(BufferPixel(x, y), colour, 40))
            {
                span.first = span.first < 0 ? step : span.first;
                span.last = step;
            }
        return span;
    }
};

TEST_F(ListViewGridIconsTest, IconsSitCentredAtTheirSizeCappedAt46)
{
    AttachGrid(300);
    struct Case
    {
        const char *what;
        std::vector<uint8_t> icon;
        COLORREF colour;
        int left;   // from the cell's left: (74 - width) / 2
        int top;    // from the cell's top: (74 - height - 26) / 2
        int width;  // drawn
        int height; // drawn
        int tolerance;
    };
    const Case cases[] = {
        {"a 32 x 32 ICO at its own size", Test_IconIco(32, kRed), kRed, 21, 8, 32, 32, 0},
        {"a 64 x 64 ICO at 46 x 46", Test_IconIco(64, kGreen), kGreen, 14, 1, 46, 46, 0},
        {"an 80 x 40 PNG square at its height", PicturePng(80, 40, kBlue), kBlue, 17, 4, 40, 40, 1},
    };
    for (const Case &c : cases)
        list.InsertItem(-1, c.icon, "图标");
    Render();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case &c = cases[i];
        const RECT cell = list.GetItemRect(static_cast<int>(i) + 1);
        const Span across = Along(c.colour, cell.left, cell.top + c.top + c.height / 2, 1, 0, 74);
        const Span down = Along(c.colour, cell.left + c.left + c.width / 2, cell.top, 0, 1, 74);
        EXPECT_NEAR(across.first, c.left, c.tolerance) << c.what;
        EXPECT_NEAR(across.Length(), c.width, c.tolerance) << c.what;
        EXPECT_NEAR(down.first, c.top, c.tolerance) << c.what;
        EXPECT_NEAR(down.Length(), c.height, c.tolerance) << c.what;
    }
}

TEST_F(ListViewGridIconsTest, AnIcoWithoutACaptionIsCentredInTheWholeCell)
{
    AttachGrid(300);
    list.InsertItem(-1, Test_IconIco(32, kRed), "");
    Render();
    const RECT cell = list.GetItemRect(1);
    const Span down = Along(kRed, cell.left + 37, cell.top, 0, 1, 74);
    EXPECT_EQ(down.first, 21) << "(74 - 32) / 2";
    EXPECT_EQ(down.Length(), 32);
}

TEST_F(ListViewGridIconsTest, APictureStopsAtTheCellsClipTwoPixelsInFromTheRightEdge)
{
    // One 74-wide column on a 60-wide host without a bar: the cell's clip ends at x 58, the picture would
    // run from x 31 to 62.
    AttachGrid(60);
    list.InsertItem(-1, PicturePng(32, 32, kRed), "");
    Render();
    ASSERT_EQ(list.vBarVisible, 0);
    const RECT cell = list.GetItemRect(1);
    const Span across = Along(kRed, 0, cell.top + 37, 1, 0, 60);
    EXPECT_EQ(across.first, 31);
    EXPECT_EQ(across.last, 57);
}
} // namespace
