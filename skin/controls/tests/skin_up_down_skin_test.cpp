// The up-down skin on a shown form: which half holds a point, hover repaints only on a change of half,
// the highlight and the pressed look of one half, and leaving while the button is held.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/skin_up_down.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"

namespace
{
// A negative coordinate keeps its 16-bit form: y -1 is packed as 0xFFFF, which a signed read of
// the high word turns back into -1.
LPARAM PointAt(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Blue over the mean of red and green: how strongly a pixel shows the (blue) test theme.
int Blueness(COLORREF pixel)
{
    // Pure blue scores 255 - 0 = 255, while white scores 255 - (255 + 255) / 2 = 0, so the white
    // end of a gradient ranks below its theme end.
    return GetBValue(pixel) - (GetRValue(pixel) + GetGValue(pixel)) / 2;
}

class SkinUpDownSkinTest : public SkinControlFormTest
{
protected:
    static constexpr int kWidth = 24;
    static constexpr int kHeight = 40;

    // A vertical 24 x 40 up-down on an attached form; its record is at position 1.
    HWND AttachUpDown()
    {
        HWND form = NewForm(200, 150);
        control = Test_CreateChild(form, UPDOWN_CLASSA, 0, 20, 20, kWidth, kHeight);
        Attach(form);
        formIndex = Skin_FindFormIndex(form);
        return control;
    }

    // Usable only after AttachUpDown has set formIndex. The record is looked up on each call, so a
    // test reads the state the last message left.
    SkinUpDownRecord &Record()
    {
        return *Skin_FormRecord(formIndex)->upDowns.At(1);
    }
    // Hands the hot and pressed states straight to the painter instead of sending mouse messages.
    // x stays at 12, the middle of the width, so y alone picks the half.
    void Paint(bool hot, bool pressed, int y)
    {
        SkinUpDown_Paint(formIndex, 1, hot, pressed, PointAt(12, y));
    }
    // Rows from top up to but not including bottom. Upper therefore ends at row 19 and Lower
    // starts at row 20, although the hit test still counts y 20 as the first half.
    std::vector<COLORREF> Capture(int top, int bottom)
    {
        return Test_CaptureWindow(control, RECT{0, top, kWidth, bottom});
    }
    std::vector<COLORREF> Upper()
    {
        return Capture(0, kHeight / 2);
    }
    std::vector<COLORREF> Lower()
    {
        return Capture(kHeight / 2, kHeight);
    }

    HWND control = nullptr;
    int formIndex = 0;
};

// A point is in the second half only when it lies strictly beyond size / 2 in whole numbers.
// Height 40 gives 20, so y 20 is First and 21 is Second; height 23 gives 11, so 11 is First and 12
// is Second. The horizontal control is split by x alone: at (30, 3) the small y does not matter.
TEST_F(SkinUpDownSkinTest, EachPointLiesInTheHalfBeyondTheTruncatedMiddle)
{
    HWND form = NewForm(300, 200);
    HWND vertical = Test_CreateChild(form, UPDOWN_CLASSA, 0, 10, 10, 24, 40);
    HWND odd = Test_CreateChild(form, UPDOWN_CLASSA, 0, 50, 10, 24, 23);
    HWND horizontal = Test_CreateChild(form, UPDOWN_CLASSA, UDS_HORZ, 90, 10, 40, 24);
    Attach(form);
    const int index = Skin_FindFormIndex(form);
    struct Case
    {
        HWND control;
        int x;
        int y;
        UpDownHalf half;
    } cases[] = {
        {vertical, 12, 20, UpDownHalf::First},    {vertical, 12, 21, UpDownHalf::Second},
        {vertical, 12, -1, UpDownHalf::First},    {odd, 12, 11, UpDownHalf::First},
        {odd, 12, 12, UpDownHalf::Second},        {horizontal, 20, 12, UpDownHalf::First},
        {horizontal, 21, 12, UpDownHalf::Second}, {horizontal, 30, 3, UpDownHalf::Second},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SkinUpDown_WhichHalf(index, Skin_GetPropIndex(c.control, SkinProp::Hw_lbID), PointAt(c.x, c.y)),
                  c.half)
            << c.x << ", " << c.y;
    EXPECT_EQ(Skin_FormRecord(index)->upDowns.At(3)->horizontal, 1) << "UDS_HORZ is noted at installation";
    // Three up-downs were installed, so position 4 has no record and the answer is None, not a
    // half.
    EXPECT_EQ(SkinUpDown_WhichHalf(index, 4, PointAt(0, 0)), UpDownHalf::None);
}

TEST_F(SkinUpDownSkinTest, HoverRepaintsOnlyWhenTheHalfChanges)
{
    AttachUpDown();
    const COLORREF mark = RGB(255, 0, 255);
    // The middle is 20. y 5 enters the control, 8 and 20 stay in the first half, 21 crosses over,
    // 35 stays in the second half and 2 crosses back, so just the first step and the two crossings
    // repaint.
    struct Step
    {
        int y;
        bool repainted;
    } steps[] = {{5, true}, {8, false}, {20, false}, {21, true}, {35, false}, {2, true}};
    for (const Step &s : steps)
    {
        // The mark is set afresh for each step, because a repaint wipes it. The pixel is read
        // right after SendMessage returns, so the repaint has to happen within the message and not
        // wait for a later WM_PAINT.
        Test_MarkWindowPixel(control, 1, 20, mark);
        SendMessageA(control, WM_MOUSEMOVE, 0, PointAt(12, s.y));
        EXPECT_EQ(Test_WindowPixel(control, 1, 20) != mark, s.repainted) << "y " << s.y;
    }
    EXPECT_EQ(Record().hot, 1);
    EXPECT_EQ(Record().hotHalf, UpDownHalf::First);
    EXPECT_EQ(Skin_FormRecord(formIndex)->hotChildKind, HotChildKind::HotUpDown);

    Test_MarkWindowPixel(control, 1, 20, mark);
    SendMessageA(control, WM_MOUSELEAVE, 0, 0);
    EXPECT_NE(Test_WindowPixel(control, 1, 20), mark) << "leaving repaints";
    EXPECT_EQ(Record().hot, 0);
    // The last hover was at y 2 in the first half, and so is this one. The repaint must come from
    // hot having gone back to 0, since the half alone shows no change.
    Test_MarkWindowPixel(control, 1, 20, mark);
    SendMessageA(control, WM_MOUSEMOVE, 0, PointAt(12, 2));
    EXPECT_NE(Test_WindowPixel(control, 1, 20), mark) << "entering again repaints in the same half";
}

// The quiet picture comes first and serves as the reference for both halves. A count of 0 at
// tolerance 0 asks for identical pixels, so painting one half must not touch the other.
TEST_F(SkinUpDownSkinTest, OnlyTheHalfUnderTheMouseChangesAndPressingTurnsItsGradient)
{
    AttachUpDown();
    Paint(false, false, 30);
    const std::vector<COLORREF> quietUpper = Upper();
    const std::vector<COLORREF> quietLower = Lower();
    Paint(false, true, 30);
    EXPECT_EQ(Test_CountDifferent(Upper(), quietUpper, 0) + Test_CountDifferent(Lower(), quietLower, 0), 0)
        << "not hot: nothing is highlighted, even while pressed";

    Paint(true, false, 5);
    EXPECT_GT(Test_CountDifferent(Upper(), quietUpper), 100);
    EXPECT_EQ(Test_CountDifferent(Lower(), quietLower, 0), 0);

    Paint(true, false, 30);
    const std::vector<COLORREF> hotLower = Lower();
    EXPECT_EQ(Test_CountDifferent(Upper(), quietUpper, 0), 0);
    EXPECT_GT(Test_CountDifferent(hotLower, quietLower), 100);
    // Rows 23 and 36 lie near the two ends of the lower half, which covers rows 20 to 39.
    // Comparing them shows the direction of the gradient without fixing exact colours.
    EXPECT_LT(Blueness(Test_WindowPixel(control, 3, 23)), Blueness(Test_WindowPixel(control, 3, 36)))
        << "hot: white at the top of the half, theme at the bottom";

    Paint(true, true, 30);
    EXPECT_EQ(Test_CountDifferent(Upper(), quietUpper, 0), 0);
    EXPECT_GT(Test_CountDifferent(Lower(), hotLower), 100);
    EXPECT_GT(Blueness(Test_WindowPixel(control, 3, 23)), Blueness(Test_WindowPixel(control, 3, 36)))
        << "pressed: theme at the top, white at the bottom";
}

// The move has to come first, as it makes the half hot and gives the picture that the pressed look
// is compared with.
TEST_F(SkinUpDownSkinTest, TheNextPaintShowsThePressAndLeavingWhileHeldShowsNoHighlight)
{
    AttachUpDown();
    Paint(false, false, 0);
    const std::vector<COLORREF> quiet = Capture(0, kHeight);
    SendMessageA(control, WM_MOUSEMOVE, 0, PointAt(12, 30));
    const std::vector<COLORREF> hot = Capture(0, kHeight);
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(12, 30));
    EXPECT_EQ(Record().pressed, 1);
    // The point is kept packed as it arrived: y 30 in the high word and x 12 in the low one, 30 *
    // 65536 + 12 = 1966092.
    EXPECT_EQ(Record().lastButtonPoint, static_cast<int32_t>(PointAt(12, 30)));
    // Forces a paint at once, so that the capture below shows the pressed state.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(Test_CountDifferent(Capture(0, kHeight), hot), 100) << "the pressed look";

    // Leaving clears hot but not pressed. The picture must equal the quiet one even though the
    // button is still down, and only the button-up message ends the press.
    SendMessageA(control, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Test_CountDifferent(Capture(0, kHeight), quiet, 0), 0) << "hot 0: no half highlighted";
    EXPECT_EQ(Record().pressed, 1);
    SendMessageA(control, WM_LBUTTONUP, 0, PointAt(12, 30));
    EXPECT_EQ(Record().pressed, 0);
}
} // namespace
