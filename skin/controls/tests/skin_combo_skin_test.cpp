// The combo box skin on a shown form: the key colour never reaches the screen, a drop-down list draws its
// selected text, the selection becomes the window text at skinning, and in transparent mode the combo box
// hands its inner edit the background brush.
#include <windows.h>

#include <string>

#include "skin/controls/skin_combo.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
// Combo boxes filled with two items are attached to a skinned form and examined through captured
// pixels, window text, the brush returned for a colour message and the update region of the inner
// edit. The items are added before Attach, so skinning meets a filled control. Tests that depend
// on g_transparentChildren set it themselves, and the last one changes it after Attach to show
// that it is read when a message arrives. The inner edit is a child the combo box makes itself, so
// it is looked up by class.
class SkinComboSkinTest : public SkinControlFormTest
{
};

// The items are 1 and 7 characters long, so the drawn selection can be told by its amount of ink.
// For the styles that drop down, the height includes the opened list, not just the face.
HWND ComboWithItems(HWND form, DWORD style, int y, int height = 200)
{
    HWND combo = Test_CreateChild(form, "ComboBox", style, 10, y, 150, height);
    for (const char *item : {"口", "口田口田口田口"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    return combo;
}

// Captures the whole window, frame included, from its own top left corner. Only the exact key
// colour counts, so a blended shade of it goes unnoticed.
int KeyColouredPixels(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    int count = 0;
    for (COLORREF pixel : Test_CaptureWindow(window, RECT{0, 0, frame.right - frame.left, frame.bottom - frame.top}))
        if (pixel == RGB(255, 0, 255))
            ++count;
    return count;
}

TEST_F(SkinComboSkinTest, TheKeyColourNeverReachesTheScreen)
{
    g_transparentChildren = true;
    HWND form = NewForm(300, 300);
    HWND dropDownList = ComboWithItems(form, CBS_DROPDOWNLIST, 10);
    HWND dropDown = ComboWithItems(form, CBS_DROPDOWN, 50);
    HWND simple = ComboWithItems(form, CBS_SIMPLE, 90, 120);
    SendMessageA(dropDownList, CB_SETCURSEL, 1, 0);
    Attach(form);
    for (HWND combo : {dropDownList, dropDown, simple})
    {
        // The hover look is captured too: the move comes before the capture, UpdateWindow carries
        // out any pending paint, and the leave ends the hover.
        SendMessageA(combo, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        UpdateWindow(combo);
        EXPECT_EQ(KeyColouredPixels(combo), 0) << Skin_GetClassName(combo) << GetWindowLongA(combo, GWL_STYLE);
        SendMessageA(combo, WM_MOUSELEAVE, 0, 0);
    }
}

TEST_F(SkinComboSkinTest, DropDownListTextFollowsTheSelection)
{
    g_transparentChildren = true;
    HWND form = NewForm(300, 200);
    HWND combo = ComboWithItems(form, CBS_DROPDOWNLIST, 10);
    Attach(form);
    RECT frame{};
    GetWindowRect(combo, &frame);
    // Leaves out the frame and the drop-down button, whose dark pixels would count as text: for a
    // width of 150 the area ends at column 129.
    const RECT text{2, 2, frame.right - frame.left - 21, frame.bottom - frame.top - 2};

    // Returning to -1 at the end shows that the long text is erased again, not just that an
    // untouched combo box is empty.
    struct Step
    {
        int selection;
        const char *text;
    } steps[] = {{-1, ""}, {0, "口"}, {1, "口田口田口田口"}, {-1, ""}};
    // Each selected step needs more ink than the one before: nothing, then one character, then
    // seven.
    int previous = -1;
    for (const Step &step : steps)
    {
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(step.selection), 0);
        UpdateWindow(combo);
        EXPECT_EQ(Skin_GetWindowText(combo), step.text);
        const int dark = Test_CountDarkPixels(combo, text);
        if (step.selection < 0)
            EXPECT_EQ(dark, 0) << "no text, no ink";
        else
            EXPECT_GT(dark, previous) << step.text << ": more characters, more ink";
        previous = dark;
    }
}

TEST_F(SkinComboSkinTest, TheSelectionBecomesTheWindowTextAtSkinning)
{
    HWND form = NewForm(300, 200);
    HWND combo = ComboWithItems(form, CBS_DROPDOWN, 10);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    // Makes text and selection disagree, as otherwise the test could not tell which of them
    // skinning keeps.
    SetWindowTextA(combo, "别的");
    Attach(form);
    EXPECT_EQ(Skin_GetWindowText(combo), "口田口田口田口");
}

TEST_F(SkinComboSkinTest, InnerEditGetsAFreshBackgroundBrushInTransparentMode)
{
    for (bool transparent : {true, false})
    {
        g_transparentChildren = transparent;
        HWND form = NewForm(300, 200);
        HWND combo = ComboWithItems(form, CBS_DROPDOWN, 10);
        Attach(form);
        HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
        ASSERT_NE(edit, nullptr);
        HDC dc = GetDC(edit);
        // The message is sent twice because the second answer replaces the first: the edit's
        // property must then hold the new brush, while GetObjectType gives 0 for the old handle.
        const HBRUSH first = reinterpret_cast<HBRUSH>(
            SendMessageA(combo, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
        const HBRUSH second = reinterpret_cast<HBRUSH>(
            SendMessageA(combo, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
        ReleaseDC(edit, dc);
        if (transparent)
        {
            EXPECT_EQ(second, Skin_GetPropHandle<HBRUSH>(edit, SkinProp::Kj_dxjb));
            EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BRUSH));
            EXPECT_EQ(GetObjectType(Skin_GetPropHandle<HBITMAP>(edit, SkinProp::Kj_wtjb)),
                      static_cast<DWORD>(OBJ_BITMAP));
            EXPECT_EQ(GetObjectType(first), 0u) << "the previous brush is deleted";
        }
        else
        {
            EXPECT_EQ(GetPropA(edit, SkinProp::Kj_dxjb), nullptr) << "the combo box's own answer";
        }
        // Each round attaches a new form under its own setting, so the previous one goes first.
        DestroyWindow(form);
    }
}
TEST_F(SkinComboSkinTest, EditNotificationsRepaintTheInnerEditInTransparentMode)
{
    g_transparentChildren = true;
    HWND form = NewForm(300, 200);
    HWND combo = ComboWithItems(form, CBS_DROPDOWN, 10);
    Attach(form);
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    // Clears the edit's update region, then sends a made-up notification with the code in the high
    // word. No text changes, so an update region afterwards comes from the combo box's handling
    // alone.
    auto invalidatedBy = [&](UINT code) {
        ValidateRect(edit, nullptr);
        SendMessageA(combo, WM_COMMAND, MAKEWPARAM(1001, code), reinterpret_cast<LPARAM>(edit));
        return GetUpdateRect(edit, nullptr, FALSE) != 0;
    };
    for (UINT code : {EN_CHANGE, EN_UPDATE, EN_HSCROLL, EN_VSCROLL})
        EXPECT_TRUE(invalidatedBy(code)) << code;
    EXPECT_FALSE(invalidatedBy(EN_SETFOCUS));
    // Switched off on a combo box that is already skinned: the same EN_CHANGE that repainted the
    // edit above must now leave it alone.
    g_transparentChildren = false;
    EXPECT_FALSE(invalidatedBy(EN_CHANGE));
}
} // namespace
