// The captions of check boxes and radios are drawn in the font their record keeps, as the installer read
// it: a larger size leaves more ink, and an empty font name leaves the caption undrawn.
#include <windows.h>

#include "skin/controls/skin_check_radio.h"
#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
constexpr int kHeight = 30;
// Right of the box or ring, where only the caption draws.
constexpr RECT kCaptionArea{18, 0, 160, kHeight};

class SkinCheckRadioCaptionTest : public SkinControlFormTest
{
};

TEST_F(SkinCheckRadioCaptionTest, CaptionUsesTheRecordsFont)
{
    HWND form = NewForm(300, 200);
    HWND check = Test_CreateChild(form, "BUTTON", BS_AUTOCHECKBOX, 10, 10, 160, kHeight, 0, "口田口");
    HWND radio = Test_CreateChild(form, "BUTTON", BS_AUTORADIOBUTTON, 10, 60, 160, kHeight, 0, "口田口");
    SkinFormRecord &record = Attach(form);
    struct Case
    {
        HWND button;
        SkinButtonRecord *record;
        void (*paint)(HWND, UINT);
    } cases[] = {
        {check, record.buttons.At(1), SkinButton_PaintCheckBox},
        {radio, record.buttons.At(2), SkinButton_PaintRadio},
    };
    for (const Case &c : cases)
    {
        ASSERT_NE(c.record, nullptr);
        ASSERT_FALSE(c.record->fontName.empty()) << "the installer read the font";
        c.record->fontSize = 10;
        c.paint(c.button, 0);
        const int small = Test_CountDarkPixels(c.button, kCaptionArea);
        EXPECT_GT(small, 0);
        c.record->fontSize = 22;
        c.paint(c.button, 0);
        EXPECT_GT(Test_CountDarkPixels(c.button, kCaptionArea), small + 20) << "the record's size, not the control's";

        c.record->fontName.clear();
        c.paint(c.button, 0);
        EXPECT_EQ(Test_CountDarkPixels(c.button, kCaptionArea), 0) << "no font name, no caption";
    }
}
} // namespace
