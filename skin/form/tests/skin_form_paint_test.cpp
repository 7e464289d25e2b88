// The painting pipeline: the frame bitmaps and window properties of full redraws, the clean bands, the
// copy to the window (or none), the rounded region, the invalidation of the form's own controls, and when
// presenting recomposes (no frame, a frame of another size) or a redraw is only marked (empty client).
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_form_fixture.h"

namespace
{
constexpr COLORREF kGreen = RGB(0, 200, 0);

// The struct starts zeroed, so a handle that GetObject cannot read gives 0 x 0 instead of stray
// values.
SIZE BitmapSize(HGDIOBJ bitmap)
{
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

SIZE SelectedBitmapSize(HDC dc)
{
    return BitmapSize(GetCurrentObject(dc, OBJ_BITMAP));
}

// Reads what is on the window, as opposed to the composed frame. A point outside the DC's clipping
// region reads as CLR_INVALID.
COLORREF WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

// Draws directly, outside WM_PAINT, and so leaves the window's update area as it was. The colour
// serves as a mark that a later copy must replace or leave.
void FillWindow(HWND window, COLORREF colour)
{
    HDC dc = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

// With FALSE the call only looks: it neither erases nor validates, so asking twice gives the same
// answer.
bool HasUpdate(HWND window)
{
    return GetUpdateRect(window, nullptr, FALSE) != 0;
}

class SkinFormPaintTest : public SkinFormTest
{
protected:
    // The caption height of 40 and the status height of 25 are the band heights that the tests
    // below expect.
    int StatusForm(int width = 400, int height = 300)
    {
        TestFormOptions options;
        options.attach.statusHeight = 25;
        options.attach.captionHeight = 40;
        return AddSkinnedForm(30, 30, width, height, options);
    }

    // Unlike SkinManager_PaintForm, which composes on each call for a non-empty client, this path
    // composes only if the frame is missing or has another size, and otherwise just copies.
    static void Present(int formIndex)
    {
        HWND window = Skin_FormRecord(formIndex)->window;
        HDC dc = GetDC(window);
        SkinManager_PresentForm(formIndex, dc);
        ReleaseDC(window, dc);
    }

    // SWP_NOMOVE makes the two zeros count for nothing. The composed frame keeps its old size
    // until the next paint or present.
    static void Resize(int formIndex, int width, int height)
    {
        SetWindowPos(Skin_FormRecord(formIndex)->window, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
};

TEST_F(SkinFormPaintTest, FirstRedrawKeepsTheInitialBitmapLaterOnesDeleteTheFrame)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    // The counter runs on over all forms, so the tests compare differences from a value taken at
    // the start.
    const int redraws = Skin_FullRedrawCount();
    // Set by hand, so that its clearing by the redraw can be observed.
    record.fullRedraw = true;
    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_FALSE(record.fullRedraw);
    ASSERT_NE(record.composedDc, nullptr);
    // Ck_Ycjdx holds the bitmap the memory DC was created with, Ck_wtjbdx the frame now selected.
    // The first must survive all redraws, the second changes with each one.
    const HGDIOBJ initial = Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_Ycjdx);
    const HGDIOBJ first = Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_wtjbdx);
    ASSERT_EQ(GetObjectType(initial), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(BitmapSize(initial).cx, 1) << "a new memory DC's own bitmap";
    EXPECT_EQ(first, GetCurrentObject(record.composedDc, OBJ_BITMAP));
    EXPECT_EQ(SelectedBitmapSize(record.composedDc).cx, 400);
    EXPECT_EQ(SelectedBitmapSize(record.composedDc).cy, 300);

    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_EQ(Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_Ycjdx), initial);
    // GetObjectType returns 0 for a handle that is no longer a GDI object. A frame kept here would
    // leak one bitmap per full redraw.
    EXPECT_EQ(GetObjectType(first), 0u) << "the first frame is deleted";
    const HGDIOBJ second = Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_wtjbdx);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, GetCurrentObject(record.composedDc, OBJ_BITMAP));
    // Both paints count as full redraws although the size did not change between them.
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 2);
}

TEST_F(SkinFormPaintTest, CleanBandsHoldTheBackgroundOfTheCaptionAndTheStatusBar)
{
    g_baseColour = RGB(100, 110, 120);
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    // A row of wide letters gives the title many pixels to be counted below.
    SetWindowTextA(record.window, "WWWWWWWW");
    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_EQ(SelectedBitmapSize(record.captionBandDc).cx, 400);
    EXPECT_EQ(SelectedBitmapSize(record.captionBandDc).cy, 40);
    // The status band is as wide as statusRect, not as the form, and has its own origin: the
    // band's (100, 12) is statusRect.x + 100, statusRect.y + 12 in the frame.
    EXPECT_EQ(SelectedBitmapSize(record.statusBandDc).cx, record.statusRect.width);
    EXPECT_EQ(SelectedBitmapSize(record.statusBandDc).cy, 25);
    // Neither the title, the caption buttons nor the items' gloss are in the bands.
    GdiFlush();
    // Counts differing pixels over columns 29 to 119 and rows 8 to 29, 91 * 22 = 2002 in all. The
    // band must have none of them, the frame more than 50.
    int titleInBand = 0, titleInFrame = 0;
    for (int x = 29; x < 120; ++x)
        for (int y = 8; y < 30; ++y)
        {
            // The comparison yields 0 or 1, so adding it counts the pixels that are not
            // background.
            titleInBand += GetPixel(record.captionBandDc, x, y) != RGB(100, 110, 120);
            titleInFrame += GetPixel(record.composedDc, x, y) != RGB(100, 110, 120);
        }
    EXPECT_EQ(titleInBand, 0);
    EXPECT_GT(titleInFrame, 50);
    EXPECT_EQ(GetPixel(record.statusBandDc, 100, 12), RGB(100, 110, 120));
    EXPECT_NE(GetPixel(record.composedDc, record.statusRect.x + 100, record.statusRect.y + 12), RGB(100, 110, 120));

    TestFormOptions bare;
    bare.attach.hasCaption = false;
    const int plain = AddSkinnedForm(30, 400, 300, 200, bare);
    SkinManager_PaintForm(plain, nullptr, false);
    EXPECT_EQ(Skin_FormRecord(plain)->captionBandDc, nullptr) << "no caption band without a caption";
    EXPECT_NE(Skin_FormRecord(plain)->statusBandDc, nullptr) << "the status band is made, empty";
}

TEST_F(SkinFormPaintTest, PresentFalseCopiesNothingPresentTrueCopiesTheFrame)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    // Green does not occur in the frame's place by itself, so a window still green after the paint
    // shows that nothing was copied.
    FillWindow(record.window, kGreen);
    record.fullRedraw = true;
    SkinManager_PaintForm(form, nullptr, false);
    // Composing clears the flag, whether or not the frame is then copied to the window.
    EXPECT_FALSE(record.fullRedraw);
    EXPECT_EQ(WindowPixel(record.window, 200, 150), kGreen);
    SkinManager_PaintForm(form, nullptr, true);
    GdiFlush();
    // One point in the middle, one at each end of the caption, and one in the status bar near the
    // bottom.
    for (const POINT p : {POINT{200, 150}, POINT{10, 10}, POINT{380, 10}, POINT{200, 285}})
        EXPECT_EQ(WindowPixel(record.window, p.x, p.y), GetPixel(record.composedDc, p.x, p.y)) << p.x << ", " << p.y;
}

TEST_F(SkinFormPaintTest, WindowCopyLeavesVisibleChildrenAlone)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    // The child covers x 100 to 179 and y 100 to 159 of the form.
    HWND child = Test_CreateChild(record.window, nullptr, 0, 100, 100, 80, 60);
    FillWindow(child, kGreen);
    SkinManager_PaintForm(form, nullptr, true);
    EXPECT_EQ(WindowPixel(child, 40, 30), kGreen);
    // Marks the form again, so that the second copy, now through Present, can be told from the
    // first.
    FillWindow(record.window, RGB(0, 0, 255));
    Present(form);
    GdiFlush();
    EXPECT_EQ(WindowPixel(child, 40, 30), kGreen);
    // The first four points lie just outside the child's left, right, top and bottom edges. They
    // must carry the frame, so the area left out is no larger than the child.
    for (const POINT p : {POINT{99, 130}, POINT{181, 130}, POINT{140, 99}, POINT{140, 161}, POINT{300, 200}})
        EXPECT_EQ(WindowPixel(record.window, p.x, p.y), GetPixel(record.composedDc, p.x, p.y)) << p.x << ", " << p.y;
}

TEST_F(SkinFormPaintTest, RegionIsOnePixelLargerThanTheClientArea)
{
    const int form = StatusForm();
    HWND window = Skin_FormRecord(form)->window;
    // The second size checks that the region is made again after a resize and not kept from the
    // first paint.
    for (const SIZE size : {SIZE{400, 300}, SIZE{520, 330}})
    {
        Resize(form, size.cx, size.cy);
        SkinManager_PaintForm(form, nullptr, false);
        // GetWindowRgn copies into a region that must already exist, hence the empty one. ERROR
        // would mean that the window has no region set.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(window, region), ERROR);
        HRGN expected = CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, 5, 5);
        // The four 5 x 5 corners follow the round-rect region of (0, 0, W + 1, H + 1) with 5 x 5 ellipses.
        for (const POINT corner :
             {POINT{0, 0}, POINT{size.cx - 5, 0}, POINT{0, size.cy - 5}, POINT{size.cx - 5, size.cy - 5}})
            for (int dy = 0; dy < 5; ++dy)
                for (int dx = 0; dx < 5; ++dx)
                {
                    // Turns an offset within a 5 x 5 corner block into form coordinates. The
                    // corner at the bottom right of 400 x 300 runs from (395, 295) to (399, 299).
                    const int x = corner.x + dx, y = corner.y + dy;
                    EXPECT_EQ(PtInRegion(region, x, y), PtInRegion(expected, x, y)) << x << ", " << y;
                }
        RECT box{};
        GetRgnBox(region, &box);
        EXPECT_EQ(box.right, size.cx) << "GDI leaves out the last column and row of the 0..W+1 box";
        EXPECT_EQ(box.bottom, size.cy);
        EXPECT_FALSE(PtInRegion(region, 0, 0)) << "rounded corner";
        EXPECT_TRUE(PtInRegion(region, size.cx - 1, size.cy / 2));
        // Both regions belong to the test: GetWindowRgn filled a copy, so deleting it leaves the
        // window's shape alone.
        DeleteObject(expected);
        DeleteObject(region);
    }
}

TEST_F(SkinFormPaintTest, AFullRedrawAtTheSameSizeLeavesTheRegionAndTheWindowsAlone)
{
    const int form = StatusForm();
    HWND window = Skin_FormRecord(form)->window;
    HWND child = Test_CreateChild(window, "Button", BS_PUSHBUTTON, 10, 50, 60, 24);
    // The first paint sets the shape, and that may invalidate. Only the redraws after it are held
    // to leaving the windows alone.
    SkinManager_PaintForm(form, nullptr, false);
    for (int redraw = 0; redraw < 2; ++redraw)
    {
        SCOPED_TRACE(redraw);
        // Empties the update areas, so that whatever is found after the paint was caused by that
        // paint.
        for (HWND w : {window, child})
            ValidateRect(w, nullptr);
        SkinManager_PaintForm(form, nullptr, false);
        EXPECT_FALSE(HasUpdate(window)) << "the shape set again repaints the whole window";
        EXPECT_FALSE(HasUpdate(child));
    }
    Resize(form, 420, 310);
    // Validated after the resize as well, because the resize itself can invalidate. The update
    // found below then comes from the new shape.
    for (HWND w : {window, child})
        ValidateRect(w, nullptr);
    SkinManager_PaintForm(form, nullptr, false);
    EXPECT_TRUE(HasUpdate(window)) << "a new size gives a new shape";
}

TEST_F(SkinFormPaintTest, OnlyTheFormsDirectControlsAreInvalidated)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    HWND direct = Test_CreateChild(record.window, "Button", BS_PUSHBUTTON, 10, 50, 60, 24);
    HWND box = Test_CreateChild(record.window, "Button", BS_GROUPBOX, 100, 50, 150, 100);
    // The nested button's parent is the group box, not the form.
    HWND nested = Test_CreateChild(box, "Button", BS_PUSHBUTTON, 10, 20, 60, 24);
    HWND list = Test_CreateChild(record.window, nullptr, 0, 260, 50, 100, 100);
    HWND inList = Test_CreateChild(list, nullptr, 0, 5, 5, 30, 30);
    record.buttons.At(record.buttons.TakeOrAppend())->window = direct;
    // Registered like the direct button on purpose: when nested is left alone, that is because of
    // its parent and not because the record does not know it.
    record.buttons.At(record.buttons.TakeOrAppend())->window = nested;
    // Only the list is registered. inList is in no list of the record, so it can be reached only
    // through its parent.
    record.listControls.At(record.listControls.TakeOrAppend())->window = list;
    const HWND all[] = {direct, box, nested, list, inList};

    // Painted and then validated, so that the call below is the only possible source of update
    // areas.
    SkinManager_PaintForm(form, nullptr, false);
    for (HWND window : all)
        ValidateRect(window, nullptr);
    Skin_InvalidateFormControls(form);
    EXPECT_TRUE(HasUpdate(direct));
    EXPECT_TRUE(HasUpdate(list));
    EXPECT_TRUE(HasUpdate(inList)) << "a list-type control's children go with it";
    EXPECT_FALSE(HasUpdate(nested)) << "a control inside a group box is left alone";
    EXPECT_FALSE(HasUpdate(box)) << "the group box is no skinned control";
}

TEST_F(SkinFormPaintTest, PresentComposesFirstWhenTheFrameIsMissingOrOfAnotherSize)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    const int redraws = Skin_FullRedrawCount();
    // No paint came before, so composedDc is still null and presenting has to compose the frame
    // itself.
    Present(form);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 1) << "no frame yet";
    ASSERT_NE(record.composedDc, nullptr);
    Present(form);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 1) << "a fitting frame is only copied";

    Resize(form, 480, 320);
    Present(form);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 2) << "after a resize the frame is recomposed once";
    EXPECT_EQ(SelectedBitmapSize(record.composedDc).cx, 480);
    EXPECT_EQ(SelectedBitmapSize(record.composedDc).cy, 320);
    // The recomposed frame now fits the client area, so this call copies and the count stays.
    Present(form);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws + 2);
    GdiFlush();
    // Column 470 is beyond the old width of 400, so it can match only if the new frame was copied.
    EXPECT_EQ(WindowPixel(record.window, 470, 200), GetPixel(record.composedDc, 470, 200));
}

TEST_F(SkinFormPaintTest, EmptyClientAreaIsOnlyMarkedForAFullRedraw)
{
    const int form = StatusForm();
    SkinFormRecord &record = *Skin_FormRecord(form);
    // Composes a 400 x 300 frame first, so that the test can show it surviving the paint of an
    // empty client area.
    SkinManager_PaintForm(form, nullptr, false);
    const HGDIOBJ frame = Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_wtjbdx);
    const int redraws = Skin_FullRedrawCount();

    // Minimizing leaves a client area without width or height, which the assertion below confirms
    // before anything is concluded from it.
    ShowWindow(record.window, SW_MINIMIZE);
    RECT client{};
    GetClientRect(record.window, &client);
    ASSERT_TRUE(IsRectEmpty(&client)) << client.right << " x " << client.bottom;
    SkinManager_PaintForm(form, nullptr, true);
    // The mark is what remains of the request: nothing was composed or counted, and a later paint
    // with a real client area clears it.
    EXPECT_TRUE(record.fullRedraw);
    EXPECT_EQ(Skin_FullRedrawCount(), redraws);
    EXPECT_EQ(GetCurrentObject(record.composedDc, OBJ_BITMAP), frame) << "the frame stays selected and recorded";
    EXPECT_EQ(Skin_GetPropHandle<HGDIOBJ>(record.window, SkinProp::Ck_wtjbdx), frame);
    EXPECT_EQ(SelectedBitmapSize(record.composedDc).cx, 400);

    // A form never painted before: with an empty client area not even the DC is created, so code
    // that reads composedDc must expect null.
    const int fresh = StatusForm(300, 200);
    ShowWindow(Skin_FormRecord(fresh)->window, SW_MINIMIZE);
    SkinManager_PaintForm(fresh, nullptr, false);
    EXPECT_TRUE(Skin_FormRecord(fresh)->fullRedraw);
    EXPECT_EQ(Skin_FormRecord(fresh)->composedDc, nullptr);
}
} // namespace
