// The button skin on a shown form: the push-button looks by state, hot tracking by sent mouse messages,
// the focus kept for leaving, check boxes and radios painted by the button procedure, the caption kept
// with WM_SETTEXT, the swallowed double click, and the image and four-state painters.
#include <windows.h>

#include <functional>

#include "gfx/gfx_image.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_control_pictures.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/manager/skin_settings.h"

namespace
{
// Drives skinned buttons by two routes and judges them by pixels read back. Push, four-state and
// image buttons are drawn by handing SkinButton_OnDrawItem a hand-made DRAWITEMSTRUCT with the
// wanted state, while check boxes, radios and hovering are driven by messages sent to the button's
// own procedure. On a push button the middle of row 0 shows the outline, row 1 the focus glow and
// row 4 the panel. The buttons must exist before Attach, which makes the records that hold
// caption, font and hot state.
constexpr int kWidth = 100;
constexpr int kHeight = 24;
// Written over a pixel before an action: if it is gone afterwards, the control was painted, even
// where the new picture equals the old one.
constexpr COLORREF kMark = RGB(255, 0, 255);

class SkinButtonSkinTest : public SkinControlFormTest
{
};

// The plain sum of the channels, from 0 for black to 765 for white.
int Brightness(COLORREF pixel)
{
    return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
}

// The fixed focus glow 0xDDCA22: green and blue well above red.
bool IsGlow(COLORREF pixel)
{
    // As a COLORREF the glow is red 34, green 202, blue 221, far past the margin of 30; a grey has
    // equal channels and fails.
    return GetGValue(pixel) > GetRValue(pixel) + 30 && GetBValue(pixel) > GetRValue(pixel) + 30;
}

// Paints the button as its parent's WM_DRAWITEM would, into its own client DC.
void DrawItem(HWND button, UINT state)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = button;
    item.itemState = state;
    GetClientRect(button, &item.rcItem);
    item.hDC = GetDC(button);
    // Form index 1 is the test's only form. The check does not end the function, so the DC is
    // released even when nothing was drawn.
    EXPECT_TRUE(SkinButton_OnDrawItem(1, item));
    ReleaseDC(button, item.hDC);
}

bool MoveRepaints(HWND control)
{
    // The mark sits on the top edge, away from the mouse point 3, 3. The sent message returns
    // after any immediate painting, so no pumping is needed before the pixel is read.
    Test_MarkWindowPixel(control, kWidth / 2, 0, kMark);
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    return Test_WindowPixel(control, kWidth / 2, 0) != kMark;
}

TEST_F(SkinButtonSkinTest, PushButtonLooksByState)
{
    HWND form = NewForm(300, 200);
    HWND push = Test_CreateChild(form, "BUTTON", BS_DEFPUSHBUTTON, 10, 10, kWidth, kHeight, 0, "");
    Attach(form);
    DrawItem(push, 0);
    // The plain look is drawn first; its panel colour is the measure for the pressed look below.
    const COLORREF edge = Test_WindowPixel(push, kWidth / 2, 0);
    const COLORREF inside = Test_WindowPixel(push, kWidth / 2, 4);
    EXPECT_LT(Brightness(edge), Brightness(inside) - 60) << "the dark outline";
    EXPECT_FALSE(Test_IsThemed(edge));
    EXPECT_FALSE(IsGlow(Test_WindowPixel(push, kWidth / 2, 1)));

    DrawItem(push, ODS_HOTLIGHT | ODS_FOCUS);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(push, kWidth / 2, 0))) << "hot wins over focus: the theme outline";
    EXPECT_FALSE(IsGlow(Test_WindowPixel(push, kWidth / 2, 1)));

    DrawItem(push, ODS_FOCUS);
    EXPECT_TRUE(IsGlow(Test_WindowPixel(push, kWidth / 2, 1))) << "the fixed-colour glow";

    DrawItem(push, ODS_SELECTED);
    const COLORREF pressed = Test_WindowPixel(push, kWidth / 2, 4);
    // Compares the excess of blue over red with the plain panel at the same pixel, so it shows a
    // tint and not just a darker panel. It relies on a theme colour with more blue than red.
    EXPECT_GT(GetBValue(pressed) - GetRValue(pressed), GetBValue(inside) - GetRValue(inside) + 10)
        << "the pressed panel in the theme " << std::hex << pressed;

    // Disabled must win over both other states; opposite corners show that the grey reaches the
    // whole rectangle.
    DrawItem(push, ODS_DISABLED | ODS_HOTLIGHT | ODS_SELECTED);
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(push, 0, 0), RGB(0xC0, 0xC0, 0xC0), 8)) << "the flat grey";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(push, kWidth - 1, kHeight - 1), RGB(0xC0, 0xC0, 0xC0), 8));
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(push, kWidth / 2, 0))) << "no hot look when disabled";
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(push, kWidth / 2, 4))) << "no pressed look when disabled";
}

TEST_F(SkinButtonSkinTest, HotOnEntryOnceAndLeavingKeepsTheFocusLook)
{
    HWND form = NewForm(300, 200);
    HWND first = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, kWidth, kHeight, 0, "");
    HWND second = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 50, kWidth, kHeight, 0, "");
    SkinFormRecord &record = Attach(form);

    // The first button gets no WM_MOUSELEAVE before the second is entered, so the form's single
    // hot index must pass straight from 1 to 2.
    for (HWND button : {first, second})
    {
        EXPECT_TRUE(MoveRepaints(button)) << "painted hot on entry";
        EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(button, kWidth / 2, 0)));
        EXPECT_EQ(record.hotChildKind, HotChildKind::HotButton);
        EXPECT_EQ(record.hotChildPainted, button == first ? 1 : 2);
        // The index already names this button, so a second move leaves the mark in place.
        EXPECT_FALSE(MoveRepaints(button)) << "moving within costs nothing";
    }
    // Releasing the button clears the hot index although the mouse has not left, which is why the
    // next move paints again.
    SendMessageA(second, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(record.hotChildPainted, 0);
    EXPECT_TRUE(MoveRepaints(second)) << "after a click the next move paints hot again";

    SendMessageA(second, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.hotChildPainted, 0);
    EXPECT_FALSE(Test_IsThemed(Test_WindowPixel(second, kWidth / 2, 0)));
    EXPECT_FALSE(IsGlow(Test_WindowPixel(second, kWidth / 2, 1))) << "unfocused: the plain look";

    // Focus is announced by a sent message, so the test does not depend on the form being active.
    // The look is read only after a leave, which has to choose between the focus look and the
    // plain one.
    SendMessageA(second, WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(MoveRepaints(second));
    SendMessageA(second, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(IsGlow(Test_WindowPixel(second, kWidth / 2, 1))) << "focused: the focus look";
    SendMessageA(second, WM_KILLFOCUS, 0, 0);
    EXPECT_TRUE(MoveRepaints(second));
    SendMessageA(second, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(IsGlow(Test_WindowPixel(second, kWidth / 2, 1)));
}

// Inside the box of a check box 21 pixels high: the tick pixel; inside the radio's ring: the dot.
constexpr int kMarkHeight = 21;
// Centring 13 rows in 21 leaves (21 - 13) / 2 = 4 above, so the tick pixel is at y 4 + 9 = 13.
constexpr POINT kTick{5, (kMarkHeight - 13) / 2 + 9};
// Here (21 - 12) / 2 truncates to 4, so the dot is at y 10.
constexpr POINT kDot{6, (kMarkHeight - 12) / 2 + 6};

// The same test as for the glow with a wider margin of 40, so faintly tinted pixels do not count
// as a mark.
bool IsTeal(COLORREF pixel)
{
    return GetGValue(pixel) > GetRValue(pixel) + 40 && GetBValue(pixel) > GetRValue(pixel) + 40;
}

TEST_F(SkinButtonSkinTest, CheckBoxesAndRadiosArePaintedByTheProcedure)
{
    HWND form = NewForm(300, 200);
    HWND check = Test_CreateChild(form, "BUTTON", BS_AUTOCHECKBOX, 10, 10, 120, kMarkHeight, 0, "口");
    // WS_GROUP starts a new group here, which the second radio joins; checking one then unchecks
    // the other.
    HWND radioA = Test_CreateChild(form, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 10, 50, 120, kMarkHeight, 0, "");
    HWND radioB = Test_CreateChild(form, "BUTTON", BS_AUTORADIOBUTTON, 10, 80, 120, kMarkHeight, 0, "");
    Attach(form);

    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(IsTeal(Test_WindowPixel(check, kTick.x, kTick.y))) << "BM_SETCHECK repaints";
    // The pixel is already teal from BM_SETCHECK, so it is overwritten first; otherwise a WM_PAINT
    // that drew nothing would pass.
    Test_MarkWindowPixel(check, kTick.x, kTick.y, kMark);
    RedrawWindow(check, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(IsTeal(Test_WindowPixel(check, kTick.x, kTick.y))) << "WM_PAINT paints the skin";

    SendMessageA(check, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // An automatic check box changes its state on release, so a click needs both messages.
    SendMessageA(check, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "a click unchecks it";
    EXPECT_FALSE(IsTeal(Test_WindowPixel(check, kTick.x, kTick.y)));
    // The standard button takes a double click as another press, and the release after it would
    // check the box again. Staying unchecked shows that the message never reached it.
    SendMessageA(check, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(check, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "the second press of a double click is lost";

    SendMessageA(radioA, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(IsTeal(Test_WindowPixel(radioA, kDot.x, kDot.y)));
    SendMessageA(radioB, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(radioB, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageA(radioB, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsTeal(Test_WindowPixel(radioB, kDot.x, kDot.y)));
    EXPECT_FALSE(IsTeal(Test_WindowPixel(radioA, kDot.x, kDot.y))) << "unchecked by its group, repainted";

    // Entering and leaving both repaint an unchecked box, and neither may bring the tick back.
    EXPECT_TRUE(MoveRepaints(check));
    SendMessageA(check, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(IsTeal(Test_WindowPixel(check, kTick.x, kTick.y)));
}

TEST_F(SkinButtonSkinTest, CaptionFollowsSetTextAndMessagesAnsweredBySkin)
{
    HWND form = NewForm(300, 200);
    HWND push = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, kWidth, kHeight, 0, "");
    SkinFormRecord &record = Attach(form);
    // A reference into the live record, so the later checks see what WM_SETTEXT stored.
    const SkinButtonRecord &button = *record.buttons.At(1);
    EXPECT_FALSE(button.fontName.empty()) << "the installer reads the font";
    EXPECT_GT(button.fontSize, 0);

    // Inset by 20 pixels at the sides and 4 at top and bottom, so the dark outline is not counted
    // as caption ink.
    const RECT face{20, 4, kWidth - 20, kHeight - 4};
    DrawItem(push, 0);
    const int blank = Test_CountDarkPixels(push, face);
    SendMessageA(push, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("口田口"));
    EXPECT_EQ(button.caption, "口田口");
    DrawItem(push, 0);
    EXPECT_GT(Test_CountDarkPixels(push, face), blank) << "the new caption is drawn";
    SendMessageA(push, WM_SETTEXT, 0, 0);
    EXPECT_EQ(button.caption, "") << "a NULL text is the empty text";

    HDC dc = GetDC(push);
    // The skin claims the erasing and also leaves the given DC in transparent mode, so the same DC
    // must still be held for the next check.
    EXPECT_EQ(SendMessageA(push, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    ReleaseDC(push, dc);
    EXPECT_EQ(SendMessageA(push, WM_NCPAINT, 1, 0), 1);

    SendMessageA(push, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "a double click does not press it";
}

TEST_F(SkinButtonSkinTest, FourStateAndImageButtonsDrawAroundTheirPicture)
{
    HWND form = NewForm(300, 200);
    HWND fourState = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, 40, 40, 0, "");
    HWND image = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 60, kWidth, 40, 0, "");
    Attach(form);
    const std::vector<uint8_t> picture = Skin_PictureBytes(CheckBoxPictureBytes, CheckBoxPictureSize);
    // The buttons are already skinned as push buttons by Attach; this call and the next give them
    // a picture and another look.
    ASSERT_EQ(SkinManager_SkinFourStateButton(fourState, picture), 1);
    // The last argument places the caption: 1 beside the picture, 0 below it.
    ASSERT_EQ(SkinManager_SkinImageButton(image, picture, 1), 1);
    GfxImage decoded;
    ASSERT_TRUE(decoded.LoadFromBytes(picture));
    // The probes follow the decoded width, since the frame is drawn round the picture and not
    // round the 40-pixel button.
    const int pw = static_cast<int>(decoded.GetWidth());

    DrawItem(fourState, 0);
    const COLORREF plainFrame = Test_WindowPixel(fourState, pw / 2, 0);
    const COLORREF plainPicture = Test_WindowPixel(fourState, 2, 2 + pw / 2);
    DrawItem(fourState, ODS_HOTLIGHT);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(fourState, pw / 2, 0))) << "the theme outline round the picture";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(fourState, 2, 2 + pw / 2), plainPicture, 8))
        << "the picture drawn over the frame";
    DrawItem(fourState, ODS_SELECTED);
    EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(fourState, pw / 2, 0)));
    DrawItem(fourState, ODS_FOCUS);
    // Compared exactly: a focused four-state button must give the same frame pixel as the idle
    // one.
    EXPECT_EQ(Test_WindowPixel(fourState, pw / 2, 0), plainFrame) << "focus has no look";

    // Side by side, the picture 32 x 32: without a caption centred at x 34, with one at x 3.
    const RECT leftStrip{0, 0, 30, 40};
    // A 32-pixel picture centred in 100 covers x (100 - 32) / 2 = 34 to 66. With a caption it
    // moves to x 3, so its ink then falls into the left strip.
    const RECT middle{34, 0, 66, 40};
    DrawItem(image, 0);
    EXPECT_EQ(Test_CountDarkPixels(image, leftStrip), 0);
    EXPECT_GT(Test_CountDarkPixels(image, middle), 0);
    SendMessageA(image, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("口"));
    DrawItem(image, 0);
    EXPECT_GT(Test_CountDarkPixels(image, leftStrip), 0);

    // Stacked: the picture centred at the top, about 20 x 20 for a 12-pixel font in 40 pixels.
    ASSERT_EQ(SkinManager_SkinImageButton(image, picture, 0), 1);
    // The caption is emptied again, so any dark pixel below belongs to the picture.
    SendMessageA(image, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    DrawItem(image, 0);
    EXPECT_EQ(Test_CountDarkPixels(image, RECT{0, 0, 36, 40}), 0);
    // About 20 pixels centred in 100 cover x 40 to 60, and the strip checked before ends at 36,
    // clear of its edge.
    EXPECT_GT(Test_CountDarkPixels(image, RECT{40, 0, 60, 24}), 0);
}

TEST_F(SkinButtonSkinTest, KeptPictureIsDrawnAgainWhenWhatItShowsChanges)
{
    // The base colour is a global shared with later tests, so it is put back at the end.
    const COLORREF baseColour = g_baseColour;
    HWND form = NewForm(300, 200);
    HWND push = Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, kWidth, kHeight, 0, "口");
    SkinFormRecord &record = Attach(form);
    SkinButtonRecord &button = *record.buttons.At(1);
    const RECT whole{0, 0, kWidth, kHeight};
    UINT state = 0;
    DrawItem(push, state);
    std::vector<COLORREF> before = Test_CaptureWindow(push, whole);
    DrawItem(push, state);
    // Tolerance 0: drawing again with nothing changed must give identical pixels.
    EXPECT_EQ(Test_CountDifferent(before, Test_CaptureWindow(push, whole), 0), 0) << "nothing changed";

    // The changes add up and their order matters: the hot state stays on, so the new theme colour
    // has an outline to show in, and the text colour and font size act on a caption that is not
    // empty.
    const struct
    {
        const char *change;
        std::function<void()> apply;
    } changes[] = {
        {"state",
         [&] {
             state = ODS_HOTLIGHT;
         }},
        {"theme colour",
         [] {
             g_themeColour = RGB(255, 0, 0);
         }},
        {"caption",
         [&] {
             SendMessageA(push, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("田田"));
         }},
        {"text colour",
         [&] {
             Skin_SetProp(push, SkinProp::Kj_Ztys, RGB(0, 200, 0));
         }},
        {"font size",
         [&] {
             // Written straight into the record with no message sent, so the next draw has to
             // notice the new size by itself.
             button.fontSize += 4;
         }},
        {"background",
         [&] {
             g_baseColour = RGB(40, 160, 40);
             // The form is painted in the new colour before the button is drawn again over it.
             SkinManager_PaintForm(Skin_FindFormIndex(form), nullptr, false);
         }},
        {"size",
         [&] {
             // The button becomes 120 x 30 while the capture stays 100 x 24, so the old right and
             // bottom edges drop out of the compared area.
             SetWindowPos(push, nullptr, 0, 0, kWidth + 20, kHeight + 6, SWP_NOMOVE | SWP_NOZORDER);
         }},
    };
    for (const auto &row : changes)
    {
        row.apply();
        DrawItem(push, state);
        const std::vector<COLORREF> after = Test_CaptureWindow(push, whole);
        EXPECT_GT(Test_CountDifferent(before, after, 0), 0) << row.change;
        // Each row is compared with the picture just before it, so an earlier change cannot make a
        // later row pass.
        before = after;
    }
    g_baseColour = baseColour;
}

TEST_F(SkinButtonSkinTest, ARecordWhoseWindowDiedIsNotTheButtons)
{
    HWND form = NewForm(300, 200);
    Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, kWidth, kHeight, 0, "");
    SkinFormRecord &record = Attach(form);
    // A handle recycled for a window the skin never saw: the dead button's record still names it.
    HWND recycled = Test_CreateChild(form, "Static", 0, 10, 50, kWidth, kHeight, 0, "");
    record.buttons.At(1)->window = recycled;
    // Records count from 1, so 0 means no record, although record 1 holds this very handle.
    EXPECT_EQ(SkinButton_FindIndex(1, recycled), 0);
    HDC dc = GetDC(recycled);
    // Built by hand because DrawItem expects the painter to accept the item, and here it must
    // refuse.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = recycled;
    item.hDC = dc;
    GetClientRect(recycled, &item.rcItem);
    EXPECT_FALSE(SkinButton_OnDrawItem(1, item));
    ReleaseDC(recycled, dc);
}
} // namespace
