// A hovered, focused edit: the hot border until a paint draws the focused one, which stays while the
// mouse moves on inside and turns hot again only after the mouse left and came back.
#include <windows.h>

#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/draw/skin_colours.h"

namespace
{

class SkinEditHoverTest : public SkinControlFormTest
{
};

// The border columns at mid height: the outer edge and the one inside it.
struct Border
{
    bool edgeThemed;
    bool innerThemed;
};

Border BorderOf(HWND edit)
{
    return Border{Test_IsThemed(Test_WindowPixel(edit, 0, 12)), Test_IsThemed(Test_WindowPixel(edit, 1, 12))};
}

TEST_F(SkinEditHoverTest, APaintShowsTheFocusedBorderUntilTheMouseComesBack)
{
    HWND form = NewForm(300, 200);
    HWND edit = Test_CreateChild(form, "Edit", 0, 10, 40, 120, 24, WS_EX_CLIENTEDGE);
    Attach(form);
    SendMessageA(edit, WM_SETFOCUS, 0, 0);

    SendMessageA(edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(BorderOf(edit).innerThemed) << "hot: two pixels inset by one";

    RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(BorderOf(edit).edgeThemed) << "focused: one pixel at the edge";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 1, 12), kWhite));

    SendMessageA(edit, WM_MOUSEMOVE, 0, MAKELPARAM(9, 5));
    EXPECT_FALSE(BorderOf(edit).innerThemed) << "still painted hot for the skin: nothing repainted";

    SendMessageA(edit, WM_MOUSELEAVE, 0, 0);
    SendMessageA(edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(BorderOf(edit).innerThemed) << "back after leaving";
}
} // namespace
