// The result list's columns lie inside the list: no horizontal bar, with or without the vertical one, and the
// mark column at the right shows "未做" whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/form.h"

namespace
{

constexpr int kMarkColumn = 3;
// The rows the list shows at once without a horizontal bar; with one, they need a vertical bar too.
constexpr int kPageRows = 17;

RECT CellBounds(HWND list, int row, int column)
{
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return cell;
}

bool Differs(COLORREF pixel, COLORREF back)
{
    return std::abs(GetRValue(pixel) - GetRValue(back)) + std::abs(GetGValue(pixel) - GetGValue(back)) +
               std::abs(GetBValue(pixel) - GetBValue(back)) >
           60;
}

// The columns from the leftmost to the rightmost pixel of an area of a DC that differs from the colour
// `back`; 0 when there is none.
int InkWidth(HDC dc, const RECT &area, COLORREF back)
{
    int left = INT_MAX;
    int right = INT_MIN;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Differs(GetPixel(dc, x, y), back))
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= left ? right - left + 1 : 0;
}

// A cell as the list's client DC shows it: its background (beside the text, where the cell's image would
// be) and its ink width, clear of the grid lines at its edges.
struct CellInk
{
    COLORREF back;
    int width;
};

CellInk CellInkOf(HWND list, const RECT &cell)
{
    HDC dc = GetDC(list);
    const COLORREF back = GetPixel(dc, cell.left + 2, cell.top + 2);
    const RECT inner{cell.left + 1, cell.top + 2, cell.right - 1, cell.bottom - 2};
    const CellInk ink{back, InkWidth(dc, inner, back)};
    ReleaseDC(list, dc);
    return ink;
}

// The ink width of a text written whole in the list's font and text colour on the colour `back`.
int TextInkWidth(HWND list, const std::string &text, COLORREF back)
{
    COLORREF colour = static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0));
    if (colour == CLR_DEFAULT)
        colour = GetSysColor(COLOR_WINDOWTEXT);
    const RECT area{0, 0, 200, 40};
    HDC screen = GetDC(list);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    ReleaseDC(list, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    TextOutA(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
    const int width = InkWidth(dc, area, back);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return width;
}

struct FitCase
{
    const char *name;
    int rows;
    bool verticalBar;
};

class ResultListFitTest : public PracticeTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(ResultListFitTest, ColumnsLieInsideTheListAndTheMarkColumnShowsNotDoneWhole)
{
    const FitCase &c = GetParam();
    MainWindow_OnNavItem(2);
    const std::string set = g_exerciseSetKey;
    ASSERT_EQ(set, "Lesson1音选日句子");
    ASSERT_TRUE(ExecuteExerciseSql("UPDATE lianxi SET nin = '您未做此题', shuru = '' WHERE id = '" + set + "'"));
    const std::string ofSet = "FROM lianxi WHERE id = '" + set + "'";
    while (ExerciseColumn(set, "biaoshi").size() < static_cast<size_t>(c.rows))
        ASSERT_TRUE(ExecuteExerciseSql("INSERT INTO lianxi SELECT id, biaoshi || '+', timu, a, b, c, d, daan, "
                                       "xuanxiang, sound, nin, shuru " +
                                       ofSet));
    ASSERT_TRUE(ExecuteExerciseSql("DELETE " + ofSet + " AND rowid > (SELECT rowid " + ofSet +
                                   " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(c.rows - 1) + ")"));
    const std::vector<std::string> keys = ExerciseColumn(set, "biaoshi");
    ASSERT_EQ(keys.size(), static_cast<size_t>(c.rows));

    ASSERT_TRUE(WithResultWindow(
        [&] {
            ResultWindow_Show(MainWindow_Form().Handle(), keys);
        },
        [&] {
            Control list = ResultWindow_Form()["题目列表框"];
            HWND hwnd = list.Handle();
            ASSERT_EQ(list.RowCount(), static_cast<int>(keys.size()));
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
            EXPECT_EQ(style & WS_HSCROLL, 0);
            EXPECT_EQ((style & WS_VSCROLL) != 0, c.verticalBar);
            EXPECT_EQ(SendMessageA(hwnd, LVM_GETCOUNTPERPAGE, 0, 0), kPageRows);

            const char *titles[] = {"题目", "正确答案", "您的答案", "结果"};
            ASSERT_EQ(list.ColumnCount(), 4);
            int total = 0;
            for (int column = 0; column < 4; ++column)
            {
                EXPECT_EQ(list.ColumnTitle(column), titles[column]);
                total += list.ColumnWidth(column);
            }
            RECT inside{};
            GetClientRect(hwnd, &inside);
            EXPECT_EQ(total, inside.right) << "the columns fill the list's inside";
            // The text columns keep their proportions 242 : 160 : 160.
            EXPECT_NEAR(list.ColumnWidth(0) * 160.0 / 242.0, list.ColumnWidth(1), 1.5);
            EXPECT_EQ(list.ColumnWidth(1), list.ColumnWidth(2));
            EXPECT_GE(list.ColumnWidth(kMarkColumn), 45);

            ASSERT_EQ(list.Cell(0, kMarkColumn), "未做");
            const RECT cell = CellBounds(hwnd, 0, kMarkColumn);
            EXPECT_LE(cell.right, inside.right);
            // Written whole, not cut at an edge nor shortened to an ellipsis.
            const CellInk ink = CellInkOf(hwnd, cell);
            const int whole = TextInkWidth(hwnd, "未做", ink.back);
            EXPECT_GT(whole, 16);
            EXPECT_NEAR(ink.width, whole, 1);
            ClickResult("取消按钮");
        }));
}

INSTANTIATE_TEST_SUITE_P(SetSizes, ResultListFitTest,
                         ::testing::Values(FitCase{"TheSampleSet", 5, false}, FitCase{"AFullPage", kPageRows, false},
                                           FitCase{"FortyRows", 40, true}),
                         [](const ::testing::TestParamInfo<FitCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
