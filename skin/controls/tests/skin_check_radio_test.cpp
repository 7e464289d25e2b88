// Check-box and radio-button painters on a shown form: the tick and the field, checked and unchecked,
// repainted after each message with which Wine's button paints them itself; the hot wash; the caption.
#include <windows.h>

#include "skin/controls/skin_check_radio.h"
#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
// Real check boxes, radio buttons and one push button are put on a form, skinned by Attach and
// judged by single pixels read back from their windows. The first test drives the skin through
// window messages, so it covers the path from the button procedure to the painters. The second
// calls the painters directly with owner-draw state flags and compares each look with the plain
// one. Pixel rows are offset from the mark's top, which follows from the button height, so the
// samples move with the mark when the height changes.
constexpr int kHeight = 21;
// Top of the 13 x 13 box in a button 21 pixels high, and of the radio's 12 x 12 ring.
constexpr int kBoxTop = (kHeight - 13) / 2;
// The division drops the half: 9 / 2 gives 4, the same top as the box gets from 8 / 2, leaving 4
// rows above the ring and 5 below it.
constexpr int kRingTop = (kHeight - 12) / 2;

class SkinCheckRadioTest : public SkinControlFormTest
{
};

// Measured against red, so white and greys fail at any brightness. The frame's RGB(24, 81, 132)
// passes too, 81 and 132 both being above 64, so tick and frame are told apart by where they are
// sampled.
bool IsTeal(COLORREF pixel)
{
    return GetGValue(pixel) > GetRValue(pixel) + 40 && GetBValue(pixel) > GetRValue(pixel) + 40;
}

bool IsLight(COLORREF pixel)
{
    return GetRValue(pixel) > 200 && GetGValue(pixel) > 200 && GetBValue(pixel) > 200;
}

bool IsSteelBlue(COLORREF pixel)
{
    return Test_NearColour(pixel, RGB(24, 81, 132), 30);
}

struct WineRepaint
{
    const char *name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The order matters, as both buttons live through all steps: the press is followed by its release,
// and BM_SETCHECK comes last because it changes the check state itself.
const WineRepaint kWineRepaints[] = {
    {"WM_SETFOCUS", WM_SETFOCUS, 0, 0},
    {"WM_KILLFOCUS", WM_KILLFOCUS, 0, 0},
    {"WM_ENABLE", WM_ENABLE, TRUE, 0},
    {"WM_SETTEXT", WM_SETTEXT, 0, reinterpret_cast<LPARAM>("口田")},
    {"BM_SETSTATE pressed", BM_SETSTATE, TRUE, 0},
    {"BM_SETSTATE released", BM_SETSTATE, FALSE, 0},
    {"BM_SETCHECK", BM_SETCHECK, BST_CHECKED, 0},
};

// The pixels are read right after each message: the button procedure itself must have painted the skin's
// marks over Wine's own drawing.
TEST_F(SkinCheckRadioTest, MarksRepaintAfterEachMessageWineDrawsItself)
{
    HWND form = NewForm(300, 200);
    HWND check = Test_CreateChild(form, "BUTTON", BS_AUTOCHECKBOX, 10, 10, 120, kHeight, 0, "口田");
    HWND radio = Test_CreateChild(form, "BUTTON", BS_AUTORADIOBUTTON, 10, 50, 120, kHeight, 0, "口田");
    Attach(form);

    for (const bool checked : {true, false})
        for (const WineRepaint &step : kWineRepaints)
        {
            // In the unchecked round the BM_SETCHECK step checks the button, so 8 of the 14 passes
            // expect the checked look.
            const bool willBeChecked = step.message == BM_SETCHECK ? true : checked;
            SCOPED_TRACE(testing::Message() << step.name << (checked ? ", checked" : ", unchecked"));
            // Sets the state afresh for each step, since the checked round ends with a checked
            // button.
            SendMessageA(check, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
            SendMessageA(check, step.message, step.wParam, step.lParam);
            // Column 5, row 13 lies on the tick when checked and on the bare field when not, so
            // one sample serves both branches.
            const COLORREF tick = Test_WindowPixel(check, 5, kBoxTop + 9);
            const COLORREF frame = Test_WindowPixel(check, 0, kBoxTop + 6);
            SendMessageA(radio, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
            SendMessageA(radio, step.message, step.wParam, step.lParam);
            const COLORREF dot = Test_WindowPixel(radio, 6, kRingTop + 6);
            if (willBeChecked)
            {
                EXPECT_TRUE(IsTeal(tick)) << "the tick " << std::hex << tick;
                EXPECT_TRUE(IsSteelBlue(frame)) << "the checked frame " << std::hex << frame;
                EXPECT_TRUE(IsTeal(dot)) << "the dot " << std::hex << dot;
            }
            else
            {
                EXPECT_TRUE(IsLight(tick)) << "the field " << std::hex << tick;
                EXPECT_FALSE(IsSteelBlue(frame)) << "the empty frame " << std::hex << frame;
                EXPECT_FALSE(IsTeal(dot)) << "no dot " << std::hex << dot;
            }
        }
    // Same check box, other message: the result depends on the message as well as on the kind of
    // button.
    EXPECT_FALSE(SkinButton_RepaintCheckOrRadioAfter(check, WM_MOUSEMOVE)) << "not a message Wine paints on";
}

TEST_F(SkinCheckRadioTest, HotWashAndCaption)
{
    HWND form = NewForm(300, 200);
    HWND check = Test_CreateChild(form, "BUTTON", BS_AUTOCHECKBOX, 10, 10, 120, kHeight, 0, "口田口");
    // The empty caption makes the radio the counter-example for the ink count below.
    HWND radio = Test_CreateChild(form, "BUTTON", BS_AUTORADIOBUTTON, 10, 50, 120, kHeight, 0, "");
    HWND push = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 90, 120, kHeight, 0, "口");
    Attach(form);
    struct Case
    {
        HWND button;
        void (*paint)(HWND, UINT);
        POINT inMark;
        bool captioned;
    } cases[] = {
        {check, SkinButton_PaintCheckBox, {3, kBoxTop + 3}, true},
        {radio, SkinButton_PaintRadio, {6, kRingTop + 3}, false},
    };
    for (const Case &c : cases)
    {
        c.paint(c.button, 0);
        const COLORREF plain = Test_WindowPixel(c.button, c.inMark.x, c.inMark.y);
        c.paint(c.button, ODS_FOCUS | ODS_SELECTED);
        EXPECT_EQ(Test_WindowPixel(c.button, c.inMark.x, c.inMark.y), plain) << "focus and press have no look";
        c.paint(c.button, ODS_HOTLIGHT);
        const COLORREF hot = Test_WindowPixel(c.button, c.inMark.x, c.inMark.y);
        // The wash is measured as a shift towards blue, not as brightness: a grey or white pixel
        // starts at a difference of 0 and must reach more than 10.
        EXPECT_GT(GetBValue(hot) - GetRValue(hot), GetBValue(plain) - GetRValue(plain) + 10) << "the theme wash";
        c.paint(c.button, 0);
        EXPECT_EQ(Test_WindowPixel(c.button, c.inMark.x, c.inMark.y), plain);
        // Counting starts at column 18, clear of the 13-pixel mark, so a dark frame is not taken
        // for caption ink.
        const int ink = Test_CountDarkPixels(c.button, RECT{18, 0, 120, kHeight});
        EXPECT_EQ(ink > 0, c.captioned);
    }
    // A marker colour that any repaint of that spot would wipe out, so its survival shows that the
    // refused call drew nothing.
    Test_MarkWindowPixel(push, 2, 10, RGB(255, 0, 255));
    EXPECT_FALSE(SkinButton_RepaintCheckOrRadioAfter(push, BM_SETCHECK));
    EXPECT_EQ(Test_WindowPixel(push, 2, 10), RGB(255, 0, 255)) << "a push button is no check box";
}
} // namespace
