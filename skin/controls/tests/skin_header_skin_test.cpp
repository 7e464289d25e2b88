// The header skin on a shown form: item hover by sent mouse messages with the 5-pixel edge zone, the held
// button, headers without buttons, the widened last item of a list view's header, items of no width and
// the placing of an item's text.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "skin/controls/skin_header.h"
#include "skin/controls/tests/skin_control_test_form.h"

namespace
{
// A marker colour that the painted header is not expected to show: once it is gone from a pixel,
// the header was painted there.
constexpr COLORREF kMark = RGB(255, 0, 255);

class SkinHeaderSkinTest : public SkinControlFormTest
{
};

// Appends an item by inserting it at the index equal to the current item count. HDF_STRING is
// added to the caller's format so that the text is displayed.
void AddItem(HWND header, int width, const char *text = "", int format = HDF_LEFT)
{
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = width;
    // HDITEMA wants a non-const pointer because the same structure also serves for reading text
    // back; inserting does not write through it.
    item.pszText = const_cast<char *>(text);
    item.fmt = format | HDF_STRING;
    const LRESULT count = SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
    SendMessageA(header, HDM_INSERTITEMA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
}

// A header of three items 100 pixels wide.
HWND ThreeItemHeader(HWND form, DWORD style)
{
    // The items cover x 0 to 299 of a control 400 pixels wide, so x 300 to 399 is header without
    // an item.
    HWND header = Test_CreateChild(form, WC_HEADERA, style, 10, 10, 400, 24);
    for (int i = 0; i < 3; ++i)
        AddItem(header, 100);
    return header;
}

// Whether the message repainted the header: a pixel of the third item is marked first.
bool Repaints(HWND header, UINT message, int x)
{
    // The mark stays at x 250 whichever item the mouse is over, so a lost mark shows that more
    // than the hovered item was painted.
    Test_MarkWindowPixel(header, 250, 12, kMark);
    SendMessageA(header, message, 0, MAKELPARAM(x, 12));
    return Test_WindowPixel(header, 250, 12) != kMark;
}

TEST_F(SkinHeaderSkinTest, HoverFollowsItemsAndClearsAtTheirEdges)
{
    HWND form = NewForm(450, 100);
    HWND header = ThreeItemHeader(form, HDS_BUTTONS);
    SkinFormRecord &formRecord = Attach(form);
    const SkinHeaderRecord &record = *formRecord.headers.At(1);
    ASSERT_EQ(record.hasButtons, 1);

    // Steps build on each other. Item 2 covers x 100 to 199: 104 lies in its first five pixels and
    // 197 in its last five, so neither makes it hot. For item 3, 204 is still edge and 205 is hot.
    // At 350 there is no item. The move from 197 to 204 repaints although the hot item stays 0.
    struct Step
    {
        int x;
        int hotItem;
        bool repaints;
    } steps[] = {
        {50, 1, true},  {60, 1, false}, {94, 1, false}, {150, 2, true}, {197, 0, true},
        {204, 0, true}, {205, 3, true}, {104, 0, true}, {150, 2, true}, {350, 0, true},
    };
    for (const Step &step : steps)
    {
        // This call also sends the move, so it has to come before the checks of the record.
        EXPECT_EQ(Repaints(header, WM_MOUSEMOVE, step.x), step.repaints) << "x " << step.x;
        EXPECT_EQ(record.hotItem, step.hotItem) << "x " << step.x;
        EXPECT_EQ(record.paintedHotItem, step.hotItem) << "x " << step.x;
        // mouseInside follows the hot item, not the window: it is 0 in an edge zone or past the
        // last item, even though the mouse is over the header.
        EXPECT_EQ(record.mouseInside, step.hotItem > 0 ? 1 : 0) << "x " << step.x;
        // For the form, the header remains the hot child even while none of its items is hot.
        EXPECT_EQ(formRecord.hotChildKind, HotChildKind::HotHeader);
        EXPECT_EQ(formRecord.hotChildPainted, 1);
    }

    // Item 1 is hot and item 2 is not, so one picture supplies both looks, sampled at the same
    // height.
    SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 12));
    const COLORREF hot = Test_WindowPixel(header, 50, 20);
    const COLORREF normal = Test_WindowPixel(header, 150, 20);
    EXPECT_FALSE(Test_NearColour(hot, normal, 6)) << "the hot look";

    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 12));
    EXPECT_EQ(record.pressedItem, 1);
    // Painted explicitly, so the check below does not depend on the button message having
    // repainted the header.
    SkinHeader_Paint(1, 1);
    EXPECT_FALSE(Test_NearColour(Test_WindowPixel(header, 50, 20), hot, 6)) << "the pressed look";
    EXPECT_FALSE(Repaints(header, WM_MOUSEMOVE, 150)) << "the hot look stays while the button is held";
    // The two fields part here: hotItem follows the mouse to item 2, while paintedHotItem still
    // names item 1, the one last drawn hot.
    EXPECT_EQ(record.hotItem, 2);
    EXPECT_EQ(record.paintedHotItem, 1);
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(150, 12));
    EXPECT_EQ(record.pressedItem, 0);
    EXPECT_EQ(record.buttonDown, 0);

    EXPECT_TRUE(Repaints(header, WM_MOUSELEAVE, 0));
    EXPECT_EQ(record.hotItem, 0);
    EXPECT_EQ(record.mouseInside, 0);
    // Only leaving the window clears the form's flag; the moves over no item above left it at 1.
    EXPECT_EQ(formRecord.hotChildPainted, 0);
}

TEST_F(SkinHeaderSkinTest, OnlyClickableHeadersShowTheHotLook)
{
    // Both list entries need one type for the initializer list, hence the ul suffix and the cast.
    for (DWORD style : {0ul, static_cast<unsigned long>(HDS_BUTTONS)})
    {
        HWND form = NewForm(450, 100);
        HWND header = ThreeItemHeader(form, style);
        Attach(form);
        const COLORREF before = Test_WindowPixel(header, 50, 20);
        SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 12));
        const COLORREF after = Test_WindowPixel(header, 50, 20);
        // Compares two booleans: the look must change with HDS_BUTTONS and must stay the same
        // without it.
        EXPECT_EQ(!Test_NearColour(before, after, 6), style == HDS_BUTTONS) << "style " << style;
        if (style == 0)
        {
            EXPECT_TRUE(Test_IsThemed(Test_WindowPixel(header, 50, 1))) << "the theme gradient at the top";
        }
        DestroyWindow(form);
    }
}

TEST_F(SkinHeaderSkinTest, LastItemOfAListHeaderReachesTheListsEdge)
{
    HWND form = NewForm(400, 200);
    HWND list = Test_CreateChild(form, WC_LISTVIEWA, LVS_REPORT, 10, 10, 300, 150);
    for (int i = 0; i < 2; ++i)
    {
        LVCOLUMNA column{};
        column.mask = LVCF_WIDTH;
        // The columns are 80 and 60 wide, so the real ones end at x 140 in a list 300 pixels wide.
        // The rest up to the list's edge is what the last item has to cover.
        column.cx = i == 0 ? 80 : 60;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    Attach(form);
    // The list view creates its header itself, as a child window, so it is looked up by class.
    HWND header = FindWindowExA(list, nullptr, WC_HEADERA, nullptr);
    ASSERT_NE(header, nullptr);
    // Marks a point past the real columns. If the paint stopped at x 140, the magenta would remain
    // and the comparison with the column would fail.
    Test_MarkWindowPixel(header, 250, 10, kMark);
    SkinHeader_Paint(1, 1);
    const COLORREF column = Test_WindowPixel(header, 110, 10);
    const COLORREF past = Test_WindowPixel(header, 250, 10);
    EXPECT_TRUE(Test_NearColour(past, column, 4)) << "the base look past the real column";
    // The sum of the three channels, 0 to 765. The divider at x 139, the last pixel of the second
    // column, has to be more than 20 darker than the column.
    auto brightness = [](COLORREF c) {
        return GetRValue(c) + GetGValue(c) + GetBValue(c);
    };
    EXPECT_LT(brightness(Test_WindowPixel(header, 139, 4)), brightness(column) - 20)
        << "the divider stays at the column's edge";
    // Both points are at height 4 because the look changes from top to bottom; only pixels of one
    // row can be compared this closely.
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(header, 298, 4), Test_WindowPixel(header, 250, 4), 4))
        << "no divider at the list's edge";
}

// Called for each record of the metafile. It collects the destination widths of the bitmap copies,
// in drawing order, in the vector passed through the last parameter, and skips other records.
// Returning 1 continues the enumeration.
int CALLBACK CountBlits(HDC, HANDLETABLE *, const ENHMETARECORD *record, int, LPARAM counts)
{
    auto *widths = reinterpret_cast<std::vector<LONG> *>(counts);
    if (record->iType == EMR_BITBLT)
        widths->push_back(reinterpret_cast<const EMRBITBLT *>(record)->cxDest);
    else if (record->iType == EMR_STRETCHBLT)
        widths->push_back(reinterpret_cast<const EMRSTRETCHBLT *>(record)->cxDest);
    return 1;
}

TEST_F(SkinHeaderSkinTest, ItemsOfNoWidthPaintNothing)
{
    HWND form = NewForm(450, 100);
    HWND header = Test_CreateChild(form, WC_HEADERA, HDS_BUTTONS, 10, 10, 400, 24);
    // Items of no width stand first, next to each other in the middle, and last, so each of these
    // places is tried. Only 100 and 80 may lead to a copy.
    for (int width : {0, 100, 0, 0, 80, 0})
        AddItem(header, width, "口田");
    Attach(form);

    // A metafile DC records GDI calls instead of showing them, which lets the test count the
    // copies rather than guess them from pixels.
    HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    SkinHeader_Paint(1, 1, recorder);
    HENHMETAFILE picture = CloseEnhMetaFile(recorder);
    std::vector<LONG> widths;
    // The callback only reads the records and plays none, so no device context or rectangle is
    // needed.
    EnumEnhMetaFile(nullptr, picture, CountBlits, &widths, nullptr);
    DeleteEnhMetaFile(picture);
    EXPECT_EQ(widths, (std::vector<LONG>{100, 80})) << "one copy per item that has a width";
}

TEST_F(SkinHeaderSkinTest, ItemImageComesFromTheHeadersImageListBeforeTheText)
{
    HWND form = NewForm(450, 100);
    HWND header = Test_CreateChild(form, WC_HEADERA, 0, 10, 10, 400, 24);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
    TestMemoryDc red(16, 16, RGB(255, 0, 0));
    // A bitmap handed to ImageList_AddMasked must not be selected into a DC, so the red square is
    // copied into a bitmap of its own, which is deselected again before use.
    HBITMAP picture = CreateCompatibleBitmap(red.Dc(), 16, 16);
    {
        HDC dc = CreateCompatibleDC(red.Dc());
        HGDIOBJ old = SelectObject(dc, picture);
        BitBlt(dc, 0, 0, 16, 16, red.Dc(), 0, 0, SRCCOPY);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    // Black is the transparent colour. The picture is entirely red, so all of it stays visible.
    // The list keeps a copy, and the bitmap can be deleted.
    ImageList_AddMasked(images, picture, RGB(0, 0, 0));
    DeleteObject(picture);
    SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // The second item leaves out HDI_IMAGE as well, so the header ignores its iImage of 0.
    for (int format : {HDF_LEFT | HDF_IMAGE, HDF_LEFT})
    {
        HDITEMA item{};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | ((format & HDF_IMAGE) != 0 ? HDI_IMAGE : 0);
        item.cxy = 100;
        item.pszText = const_cast<char *>("口");
        item.fmt = format | HDF_STRING;
        item.iImage = 0;
        const LRESULT count = SendMessageA(header, HDM_GETITEMCOUNT, 0, 0);
        SendMessageA(header, HDM_INSERTITEMA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
    }
    SkinFormRecord &record = Attach(form);
    EXPECT_EQ(record.headers.At(1)->imageList, images);
    SkinHeader_Paint(1, 1);
    // The image is expected to start one bitmap margin from the item's left edge and is 16 wide,
    // so margin + 8 is its middle and margin + 16 the first column after it.
    const int margin = static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    EXPECT_TRUE(Test_NearColour(Test_WindowPixel(header, margin + 8, 12), RGB(255, 0, 0), 8)) << "the image";
    EXPECT_GT(Test_CountDarkPixels(header, RECT{margin + 16, 0, 60, 24}), 0) << "the text after it";
    EXPECT_FALSE(Test_NearColour(Test_WindowPixel(header, 100 + margin + 8, 12), RGB(255, 0, 0), 60))
        << "an item without HDF_IMAGE shows none";
    // The header refers to the image list, so the windows go first and the list after them.
    DestroyWindow(form);
    ImageList_Destroy(images);
}

// Which thirds of an item hold ink, by the item's format and whether its text fits.
TEST_F(SkinHeaderSkinTest, TextIsPlacedByTheItemsFormat)
{
    // Marks a third whose ink is not checked. Text too long for its item must start at the left
    // even when right-aligned, but what its right end shows is left open.
    constexpr int kAny = -1;
    struct Case
    {
        const char *name;
        int format;
        const char *text;
        int inkLeft;
        int inkMiddle;
        int inkRight;
    } cases[] = {
        {"left", HDF_LEFT, "口", 1, 0, 0},
        {"right", HDF_RIGHT, "口", 0, 0, 1},
        {"centred", HDF_CENTER, "口", 0, 1, 0},
        {"right, too long", HDF_RIGHT, "口田口田口田口田口田口田口田口田", 1, 1, kAny},
    };
    HWND form = NewForm(450, 100);
    HWND header = Test_CreateChild(form, WC_HEADERA, 0, 10, 10, 400, 24);
    for (const Case &c : cases)
        AddItem(header, 100, c.text, c.format);
    Attach(form);
    SkinHeader_Paint(1, 1);
    for (int i = 0; i < 4; ++i)
    {
        const Case &c = cases[i];
        const int left = 100 * i;
        // The zones leave gaps between them, so a glyph slightly off its place does not count for
        // the neighbour. The right one stops at 97 to keep the divider at the item's edge out. For
        // the second item they are x 100 to 125, 135 to 165 and 175 to 197.
        const struct
        {
            int expected;
            RECT zone;
        } zones[] = {{c.inkLeft, RECT{left, 0, left + 25, 24}},
                     {c.inkMiddle, RECT{left + 35, 0, left + 65, 24}},
                     {c.inkRight, RECT{left + 75, 0, left + 97, 24}}};
        for (const auto &zone : zones)
        {
            if (zone.expected != kAny)
            {
                EXPECT_EQ(Test_CountDarkPixels(header, zone.zone) > 0, zone.expected == 1)
                    << c.name << " at " << zone.zone.left - left;
            }
        }
    }
}
} // namespace
