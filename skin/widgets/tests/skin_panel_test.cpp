// The skinned panel's surface: a tab control whose page's container takes its background from the panel,
// the main program's attach, a panel attached again after its host ended, hosts without children, content
// rectangles, the etched line, the edge glow, picture layouts and the gradient overlay.
#include <windows.h>

#include <commctrl.h>

#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/widgets/tests/skin_panel_test_hosts.h"

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Ground 128 under a colour c at alpha a, one channel.
int Over(int ground, int colour, int alpha)
{
    // Adding 127 before the division rounds to the nearest level instead of down: ground 128 under
    // black at alpha 150 gives (0 + 13440 + 127) / 255 = 53.
    return (colour * alpha + ground * (255 - alpha) + 127) / 255;
}

COLORREF Grey(int level)
{
    return RGB(level, level, level);
}

TEST_F(PanelTest, PageControlsInsideATabTakeTheirBackgroundFromThePanelPicture)
{
    HWND tab = Test_CreateChild(Form(), WC_TABCONTROLA, WS_CLIPSIBLINGS, 10, 10, 300, 200);
    // The page lies between the panel's tab and the box, so the box finds its panel only when the
    // search looks past its direct parent.
    HWND page = Test_CreateChild(tab, nullptr, 0, 10, 30, 280, 160);
    HWND box = Test_CreateChild(page, nullptr, 0, 10, 10, 200, 100);
    HWND edit = Test_CreateChild(box, "Edit", 0, 20, 20, 100, 24);
    // Paint() redraws whatever `host` names, and this test attaches to its own tab instead of
    // calling AttachPanel.
    host = tab;
    panel.Attach(tab, PanelShape_Rectangle, PanelEdgeSide_None, 1, 0, Test_IconPng(4, kRed), PanelImageLayout_Stretch);
    SkinManager_SkinContainer(box, 0);
    EXPECT_EQ(Skin_GetProp(tab, SkinProp::Wxk_Zpf), 1);
    EXPECT_EQ(Skin_GetPropHandle<HWND>(tab, SkinProp::Mb_zpf), nullptr) << "no panel encloses the tab";
    EXPECT_GT(Skin_FindChildIndex(FormIndex(), tab), 0) << "registered so that its children are skinned";
    EXPECT_EQ(panel.registeredAsContainer, 1);
    EXPECT_EQ(Skin_GetPropHandle<HWND>(box, SkinProp::Mb_zpf), tab);

    Paint();
    const HDC first = Skin_GetPropHandle<HDC>(tab, SkinProp::Wxk_Cj);
    ASSERT_NE(Test_BackBufferHandles(first).dc, nullptr);
    const RECT editArea{0, 0, 100, 24};
    // The edit starts at (40, 60) of the tab, inside the stretched picture, so its background has
    // to be red although two windows lie between it and the panel.
    HDC under = Skin_CreateBackgroundDC(edit, editArea);
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(Test_NearColour(PixelOf(under, 50, 12), kRed)) << std::hex << PixelOf(under, 50, 12);
    Skin_ReleaseBackBufferDC(under);

    // The message is sent with the position the tab already has: nothing moves, but the panel must
    // render again and replace its published buffer.
    SendMessageA(tab, WM_MOVE, 0, MAKELPARAM(10, 10));
    const HDC second = Skin_GetPropHandle<HDC>(tab, SkinProp::Wxk_Cj);
    EXPECT_NE(second, first);
    EXPECT_EQ(Test_BackBufferHandles(first).dc, nullptr) << "the old buffer is released";
    SendMessageA(tab, WM_MOVE, 0, MAKELPARAM(10, 10));
    const HDC third = Skin_GetPropHandle<HDC>(tab, SkinProp::Wxk_Cj);
    // Only neighbouring buffers are compared, because GDI may hand out the value of a freed handle
    // again and `third` could then equal `first`.
    EXPECT_NE(third, second);
    EXPECT_EQ(Test_BackBufferHandles(second).dc, nullptr);
    ASSERT_NE(Test_BackBufferHandles(third).dc, nullptr);
    EXPECT_TRUE(Test_NearColour(PixelOf(third, 150, 100), kRed)) << "every render draws the picture again";
}

TEST_F(PanelTest, TheMainProgramsAttachShowsTheGroundInsideADoubleBorder)
{
    AttachPanel(120, 60, PanelShape_Rectangle, PanelEdgeSide_None, 1, 0, {}, PanelImageLayout_Stretch);
    Paint();
    const int ground = GetRValue(kTestGround);
    // Black at alpha 150 over 128 gives level 53.
    const COLORREF outer = Grey(Over(ground, 0, 150));
    // White at alpha 120 over 128 gives (30600 + 17280 + 127) / 255 = 188, so the two rings lie on
    // opposite sides of the ground and cannot be mistaken for each other.
    const COLORREF inner = Grey(Over(ground, 255, 120));
    // One row for each depth: the outermost pixels, the pixels one step in, then the ground from
    // two steps in. On a width of 120 those are columns 0 and 119, 1 and 118, 2 and 117.
    struct Case
    {
        int x, y;
        COLORREF expected;
    } cases[] = {
        {0, 30, outer},       {119, 30, outer},      {60, 0, outer},         {60, 59, outer},
        {1, 30, inner},       {118, 30, inner},      {60, 1, inner},         {60, 58, inner},
        {2, 30, kTestGround}, {60, 30, kTestGround}, {117, 30, kTestGround}, {60, 57, kTestGround},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(Test_NearColour(BufferPixel(c.x, c.y), c.expected, 2))
            << c.x << "," << c.y << ": " << std::hex << BufferPixel(c.x, c.y);
    EXPECT_TRUE(Test_NearColour(ScreenPixel(0, 30), outer, 2)) << "the buffer is copied to the host";
}

WNDPROC g_hostProc = nullptr;
int g_finalDestroys = 0;

// Sits under the panel in the chain of window procedures, so it counts a final destroy only if the
// panel passes the message on. The procedure it replaced is kept in a global because a window
// procedure has no argument for it.
LRESULT CALLBACK CountFinalDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        ++g_finalDestroys;
    return CallWindowProcA(g_hostProc, window, message, wParam, lParam);
}

TEST_F(PanelTest, TheFinalDestroyReachesTheReplacedProcedureAndReleasesTheBuffer)
{
    host = AddHost(Form(), 10, 10, 120, 60);
    // This replacement has to come before Attach, which returns the procedure it found on the
    // host.
    g_hostProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountFinalDestroy)));
    g_finalDestroys = 0;
    EXPECT_EQ(panel.Attach(host), &CountFinalDestroy);
    EXPECT_EQ(panel.Attach(host), nullptr) << "attached once";
    panel.AddTextItem("a");
    Paint();
    // The handle is copied while the host lives, since the registry lookup after the destroy needs
    // the old value.
    const HDC buffer = panel.backBuffer;
    ASSERT_NE(Test_BackBufferHandles(buffer).dc, nullptr);
    DestroyWindow(host);
    // Zero would mean that the panel swallowed the message, two that it forwarded it twice.
    EXPECT_EQ(g_finalDestroys, 1);
    EXPECT_EQ(Test_BackBufferHandles(buffer).dc, nullptr);
    EXPECT_EQ(panel.GetWindow(), nullptr);
    EXPECT_EQ(panel.GetTextItemCount(), 0);
}

// The host ends while the pointer is over it; the panel attached to the next host renders on that host's
// first paint and is not left hovering.
TEST_F(PanelTest, APanelAttachedAgainPaintsOnItsFirstPaintAndHoversAfresh)
{
    AttachPanel(120, 60, PanelShape_Rectangle, PanelEdgeSide_None, 1);
    Paint();
    SendMessageA(host, WM_MOUSEHOVER, 0, Test_Point(5, 5));
    ASSERT_EQ(panel.hovering, 1);
    DestroyWindow(host);

    // The same panel object goes to a second host, and `host` now names that one. Hover state or a
    // rendered mark left from the first host would show in the checks below.
    AttachPanel(120, 60, PanelShape_Rectangle, PanelEdgeSide_None, 0, 0, Test_IconPng(4, kRed),
                PanelImageLayout_Stretch);
    EXPECT_EQ(panel.hovering, 0) << "the new host's first move tracks the pointer";
    Paint();
    const HDC buffer = Skin_GetPropHandle<HDC>(host, SkinProp::Wxk_Cj);
    ASSERT_NE(Test_BackBufferHandles(buffer).dc, nullptr) << "the first paint renders";
    EXPECT_TRUE(Test_NearColour(PixelOf(buffer, 60, 30), kRed)) << std::hex << PixelOf(buffer, 60, 30);
    EXPECT_TRUE(Test_NearColour(ScreenPixel(60, 30), kRed))
        << "and shows the picture: " << std::hex << ScreenPixel(60, 30);
}

TEST_F(PanelTest, AHostWithoutChildrenIsNeitherRegisteredNorMarkedEvenWhenAChildComesLater)
{
    AttachPanel(120, 60);
    // The child is added after the attach, so the paint that follows must not make up for the
    // registration the attach left out.
    AddHost(host, 5, 5, 20, 20);
    Paint();
    EXPECT_EQ(Skin_GetProp(host, SkinProp::Wxk_Zpf), 0);
    EXPECT_EQ(Skin_GetProp(host, SkinProp::Mb_zpf), 0);
    EXPECT_EQ(Skin_FindChildIndex(FormIndex(), host), 0);
    EXPECT_EQ(panel.registeredAsContainer, 0);
    EXPECT_NE(Skin_GetProp(host, SkinProp::Wxk_Cj), 0) << "the buffer is published all the same";
}

TEST_F(PanelTest, ContentRectangleFollowsTheGlowSide)
{
    // The rectangle is worked out from the fields and the size passed in, so this test needs no
    // host.
    panel.edgeSize = 6;
    // With size 6 on 100 x 50, side 0 takes 6 from each edge (100 - 12 = 88, 50 - 12 = 38); 1 to 4
    // take it from the top, bottom, left and right alone. 5 leaves the whole area, and 6, beyond
    // the known sides, gives an empty rectangle.
    struct Case
    {
        int side;
        GfxRectF expected;
    } cases[] = {
        {0, {6, 6, 88, 38}}, {1, {0, 6, 100, 44}}, {2, {0, 0, 100, 44}}, {3, {6, 0, 94, 50}},
        {4, {0, 0, 94, 50}}, {5, {0, 0, 100, 50}}, {6, {0, 0, 0, 0}},
    };
    for (const Case &c : cases)
    {
        panel.edgeSide = c.side;
        const GfxRectF r = panel.ContentRect(100, 50);
        EXPECT_EQ(r.x, c.expected.x) << c.side;
        EXPECT_EQ(r.y, c.expected.y) << c.side;
        EXPECT_EQ(r.width, c.expected.width) << c.side;
        EXPECT_EQ(r.height, c.expected.height) << c.side;
    }
}

TEST_F(PanelTest, TheHorizontalLineOnAnOddHeightLiesInsideItsFourPixelStrip)
{
    AttachPanel(100, 51, PanelShape_HorizontalLine, PanelEdgeSide_None, 0, kRed);
    Paint();
    // Strip 23.5 .. 27.5: a whitened row above a reddened one, the ground everywhere else.
    int whiteRow = -1;
    // -1 means that no such row was found.
    int darkRow = -1;
    for (int y = 0; y < 51; ++y)
    {
        const COLORREF c = BufferPixel(50, y);
        if (Test_NearColour(c, kTestGround, 1))
            continue;
        // The strip starts at (51 - 4) / 2 = 23.5, so it touches pixel rows 23 to 27 and no
        // others.
        EXPECT_GE(y, 23) << y;
        EXPECT_LE(y, 27) << y;
        // Red over grey lifts the red channel above the green one, while white over grey keeps
        // them equal and only raises the level. That tells the two rows apart.
        if (GetRValue(c) > GetGValue(c) + 20)
            darkRow = y;
        else if (GetGValue(c) > GetGValue(kTestGround) + 20)
            whiteRow = y;
    }
    // Both rows must exist before their order is compared and the white one is read.
    ASSERT_NE(darkRow, -1);
    ASSERT_NE(whiteRow, -1);
    EXPECT_EQ(whiteRow + 1, darkRow);
    // White at alpha 100 over 128 gives 178.
    EXPECT_TRUE(Test_NearColour(BufferPixel(50, whiteRow), Grey(Over(GetRValue(kTestGround), 255, 100)), 3));
}

TEST_F(PanelTest, AGlowAroundAllEdgesColoursTheRingAndLeavesTheContent)
{
    AttachPanel(100, 50);
    panel.SetEdge(PanelEdgeSide_All, 6, kGreen, 255);
    Paint();
    // The glow fades in from the client edge towards the focus area and stops at the content.
    for (const POINT p : {POINT{5, 25}, POINT{50, 5}})
    {
        // Both points are the last ring pixel before the content, which starts at 6. A green glow
        // over grey must raise green and lower red there.
        const COLORREF c = BufferPixel(p.x, p.y);
        EXPECT_GT(GetGValue(c), GetGValue(kTestGround) + 8) << p.x << "," << p.y << ": " << std::hex << c;
        EXPECT_LT(GetRValue(c), GetRValue(kTestGround) - 8) << p.x << "," << p.y;
    }
    // The ring covers 0 to 5, so column 6 is the first one that must be untouched.
    EXPECT_TRUE(Test_NearColour(BufferPixel(6, 25), kTestGround, 1)) << "the content starts at s";
    EXPECT_TRUE(Test_NearColour(BufferPixel(50, 25), kTestGround, 1)) << "the content keeps the ground";
}

TEST_F(PanelTest, PictureLayoutsPlaceAPictureNarrowerThanTheContent)
{
    // A 10 x 10 red picture on a 100 x 50 host, glow on the left (s 6): content (6, 0, 94, 50).
    struct Case
    {
        int layout;
        POINT red;
        POINT ground;
    } cases[] = {
        {PanelImageLayout_Natural, {10, 5}, {20, 5}},  {PanelImageLayout_TopRight, {95, 5}, {10, 5}},
        {PanelImageLayout_Centred, {47, 25}, {10, 5}}, {PanelImageLayout_Stretch, {80, 40}, {3, 25}},
        {PanelImageLayout_Tile, {80, 40}, {3, 25}},
    };
    for (const Case &c : cases)
    {
        // Each pass uses its own panel and host, so no layout inherits state from the one before.
        SkinPanel each;
        HWND window = AddHost(Form(), 10, 10, 100, 50);
        each.Attach(window, PanelShape_Rectangle, PanelEdgeSide_Left, 0, 0, Test_IconPng(10, kRed), c.layout);
        // With the glow in the ground's grey, red can come only from the picture.
        each.edgeColour = kTestGround;
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC buffer = Skin_GetPropHandle<HDC>(window, SkinProp::Wxk_Cj);
        EXPECT_TRUE(Test_NearColour(PixelOf(buffer, c.red.x, c.red.y), kRed)) << c.layout;
        // The wide tolerance makes this check stricter: even a pixel merely close to red fails.
        EXPECT_FALSE(Test_NearColour(PixelOf(buffer, c.ground.x, c.ground.y), kRed, 60)) << c.layout;
        // The host goes while its panel still exists, because `each` ends with the pass and has to
        // take the host's last messages.
        DestroyWindow(window);
    }
}

TEST_F(PanelTest, AVerticalGradientRunsFromTheFirstColourToTheSecond)
{
    AttachPanel(100, 50);
    panel.SetGradient(1, 0xFFFFFF, 255, 0x000000, 255);
    panel.Invalidate();
    Paint();
    // A straight run over 50 rows gives about 247 at row 1, 125 at row 25 and 8 at row 48; the
    // limits leave room for rounding.
    EXPECT_GT(GetGValue(BufferPixel(50, 1)), 230);
    EXPECT_LT(GetGValue(BufferPixel(50, 48)), 25);
    EXPECT_NEAR(GetGValue(BufferPixel(50, 25)), 128, 20);
}
} // namespace
