// The list-type skin on a shown form: the frame through hover and focus, controls that keep no frame,
// the transparent paint of list views and tree views, the erased background of IP-address and date-time
// controls, and the held arrow key.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "skin/controls/skin_list_control.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/draw/skin_colours.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
// Magenta is the marker colour: tests count it as left-over key background, or write it to a ring
// pixel to see whether anything paints over it.
constexpr COLORREF kKey = RGB(255, 0, 255);
// Black at alpha 90 over opaque white.
constexpr COLORREF kFrameGrey = RGB(165, 165, 165);

class SkinListControlSkinTest : public SkinControlFormTest
{
};

// Gives the window's outer size moved to the origin, so the frame is included and x = 0 is its
// leftmost column. A 150 by 100 list gives {0, 0, 150, 100} wherever it stands on the screen.
RECT WindowArea(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return RECT{0, 0, frame.right - frame.left, frame.bottom - frame.top};
}

// Counts over the whole window area, frame included. The comparison is exact, so a pixel where the
// key was blended with another colour is not counted.
int CountKeyPixels(HWND window)
{
    int count = 0;
    for (COLORREF pixel : Test_CaptureWindow(window, WindowArea(window)))
        if (pixel == kKey)
            ++count;
    return count;
}

void AddStrings(HWND list, UINT message, int count)
{
    for (int i = 0; i < count; ++i)
        SendMessageA(list, message, 0, reinterpret_cast<LPARAM>("口田"));
}

// RDW_UPDATENOW makes the painting happen before the call returns, so pixels can be read straight
// afterwards. RDW_FRAME adds the non-client area and RDW_ALLCHILDREN reaches a list view's header.
void RedrawAll(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The steps run on one list and build on each other: the focus gained in the second step still
// holds when the mouse leaves, which is why the frame then returns to Focused and not to Grey.
// Hover wins while both states are set.
TEST_F(SkinListControlSkinTest, FrameFollowsHoverAndFocus)
{
    HWND form = NewForm(300, 200);
    HWND list = Test_CreateChild(form, "ListBox", LBS_NOTIFY, 10, 10, 150, 100, WS_EX_CLIENTEDGE);
    AddStrings(list, LB_ADDSTRING, 3);
    SkinFormRecord &formRecord = Attach(form);
    const SkinListRecord &record = *formRecord.listControls.At(1);
    const int y = 50;

    // Told apart by the two leftmost columns at mid-height: Grey has a grey edge with white inside
    // it, Focused a themed edge with white inside it, and Hot has both themed.
    enum class Look
    {
        Grey,
        Focused,
        Hot
    };
    struct Step
    {
        const char *name;
        // Zero sends nothing, so that step checks the frame as attaching left it.
        UINT message;
        Look look;
    } steps[] = {
        {"attached", 0, Look::Grey},
        {"focus", WM_SETFOCUS, Look::Focused},
        {"hover", WM_MOUSEMOVE, Look::Hot},
        // Wine's frame procedure, left the message's region, would draw its sunken edge over the skin's.
        {"frame redrawn while hot", WM_NCPAINT, Look::Hot},
        {"leave", WM_MOUSELEAVE, Look::Focused},
        {"focus lost", WM_KILLFOCUS, Look::Grey},
        {"frame redrawn", WM_NCPAINT, Look::Grey},
    };
    for (const Step &step : steps)
    {
        // A frame redraw is requested from the system rather than sent, because WM_NCPAINT carries
        // an update region in wParam and the other steps pass 0 there. RDW_INVALIDATE is needed
        // for RDW_FRAME to take effect.
        if (step.message == WM_NCPAINT)
            RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        else if (step.message != 0)
            SendMessageA(list, step.message, 0, MAKELPARAM(20, 20));
        const COLORREF edge = Test_WindowPixel(list, 0, y);
        const COLORREF inside = Test_WindowPixel(list, 1, y);
        switch (step.look)
        {
        case Look::Grey:
            EXPECT_TRUE(Test_NearColour(edge, kFrameGrey, 8)) << step.name;
            EXPECT_TRUE(Test_NearColour(inside, kWhite)) << step.name;
            break;
        case Look::Focused:
            EXPECT_TRUE(Test_IsThemed(edge)) << step.name;
            EXPECT_TRUE(Test_NearColour(inside, kWhite)) << step.name << ": one pixel wide";
            break;
        case Look::Hot:
            EXPECT_TRUE(Test_IsThemed(edge)) << step.name;
            EXPECT_TRUE(Test_IsThemed(inside)) << step.name << ": two pixels wide";
            break;
        }
        // The record must agree with the pixels after each step, including a frame redraw, which
        // may not change the hover state.
        EXPECT_EQ(record.hot, step.look == Look::Hot ? 1 : 0) << step.name;
    }
    EXPECT_EQ(record.focused, 0);
    EXPECT_EQ(formRecord.hotChildPainted, 0);

    // Hovering again makes the list the form's hot child. The marked edge pixel then survives a
    // second move only if that move draws no frame.
    SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(formRecord.hotChildKind, HotChildKind::HotListControl);
    Test_MarkWindowPixel(list, 0, y, kKey);
    SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(30, 30));
    EXPECT_EQ(Test_WindowPixel(list, 0, y), kKey) << "moving within a hot list repaints nothing";
}

TEST_F(SkinListControlSkinTest, ScrollBarsStayTheSystemsInsideTheSkinsRing)
{
    HWND form = NewForm(300, 200);
    // LBS_DISABLENOSCROLL keeps the bar shown even when the strings fit, so the width check below
    // doesn't depend on the font height.
    HWND list = Test_CreateChild(form, "ListBox", WS_VSCROLL | LBS_DISABLENOSCROLL, 10, 10, 150, 100, WS_EX_CLIENTEDGE);
    AddStrings(list, LB_ADDSTRING, 20);
    Attach(form);
    RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);

    const RECT inner = SkinList_GetInnerRect(list);
    RECT client{};
    GetClientRect(list, &client);
    // The client area excludes the bar but the inner rectangle includes it. With a 2-pixel edge
    // and a 17-pixel bar, the 150-pixel list has an inner width of 146 and a client width of 129,
    // and 129 + 17 = 146.
    EXPECT_EQ(inner.right - inner.left, client.right + GetSystemMetrics(SM_CXVSCROLL)) << "the bar is inside";
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(list, 0, 50), kFrameGrey, 8)) << "the skin's border";
    // The inner rectangle is in window coordinates, so 8 pixels left of its right side falls
    // within the bar.
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(list, inner.right - 8, 50), GetSysColor(COLOR_BTNFACE)))
        << "the system paints the bar's track";
}

// A ring pixel of a list that keeps no frame stays as it was through hover and a frame redraw.
TEST_F(SkinListControlSkinTest, ListsWithoutABorderStyleGetNoFrame)
{
    HWND form = NewForm(300, 300);
    HWND staticEdge = Test_CreateChild(form, "ListBox", 0, 10, 10, 150, 80, WS_EX_STATICEDGE);
    // A simple combo box shows its list permanently as a child window, so it can be found and
    // drawn on without being dropped down.
    HWND combo = Test_CreateChild(form, "ComboBox", CBS_SIMPLE, 10, 100, 150, 150);
    HWND comboList = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
    ASSERT_NE(comboList, nullptr);
    Attach(form);
    for (HWND list : {staticEdge, comboList})
    {
        const std::string name = Skin_GetClassName(list);
        // The list must be registered with the skin; otherwise an untouched ring would prove
        // nothing.
        ASSERT_GT(Skin_GetProp(list, SkinProp::Hw_lbID), 0) << name;
        RECT client{};
        GetClientRect(list, &client);
        // The client rectangle starts at 0, so a right side smaller than the window's means there
        // are non-client pixels for the mark at x = 0.
        ASSERT_LT(client.right, WindowArea(list).right) << name << ": the test needs a ring";
        Test_MarkWindowPixel(list, 0, 20, kKey);
        SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
        RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(Test_WindowPixel(list, 0, 20), kKey) << name;
        // Ends the hover before the next list is tried.
        SendMessageA(list, WM_MOUSELEAVE, 0, 0);
    }
}

TEST_F(SkinListControlSkinTest, TransparentReportListDrawsItsTextWithoutABackground)
{
    // The mode is switched on before attaching. With the veil at 0 the form's picture shows
    // unchanged, so it can be compared pixel by pixel.
    g_transparentChildren = true;
    g_veilAlpha = 0;
    HWND form = NewForm(400, 300);
    HWND list = Test_CreateChild(form, WC_LISTVIEWA, LVS_REPORT, 10, 10, 360, 200, WS_EX_CLIENTEDGE);
    // Hidden columns between the shown ones, as the study list has them.
    const int widths[] = {0, 120, 0, 0, 90, 0};
    for (int i = 0; i < 6; ++i)
    {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = widths[i];
        column.pszText = const_cast<char *>("列");
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    for (int i = 0; i < 3; ++i)
    {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<char *>("口田口田");
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // Columns 1 and 4 are the two with a width, 120 and 90.
        for (int column : {1, 4})
        {
            item.iSubItem = column;
            SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
    }
    SkinFormRecord &record = Attach(form);
    RedrawAll(list);
    EXPECT_EQ(SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0), static_cast<LRESULT>(CLR_NONE));
    EXPECT_EQ(CountKeyPixels(list), 0);
    HWND header = FindWindowExA(list, nullptr, WC_HEADERA, nullptr);
    EXPECT_EQ(CountKeyPixels(header), 0);

    // The second item's text in the second column: every pixel that is not ink shows the form.
    RECT cell{};
    // LVM_GETSUBITEMRECT takes its input through the rectangle: top holds the subitem and left the
    // part wanted. The item index, 1, goes in wParam.
    cell.top = 1;
    cell.left = LVIR_LABEL;
    SendMessageA(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&cell));
    const RECT inner = SkinList_GetInnerRect(list);
    // The cell comes back in client coordinates. Adding the inner corner turns it into window
    // coordinates, as the pixel reads expect.
    OffsetRect(&cell, inner.left, inner.top);
    RECT frame{};
    GetWindowRect(list, &frame);
    // The list's outer corner in the form's client coordinates, which turns a window pixel of the
    // list into its place in the composed picture.
    POINT origin{frame.left, frame.top};
    ScreenToClient(form, &origin);
    GdiFlush();
    int ink = 0;
    int white = 0;
    int other = 0;
    for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
        for (int x = cell.left + 1; x < cell.left + 60; ++x)
        {
            const COLORREF pixel = Test_WindowPixel(list, x, y);
            const COLORREF under = GetPixel(record.composedDc, origin.x + x, origin.y + y);
            // Pixels matching the form are dropped first. The rest count as ink when their
            // channels average below 128: RGB(100, 100, 100) sums to 300, under 384, while
            // RGB(200, 200, 200) sums to 600 and is not ink.
            if (Test_NearColour(pixel, under, 6))
                continue;
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128)
                ++ink;
            else if (Test_NearColour(pixel, kWhite, 6))
                ++white;
            else
                ++other;
        }
    ASSERT_FALSE(Test_NearColour(GetPixel(record.composedDc, origin.x + cell.left, origin.y + cell.top), kWhite, 6))
        << "the test needs a form picture that is not white";
    EXPECT_GT(ink, 0) << "the text is drawn";
    EXPECT_EQ(white, 0) << "no background box behind it";
}

TEST_F(SkinListControlSkinTest, TransparentTreeShowsTheVeiledFormBehindItsText)
{
    g_transparentChildren = true;
    HWND form = NewForm(300, 250);
    HWND tree = Test_CreateChild(form, WC_TREEVIEWA, TVS_HASLINES, 10, 10, 200, 200, WS_EX_CLIENTEDGE);
    TVINSERTSTRUCTA insert{};
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char *>("口田口田口田");
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    SkinFormRecord &record = Attach(form);
    // The tree fills its own background with the key colour, so any key pixel still on screen is
    // one the skin didn't replace.
    EXPECT_EQ(SendMessageA(tree, TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(kKey));

    const RECT inner = SkinList_GetInnerRect(tree);
    // This area lies well below the single item and holds background only, while the next one
    // covers the item's row.
    const RECT below{inner.left + 10, inner.top + 100, inner.left + 150, inner.top + 150};
    const RECT text{inner.left, inner.top, inner.left + 150, inner.top + 20};
    GdiFlush();
    // The tree stands at (10, 10) in the form, hence the added tens.
    const COLORREF under = GetPixel(record.composedDc, 10 + below.left, 10 + below.top);
    ASSERT_FALSE(Test_NearColour(under, kWhite, 6)) << "the test needs a form picture that is not white";
    // The veil is changed after attaching, so it has to be picked up at paint time. At 0 the
    // form's own colour shows, at 255 plain white covers it.
    for (int alpha : {0, 255})
    {
        g_veilAlpha = alpha;
        RedrawAll(tree);
        EXPECT_EQ(CountKeyPixels(tree), 0) << "veil " << alpha;
        EXPECT_TRUE(Test_NearColour(Test_WindowPixel(tree, below.left, below.top), alpha == 0 ? under : kWhite))
            << "veil " << alpha;
        EXPECT_GT(Test_CountDarkPixels(tree, text), 10) << "the item's text stays, veil " << alpha;
    }
}

TEST_F(SkinListControlSkinTest, AddressAndDateControlsReportTheirVeiledBackgroundErased)
{
    g_transparentChildren = true;
    g_veilAlpha = 255;
    HWND form = NewForm(300, 200);
    HWND address = Test_CreateChild(form, WC_IPADDRESSA, 0, 10, 10, 150, 24, WS_EX_CLIENTEDGE);
    HWND date = Test_CreateChild(form, DATETIMEPICK_CLASSA, 0, 10, 50, 150, 24, WS_EX_CLIENTEDGE);
    Attach(form);
    for (HWND control : {address, date})
    {
        // The bitmap starts black, so a white pixel in its middle can only come from the handler.
        // A result of 1 tells the system that no further erasing is needed.
        TestMemoryDc dc(100, 16, RGB(0, 0, 0));
        SetTextColor(dc.Dc(), RGB(0, 0, 0));
        EXPECT_EQ(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Dc()), 0), 1)
            << Skin_GetClassName(control) << ": erased";
        EXPECT_TRUE(Test_NearColour(dc.Pixel(50, 8), kWhite)) << Skin_GetClassName(control) << ": the veil";
    }
}

TEST_F(SkinListControlSkinTest, HeldArrowKeyRedrawsOnTheRepaintMessage)
{
    constexpr UINT kRepaint = WM_APP + 2;
    g_transparentChildren = true;
    HWND form = NewForm(300, 200);
    HWND list = Test_CreateChild(form, "ListBox", 0, 10, 10, 150, 100, WS_EX_CLIENTEDGE);
    AddStrings(list, LB_ADDSTRING, 3);
    SkinFormRecord &record = Attach(form);
    // Validating first clears whatever the key messages invalidated, so an update region found
    // afterwards comes from the repaint message alone.
    auto repaintAsked = [&] {
        ValidateRect(list, nullptr);
        SendMessageA(list, kRepaint, 0, 0);
        return GetUpdateRect(list, nullptr, FALSE) != 0;
    };
    EXPECT_FALSE(repaintAsked()) << "no key held";
    SendMessageA(list, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_FALSE(repaintAsked()) << "not an arrow key";
    SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(record.listControls.At(1)->arrowKeyDown, 1);
    EXPECT_TRUE(repaintAsked());
    // The arrow key still counts as held here, so the mode alone decides the result. It is
    // switched back on so that the last check depends only on the key's release.
    g_transparentChildren = false;
    EXPECT_FALSE(repaintAsked()) << "only in transparent mode";
    g_transparentChildren = true;

    // The list takes the capture first, so that its loss can be put down to the key-up message.
    SetCapture(list);
    SendMessageA(list, WM_KEYUP, 'A', 0);
    EXPECT_EQ(record.listControls.At(1)->arrowKeyDown, 0) << "any key's release";
    EXPECT_NE(GetCapture(), list) << "releases the mouse";
    EXPECT_FALSE(repaintAsked());
}
} // namespace
