// The edit skin on a shown form: the frame ring in place of the border, the system's scroll bars and size
// box, the focus and hot borders, and the live-record lookup.
#include <windows.h>

#include "skin/controls/skin_edit.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/draw/skin_colours.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
// The grey expected in the outermost column of an edit that is neither focused nor hovered.
constexpr COLORREF kRingBorder = RGB(175, 175, 175);

// GetScrollBarInfo reports the bar in screen coordinates. Subtracting the window's own top left
// corner turns them into window coordinates, the ones the pixel checks below use.
RECT BarInWindow(HWND window, LONG object)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, object, &info);
    RECT frame{};
    GetWindowRect(window, &frame);
    OffsetRect(&info.rcScrollBar, -frame.left, -frame.top);
    return info.rcScrollBar;
}

void RedrawFrame(HWND window)
{
    // RDW_FRAME has the non-client area painted along with the client, and RDW_UPDATENOW finishes
    // the painting before the call returns, so a pixel can be read straight afterwards.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

class SkinEditSkinTest : public SkinControlFormTest
{
};

TEST_F(SkinEditSkinTest, FrameRedrawShowsTheRingAndTheSystemBars)
{
    HWND form = NewForm(300, 200);
    HWND bordered = Test_CreateChild(form, "Edit", 0, 10, 40, 120, 24, WS_EX_CLIENTEDGE);
    HWND scrolled =
        Test_CreateChild(form, "Edit", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, 10, 80, 120, 80, WS_EX_CLIENTEDGE);
    Attach(form);

    // Both edits must show the same ring, with or without scroll bars. The left edge at mid height
    // is far from the corners and from the horizontal bar at the bottom.
    for (HWND edit : {bordered, scrolled})
    {
        RedrawFrame(edit);
        RECT frame{};
        GetWindowRect(edit, &frame);
        const int h = frame.bottom - frame.top;
        // Wine's default frame procedure, left the region -1, would paint its sunken edge here.
        EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 0, h / 2), kRingBorder, 12)) << "the skin's border";
        EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 1, h / 2), kWhite)) << "the opaque ring";
    }

    const RECT vertical = BarInWindow(scrolled, OBJID_VSCROLL);
    const RECT horizontal = BarInWindow(scrolled, OBJID_HSCROLL);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int trackY = (vertical.top + vertical.bottom) / 2;
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(scrolled, vertical.left + 8, trackY), face))
        << "the system paints the vertical bar's track";
    EXPECT_TRUE(
        Test_NearColour(Test_WindowPixel(scrolled, (horizontal.left + horizontal.right) / 2, horizontal.top + 8), face))
        << "and the horizontal one's";
    // The point combines the vertical bar's column with the horizontal bar's row, so it lies in
    // the corner that belongs to neither bar.
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(scrolled, vertical.left + 8, horizontal.top + 8), face))
        << "and the size box";
}

TEST_F(SkinEditSkinTest, FocusShowsAtTheNextPaintAndHoverAtOnce)
{
    HWND form = NewForm(300, 200);
    HWND edit = Test_CreateChild(form, "Edit", 0, 10, 40, 120, 24, WS_EX_CLIENTEDGE);
    SkinFormRecord &record = Attach(form);

    // The message is sent directly, so only the window procedure reacts; the system's keyboard
    // focus does not move.
    SendMessageA(edit, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(record.edits.At(1)->focused, 1);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(edit, 0, 12))) << "focus alone repaints nothing";
    RedrawFrame(edit);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(edit, 0, 12))) << "the focused border";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 1, 12), kWhite)) << "one pixel wide";

    // No redraw follows this message, so the two-pixel border can only come from the handling of
    // the mouse move itself.
    SendMessageA(edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(edit, 1, 12))) << "the hot border is two pixels";
    EXPECT_EQ(record.hotChildKind, HotChildKind::HotEdit);
    EXPECT_EQ(record.hotChildPainted, 1);
    EXPECT_EQ(record.hotEditParent, form);

    // The edit still counts as focused, so the border shrinks from two themed columns to one
    // instead of turning grey.
    SendMessageA(edit, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.hotChildPainted, 0);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(edit, 0, 12))) << "leaving keeps the focus colour";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 1, 12), kWhite));

    SendMessageA(edit, WM_KILLFOCUS, 0, 0);
    // As with gaining focus, the grey border is checked only after a redraw.
    RedrawFrame(edit);
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 0, 12), kRingBorder, 12));
}

TEST_F(SkinEditSkinTest, TransparentEditShowsTheFormThroughItsVeil)
{
    // Set before Attach, so that the edit is skinned in transparent mode from the start.
    g_transparentChildren = true;
    HWND form = NewForm(300, 200);
    HWND edit = Test_CreateChild(form, "Edit", 0, 10, 40, 120, 24, WS_EX_CLIENTEDGE);
    SkinFormRecord &record = Attach(form);
    GdiFlush();
    // The edit sits at (10, 40) on the form, so its point (60, 12) is (70, 52) in the form's
    // picture. GdiFlush completes batched drawing before the pixel is read.
    const COLORREF under = GetPixel(record.composedDc, 10 + 60, 40 + 12);
    // On a white picture, veil 0 and veil 255 would look alike and the loop below would prove
    // nothing.
    ASSERT_FALSE(Test_NearColour(under, kWhite, 6)) << "the test needs a form picture that is not white";

    for (int alpha : {0, 255})
    {
        g_veilAlpha = alpha;
        // RDW_ERASE is added because the client background has to be redrawn with the new alpha
        // too, not just the ring.
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const COLORREF expected = alpha == 0 ? under : kWhite;
        EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 60, 12), expected)) << "client at veil " << alpha;
        EXPECT_TRUE(Test_NearColour(Test_WindowPixel(edit, 1, 12), expected)) << "ring at veil " << alpha;
    }
}

TEST_F(SkinEditSkinTest, ARecordWhoseWindowDiedIsNotTakenForARecycledHandle)
{
    HWND form = NewForm(300, 200);
    HWND first = Test_CreateChild(form, "Edit", 0, 10, 10, 100, 20);
    SkinFormRecord &record = Attach(form);
    ASSERT_EQ(SkinEdit_FindIndex(1, first), 1);
    // The first edit dies; a new edit comes to carry its old handle.
    HWND reuser = Test_CreateChild(form, "Edit", 0, 10, 40, 100, 20);
    // The new edit is created while the first still exists, so the two handles surely differ.
    // Writing the new handle into the old record then imitates a handle that the system has
    // reused.
    DestroyWindow(first);
    record.edits.At(1)->window = reuser;

    // The record's window field now matches, yet the lookup must answer 0: an equal handle alone
    // does not make the record this edit's.
    EXPECT_EQ(SkinEdit_FindIndex(1, reuser), 0);
    SkinEdit_AttachEditsAndCombos(1, form);
    // The dead edit's record keeps position 1, so the new one is appended at 2.
    EXPECT_EQ(Skin_GetProp(reuser, SkinProp::Hw_lbID), 2) << "the new edit gets a record of its own";
    EXPECT_EQ(SkinEdit_FindIndex(1, reuser), 2);
}
} // namespace
