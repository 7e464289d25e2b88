// The combo box face by focus and hover: focus colours the frame but not the button outline, losing focus
// repaints nothing by itself, the drop-down list's text colour, and an inner edit that loses focus is not
// invalidated as an edit of the form is.
#include <windows.h>

#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
constexpr int kWidth = 150;
// The drop-down list's button is 17 wide at w - 19; its outline's top edge is row 2.
constexpr POINT kButtonOutline{kWidth - 19 + 8, 2};
constexpr POINT kFrame{0, 8};

class SkinComboFocusTest : public SkinControlFormTest
{
};

HWND DropDownList(HWND form, int y)
{
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_DROPDOWNLIST, 10, y, kWidth, 200);
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("口田口田"));
    return combo;
}

TEST_F(SkinComboFocusTest, FocusColoursTheFrameAndHoverTheButtonToo)
{
    HWND form = NewForm(300, 200);
    HWND combo = DropDownList(form, 10);
    Attach(form);

    SendMessageA(combo, WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, kFrame.x, kFrame.y))) << "the focused frame";
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(combo, kButtonOutline.x, kButtonOutline.y)))
        << "focus leaves the button outline black";

    SendMessageA(combo, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, kButtonOutline.x, kButtonOutline.y))) << "hot";
    SendMessageA(combo, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(combo, kButtonOutline.x, kButtonOutline.y)));
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, kFrame.x, kFrame.y))) << "still focused";

    SendMessageA(combo, WM_KILLFOCUS, 0, 0);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(combo, kFrame.x, kFrame.y))) << "no repaint of its own";
    RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(combo, kFrame.x, kFrame.y))) << "the next paint is normal";
}

// The darkest pixel of the text area of a drop-down list.
COLORREF DarkestTextPixel(HWND combo)
{
    COLORREF darkest = RGB(255, 255, 255);
    RECT frame{};
    GetWindowRect(combo, &frame);
    for (COLORREF pixel : Test_CaptureWindow(combo, RECT{2, 3, kWidth - 21, frame.bottom - frame.top - 3}))
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) <
            GetRValue(darkest) + GetGValue(darkest) + GetBValue(darkest))
            darkest = pixel;
    return darkest;
}

TEST_F(SkinComboFocusTest, DropDownListTextIsBlackUnlessItsColourIsSet)
{
    HWND form = NewForm(300, 200);
    HWND plain = DropDownList(form, 10);
    HWND red = DropDownList(form, 50);
    for (HWND combo : {plain, red})
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
    Attach(form);
    Skin_SetProp(red, SkinProp::Kj_Ztys, static_cast<INT_PTR>(RGB(200, 0, 0)));
    for (HWND combo : {plain, red})
        RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF black = DarkestTextPixel(plain);
    EXPECT_LT(GetRValue(black) + GetGValue(black) + GetBValue(black), 3 * 80) << std::hex << black;
    EXPECT_TRUE(Test_NearColour(black, RGB(GetRValue(black), GetRValue(black), GetRValue(black)), 10)) << "grey";
    const COLORREF ink = DarkestTextPixel(red);
    EXPECT_GT(GetRValue(ink), GetGValue(ink) + 80) << std::hex << ink;
}

// Stands below the skin procedure in place of the edit's own for one message, so that only what the skin
// does with it shows.
LRESULT CALLBACK DefaultOnly(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(SkinComboFocusTest, AnInnerEditLosingFocusIsNotInvalidated)
{
    g_transparentChildren = true;
    HWND form = NewForm(300, 200);
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_DROPDOWN, 10, 10, kWidth, 200);
    HWND formEdit = Test_CreateChild(form, "Edit", 0, 10, 60, 120, 24, WS_EX_CLIENTEDGE);
    Attach(form);
    HWND inner = FindWindowExA(combo, nullptr, "Edit", nullptr);
    ASSERT_GT(Skin_GetProp(inner, SkinProp::Hw_lbID), 0) << "skinned in transparent mode";
    struct Case
    {
        const char *name;
        HWND edit;
        bool invalidated;
    } cases[] = {{"combo box's edit", inner, false}, {"form's edit", formEdit, true}};
    for (const Case &c : cases)
    {
        SendMessageA(c.edit, WM_SETFOCUS, 0, 0);
        EXPECT_EQ(Skin_FormRecord(1)->edits.At(Skin_GetPropIndex(c.edit, SkinProp::Hw_lbID))->focused, 1);
        const INT_PTR own = Skin_GetProp(c.edit, SkinProp::Hw_hProc);
        Skin_SetProp(c.edit, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(DefaultOnly));
        ValidateRect(c.edit, nullptr);
        SendMessageA(c.edit, WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(GetUpdateRect(c.edit, nullptr, FALSE) != 0, c.invalidated) << c.name;
        EXPECT_EQ(Skin_FormRecord(1)->edits.At(Skin_GetPropIndex(c.edit, SkinProp::Hw_lbID))->focused, 0);
        Skin_SetProp(c.edit, SkinProp::Hw_hProc, own);
    }
}
} // namespace
