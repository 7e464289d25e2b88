// Texts the learner reads in the main window: the title clear of the navigation bar.
#include "app/main/tests/main_test_fixture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"
#include "skin/form/skin_title.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"

namespace
{

// The pixels of a DC's rectangle, 0x00RRGGBB, row by row.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> bits;

    uint32_t At(int x, int y) const
    {
        return bits[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
    }
};

Pixels ReadPixels(HDC source, const RECT &area)
{
    Pixels pixels;
    pixels.width = area.right - area.left;
    pixels.height = area.bottom - area.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, source, area.left, area.top, SRCCOPY);
    GdiFlush();
    const uint32_t *first = static_cast<const uint32_t *>(bits);
    pixels.bits.assign(first, first + static_cast<size_t>(pixels.width) * pixels.height);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return pixels;
}

// The points where two pictures of one area differ, offset by the area's origin.
std::vector<POINT> Differences(const Pixels &drawn, const Pixels &blank, POINT origin = POINT{0, 0})
{
    std::vector<POINT> points;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x)
            if (drawn.At(x, y) != blank.At(x, y))
                points.push_back(POINT{origin.x + x, origin.y + y});
    return points;
}

// The smallest rectangle round the points; empty for none.
RECT BoundsOf(const std::vector<POINT> &points)
{
    if (points.empty())
        return RECT{};
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const POINT &p : points)
    {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
    }
    return box;
}

void ShowPainted(HWND window)
{
    ShowWindow(window, SW_SHOWNOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

using ReadableTextsTest = MainWindowTest;

TEST_F(ReadableTextsTest, TheTitleLiesAboveTheNavigationBar)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    ShowPainted(form.Handle());
    const int formIndex = Skin_FindFormIndex(form.Handle());
    const SkinFormRecord *record = Skin_FormRecord(formIndex);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->captionBandDc, nullptr);

    // The title's icon and text, told apart from the clean caption band they were drawn over.
    RECT area = Skin_TitleBox(formIndex);
    area.top = 0;
    const std::vector<POINT> title = Differences(ReadPixels(record->composedDc, area),
                                                 ReadPixels(record->captionBandDc, area), POINT{area.left, area.top});
    ASSERT_GT(title.size(), 100u) << "the frame draws the title";

    const Control host = form["图片框2"];
    const RECT bar{host.Left(), host.Top(), host.Left() + host.Width(), host.Top() + host.Height()};
    const auto covered = std::count_if(title.begin(), title.end(), [&bar](const POINT &p) {
        return PtInRect(&bar, p) != 0;
    });
    EXPECT_EQ(covered, 0) << "the title ends at y " << BoundsOf(title).bottom << ", the bar starts at y " << bar.top;
    EXPECT_EQ(host.Height(), 65);
    EXPECT_LE(bar.bottom, form["主选择夹"].Top()) << "the bar ends above the pages";
}

} // namespace
