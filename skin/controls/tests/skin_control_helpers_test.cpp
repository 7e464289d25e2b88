// The helpers the control skins share: the font reader, the scroll-bar region that WM_NCPAINT hands the
// system, and a combo box child's rectangle.
#include <windows.h>

#include "skin/controls/skin_combo.h"
#include "skin/controls/skin_control_font.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
class SkinControlHelpersTest : public SkinControlFormTest
{
};

TEST_F(SkinControlHelpersTest, ReadFontGivesPixelSizeAndStyleOfTheControlsFont)
{
    HWND form = NewForm(300, 200);
    HWND button = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, 80, 24, 0, "");
    for (const bool italic : {false, true})
    {
        // A negative height asks for the character height in pixels, without the internal leading;
        // a positive one would mean the cell height, and the reader could not be held to exactly
        // 16.
        HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, italic, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const ControlFontInfo info = SkinControl_ReadFont(button);
        EXPECT_FALSE(info.fontName.empty());
        EXPECT_EQ(info.fontSize, 16) << "pixels";
        EXPECT_EQ((info.fontStyle & 2) != 0, italic);
        // GetObjectType returns 0 for a deleted handle, so this fails if the reader frees the font
        // that it got from the control.
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << "the font stays the control's";
        // The button lets go of the font before it is deleted, so it is never left with a dead
        // handle.
        SendMessageA(button, WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    }
    EXPECT_FALSE(SkinControl_ReadFont(button).fontName.empty()) << "without a font, the DC's";
}

TEST_F(SkinControlHelpersTest, ReadFontFollowsEveryNewFontOfTheControl)
{
    HWND form = NewForm(300, 200);
    HWND button = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, 80, 24, 0, "");
    // Each font is deleted before the next is made, so a new font may take the old one's handle value.
    const struct
    {
        // 16 regular and 20 bold each come back after a different font. A reader that remembered
        // its answer by handle value would report the size or weight of an earlier round as soon
        // as the system reused a handle.
        int pixels;
        bool bold;
    } cases[] = {{16, false}, {20, true}, {16, false}, {12, true}, {20, true}};
    for (const auto &c : cases)
    {
        HFONT font = CreateFontA(-c.pixels, 0, 0, 0, c.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                 0, 0, 0, 0, "宋体");
        SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const ControlFontInfo info = SkinControl_ReadFont(button);
        EXPECT_EQ(info.fontSize, c.pixels);
        EXPECT_EQ((info.fontStyle & 1) != 0, c.bold) << c.pixels;
        SendMessageA(button, WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    }
}

RECT BarOf(HWND window, LONG object)
{
    // The rectangle comes back in screen coordinates. cbSize has to be set before the call or it
    // fails, which would leave the rectangle empty.
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, object, &info);
    return info.rcScrollBar;
}

TEST_F(SkinControlHelpersTest, ScrollBarRegionHoldsTheBarsAndTheSizeBox)
{
    HWND form = NewForm(400, 200);
    struct Case
    {
        const char *name;
        DWORD bars;
    } cases[] = {{"none", 0}, {"horizontal", WS_HSCROLL}, {"vertical", WS_VSCROLL}, {"both", WS_HSCROLL | WS_VSCROLL}};
    // Each edit is 80 wide and the next starts 90 further on, so the four stand at 10, 100, 190
    // and 280 and fit the form without covering one another.
    int x = 10;
    for (const Case &c : cases)
    {
        HWND edit = Test_CreateChild(form, "Edit", ES_MULTILINE | c.bars, x, 10, 80, 80, WS_EX_CLIENTEDGE);
        x += 90;
        HRGN region = SkinEdit_CreateScrollBarRegion(edit);
        EXPECT_EQ(SkinEdit_HasScrollBarStyle(edit), c.bars != 0) << c.name;
        EXPECT_EQ(SkinEdit_HasHScrollStyle(edit), (c.bars & WS_HSCROLL) != 0) << c.name;
        EXPECT_EQ(SkinEdit_HasVScrollStyle(edit), (c.bars & WS_VSCROLL) != 0) << c.name;
        if (c.bars == 0)
        {
            EXPECT_EQ(region, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(region, nullptr) << c.name;
        RECT expected{};
        if ((c.bars & WS_HSCROLL) != 0)
            expected = BarOf(edit, OBJID_HSCROLL);
        if ((c.bars & WS_VSCROLL) != 0)
        {
            RECT vertical = BarOf(edit, OBJID_VSCROLL);
            // With both bars the vertical one reaches down by its own width, over the size box.
            if ((c.bars & WS_HSCROLL) != 0)
                vertical.bottom += vertical.right - vertical.left;
            // UnionRect ignores an empty rectangle, so with the vertical bar alone the expected
            // box is just that bar.
            UnionRect(&expected, &expected, &vertical);
        }
        RECT box{};
        const bool both = c.bars == (WS_HSCROLL | WS_VSCROLL);
        // Two bars form an L, which no single rectangle can hold, hence a complex region. Its
        // bounding box alone would also fit a region that covered the text area, so the kind of
        // region is checked too.
        EXPECT_EQ(GetRgnBox(region, &box), both ? COMPLEXREGION : SIMPLEREGION) << c.name;
        EXPECT_TRUE(EqualRect(&box, &expected)) << c.name;
        if (both)
        {
            // The column is taken from the vertical bar and the row from the horizontal one, so
            // the point lies in the corner where the two meet and which neither bar's own
            // rectangle covers.
            EXPECT_TRUE(PtInRegion(region, expected.right - 2, BarOf(edit, OBJID_HSCROLL).bottom - 2))
                << "the size box";
        }
        // Three pixels above the box. For the horizontal bar alone that is inside the text area,
        // which must stay out of the region.
        EXPECT_FALSE(PtInRegion(region, expected.left + 2, expected.top - 3)) << c.name << ": not the client area";
        DeleteObject(region);
    }
}

TEST_F(SkinControlHelpersTest, ChildRectIsRelativeToTheParentsWindowAndEmptyForASkinnedForm)
{
    HWND form = NewForm(300, 200);
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_DROPDOWN, 10, 10, 150, 200);
    Attach(form);
    // A CBS_DROPDOWN combo box makes its own Edit child, and that child has to be found by class
    // because the test did not create it.
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    RECT comboFrame{}, editFrame{};
    GetWindowRect(combo, &comboFrame);
    GetWindowRect(edit, &editFrame);
    // The offsets count from the combo box's window corner, not from its client area, so a frame
    // would be included.
    const RECT inside = SkinCombo_GetChildRect(edit);
    EXPECT_EQ(inside.left, editFrame.left - comboFrame.left);
    EXPECT_EQ(inside.top, editFrame.top - comboFrame.top);
    EXPECT_EQ(inside.right - inside.left, editFrame.right - editFrame.left);
    EXPECT_EQ(inside.bottom - inside.top, editFrame.bottom - editFrame.top);
    const RECT none = SkinCombo_GetChildRect(form);
    EXPECT_TRUE(IsRectEmpty(&none)) << "a skinned form";
}
} // namespace
