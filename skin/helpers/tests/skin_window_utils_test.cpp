// Window helpers: the client area inside the window rectangle, rectangles relative to other windows,
// message-parameter halves, style tests, class names and texts, the DC with children clipped out,
// making a pop-up a child, and invalidating the visible children.
#include <windows.h>
#include <commctrl.h>

#include "skin/helpers/skin_window_utils.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// A window whose non-client insets (left, top, right, bottom) are exactly those it is given.
constexpr char kInsetClass[] = "SkinInsetWindow";

// Takes the insets from the window's user data and shrinks the proposed rectangle by them, which
// fixes the client area to the pixel whatever the system's border sizes are.
LRESULT CALLBACK InsetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCALCSIZE)
    {
        // Null until the test stores a pointer. The calculation made during creation therefore
        // leaves the whole window as client area.
        const RECT *insets = reinterpret_cast<const RECT *>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // The message comes in two forms: with wParam set, lParam points to NCCALCSIZE_PARAMS,
        // whose first rectangle is the proposed window; otherwise it points to a plain RECT.
        // Either is changed in place into the client area.
        RECT *rect = &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0];
        if (wParam == FALSE)
            rect = reinterpret_cast<RECT *>(lParam);
        if (insets != nullptr)
        {
            rect->left += insets->left;
            rect->top += insets->top;
            rect->right -= insets->right;
            rect->bottom -= insets->bottom;
        }
        // Default processing is left out on purpose: it would take off borders and scroll bars a
        // second time, on top of the insets.
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

struct ClientCase
{
    const char *what;
    DWORD style;
    // Four widths to take off, not the corners of a rectangle.
    RECT insets;
    // Relative to the window's upper left corner.
    RECT expected;
};

class ClientRectTest : public SkinWindowTest, public ::testing::WithParamInterface<ClientCase>
{
};

TEST_P(ClientRectTest, ClientAreaSitsCentredCountingScrollBars)
{
    // The static local registers the class once for all cases; registering the same name again
    // would fail.
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = InsetProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kInsetClass;
        return RegisterClassA(&windowClass) != 0;
    }();
    ASSERT_TRUE(registered);
    const ClientCase &c = GetParam();
    HWND form = AddWindow(40, 40, 300, 200);
    HWND window = Test_CreateChild(form, kInsetClass, c.style, 10, 10, 121, 81);
    // The window keeps a pointer to the case's insets, not a copy, so it has to be taken back
    // before the test ends.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c.insets));
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE again. Without it the client area would
    // stay at the full 121 x 81 from creation.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // In the first case the client area is 121 - 2 - 19 = 100 wide. With a scroll bar of 17, 121 -
    // 100 - 17 = 4 remains, 2 on each side, hence 2 to 102. In the second case 121 - 118 leaves 3,
    // of which 1 goes left and 2 right, hence 1 to 119.
    const RECT r = Skin_ClientRectInWindow(window);
    EXPECT_EQ(r.left, c.expected.left) << c.what;
    EXPECT_EQ(r.top, c.expected.top) << c.what;
    EXPECT_EQ(r.right, c.expected.right) << c.what;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
    // Messages that arrive while the window is being destroyed then find no insets instead of a
    // pointer into the test's parameter.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

// The window is 121 x 81; each case's client area is what its insets leave.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientRectTest,
    ::testing::Values(
        ClientCase{"2-pixel border and both scroll bars", WS_VSCROLL | WS_HSCROLL, {2, 2, 19, 19}, {2, 2, 102, 62}},
        ClientCase{"an odd remainder goes right and down", 0, {1, 1, 2, 2}, {1, 1, 119, 79}},
        ClientCase{"a vertical bar only", WS_VSCROLL, {3, 3, 20, 3}, {3, 3, 101, 78}},
        ClientCase{"no border", 0, {0, 0, 0, 0}, {0, 0, 121, 81}}));

class SkinWindowUtilsTest : public SkinWindowTest
{
};

TEST_F(SkinWindowUtilsTest, RectanglesRelativeToParentFormAndRoot)
{
    HWND form = AddWindow(40, 50, 300, 200);
    // A border makes window and client coordinates differ; without one a mix-up of the two would
    // go unnoticed. The new style takes effect on the frame only with the SWP_FRAMECHANGED below.
    SetWindowLongA(form, GWL_STYLE, GetWindowLongA(form, GWL_STYLE) | WS_BORDER);
    SetWindowPos(form, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    HWND panel = Test_CreateChild(form, nullptr, 0, 5, 6, 200, 150);
    HWND control = Test_CreateChild(panel, nullptr, 0, 10, 20, 30, 40);
    POINT client{};
    ClientToScreen(form, &client);
    // The window starts at x = 40 on the screen, so what the client area's origin lies beyond that
    // is the border's thickness.
    const int border = client.x - 40;
    ASSERT_GT(border, 0);

    const RECT inParent = Skin_GetRectInParentClient(control);
    EXPECT_EQ(inParent.left, 10);
    EXPECT_EQ(inParent.top, 20);
    EXPECT_EQ(inParent.right, 40);
    EXPECT_EQ(inParent.bottom, 60);
    const RECT inRoot = Skin_GetRectInRootWindow(control);
    // The offsets add up through the panel: 5 + 10 = 15 across, and 6 + 20 + 40 = 66 down to the
    // lower edge. The border is taken to be as thick at the top as at the left.
    EXPECT_EQ(inRoot.left, border + 15) << "window coordinates of the root, border included";
    EXPECT_EQ(inRoot.bottom, border + 66);
    const RECT inPanel = Skin_GetRectRelativeTo(panel, control);
    EXPECT_EQ(inPanel.left, 10);
    EXPECT_EQ(inPanel.right, 40);

    Test_AddFormRecord(form);
    const RECT skinned = Skin_GetRectInParentClient(form);
    // The four edges combined with OR give 0 only if each of them is 0.
    EXPECT_EQ(skinned.left | skinned.top | skinned.right | skinned.bottom, 0) << "a skinned form gets nothing";
}

TEST_F(SkinWindowUtilsTest, WordHalvesOfMessageParameters)
{
    // Each half is stored as 16 bits without a sign: 65536 - 5 = 65531 and 65536 - 7 = 65529.
    const LPARAM negative = MAKELPARAM(-5, -7);
    EXPECT_EQ(Skin_LoWord(negative), 65531);
    EXPECT_EQ(Skin_HiWord(negative), 65529);
    EXPECT_EQ(static_cast<short>(Skin_HiWord(negative)), -7) << "callers sign-extend each half";
    EXPECT_EQ(Skin_LoWord(MAKELPARAM(1, 2)), 1);
    EXPECT_EQ(Skin_HiWord(MAKELPARAM(1, 2)), 2);
    // On 64-bit Windows the cast fills the upper 32 bits with ones. The halves must come from the
    // lower 32 bits alone: 0xFFFF is 65535 and 0x8000 is 32768.
    EXPECT_EQ(Skin_HiWord(static_cast<LPARAM>(static_cast<LONG>(0xFFFF8000))), 65535)
        << "a sign-extended parameter gives the same halves on both architectures";
    EXPECT_EQ(Skin_LoWord(static_cast<LPARAM>(static_cast<LONG>(0xFFFF8000))), 32768);
}

TEST_F(SkinWindowUtilsTest, StyleTests)
{
    HWND form = AddWindow(40, 40, 300, 300);
    // The button type is a number in the lowest four bits, not a set of flags. BS_OWNERDRAW, 0xB,
    // contains all bits of BS_AUTORADIOBUTTON, 9, so the type must be compared as a whole, while
    // BS_PUSHLIKE and WS_TABSTOP lie outside it. The static control with style 9 shows that the
    // class is not looked at.
    struct RadioCase
    {
        const char *className;
        DWORD style;
        bool autoRadio;
    } radios[] = {{"BUTTON", BS_RADIOBUTTON, false},
                  {"BUTTON", BS_AUTOCHECKBOX, false},
                  {"BUTTON", BS_GROUPBOX, false},
                  {"BUTTON", BS_OWNERDRAW, false},
                  {"BUTTON", BS_AUTORADIOBUTTON, true},
                  {"BUTTON", BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP, true},
                  {"Static", 9, true}};
    for (const RadioCase &c : radios)
    {
        HWND w = Test_CreateChild(form, c.className, c.style, 0, 0, 50, 20);
        EXPECT_EQ(Skin_IsAutoRadioButton(w), c.autoRadio) << c.className << " " << std::hex << c.style;
    }

    HWND fixed = Test_CreateChild(form, "ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 30, 50, 50);
    HWND variable = Test_CreateChild(form, "ListBox", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 0, 30, 50, 50);
    HWND plain = Test_CreateChild(form, "ListBox", 0, 0, 30, 50, 50);
    // A CBS_SIMPLE combo box keeps its list as a child window, where FindWindowExA can find it;
    // the list of a drop-down one is not a child of the combo box.
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_SIMPLE | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0, 90, 80, 90);
    HWND comboList = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
    ASSERT_NE(comboList, nullptr);
    // Makes sure that the list carries the owner-draw bit, so that only its class name can be the
    // reason for the refusal below.
    ASSERT_NE(GetWindowLongA(comboList, GWL_STYLE) & LBS_OWNERDRAWFIXED, 0);
    EXPECT_TRUE(Skin_IsOwnerDrawListBox(fixed));
    EXPECT_TRUE(Skin_IsOwnerDrawListBox(variable));
    EXPECT_FALSE(Skin_IsOwnerDrawListBox(plain));
    EXPECT_FALSE(Skin_IsOwnerDrawListBox(comboList)) << "the class must be ListBox";

    EXPECT_TRUE(Skin_IsTransparentExStyle(Test_CreateChild(form, nullptr, 0, 0, 0, 5, 5, WS_EX_TRANSPARENT)));
    EXPECT_FALSE(Skin_IsTransparentExStyle(plain));
}

TEST_F(SkinWindowUtilsTest, ClassNameAndText)
{
    HWND form = AddWindow(40, 40, 100, 100);
    // Class names are looked up without regard to case, so the lower-case name works, but the name
    // read back is the registered one.
    HWND button = Test_CreateChild(form, "button", BS_PUSHBUTTON, 0, 0, 50, 20, 0, "确定");
    EXPECT_EQ(Skin_GetClassName(button), "Button") << "the class as registered";
    EXPECT_EQ(Skin_GetWindowText(button), "确定");
    EXPECT_EQ(Skin_GetWindowText(form), "");
    // A null window yields an empty name.
    EXPECT_EQ(Skin_GetClassName(nullptr), "");
}

TEST_F(SkinWindowUtilsTest, DcLeavesOutVisibleOpaqueChildrenOnly)
{
    HWND form = AddWindow(40, 40, 200, 100);
    Test_CreateChild(form, nullptr, 0, 10, 10, 30, 30);
    HWND hidden = Test_CreateChild(form, nullptr, 0, 60, 10, 30, 30);
    ShowWindow(hidden, SW_HIDE);
    Test_CreateChild(form, nullptr, 0, 110, 10, 30, 30, WS_EX_TRANSPARENT);

    // PtVisible asks the DC's clipping region, so nothing has to be drawn. The children cover x 10
    // to 40, 60 to 90 and 110 to 140; the point at 180, 80 lies over none of them.
    HDC dc = Skin_GetDcExcludingChildren(form);
    ASSERT_NE(dc, nullptr);
    EXPECT_FALSE(PtVisible(dc, 20, 20)) << "a visible opaque child is left out";
    EXPECT_TRUE(PtVisible(dc, 70, 20)) << "a hidden child stays inside";
    EXPECT_TRUE(PtVisible(dc, 120, 20)) << "a see-through child stays inside";
    EXPECT_TRUE(PtVisible(dc, 180, 80));
    ReleaseDC(form, dc);

    // A memory DC belongs to the caller: it comes back as the result with the same clipping
    // applied, and it is not passed to ReleaseDC.
    TestMemoryDc memory(200, 100);
    EXPECT_EQ(Skin_GetDcExcludingChildren(form, memory.Dc()), memory.Dc()) << "a given DC is used";
    EXPECT_FALSE(PtVisible(memory.Dc(), 20, 20));
    EXPECT_TRUE(PtVisible(memory.Dc(), 70, 20));
}

TEST_F(SkinWindowUtilsTest, PopupBecomesAChild)
{
    HWND form = AddWindow(40, 40, 200, 100);
    HWND popup = AddWindow(300, 40, 50, 50);
    // Sets the style outright so that the window starts as a pop-up with WS_CLIPCHILDREN, the two
    // bits that must be gone afterwards.
    SetWindowLongA(popup, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE);
    Skin_MakeChildWindow(popup, form);
    const LONG style = GetWindowLongA(popup, GWL_STYLE);
    EXPECT_NE(style & WS_CHILD, 0);
    EXPECT_EQ(style & (WS_POPUP | WS_CLIPCHILDREN), 0);
    EXPECT_EQ(GetParent(popup), form);

    // This window is a child from the start, so the call must leave its clipping style alone.
    HWND child = Test_CreateChild(form, nullptr, WS_CLIPCHILDREN, 0, 0, 20, 20);
    Skin_MakeChildWindow(child, form);
    EXPECT_NE(GetWindowLongA(child, GWL_STYLE) & WS_CLIPCHILDREN, 0) << "only a pop-up loses WS_CLIPCHILDREN";
}

TEST_F(SkinWindowUtilsTest, InvalidatesVisibleChildrenOnly)
{
    HWND form = AddWindow(40, 40, 200, 100);
    HWND shown = Test_CreateChild(form, nullptr, 0, 10, 10, 30, 30);
    HWND hidden = Test_CreateChild(form, nullptr, 0, 60, 10, 30, 30);
    ShowWindow(hidden, SW_HIDE);
    // New windows may still wait for their first paint. Clearing both first means that an update
    // region found later comes from the call under test.
    ValidateRect(shown, nullptr);
    ValidateRect(hidden, nullptr);
    Skin_InvalidateVisibleChildren(form);
    EXPECT_TRUE(GetUpdateRect(shown, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(hidden, nullptr, FALSE));
}
} // namespace
