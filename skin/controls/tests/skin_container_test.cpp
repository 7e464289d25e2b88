// Registered containers on a form with a known composed picture: the group-box caption and the frame
// cleared under it, fills and frames, moves, the docked layout on WM_SIZE, the brushes their children
// get, and a repaint under an overlapping sibling.
#include <windows.h>

#include <memory>
#include <string>

#include "skin/controls/skin_container.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// The channels add up to 64 + 96 + 128 = 288, which leaves room on both sides for the brightness
// checks below: a frame line counts when its sum is more than 20 darker or more than 20 lighter.
constexpr COLORREF kGround = RGB(0x40, 0x60, 0x80);
// Target DCs start out in this colour. It is neither the ground nor a fill used here, so a pixel
// that a render leaves out fails the colour checks instead of passing by chance.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

COLORREF ScreenPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

// A 400 x 300 form entered in the table whose composed picture is kGround all over.
class SkinContainerPaintTest : public SkinWindowTest
{
protected:
    void SetUp() override
    {
        SkinWindowTest::SetUp();
        transparentChildren_ = g_transparentChildren;
        veilAlpha_ = g_veilAlpha;
        form = AddForm(30, 30, 400, 300);
        formIndex = Skin_FindFormIndex(form);
        composed_ = std::make_unique<TestMemoryDc>(400, 300, kGround);
        // The record only borrows this DC and composed_ stays its owner, which is why TearDown
        // lets the base class finish before it frees the picture.
        Skin_FormRecord(formIndex)->composedDc = composed_->Dc();
    }

    void TearDown() override
    {
        g_transparentChildren = transparentChildren_;
        g_veilAlpha = veilAlpha_;
        SkinWindowTest::TearDown();
        composed_.reset();
    }

    // A registered child of the form.
    HWND AddContainer(int x, int y, int width, int height, COLORREF fill, int alpha = 255, int frameStyle = 0,
                      int paintsSelf = 1, DWORD style = 0)
    {
        HWND container = Test_CreateChild(form, nullptr, style, x, y, width, height);
        SkinContainer_Register(container, paintsSelf, fill, alpha, frameStyle);
        return container;
    }

    int IndexOf(HWND container) const
    {
        return Skin_FindChildIndex(formIndex, container);
    }
    // Dereferences without a check, so the window must be registered first; AddContainer has done
    // that when it returns.
    SkinChildRecord &RecordOf(HWND container) const
    {
        return *Skin_FormRecord(formIndex)->containers.At(IndexOf(container));
    }

    HWND form = nullptr;
    int formIndex = 0;

private:
    std::unique_ptr<TestMemoryDc> composed_;
    bool transparentChildren_ = false;
    int veilAlpha_ = 160;
};

TEST(SkinContainerCaptionTest, CaptionStandsByTheAlignmentBits)
{
    // For a box 200 wide and a caption of 50, centred gives (200 - 50) / 2 = 75, left a margin of
    // 10, and right 200 - 50 - 10 = 140. No alignment bits count as right. BS_CENTER is BS_LEFT
    // and BS_RIGHT together, so testing a single bit would take a centred caption for a left or
    // right one.
    const struct
    {
        LONG style;
        float x;
    } cases[] = {{BS_GROUPBOX | BS_CENTER, 75.0f},
                 {BS_GROUPBOX | BS_LEFT, 10.0f},
                 {BS_GROUPBOX | BS_RIGHT, 140.0f},
                 {BS_GROUPBOX, 140.0f}};
    for (const auto &c : cases)
        EXPECT_EQ(SkinContainer_CaptionX(c.style, 200, 50), c.x) << std::hex << c.style;
}

// With the caption in the ground colour only the gap in the frame shows; in black the caption shows
// inside its box and nowhere else along the top.
TEST_F(SkinContainerPaintTest, TheFrameIsClearedUnderTheCaptionWhereverItStands)
{
    const std::string caption = "分组标题";
    for (const LONG alignment : {BS_CENTER, BS_LEFT, BS_RIGHT, 0L})
    {
        SCOPED_TRACE(alignment);
        HWND box = Test_CreateChild(form, "Button", BS_GROUPBOX | alignment, 20, 20, 200, 100, 0, caption.c_str());
        SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        SkinContainer_Register(box, 1, 0);
        const SkinChildRecord &record = RecordOf(box);
        ASSERT_EQ(record.isGroupBox, 1);
        const int textWidth = Skin_MeasureTextWidth(caption, record.fontName, record.fontSize, record.fontStyle);
        const int x = static_cast<int>(SkinContainer_CaptionX(BS_GROUPBOX | alignment, 200, textWidth));
        // Guards the loops below: with a width of 0 the column loop would not run at all, and the
        // gap in the frame would pass without being looked at.
        ASSERT_GT(textWidth, 20);

        Skin_SetProp(box, SkinProp::Kj_Ztys, static_cast<INT_PTR>(kGround));
        TestMemoryDc hidden(200, 100, kMagenta);
        SkinContainer_Render(formIndex, IndexOf(box), hidden.Dc());
        for (int column = x; column < x + textWidth; ++column)
            EXPECT_TRUE(Test_NearColour(hidden.Pixel(column, 5), kGround)) << "column " << column;
        // Both points lie 3 pixels outside the caption: x - 3 before its first column, and x +
        // textWidth + 2 after its last, which is x + textWidth - 1. A gap cut too wide would show
        // the ground here.
        EXPECT_LT(Brightness(hidden.Pixel(x - 3, 5)), Brightness(kGround) - 20) << "the frame beside the caption";
        EXPECT_LT(Brightness(hidden.Pixel(x + textWidth + 2, 5)), Brightness(kGround) - 20);
        EXPECT_LT(Brightness(hidden.Pixel(0, 50)), Brightness(kGround) - 20) << "the outline's left side";

        Skin_SetProp(box, SkinProp::Kj_Ztys, static_cast<INT_PTR>(RGB(0, 0, 0)));
        TestMemoryDc shown(200, 100, kMagenta);
        SkinContainer_Render(formIndex, IndexOf(box), shown.Dc());
        int inside = 0;
        int outside = 0;
        // Starts below the frame line tested in row 5 and keeps 3 columns away from the outline's
        // sides, so that a dark pixel can only be text. With a font size of 12 the rows are 7 to
        // 16. Dark means a sum below 288 - 60 = 228.
        for (int y = 7; y <= 1 + record.fontSize + 3; ++y)
            for (int column = 3; column < 197; ++column)
            {
                const bool dark = Brightness(shown.Pixel(column, y)) < Brightness(kGround) - 60;
                const bool inBox = column >= x && column < x + textWidth;
                inside += dark && inBox ? 1 : 0;
                outside += dark && !inBox ? 1 : 0;
            }
        EXPECT_GT(inside, 5) << "the caption is drawn in its box";
        EXPECT_EQ(outside, 0);
        DestroyWindow(box);
    }
}

TEST_F(SkinContainerPaintTest, FillAndFrameOverTheFormsPicture)
{
    const COLORREF red = RGB(255, 0, 0);
    // In the third case a fill of 0 at alpha 255 must leave the ground visible: 0 stands for no
    // fill, not for black. The second reaches the same picture through an alpha of 0.
    const struct
    {
        COLORREF fill;
        int alpha;
        int frameStyle;
        COLORREF centre;
        bool framed;
    } cases[] = {
        {red, 255, 0, red, false}, {red, 0, 0, kGround, false}, {0, 255, 1, kGround, true}, {red, 255, 2, red, true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.frameStyle * 1000 + c.alpha);
        HWND container = AddContainer(10, 10, 120, 80, c.fill, c.alpha, c.frameStyle);
        TestMemoryDc dc(120, 80, kMagenta);
        SkinContainer_Render(formIndex, IndexOf(container), dc.Dc());
        EXPECT_EQ(RecordOf(container).dirty, 0);
        EXPECT_TRUE(Test_NearColour(dc.Pixel(60, 40), c.centre)) << std::hex << dc.Pixel(60, 40);
        // Compared with c.framed rather than just expected true, so the unframed cases also prove
        // that no line is drawn. On the red fill, with a sum of 255, the outer line must be below
        // 235 and the inner one above 275.
        EXPECT_EQ(Brightness(dc.Pixel(0, 40)) < Brightness(dc.Pixel(60, 40)) - 20, c.framed) << "dark outer line";
        EXPECT_EQ(Brightness(dc.Pixel(1, 40)) > Brightness(dc.Pixel(60, 40)) + 20, c.framed) << "light inner line";
        DestroyWindow(container);
    }
}

TEST_F(SkinContainerPaintTest, MovingInvalidatesOnlyASeeThroughFillThatTheContainerPaints)
{
    // An opaque fill looks the same wherever it stands. A see-through one shows the part of the
    // form's picture behind it, which changes with the move from (10, 10) to (30, 20), so it has
    // to be painted again.
    const struct
    {
        int alpha;
        int paintsSelf;
        bool invalidated;
    } cases[] = {{255, 1, false}, {128, 1, true}, {0, 1, true}, {128, 0, false}};
    for (const auto &c : cases)
    {
        HWND container = AddContainer(10, 10, 120, 80, RGB(255, 0, 0), c.alpha, 0, c.paintsSelf);
        UpdateWindow(container);
        ValidateRect(container, nullptr);
        // SWP_NOREDRAW keeps the system from invalidating the window itself, and the region was
        // emptied just before, so an update rectangle found afterwards comes from the container's
        // own handling of the move.
        SetWindowPos(container, nullptr, 30, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        EXPECT_EQ(GetUpdateRect(container, nullptr, FALSE) != 0, c.invalidated) << c.alpha << " " << c.paintsSelf;
        DestroyWindow(container);
    }
}

// Any value but 0 means the container paints itself: its procedure paints it and takes its erase, and the
// fill search of a control inside it stops at it.
TEST_F(SkinContainerPaintTest, AContainerPaintsItselfOnAnyValueButZero)
{
    // A fill of its own for each case, so that no case sees the one before it.
    const struct
    {
        int paintsSelf;
        COLORREF fill;
    } cases[] = {{1, RGB(255, 0, 0)}, {2, RGB(0, 255, 0)}, {-1, RGB(255, 255, 0)}, {0, RGB(0, 0, 255)}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.paintsSelf);
        const bool paints = c.paintsSelf != 0;
        HWND container = AddContainer(10, 10, 120, 80, c.fill, 255, 0, c.paintsSelf);
        HWND inside = Test_CreateChild(container, nullptr, 0, 10, 10, 20, 20);
        RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const COLORREF shown = ScreenPixel(container, 60, 40);
        EXPECT_EQ(Test_NearColour(shown, c.fill), paints) << std::hex << shown;
        // Registration leaves the record dirty and the first paint renders it. With paintsSelf 0
        // the paint does not render, so the mark stays at 1.
        EXPECT_EQ(RecordOf(container).dirty, paints ? 0 : 1) << "rendered at its first paint";
        HDC dc = GetDC(container);
        EXPECT_EQ(SendMessageA(container, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), paints ? 1 : 0);
        ReleaseDC(container, dc);
        // An index of 0 means that no container stopped the search; the list counts from 1, so it
        // cannot be mistaken for an entry.
        EXPECT_EQ(Skin_FindFillingContainer(formIndex, inside, nullptr), paints ? IndexOf(container) : 0);
        DestroyWindow(container);
    }
}

TEST_F(SkinContainerPaintTest, WmSizeMarksDirtyAndMovesEveryDockedWindowButEmptyEntries)
{
    HWND container = AddContainer(10, 10, 300, 200, 0);
    HWND first = Test_CreateChild(container, nullptr, 0, 0, 0, 10, 10);
    HWND second = Test_CreateChild(container, nullptr, 0, 0, 0, 10, 10);
    SkinList<DockedChildEntry> &docked = RecordOf(container).dockedChildren;
    *docked.At(1) = DockedChildEntry{first, 40};
    // Entry 1 was there from registration and now holds the first window. This leaves entry 2
    // empty between the two windows, so a layout loop that stopped at the first gap would never
    // move the second one.
    docked.Append();
    *docked.At(docked.Append()) = DockedChildEntry{second, 70};
    SkinContainer_Render(formIndex, IndexOf(container), nullptr);
    ASSERT_EQ(RecordOf(container).dirty, 0);

    // WM_SIZE is handled before SetWindowPos returns, so the results can be read at once. At 260 x
    // 180 both windows get the width 260 - 4 = 256, and their heights are 180 - 40 = 140 and 180 -
    // 70 = 110.
    SetWindowPos(container, nullptr, 0, 0, 260, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(RecordOf(container).dirty, 1);
    const struct
    {
        HWND page;
        int top;
    } pages[] = {{first, 40}, {second, 70}};
    for (const auto &p : pages)
    {
        RECT placed{};
        GetWindowRect(p.page, &placed);
        MapWindowPoints(nullptr, container, reinterpret_cast<POINT *>(&placed), 2);
        EXPECT_EQ(placed.left, 2);
        EXPECT_EQ(placed.top, p.top);
        EXPECT_EQ(placed.right, 2 + 260 - 4) << "the client width less 4";
        EXPECT_EQ(placed.bottom, 180) << "down to the client bottom";
    }
}

// The label's brush shows what lies behind it: the container's fill at its alpha over the form's picture.
TEST_F(SkinContainerPaintTest, ALabelInAFilledContainerGetsTheFillAsItsBackground)
{
    // With no veil over the picture, the expected colours are exactly the fill or the ground,
    // without a tint to allow for.
    g_veilAlpha = 0;
    const COLORREF fill = RGB(0xEC, 0xEC, 0xEC);
    const struct
    {
        int alpha;
        bool seeThrough;
        COLORREF expected;
    } cases[] = {{255, true, fill}, {0, true, kGround}, {255, false, 0}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.alpha);
        g_transparentChildren = c.seeThrough;
        HWND container = AddContainer(10, 10, 200, 100, fill, c.alpha);
        HWND label = Test_CreateChild(container, "Static", SS_LEFT, 10, 10, 80, 20, 0, "标签");
        HDC dc = GetDC(label);
        const LRESULT brush =
            SendMessageA(container, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
        ReleaseDC(label, dc);
        if (c.seeThrough)
        {
            // The brush handed back must be the very one kept in the label's property; the bitmap
            // in the other property then tells which pixels it paints with.
            EXPECT_EQ(brush, Skin_GetProp(label, SkinProp::Kj_dxjb));
            HBITMAP bitmap = Skin_GetPropHandle<HBITMAP>(label, SkinProp::Kj_wtjb);
            EXPECT_TRUE(Test_NearColour(Test_BitmapPixel(bitmap, 5, 5), c.expected))
                << std::hex << Test_BitmapPixel(bitmap, 5, 5);
        }
        else
            EXPECT_EQ(Skin_GetProp(label, SkinProp::Kj_dxjb), 0) << "passed on without a brush of the skin";
        DestroyWindow(container);
    }
}

// The upper container lies over part of the lower one; rendering or repainting the lower one leaves
// the upper one's pixels as they were.
TEST_F(SkinContainerPaintTest, RepaintingTheLowerOfTwoOverlappingContainersKeepsTheUpperOnesPixels)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF green = RGB(0, 255, 0);
    // In form coordinates the lower window covers x 10 to 209 and y 10 to 159, the upper one x 100
    // to 299 and y 60 to 209. The point (20, 20) of the upper is (120, 80), inside the overlap;
    // that of the lower is (30, 30), outside it. WS_CLIPSIBLINGS keeps the lower one's DC off the
    // overlap.
    HWND lower = AddContainer(10, 10, 200, 150, red, 255, 0, 1, WS_CLIPSIBLINGS);
    HWND upper = AddContainer(100, 60, 200, 150, green, 255, 0, 1, WS_CLIPSIBLINGS);
    SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_TRUE(Test_NearColour(ScreenPixel(upper, 20, 20), green));
    ASSERT_TRUE(Test_NearColour(ScreenPixel(lower, 20, 20), red));

    // A null target sends the result to the container's own window, so this drawing happens
    // outside WM_PAINT and could reach the overlap without an update region to limit it.
    SkinContainer_Render(formIndex, IndexOf(lower), nullptr);
    EXPECT_TRUE(Test_NearColour(ScreenPixel(upper, 20, 20), green)) << "render";
    EXPECT_TRUE(Test_NearColour(ScreenPixel(lower, 20, 20), red));

    // Nothing is waiting to be rendered, so the repaint starts from a finished container, unlike
    // the first paint of the form above.
    ASSERT_EQ(RecordOf(lower).dirty, 0);
    RedrawWindow(lower, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(Test_NearColour(ScreenPixel(upper, 20, 20), green)) << "repaint";
    EXPECT_TRUE(Test_NearColour(ScreenPixel(lower, 20, 20), red));
}
} // namespace
