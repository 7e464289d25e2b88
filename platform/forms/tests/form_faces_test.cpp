// Radios and check boxes on a picture box's face: the face shows around their text, exactly where it lies
// beneath them; on a picture box without a face and on the form they keep the form's colour.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/tests/test_support.h"

namespace
{
// The face: its left half (x < 64) in kLeft, its right half in kRight, 128 × 128 at the box's top left.
const COLORREF kLeft = RGB(200, 40, 40);
const COLORREF kRight = RGB(40, 40, 200);

COLORREF WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetWindowDC(window);
    COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

// Pixels right of the box mark that are neither face colour: the caption's strokes.
int CaptionPixels(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    HDC dc = GetWindowDC(window);
    int strokes = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 16; x < r.right; ++x)
        {
            COLORREF pixel = GetPixel(dc, x, y);
            strokes += !NearColour(pixel, kLeft, 40) && !NearColour(pixel, kRight, 40) ? 1 : 0;
        }
    ReleaseDC(window, dc);
    return strokes;
}

class FacesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartFormsOnce();
        ASSERT_TRUE(form_.Show());
        ASSERT_TRUE(form_["脸"].SetPicture(MakeIco(128, kLeft, kRight)));
        Redraw();
    }
    void Redraw()
    {
        RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // Paints what is waiting to be painted, nothing more.
    void PaintPending()
    {
        RedrawWindow(form_.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    Form form_{FormDef{"脸面", 420, 240, FormBorder::Fixed, FormStart::Manual, 30, 30},
               {
                   {ControlKind::PictureBox, "脸", "", 0, 0, 200, 140},
                   {ControlKind::RadioButton, "脸上单选框", "脸", 10, 20, 110, 20, "单选"},
                   {ControlKind::CheckBox, "脸上选择框", "脸", 10, 60, 110, 20, "选择", CtlFlag::Checked},
                   {ControlKind::PictureBox, "空框", "", 210, 0, 150, 100},
                   {ControlKind::RadioButton, "空框单选框", "空框", 10, 20, 110, 20, "单选"},
                   {ControlKind::RadioButton, "窗体单选框", "", 210, 150, 110, 20, "单选", CtlFlag::NewGroup},
               }};
};

TEST_F(FacesTest, RadiosAndCheckBoxesShowTheFaceAroundTheirText)
{
    struct Case
    {
        const char *control;
        int x, y;
        COLORREF face; // the face's pixel beneath (x, y)
    };
    const Case cases[] = {
        {"脸上单选框", 48, 1, kLeft},
        {"脸上单选框", 100, 10, kRight},
        {"脸上单选框", 30, 18, kLeft},
        {"脸上选择框", 48, 18, kLeft},
        {"脸上选择框", 100, 2, kRight},
        {"脸上选择框", 70, 10, kRight},
        {"空框单选框", 100, 10, Forms_WindowColour()},
        {"窗体单选框", 100, 10, Forms_WindowColour()},
    };
    auto check = [&](const char *situation) {
        for (const Case &c : cases)
        {
            const COLORREF seen = WindowPixel(form_[c.control].Handle(), c.x, c.y);
            EXPECT_TRUE(NearColour(seen, c.face, 8)) << situation << ": " << c.control << " at " << c.x << "," << c.y
                                                     << " shows 0x" << std::hex << seen << ", not 0x" << c.face;
        }
        for (const char *control : {"脸上单选框", "脸上选择框"})
            EXPECT_GT(CaptionPixels(form_[control].Handle()), 20) << situation << ": " << control << "'s caption";
    };
    check("shown");

    form_["脸上单选框"].SetChecked(true);
    form_["脸上选择框"].SetChecked(false);
    Redraw();
    check("checks changed");
}

// The buttons follow a change of the face by themselves.
TEST_F(FacesTest, ANewFaceShowsThroughAndNoFaceGivesTheFormsColourBack)
{
    ASSERT_TRUE(form_["脸"].SetPicture(MakeIco(128, kRight, kLeft)));
    PaintPending();
    HWND radio = form_["脸上单选框"].Handle();
    EXPECT_TRUE(NearColour(WindowPixel(radio, 48, 1), kRight, 8));
    EXPECT_TRUE(NearColour(WindowPixel(radio, 100, 10), kLeft, 8));

    form_["脸"].ClearPicture();
    PaintPending();
    EXPECT_TRUE(NearColour(WindowPixel(radio, 48, 1), Forms_WindowColour(), 8));
    EXPECT_TRUE(NearColour(WindowPixel(radio, 100, 10), Forms_WindowColour(), 8));
}

} // namespace
