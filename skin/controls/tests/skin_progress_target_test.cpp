// A progress bar painted into a DC handed in: the picture goes there and not to the window, and the DC
// stays the caller's.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/skin_progress.h"
#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
class SkinProgressTargetTest : public SkinControlFormTest
{
};

TEST_F(SkinProgressTargetTest, PaintsIntoTheGivenDcOnly)
{
    HWND form = NewForm(300, 200);
    HWND bar = Test_CreateChild(form, PROGRESS_CLASSA, 0, 10, 10, 122, 8);
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    Attach(form);
    constexpr COLORREF kMark = RGB(255, 0, 255);
    Test_MarkWindowPixel(bar, 30, 4, kMark);

    TestMemoryDc target(122, 8, kMark);
    SkinProgress_Paint(1, 1, target.Dc());
    EXPECT_TRUE(Test_IsThemed(target.Pixel(30, 4))) << "the fill";
    EXPECT_FALSE(Test_IsThemed(target.Pixel(90, 4))) << "the trough";
    EXPECT_EQ(Test_WindowPixel(bar, 30, 4), kMark) << "the window is left alone";
    EXPECT_EQ(GetObjectType(target.Dc()), static_cast<DWORD>(OBJ_MEMDC));

    SkinProgress_Paint(1, 1);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(bar, 30, 4))) << "without a DC, the window";
}
} // namespace
