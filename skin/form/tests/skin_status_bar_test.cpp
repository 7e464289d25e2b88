// Title and status bar: the rectangle tables of the status items, the item picture's place, a changed
// item that changes only its own pixels, the title box, the style calls, and an item of negative width.
#include <algorithm>

#include "skin/form/skin_form_paint.h"
#include "skin/form/skin_status_bar.h"
#include "skin/form/skin_title.h"
#include "skin/manager/skin_form_table.h"
#include "skin/tests/skin_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
// Pictures are made in this red so that the pixel checks can tell a picture from the bar it is
// drawn on.
constexpr COLORREF kRed = RGB(230, 20, 20);

// An item without a picture; a test that needs one sets image afterwards. Width -1 asks for a
// stretching item.
StatusItemRecord Item(int width, const char *text = "")
{
    return StatusItemRecord{width, text, {}, 0};
}

bool SameRect(const GfxRect &a, const GfxRect &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Gives the tests forms with a status bar 25 high, and pixel snapshots that can be compared before
// and after a call.
class SkinStatusBarTest : public SkinFormTest
{
protected:
    // Returns the form's index for Skin_FormRecord, not its window. std::nullopt hands on "no
    // items given", for which the form is expected to hold one item of width -1.
    int FormWithItems(std::optional<std::vector<StatusItemRecord>> items, int width = 800, int height = 600)
    {
        TestFormOptions options;
        options.attach.statusHeight = 25;
        options.attach.statusItems = std::move(items);
        return AddSkinnedForm(20, 20, width, height, options);
    }

    // Reads row by row, so pixel (x, y) ends up at index y * width + x; the comparing tests rely
    // on that order.
    static std::vector<COLORREF> Pixels(HDC dc, int width, int height)
    {
        // GDI may batch drawing calls; the flush completes them before the pixels are read.
        GdiFlush();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(GetPixel(dc, x, y));
        return pixels;
    }
};

TEST_F(SkinStatusBarTest, ItemRectanglesFollowTheirWidths)
{
    // One form per case: the items it is created with and the rectangles expected from left to
    // right.
    struct Case
    {
        const char *name;
        std::optional<std::vector<StatusItemRecord>> items;
        std::vector<GfxRect> rects;
    };
    // The bar of an 800 x 600 form starts at x = 3 and is 800 - 6 = 794 wide, with its top at 600
    // - 25 - 4 = 571. Each item starts where the one before it ends. Fixed widths are not clipped:
    // in the first case the last item ends at 553 + 250 = 803, past the bar's end at 797. The -1
    // item gets 794 - 150 = 644, what is left after the item before it.
    const Case cases[] = {
        {"150, 150, 250, 250",
         std::vector<StatusItemRecord>{Item(150), Item(150), Item(250), Item(250)},
         {{3, 571, 150, 25}, {153, 571, 150, 25}, {303, 571, 250, 25}, {553, 571, 250, 25}}},
        {"150, -1, 100",
         std::vector<StatusItemRecord>{Item(150), Item(-1), Item(100)},
         {{3, 571, 150, 25}, {153, 571, 644, 25}, {797, 571, 100, 25}}},
        {"no items", std::nullopt, {{3, 571, 794, 25}}},
    };
    for (const Case &c : cases)
    {
        const SkinFormRecord &form = *Skin_FormRecord(FormWithItems(c.items));
        EXPECT_TRUE(SameRect(form.statusRect, GfxRect{3, 571, 794, 25})) << c.name;
        ASSERT_EQ(form.statusItemRects.Count(), static_cast<int>(c.rects.size())) << c.name;
        ASSERT_EQ(form.statusItems.Count(), static_cast<int>(c.rects.size())) << c.name;
        // The form's tables count from 1, the expected vector from 0, hence the i - 1.
        for (int i = 1; i <= form.statusItemRects.Count(); ++i)
        {
            const GfxRect &r = *form.statusItemRects.At(i);
            EXPECT_TRUE(SameRect(r, c.rects[i - 1]))
                << c.name << " item " << i << ": " << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
        }
    }
    // Index 3 is the form added by the last case, the one without items.
    EXPECT_EQ(Skin_FormRecord(3)->statusItems.At(1)->width, -1) << "one empty stretching item";
}

TEST_F(SkinStatusBarTest, LayoutFollowsTheClientSize)
{
    const int form = FormWithItems(std::vector<StatusItemRecord>{Item(150), Item(-1), Item(100)});
    SkinFormRecord &record = *Skin_FormRecord(form);
    // SWP_NOMOVE makes the two zeros meaningless: only the size changes, to 900 x 500.
    SetWindowPos(record.window, nullptr, 0, 0, 900, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // record is a reference, so the new rectangles show in it without fetching it again. The
    // stretching item grows with the bar: 894 - 150 = 744, and item 3 moves to 153 + 744 = 897.
    SkinManager_LayoutStatusBar(form);
    EXPECT_TRUE(SameRect(record.statusRect, GfxRect{3, 471, 894, 25}));
    EXPECT_TRUE(SameRect(*record.statusItemRects.At(1), GfxRect{3, 471, 150, 25}));
    EXPECT_TRUE(SameRect(*record.statusItemRects.At(2), GfxRect{153, 471, 744, 25}));
    EXPECT_TRUE(SameRect(*record.statusItemRects.At(3), GfxRect{897, 471, 100, 25}));
}

TEST_F(SkinStatusBarTest, ItemPictureSitsTwoPixelsInAndCentred)
{
    StatusItemRecord withPicture = Item(150, "");
    withPicture.image = Test_PicturePng(16, 16, kRed);
    const int form = FormWithItems(std::vector<StatusItemRecord>{Item(100), withPicture}, 400, 300);
    SkinManager_PaintForm(form, nullptr, false);
    const SkinFormRecord &record = *Skin_FormRecord(form);
    // Item 2 starts at 3 + 100 = 103, so an offset that ignored the first item would miss the
    // picture. The 4.5 is (25 - 16) / 2, which puts the picture from y + 4.5 to y + 20.5 and from
    // x + 2 to x + 18.
    const GfxRect &r = *record.statusItemRects.At(2);
    GdiFlush();
    // Drawn at (x + 2, y + 4.5): its middle is red, the columns beside and the rows above and below are not.
    auto red = [&](int x, int y) {
        return Test_NearColour(GetPixel(record.composedDc, x, y), kRed, 8);
    };
    EXPECT_TRUE(red(r.x + 10, r.y + 12));
    EXPECT_TRUE(red(r.x + 4, r.y + 7));
    EXPECT_TRUE(red(r.x + 16, r.y + 18));
    // The outer checks lie just past those edges. Rows y + 4 and y + 20 are only half covered and
    // may be blended, so neither is tested.
    EXPECT_FALSE(red(r.x + 1, r.y + 12));
    EXPECT_FALSE(red(r.x + 19, r.y + 12));
    EXPECT_FALSE(red(r.x + 10, r.y + 3));
    EXPECT_FALSE(red(r.x + 10, r.y + 21));
}

TEST_F(SkinStatusBarTest, SetStatusItemChangesOnlyItsOwnPixels)
{
    const int form =
        FormWithItems(std::vector<StatusItemRecord>{Item(100, "一"), Item(120, "二"), Item(-1, "三")}, 400, 300);
    SkinManager_PaintForm(form, nullptr, false);
    SkinFormRecord &record = *Skin_FormRecord(form);
    // Taken after the full paint, so any later difference comes from the SkinManager_SetStatusItem
    // call alone.
    const std::vector<COLORREF> before = Pixels(record.composedDc, 400, 300);
    ASSERT_TRUE(SkinManager_SetStatusItem(record.window, 2, "新的文字", Test_PicturePng(12, 12, kRed)));
    EXPECT_EQ(record.statusItems.At(2)->text, "新的文字");
    const std::vector<COLORREF> after = Pixels(record.composedDc, 400, 300);
    // Item 2 covers x 103 to 222 and y 271 to 295; both ranges exclude the right and bottom edge.
    const GfxRect &r = *record.statusItemRects.At(2);
    int changedInside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
        {
            const size_t i = static_cast<size_t>(y * 400 + x);
            const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            if (inside)
                changedInside += before[i] != after[i];
            else
                ASSERT_EQ(before[i], after[i]) << "changed outside the item at " << x << ", " << y;
        }
    // The picture alone covers 12 x 12 = 144 pixels; the replaced text adds to that.
    EXPECT_GT(changedInside, 100);

    // An empty text is a value and clears the old one, unlike the omitted picture.
    EXPECT_TRUE(SkinManager_SetStatusItem(record.window, 2, ""));
    EXPECT_TRUE(record.statusItems.At(2)->text.empty());
    EXPECT_FALSE(record.statusItems.At(2)->image.empty()) << "an omitted picture stays";
    // Items are numbered from 1, so 0 and 4 are the nearest numbers outside the three items. The
    // last call uses a window that is no skinned form.
    EXPECT_FALSE(SkinManager_SetStatusItem(record.window, 0, "x"));
    EXPECT_FALSE(SkinManager_SetStatusItem(record.window, 4, "x"));
    EXPECT_FALSE(SkinManager_SetStatusItem(AddWindow(0, 0, 50, 50), 1, "x"));
}

TEST_F(SkinStatusBarTest, ItemOfNegativeWidthDrawsWithoutHarm)
{
    const int form =
        FormWithItems(std::vector<StatusItemRecord>{Item(150, "a"), Item(-5, "b"), Item(100, "c")}, 400, 300);
    SkinManager_PaintForm(form, nullptr, true);
    const SkinFormRecord &record = *Skin_FormRecord(form);
    const std::vector<COLORREF> before = Pixels(record.composedDc, 400, 300);
    EXPECT_TRUE(SkinManager_SetStatusItem(record.window, 2, "still b"));
    const std::vector<COLORREF> after = Pixels(record.composedDc, 400, 300);
    // Rows are stored from the top, so the first 271 * 400 values are the pixels above the bar.
    // Changes within the bar itself are not checked here.
    const size_t statusTop = static_cast<size_t>(record.statusRect.y) * 400;
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + statusTop, after.begin())) << "nothing above the bar";
}

TEST_F(SkinStatusBarTest, StyleTakesItsDefaultsForWhatIsNotGiven)
{
    const int form = FormWithItems(std::nullopt, 400, 300);
    SkinFormRecord &record = *Skin_FormRecord(form);
    // The two numbers are the inverse text flag and the glow flag. The colours fall back to black
    // text and white glow, and the font is the one the form already had.
    ASSERT_TRUE(SkinManager_SetStatusBarStyle(record.window, 0, 1));
    EXPECT_FALSE(record.statusInverseText);
    EXPECT_TRUE(record.statusGlow);
    EXPECT_EQ(record.statusTextColour, 0u);
    EXPECT_EQ(record.statusGlowColour, 0xFFFFFFu);
    EXPECT_EQ(record.statusFontName, "宋体");
    EXPECT_EQ(record.statusFontSize, 12);

    // The omitted inverse flag becomes true although the call before set it to false: the default
    // replaces the old value.
    ASSERT_TRUE(SkinManager_SetStatusBarStyle(record.window, std::nullopt, 1, RGB(1, 2, 3), std::nullopt, "黑体", 14));
    EXPECT_TRUE(record.statusInverseText);
    EXPECT_TRUE(record.statusGlow);
    EXPECT_EQ(record.statusTextColour, RGB(1, 2, 3));
    EXPECT_EQ(record.statusFontName, "黑体");
    EXPECT_EQ(record.statusFontSize, 14);

    // Flags and font differ here: the glow set by the last call is dropped, while the font name is
    // kept.
    ASSERT_TRUE(SkinManager_SetStatusBarStyle(record.window));
    EXPECT_TRUE(record.statusInverseText);
    EXPECT_FALSE(record.statusGlow);
    EXPECT_EQ(record.statusFontName, "黑体") << "the font stays";
    EXPECT_FALSE(SkinManager_SetStatusBarStyle(AddWindow(0, 0, 50, 50)));
}

TEST_F(SkinStatusBarTest, TitleBoxAndItsRedraw)
{
    TestFormOptions options;
    options.attach.captionHeight = 60;
    const int form = AddSkinnedForm(20, 20, 800, 200, options);
    SkinFormRecord &record = *Skin_FormRecord(form);
    record.captionStrip.width = 110;
    const RECT box = Skin_TitleBox(form);
    EXPECT_EQ(box.left, 9);
    EXPECT_EQ(box.top, 8);
    EXPECT_EQ(box.right, 683);
    EXPECT_EQ(box.bottom, 40);

    SetWindowTextA(record.window, "标题");
    SkinManager_PaintForm(form, nullptr, false);
    // The pixel read next is the icon's middle: 9 + 8 = 17 and 5 + 8 = 13.
    GdiFlush();
    // The icon (the test program's red "DEFAULT_ICON") is drawn 17 x 17 at (9, 5).
    EXPECT_TRUE(Test_NearColour(GetPixel(record.composedDc, 17, 13), RGB(0xE0, 0, 0), 8));
    // Sampled far to the right of the short title, so no text covers the point before or after the
    // redraw.
    const COLORREF clean = GetPixel(record.captionBandDc, 600, 30);

    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // The stain reaches beyond the box on all four sides. That leaves (690, 30), right of 683, and
    // (600, 42), below 40, as stained points that the redraw must not touch.
    const RECT stain{5, 5, 700, 45};
    FillRect(record.composedDc, &stain, white);
    // Passed in without a context; a null handle after the call shows that none is left open on
    // the composed DC.
    GfxGraphics graphics;
    SkinManager_DrawTitle(form, graphics, false, std::string("新标题"));
    GdiFlush();
    EXPECT_EQ(GetPixel(record.composedDc, 600, 30), clean) << "the box is restored from the caption band";
    EXPECT_EQ(GetPixel(record.composedDc, 690, 30), RGB(255, 255, 255)) << "outside the box nothing changes";
    EXPECT_EQ(GetPixel(record.composedDc, 600, 42), RGB(255, 255, 255));
    EXPECT_EQ(graphics.GetNativeHandle(), nullptr) << "the context is deleted again";
}
} // namespace
