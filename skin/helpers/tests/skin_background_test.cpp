// Backgrounds under controls: a form whose composed picture is a pattern, a registered filled
// container, a registered group box, a panel host with a green picture, a container inside it and an
// orphan control; sample pixels of back buffers and of painted DCs, the veil, and the registry's life.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kPurple = RGB(128, 0, 128);

// The form's composed picture: every pixel names its own position.
COLORREF Pattern(int x, int y)
{
    // Columns wrap at 256: the form point (257, 153) gives RGB(1, 153, 128).
    return RGB(x % 256, y % 256, 0x80);
}

// Sets up one form with a control for each kind of background, plus one outside any form. The form
// record and the panel's property hold only DC handles, so the pictures are kept as members for
// the whole test.
class SkinBackgroundTest : public SkinWindowTest
{
protected:
    void SetUp() override
    {
        SkinWindowTest::SetUp();
        form = AddForm(100, 100, 300, 200);
        composed = std::make_unique<TestMemoryDc>(300, 200);
        composed->Paint(Pattern);
        SkinFormRecord &record = *Skin_FormRecord(1);
        record.composedDc = composed->Dc();

        onForm = Test_CreateChild(form, nullptr, 0, 250, 150, 20, 20);
        container = Test_CreateChild(form, nullptr, 0, 20, 20, 100, 80);
        // On the form this control covers (30, 30) to (60, 50), the numbers the owner-form
        // rectangle test expects.
        inContainer = Test_CreateChild(container, nullptr, 0, 10, 10, 30, 20);
        groupBox = Test_CreateChild(form, "Button", BS_GROUPBOX, 150, 20, 120, 80);
        panelHost = Test_CreateChild(form, nullptr, 0, 20, 120, 200, 70);
        inPanel = Test_CreateChild(panelHost, nullptr, 0, 5, 5, 20, 20);
        panelContainer = Test_CreateChild(panelHost, nullptr, 0, 100, 5, 80, 60);
        inPanelContainer = Test_CreateChild(panelContainer, nullptr, 0, 5, 5, 20, 20);
        // The parent is a plain window that is not added as a form, so a search upwards from this
        // control finds no background source.
        orphan = Test_CreateChild(AddWindow(500, 100, 100, 100), nullptr, 0, 5, 5, 20, 20);

        panelPicture = std::make_unique<TestMemoryDc>(200, 70, kGreen);
        Skin_SetProp(panelHost, SkinProp::Wxk_Zpf, 1);
        Skin_SetProp(panelHost, SkinProp::Wxk_Cj, reinterpret_cast<INT_PTR>(panelPicture->Dc()));
        // Only the container is linked to the panel host; the control inside it has to reach the
        // host through the container.
        Skin_SetProp(panelContainer, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(panelHost));

        // The order matters: the records get indexes 1, 2 and 3, and the source search test relies
        // on 1 for this container and 3 for the one in the panel.
        Register(container, kBlue, false);
        Register(groupBox, kRed, true);
        Register(panelContainer, kPurple, false);
    }

    // Adds a container record to form 1. Alpha 255 covers the picture completely, so a filled
    // sample is the pure colour.
    void Register(HWND window, COLORREF fill, bool isGroupBox)
    {
        SkinList<SkinChildRecord> &containers = Skin_FormRecord(1)->containers;
        SkinChildRecord &record = *containers.At(containers.TakeOrAppend());
        record.window = window;
        record.fillColour = fill;
        record.fillAlpha = 255;
        record.paintsSelf = 1;
        record.isGroupBox = isGroupBox;
    }

public:
    // Public because the sample table outside the class takes pointers to these members.
    HWND form = nullptr, onForm = nullptr, container = nullptr, inContainer = nullptr, groupBox = nullptr;
    HWND panelHost = nullptr, inPanel = nullptr, panelContainer = nullptr, inPanelContainer = nullptr;
    HWND orphan = nullptr;
    std::unique_ptr<TestMemoryDc> composed;
    std::unique_ptr<TestMemoryDc> panelPicture;
};

// The window's size as a rectangle starting at (0, 0), so that a point in a buffer made for it is
// the same point of the control.
RECT WholeWindow(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

// One pixel check. The control is a pointer to a member because the table is built before any test
// has created its windows; each test resolves it on its own fixture.
struct Sample
{
    const char *what;
    HWND SkinBackgroundTest::*control;
    POINT at;
    // The expected colour: of the form's pattern at the form point (origin + at), or solid.
    std::function<COLORREF(POINT at)> expected;
};

// The origin is the control's corner on the form. PatternFrom(20, 120) at (150, 3) expects
// Pattern(170, 123), which is RGB(170, 123, 128).
std::function<COLORREF(POINT)> PatternFrom(int left, int top)
{
    return [left, top](POINT at) {
        return Pattern(left + at.x, top + at.y);
    };
}

std::function<COLORREF(POINT)> Solid(COLORREF colour)
{
    return [colour](POINT) {
        return colour;
    };
}

// Both tests below share this table, one reading the points as they are and the other folding them
// into a small area. The plain container is checked in row 1 to show that it, unlike a group box,
// has no unfilled rows at the top.
const Sample kSamples[] = {
    {"a control on the form shows the form's picture", &SkinBackgroundTest::onForm, {7, 3}, PatternFrom(250, 150)},
    {"a control in a filled container gets the fill over the picture",
     &SkinBackgroundTest::inContainer,
     {15, 10},
     Solid(kBlue)},
    {"a filled container gets its own fill", &SkinBackgroundTest::container, {50, 1}, Solid(kBlue)},
    {"group-box rows 0-4 stay unfilled", &SkinBackgroundTest::groupBox, {60, 4}, PatternFrom(150, 20)},
    {"group-box row 0", &SkinBackgroundTest::groupBox, {60, 0}, PatternFrom(150, 20)},
    {"below them the group box is filled", &SkinBackgroundTest::groupBox, {60, 7}, Solid(kRed)},
    {"a panel host on the form shows the form's picture, no fill",
     &SkinBackgroundTest::panelHost,
     {150, 3},
     PatternFrom(20, 120)},
    {"a control in a panel shows the panel's picture", &SkinBackgroundTest::inPanel, {10, 10}, Solid(kGreen)},
    {"a control in a container inside a panel gets that container's fill",
     &SkinBackgroundTest::inPanelContainer,
     {10, 10},
     Solid(kPurple)},
};

TEST_F(SkinBackgroundTest, BackBuffersHoldWhatLiesUnderTheControl)
{
    for (const Sample &sample : kSamples)
    {
        HWND control = this->*sample.control;
        HDC dc = Skin_CreateBackgroundDC(control, WholeWindow(control));
        // A null DC ends the test here, since the pixel reads and the release below need a real
        // one.
        ASSERT_NE(dc, nullptr) << sample.what;
        EXPECT_TRUE(Test_NearColour(GetPixel(dc, sample.at.x, sample.at.y), sample.expected(sample.at)))
            << sample.what << ": " << std::hex << GetPixel(dc, sample.at.x, sample.at.y);
        EXPECT_EQ(Skin_ReleaseBackBufferDC(dc), 1) << sample.what;
    }
}

TEST_F(SkinBackgroundTest, PaintingIntoADcPutsTheSameBackgroundAtTheAreasPlace)
{
    // An area 20 wide and 12 high, away from the corner, so that a background painted at the wrong
    // place shows.
    const RECT area{4, 6, 24, 18};
    for (const Sample &sample : kSamples)
    {
        // The group box painted straight into a DC keeps only its first four rows unfilled.
        if (sample.control == &SkinBackgroundTest::groupBox && sample.at.y == 4)
            continue;
        HWND control = this->*sample.control;
        const RECT whole = WholeWindow(control);
        TestMemoryDc target(whole.right, whole.bottom, RGB(1, 2, 3));
        // Folds the sample point into the area: (50, 1) becomes (4 + 10, 6 + 1) = (14, 7). The
        // area reaches past the right edge of the 20-pixel controls, but the largest folded column
        // is 4 + 15 = 19, still inside their targets. Group-box rows keep their meaning because
        // unfilled rows count from the area's top: sample row 0 is read at row 6 and must show the
        // picture.
        const POINT at{area.left + sample.at.x % 20, area.top + sample.at.y % 12};
        Skin_PaintParentBackground(control, target.Dc(), area);
        EXPECT_TRUE(Test_NearColour(target.Pixel(at.x, at.y), sample.expected(at)))
            << sample.what << ": " << std::hex << target.Pixel(at.x, at.y);
        // The pixel just left of the area must keep the colour the target started with.
        EXPECT_EQ(target.Pixel(area.left - 1, area.top), RGB(1, 2, 3)) << sample.what << ": outside the area";
    }
    // With the area at (0, 0) area rows and control rows agree, which lets the edge between rows 3
    // and 4 be checked directly.
    TestMemoryDc target(120, 80, RGB(1, 2, 3));
    Skin_PaintParentBackground(groupBox, target.Dc(), RECT{0, 0, 120, 80});
    EXPECT_TRUE(Test_NearColour(target.Pixel(60, 3), Pattern(150 + 60, 20 + 3)));
    EXPECT_TRUE(Test_NearColour(target.Pixel(60, 4), kRed)) << "the painted group box is filled from row 4";
    TestMemoryDc untouched(20, 20, RGB(1, 2, 3));
    Skin_PaintParentBackground(orphan, untouched.Dc(), RECT{0, 0, 20, 20});
    EXPECT_EQ(untouched.Pixel(5, 5), RGB(1, 2, 3)) << "nothing is painted for an orphan";
}

TEST_F(SkinBackgroundTest, PixelZeroShowsTheAreasLeftAndTop)
{
    // The control lies at (250, 150) on the form, so an area starting at (3, 4) begins at form
    // point (253, 154). The last pixel of the 10 by 10 buffer, (9, 9), is form point (262, 163),
    // whose red wraps to 6.
    HDC dc = Skin_CreateBackgroundDC(onForm, RECT{3, 4, 13, 14});
    ASSERT_NE(dc, nullptr);
    EXPECT_TRUE(Test_NearColour(GetPixel(dc, 0, 0), Pattern(253, 154)));
    EXPECT_TRUE(Test_NearColour(GetPixel(dc, 9, 9), Pattern(262, 163)));
    Skin_ReleaseBackBufferDC(dc);
}

TEST_F(SkinBackgroundTest, OrphanGetsNoBackBuffer)
{
    EXPECT_EQ(Skin_CreateBackgroundDC(orphan, RECT{0, 0, 20, 20}), nullptr);
    EXPECT_TRUE(g_backBufferRegistry.empty()) << "no entry is kept for it";
    EXPECT_EQ(Skin_MakeChildBackgroundBitmap(orphan), nullptr);
}

TEST_F(SkinBackgroundTest, ReleaseFreesDcAndBitmapOnceAndOnlyListedOnes)
{
    HDC dc = Skin_CreateBackgroundDC(onForm, RECT{0, 0, 20, 20});
    // Checked with ASSERT because front() on an empty registry would be undefined.
    ASSERT_EQ(g_backBufferRegistry.size(), 1u);
    // The handle has to be read now, since the release removes the entry that holds it.
    HBITMAP bitmap = g_backBufferRegistry.front().bitmap;
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(Skin_ReleaseBackBufferDC(dc), 1);
    // GetObjectType gives 0 for a handle that no longer exists, which is how the test sees that DC
    // and bitmap were deleted.
    EXPECT_EQ(GetObjectType(dc), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    EXPECT_TRUE(g_backBufferRegistry.empty());
    EXPECT_EQ(Skin_ReleaseBackBufferDC(dc), 0) << "a second release finds nothing";
    EXPECT_EQ(Skin_ReleaseBackBufferDC(nullptr), 0);
    // A valid memory DC that was never registered: the release must go by the registry and not by
    // the kind of DC.
    EXPECT_EQ(Skin_ReleaseBackBufferDC(composed->Dc()), 0) << "a DC that is no back buffer is left alone";
    EXPECT_EQ(GetObjectType(composed->Dc()), static_cast<DWORD>(OBJ_MEMDC));

    HDC empty = Skin_CreateBackgroundDC(onForm, RECT{5, 5, 5, 5});
    ASSERT_NE(empty, nullptr) << "a zero-sized buffer is still a buffer";
    EXPECT_EQ(Skin_ReleaseBackBufferDC(empty), 1);
    EXPECT_EQ(GetObjectType(empty), 0u);
}

TEST_F(SkinBackgroundTest, RegisteringADcTwiceKeepsOneEntryWithTheSecondPair)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Bitmaps made for a fresh memory DC are monochrome, which does no harm here because only the
    // handles are compared.
    HBITMAP first = CreateCompatibleBitmap(dc, 4, 4);
    HBITMAP second = CreateCompatibleBitmap(dc, 4, 4);
    HGDIOBJ stock = SelectObject(dc, first);
    Skin_RegisterBackBuffer(dc, first, static_cast<HBITMAP>(stock));
    SelectObject(dc, second);
    // The first bitmap now counts as the previous one, so the entry's new pair must replace the
    // old one whole; keeping the stock bitmap as previous would lose track of what the DC held
    // before.
    Skin_RegisterBackBuffer(dc, second, first);
    ASSERT_EQ(g_backBufferRegistry.size(), 1u);
    EXPECT_EQ(g_backBufferRegistry.front().bitmap, second);
    EXPECT_EQ(g_backBufferRegistry.front().previousBitmap, first);
    // Releasing selects the first bitmap back and then deletes the second; a bitmap still selected
    // into a DC cannot be deleted.
    EXPECT_EQ(Skin_ReleaseBackBufferDC(dc), 1);
    EXPECT_EQ(GetObjectType(second), 0u);
    EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP)) << "selected back, not deleted";
    // The registry never deletes a previous bitmap, so this one is left to the test.
    DeleteObject(first);
}

TEST_F(SkinBackgroundTest, VeilOf160OverBlackIsGrey160)
{
    // On black the result depends on the veil alone: white at alpha 160 gives 255 * 160 / 255 =
    // 160 in each channel, at whatever point is read.
    composed->Fill(RECT{0, 0, 300, 200}, RGB(0, 0, 0));
    g_veilAlpha = 160;
    HBITMAP bitmap = Skin_MakeChildBackgroundBitmap(onForm);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(Test_NearColour(Test_BitmapPixel(bitmap, 10, 10), RGB(160, 160, 160)))
        << std::hex << Test_BitmapPixel(bitmap, 10, 10);
    EXPECT_TRUE(g_backBufferRegistry.empty()) << "the back buffer went with the copy";
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP)) << "the bitmap is the caller's";
    DeleteObject(bitmap);
}

TEST_F(SkinBackgroundTest, SourceSearchStopsAtPanelsOnlyWhenAsked)
{
    // Index 0 means none found, and so does a null host; the values are reset between calls so
    // that a result left from an earlier one cannot pass a check.
    int formIndex = 0, containerIndex = 0;
    HWND host = nullptr;
    // Without the stop at panels the search climbs to the form and reports the container nearest
    // to the control. The result is false here, and true further down for the control lying
    // directly on the form.
    EXPECT_FALSE(Skin_LocateBackgroundSource(inPanelContainer, formIndex, containerIndex, host, false));
    EXPECT_EQ(formIndex, 1);
    EXPECT_EQ(containerIndex, 3) << "the container inside the panel";
    EXPECT_EQ(host, nullptr);

    formIndex = containerIndex = 0;
    EXPECT_FALSE(Skin_LocateBackgroundSource(inPanelContainer, formIndex, containerIndex, host, true));
    EXPECT_EQ(host, panelHost) << "its container answers with its panel host";
    EXPECT_EQ(formIndex, 0);

    // The host still holds the panel from the call before; the check after the orphan's search
    // needs it to start as null.
    host = nullptr;
    EXPECT_TRUE(Skin_LocateBackgroundSource(onForm, formIndex, containerIndex, host, true));
    EXPECT_EQ(formIndex, 1);
    // The call above set this to 1, and the orphan's search must be seen to leave it at 0.
    formIndex = 0;
    EXPECT_FALSE(Skin_LocateBackgroundSource(orphan, formIndex, containerIndex, host, true));
    EXPECT_EQ(formIndex, 0);
    EXPECT_EQ(host, nullptr);

    // Gives the index of the container whose fill lies under the control, looking no further up
    // than the host passed in; null sets no such limit.
    EXPECT_EQ(Skin_FindFillingContainer(1, inContainer, nullptr), 1);
    EXPECT_EQ(Skin_FindFillingContainer(1, inPanelContainer, panelHost), 3);
    EXPECT_EQ(Skin_FindFillingContainer(1, inPanel, panelHost), 0) << "nothing between it and the host";
    // The same query as the first one, with the container's own painting switched off, now has to
    // find nothing.
    Skin_FormRecord(1)->containers.At(1)->paintsSelf = 0;
    EXPECT_EQ(Skin_FindFillingContainer(1, inContainer, nullptr), 0) << "only painted containers fill";
}

TEST_F(SkinBackgroundTest, RectangleInOwnerForm)
{
    const RECT r = Skin_GetRectInOwnerForm(inContainer);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 50);
    const RECT self = Skin_GetRectInOwnerForm(form);
    // The four edges joined by OR are 0 only when each of them is 0, so the form itself must give
    // an empty rectangle.
    EXPECT_EQ(self.left | self.top | self.right | self.bottom, 0);
}
} // namespace

namespace
{

// GetObjectA fills a whole DIBSECTION only for a DIB section, so the size check also proves that
// the bits can be read. The bits pointer leads into the bitmap's own memory and ends with it, so
// it must be used before the bitmap is deleted.
DIBSECTION SectionOf(HBITMAP bitmap)
{
    DIBSECTION section{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
    return section;
}

using SkinClearBitmapTest = SkinWindowTest;

// Makes the same size through GDI+ and through the helper and compares layout and pixels, with
// GDI+ as the measure.
TEST_F(SkinClearBitmapTest, IsTheBitmapGdiPlusMakesForANewArgbBitmap)
{
    for (const SIZE size : {SIZE{1, 1}, SIZE{37, 5}, SIZE{700, 300}})
    {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        GfxBitmap picture;
        ASSERT_TRUE(picture.Create(size.cx, size.cy, kGfxPixelFormat32bppArgb));
        HBITMAP expected = picture.GetHbitmap(0);
        HBITMAP made = Skin_CreateClearBitmap(size.cx, size.cy);
        ASSERT_NE(made, nullptr);
        const DIBSECTION want = SectionOf(expected);
        const DIBSECTION got = SectionOf(made);
        EXPECT_EQ(got.dsBmih.biWidth, want.dsBmih.biWidth);
        // The sign of biHeight tells bottom-up rows from top-down ones, so equal values mean equal
        // order as well as equal height.
        EXPECT_EQ(got.dsBmih.biHeight, want.dsBmih.biHeight) << "the same row order";
        EXPECT_EQ(got.dsBm.bmBitsPixel, want.dsBm.bmBitsPixel);
        EXPECT_EQ(got.dsBm.bmWidthBytes, want.dsBm.bmWidthBytes);
        // GDI may still hold drawing in its batch; it has to be finished before the memory is read
        // directly.
        GdiFlush();
        const auto *wantBits = static_cast<const uint32_t *>(want.dsBm.bmBits);
        const auto *gotBits = static_cast<const uint32_t *>(got.dsBm.bmBits);
        const size_t pixels = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
        // The pixels can be compared as one run because 32-bit rows have no padding: 37 pixels
        // take exactly 148 bytes.
        EXPECT_EQ(std::vector<uint32_t>(gotBits, gotBits + pixels), std::vector<uint32_t>(wantBits, wantBits + pixels));
        DeleteObject(expected);
        DeleteObject(made);
    }
    // A width or height of zero or less must give no bitmap at all.
    for (const SIZE empty : {SIZE{0, 10}, SIZE{10, 0}, SIZE{-3, 4}})
        EXPECT_EQ(Skin_CreateClearBitmap(empty.cx, empty.cy), nullptr);
}

} // namespace
