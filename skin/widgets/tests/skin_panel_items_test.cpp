// The skinned panel's items and handlers: items drawn by a render, changed and redrawn one at a time,
// refused numbers, the sizes a text item takes, and the enter and leave handlers.
#include <windows.h>

#include "skin/draw/skin_colours.h"
#include "skin/draw/skin_draw.h"
#include "skin/widgets/tests/skin_panel_test_hosts.h"

namespace
{
// Drives a panel on a real host window and checks it from two sides: pixels read back from the
// window's DC, and the values kept in the panel's item lists. Adding an item leaves the screen
// alone until Paint, while the setters and redraw calls reach the screen by themselves, which is
// why no Paint stands between them and the checks. Calls number items from 1, but imageItems and
// textItems are indexed from 0, so item 2 is textItems[1].
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The handlers take no arguments, so they have nowhere else to count. Globals outlive a test, so a
// test that uses them must reset them first.
int g_enters = 0;
int g_leaves = 0;

INT_PTR CALLBACK NoteEnter()
{
    ++g_enters;
    return 0;
}

INT_PTR CALLBACK NoteLeave()
{
    ++g_leaves;
    return 0;
}

class PanelItemsTest : public PanelTest
{
protected:
    // Pixels of the rectangle whose colour is `colour` give or take 60 in each channel.
    int CountNear(HDC dc, const RECT &r, COLORREF colour)
    {
        int count = 0;
        // GDI may batch this thread's drawing; the flush finishes it before pixels are read.
        GdiFlush();
        // Right and bottom are exclusive: RECT{10, 10, 20, 20} covers 10 x 10 pixels, hence the
        // expected 100.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += Test_NearColour(GetPixel(dc, x, y), colour, 60) ? 1 : 0;
        return count;
    }
    int ScreenCountNear(const RECT &r, COLORREF colour)
    {
        HDC dc = GetDC(host);
        const int count = CountNear(dc, r, colour);
        ReleaseDC(host, dc);
        return count;
    }
    // Paints the window directly, past the panel, so its buffer keeps the picture. Any pixel that
    // is not black afterwards was copied there by a later call.
    void BlackenScreen()
    {
        HDC dc = GetDC(host);
        RECT all{0, 0, 200, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(host, dc);
    }
};

TEST_F(PanelItemsTest, ItemsDrawnByARenderAreChangedAndRedrawnOneAtATime)
{
    AttachPanel(200, 100);
    ASSERT_EQ(panel.AddImageItem(Test_IconPng(10, kRed), 10, 10), 1);
    EXPECT_EQ(panel.imageItems[0].width, 10) << "the picture's own size";
    PanelTextOptions blue;
    blue.x = 60;
    blue.y = 10;
    blue.fontSize = 20.0f;
    blue.textColour = kBlue;
    ASSERT_EQ(panel.AddTextItem("田田", blue), 1);
    // A copy, so the same area can be checked after SetTextItem has changed the item.
    const RECT text = panel.textItems[0].rect;
    EXPECT_EQ(ScreenCountNear(RECT{10, 10, 20, 20}, kRed), 0) << "an added item waits for the render";
    Paint();
    EXPECT_EQ(ScreenCountNear(RECT{10, 10, 20, 20}, kRed), 100);
    // Glyph edges vary with font and smoothing, so text gets a lower bound where the solid picture
    // gets an exact count.
    EXPECT_GT(ScreenCountNear(text, kBlue), 10);

    // Only x is given; y stays 10, so the picture moves from (10, 10) to (30, 10).
    panel.SetImageItem(1, Test_IconPng(10, kGreen), 30);
    EXPECT_EQ(ScreenCountNear(RECT{10, 10, 20, 20}, kTestGround), 100) << "the old place shows the ground again";
    EXPECT_EQ(ScreenCountNear(RECT{30, 10, 40, 20}, kGreen), 100);
    EXPECT_GT(ScreenCountNear(text, kBlue), 10) << "the text item is left alone";

    PanelTextOptions red;
    red.textColour = kRed;
    EXPECT_EQ(panel.SetTextItem(1, std::nullopt, red), 1);
    EXPECT_EQ(ScreenCountNear(text, kBlue), 0);
    EXPECT_GT(ScreenCountNear(text, kRed), 10);

    // A redraw copies the item's rectangle alone.
    BlackenScreen();
    EXPECT_EQ(panel.RedrawImageItem(1), 1);
    EXPECT_EQ(ScreenCountNear(RECT{30, 10, 40, 20}, kGreen), 100);
    // The strip lies between the picture, which ends at x 40, and the text, which starts at 60.
    // Its 18 columns by 10 rows stay black only if neither redraw spills over.
    EXPECT_EQ(ScreenCountNear(RECT{41, 10, 59, 20}, kBlack), 18 * 10);
    EXPECT_EQ(panel.RedrawTextItem(1), 1);
    EXPECT_GT(ScreenCountNear(text, kRed), 10);
    EXPECT_EQ(ScreenCountNear(RECT{0, 50, 200, 100}, kBlack), 200 * 50);

    // The buffer keeps the changed items for the next plain paint.
    InvalidateRect(host, nullptr, FALSE);
    UpdateWindow(host);
    EXPECT_EQ(ScreenCountNear(RECT{30, 10, 40, 20}, kGreen), 100);
    // This spot was still black after both item redraws, so the ground colour here must come from
    // the full paint.
    EXPECT_EQ(ScreenCountNear(RECT{10, 10, 20, 20}, kTestGround), 100);
}

TEST_F(PanelItemsTest, NumbersOutsideTheListsAndEmptyPicturesAreRefused)
{
    AttachPanel(200, 100);
    EXPECT_EQ(panel.AddImageItem({}, 0, 0), 0);
    EXPECT_EQ(panel.GetImageItemCount(), 0);
    panel.AddImageItem(Test_IconPng(4, kRed), 0, 0, 8, 6);
    EXPECT_EQ(panel.imageItems[0].width, 8);
    EXPECT_EQ(panel.imageItems[0].height, 6);
    panel.AddTextItem("a");
    // With one item in each list, these are the number just below, the one just past the end, and
    // a negative.
    for (const int number : {0, 2, -1})
    {
        EXPECT_EQ(panel.RedrawImageItem(number), 0) << number;
        EXPECT_EQ(panel.RedrawTextItem(number), 0) << number;
        EXPECT_EQ(panel.GetTextItemText(number), "") << number;
        EXPECT_EQ(panel.SetTextItem(number, std::string("b"), {}), 0) << number;
        panel.SetImageItem(number, std::nullopt, 50);
    }
    // The refused SetImageItem calls are checked by their effect: x would be 50 had one got
    // through.
    EXPECT_EQ(panel.imageItems[0].x, 0);
    EXPECT_EQ(panel.GetTextItemText(1), "a");
    EXPECT_EQ(panel.GetTextItemText(), "a");
}

TEST_F(PanelItemsTest, TextItemsTakeTheMeasuredWidthAndTheFontHeightUnlessGiven)
{
    AttachPanel(200, 100);
    const int measured = Skin_MeasureTextWidth("学习", kSkinDefaultFontName, 12);
    panel.AddTextItem("学习");
    const PanelTextItem &plain = panel.textItems[0];
    EXPECT_EQ(plain.rect.left, 0);
    EXPECT_EQ(plain.rect.top, 0);
    EXPECT_EQ(plain.rect.right, measured);
    // The default font size 12 plus 5.
    EXPECT_EQ(plain.rect.bottom, 17);
    EXPECT_EQ(plain.fontName, kSkinDefaultFontName);
    EXPECT_EQ(plain.textColour, 0u);

    PanelTextOptions sized;
    sized.x = 5;
    sized.y = 7;
    sized.width = 90;
    sized.height = 40;
    sized.fontSize = 16.0f;
    panel.AddTextItem("学习", sized);
    PanelTextOptions colourOnly;
    colourOnly.textColour = kRed;
    // Position and font size survive a change that names only the colour, but the rectangle is
    // worked out anew, so the 90 x 40 given above is lost.
    panel.SetTextItem(2, std::nullopt, colourOnly);
    const PanelTextItem &changed = panel.textItems[1];
    EXPECT_EQ(changed.rect.left, 5);
    EXPECT_EQ(changed.rect.top, 7);
    EXPECT_EQ(changed.rect.right, 5 + Skin_MeasureTextWidth("学习", kSkinDefaultFontName, 16));
    EXPECT_EQ(changed.rect.bottom, 7 + 21) << "fontSize + 5, not the height given at add time";
    EXPECT_EQ(changed.textColour, kRed);
}

TEST_F(PanelItemsTest, HoverAndLeaveFireTheirHandlersWithoutArguments)
{
    AttachPanel(200, 100);
    g_enters = g_leaves = 0;
    SendMessageA(host, WM_MOUSEHOVER, 0, Test_Point(5, 5));
    EXPECT_EQ(g_enters, 0) << "no handler set";
    EXPECT_EQ(panel.hovering, 1);
    panel.SetMouseEnterHandler(reinterpret_cast<INT_PTR>(&NoteEnter));
    panel.SetMouseLeaveHandler(reinterpret_cast<INT_PTR>(&NoteLeave));
    // The panel is already hovering from the first message, yet this one still calls the handler:
    // g_enters ends at 1.
    SendMessageA(host, WM_MOUSEHOVER, 0, Test_Point(5, 5));
    SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, Test_Point(5, 5));
    EXPECT_EQ(panel.buttonDown, 1);
    SendMessageA(host, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(g_enters, 1);
    EXPECT_EQ(g_leaves, 1);
    EXPECT_EQ(panel.hovering, 0);
    EXPECT_EQ(panel.buttonDown, 0) << "a press ends when the pointer leaves";
}
} // namespace
