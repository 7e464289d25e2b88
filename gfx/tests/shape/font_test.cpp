// Fonts, font families and collections: "宋体" by name, fonts from DCs, LOGFONTs and GDI fonts,
// family names and metrics, and what each class releases.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_font.h"
#include "gfx/gfx_font_collection.h"
#include "gfx/gfx_font_family.h"
#include "gfx/tests/canvas.h"

namespace
{

// A memory DC with a GDI font of "宋体" selected, both released at the end.
class FontDc
{
public:
    // The three steps depend on each other: the font can only be selected once the DC exists, and
    // SelectObject hands back the font it displaced, which the destructor needs.
    FontDc()
    {
        dc = CreateCompatibleDC(nullptr);
        // The negative height asks for an em height of 24 pixels, where a positive one would mean
        // the cell height. The tests below look for this 24 and for the bold weight.
        font = CreateFontA(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, kSongTi);
        previous = SelectObject(dc, font);
    }
    ~FontDc()
    {
        // The old font goes back first because GDI does not delete a font that is still selected
        // into a DC. The DC goes last, once nothing of this object is selected in it.
        SelectObject(dc, previous);
        DeleteObject(font);
        DeleteDC(dc);
    }
    // A copy would hold the same handles, and the second destructor would release them again.
    FontDc(const FontDc &) = delete;
    FontDc &operator=(const FontDc &) = delete;

    HDC dc;
    HFONT font;
    // The font the DC held when it was made; it is not owned here, only put back.
    HGDIOBJ previous;
};

// Wine's GDI+ takes the bold bit from the face that stands in for "宋体" (some faces report it for every
// font): the style checks ignore that bit there.
int WineBold()
{
    // Callers use the result as a mask, style & ~WineBold(). Outside Wine it is 0, so ~0 keeps all
    // bits and the comparison stays exact.
    return Test_IsWine() ? kGfxFontStyleBold : 0;
}

// Only a name and a size are passed here, so the style and unit checks pin down the defaults for
// the omitted arguments.
TEST(GfxFont, SongTiByNameIsARegularWorldUnitFont)
{
    GfxFont font;
    ASSERT_TRUE(font.CreateFromName(kSongTi, 12));
    EXPECT_EQ(font.GetStyle() & ~WineBold(), kGfxFontStyleRegular);
    EXPECT_EQ(font.GetSize(), 12.0f);
    EXPECT_EQ(font.GetUnit(), kGfxUnitWorld);

    GfxFontFamily family;
    ASSERT_TRUE(font.GetFamily(family));
    std::string name = family.GetName();
    EXPECT_FALSE(name.empty());
    // The name that leaves the layer names the same family when it comes back.
    GfxFont again;
    EXPECT_TRUE(again.CreateFromName(name, 14, kGfxFontStyleBold, kGfxUnitPixel)) << name;
    // Bold was asked for, so this needs no Wine mask: the bit has to be set on either platform.
    EXPECT_EQ(again.GetStyle(), kGfxFontStyleBold);
    EXPECT_EQ(again.GetUnit(), kGfxUnitPixel);
    GfxFontFamily againFamily;
    ASSERT_TRUE(again.GetFamily(againFamily));
    // Two separate lookups are compared by family name, not by handle.
    EXPECT_EQ(againFamily.GetNameW(), family.GetNameW());
    // Families are released by hand throughout these tests, because the end of a GfxFontFamily
    // does not release its native family.
    EXPECT_TRUE(againFamily.Delete());
    EXPECT_TRUE(family.Delete());

    GfxFont wide;
    // The two escapes are the code points of "宋体", so the wide form is tested without depending on
    // the encoding of the source file.
    EXPECT_TRUE(wide.CreateFromNameW(L"\u5B8B\u4F53", 10));
    EXPECT_EQ(wide.GetSize(), 10.0f);
}

TEST(GfxFont, FailedCreationsKeepTheFontsStatusAndHandle)
{
    GfxFont font;
    ASSERT_TRUE(font.CreateFromName(kSongTi, 12));
    // Kept to show that a failed creation neither replaces nor clears the font that is already
    // there.
    void *held = font.GetNativeHandle();

    // No such family: the font creation's status, not the family lookup's.
    EXPECT_FALSE(font.CreateFromName("NoSuchFamilyAnywhere", 12));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(font.GetNativeHandle(), held);
    EXPECT_FALSE(font.CreateFromName("", 12));
    EXPECT_EQ(font.GetNativeHandle(), held);

    // The family exists but GDI+ refuses the font: releasing the temporary family (Ok) does not hide it.
    EXPECT_FALSE(font.CreateFromName(kSongTi, -3));
    EXPECT_NE(g_gfxLastStatus, kGfxStatusOk);
    EXPECT_EQ(font.GetNativeHandle(), held);
}

// Each row builds a font in another way and must end with the same bold font, 24 pixels high. The
// rows that pass no font, a brush or no LOGFONT can only get that result from the font selected in
// the DC.
TEST(GfxFont, FromDcsLogFontsAndGdiFonts)
{
    FontDc gdi;
    ASSERT_NE(gdi.font, nullptr);
    Canvas canvas(10, 10);
    struct Row
    {
        const char *name;
        std::function<bool(GfxFont &)> create;
    } rows[] = {
        {"CreateFromDc",
         [&](GfxFont &f) {
             return f.CreateFromDc(gdi.dc);
         }},
        {"CreateFromHfont",
         [&](GfxFont &f) {
             return f.CreateFromHfont(gdi.dc, gdi.font);
         }},
        {"CreateFromHfont without a font",
         [&](GfxFont &f) {
             return f.CreateFromHfont(gdi.dc, nullptr);
         }},
        {"CreateFromHfont of a brush",
         [&](GfxFont &f) {
             // A valid GDI handle of the wrong kind. Stock objects belong to the system, so
             // nothing has to delete it.
             return f.CreateFromHfont(gdi.dc, static_cast<HFONT>(GetStockObject(BLACK_BRUSH)));
         }},
        {"CreateFromLogFontA",
         [&](GfxFont &f) {
             // The block is filled from the live HFONT, so it carries the same height and weight
             // as the font in the DC.
             LOGFONTA logFont{};
             GetObjectA(gdi.font, sizeof(logFont), &logFont);
             return f.CreateFromLogFontA(gdi.dc, &logFont);
         }},
        {"CreateFromLogFontW",
         [&](GfxFont &f) {
             LOGFONTW logFont{};
             GetObjectW(gdi.font, sizeof(logFont), &logFont);
             return f.CreateFromLogFontW(gdi.dc, &logFont);
         }},
        {"CreateFromLogFontA without a block",
         [&](GfxFont &f) {
             return f.CreateFromLogFontA(gdi.dc, nullptr);
         }},
        {"CreateFromLogFontW without a block",
         [&](GfxFont &f) {
             return f.CreateFromLogFontW(gdi.dc, nullptr);
         }},
    };
    for (const Row &row : rows)
    {
        GfxFont font;
        // The row name is streamed into the checks because all rows share these lines, and a
        // failure would not otherwise tell which one it was.
        ASSERT_TRUE(row.create(font)) << row.name;
        EXPECT_EQ(font.GetStyle() & kGfxFontStyleBold, kGfxFontStyleBold) << row.name;
        LOGFONTA back{};
        // Reading a LOGFONT needs a graphics object, since its height is in device pixels. The
        // sign of lfHeight only tells em height from cell height, so the check below drops it.
        ASSERT_TRUE(font.GetLogFontA(canvas.graphics, back)) << row.name;
        // GDI+ rounds the em height through the face's cell metrics: a pixel either way.
        EXPECT_NEAR(std::abs(back.lfHeight), 24, 1) << row.name;
        LOGFONTW backW{};
        ASSERT_TRUE(font.GetLogFontW(canvas.graphics, backW)) << row.name;
        EXPECT_EQ(backW.lfWeight, back.lfWeight) << row.name;
    }
}

TEST(GfxFont, DefaultFamilyFormsHeightsAndClones)
{
    GfxFont gui;
    ASSERT_TRUE(gui.CreateDefault());
    // The default font depends on the system, so only a positive size can be expected.
    EXPECT_GT(gui.GetSize(), 0.0f);

    GfxFontFamily family;
    ASSERT_TRUE(family.CreateFromName(kSongTi));
    GfxFont font;
    ASSERT_TRUE(font.Create(family, 20, kGfxFontStyleItalic, kGfxUnitPixel));
    EXPECT_EQ(font.GetStyle() & ~WineBold(), kGfxFontStyleItalic);
    EXPECT_EQ(font.GetUnit(), kGfxUnitPixel);
    Canvas canvas(10, 10);
    // The height is the line spacing, not the em size, so it comes out above the 20 pixels asked
    // for.
    EXPECT_GT(font.GetHeight(canvas.graphics), 20.0f);
    EXPECT_GT(font.GetHeightGivenDpi(96), 20.0f);

    GfxFont copy;
    ASSERT_TRUE(font.Clone(copy));
    // Different handles show that the clone is a GDI+ object of its own and not a second reference
    // to the same one.
    EXPECT_NE(copy.GetNativeHandle(), font.GetNativeHandle());
    EXPECT_EQ(copy.GetSize(), 20.0f);
    EXPECT_TRUE(family.Delete());

    GfxFontFamily uncreated;
    GfxFont none;
    // A family that was never created has no native handle to give, and the font creation reports
    // that as an invalid parameter.
    EXPECT_FALSE(none.Create(uncreated, 12));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(none.GetSize(), 0.0f);
    // Nothing was created, so there is nothing to release and Delete says so.
    EXPECT_FALSE(none.Delete());
}

TEST(GfxFontFamily, NamesAndMetrics)
{
    GfxFontFamily song;
    ASSERT_TRUE(song.CreateFromName(kSongTi));
    EXPECT_TRUE(song.IsStyleAvailable(kGfxFontStyleRegular));
    // Style 0 is the regular style. The metrics are in the design units of the face, which differ
    // between fonts, so the checks compare them with zero or with each other.
    const int em = song.GetEmHeight(0);
    EXPECT_GT(em, 0);
    EXPECT_GT(song.GetCellAscent(0), 0);
    EXPECT_GT(song.GetCellDescent(0), 0);
    EXPECT_GE(song.GetLineSpacing(0), song.GetCellAscent(0));

    GfxFontFamily copy;
    ASSERT_TRUE(song.Clone(copy));
    EXPECT_EQ(copy.GetName(), song.GetName());
    EXPECT_EQ(copy.GetEmHeight(0), em);
    EXPECT_TRUE(copy.Delete());
    EXPECT_TRUE(song.Delete());

    GfxFontFamily uncreated;
    EXPECT_EQ(uncreated.GetName(), "");
    // The status is a global that later calls may overwrite, so it is read directly after the call
    // it belongs to.
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(uncreated.GetEmHeight(0), 0);
    EXPECT_FALSE(uncreated.IsStyleAvailable(0));
    GfxFontFamily missing;
    EXPECT_FALSE(missing.CreateFromName("NoSuchFamilyAnywhere"));
    EXPECT_EQ(missing.GetNativeHandle(), nullptr);
}

TEST(GfxFontFamily, GenericFamilies)
{
    struct Row
    {
        const char *name;
        // A pointer to member, so that one loop body can run all three getters.
        bool (GfxFontFamily::*get)();
    } rows[] = {
        {"sans serif", &GfxFontFamily::GetGenericSansSerif},
        {"serif", &GfxFontFamily::GetGenericSerif},
        {"monospace", &GfxFontFamily::GetGenericMonospace},
    };
    for (const Row &row : rows)
    {
        GfxFontFamily generic;
        const bool found = (generic.*row.get)();
        if (Test_IsWine())
        {
            // The Wine prefix has none of the fonts Wine names for the generic families.
            EXPECT_TRUE(Test_Refused(found, Gdiplus::FontFamilyNotFound)) << row.name;
            EXPECT_EQ(generic.GetNativeHandle(), nullptr) << row.name;
            continue;
        }
        ASSERT_TRUE(found) << row.name;
        EXPECT_FALSE(generic.GetName().empty()) << row.name;
        generic.Delete();
    }
}

TEST(GfxFontFamily, EndingTheObjectLeavesTheFamilyAlive)
{
    Gdiplus::GpFontFamily *raw = nullptr;
    {
        GfxFontFamily family;
        ASSERT_TRUE(family.CreateFromName(kSongTi));
        raw = family.Handle();
    }
    // LF_FACESIZE is the length GDI+ expects of the buffer, as the call below takes no size.
    WCHAR name[LF_FACESIZE] = {};
    // The flat API is called directly because the wrapper is already gone. Its success shows that
    // the family outlived the object.
    EXPECT_EQ(Gdiplus::DllExports::GdipGetFamilyName(raw, name, 0), Gdiplus::Ok);
    EXPECT_NE(name[0], L'\0');
    // The family is still owned by whoever took the raw handle, so the test has to release it.
    EXPECT_EQ(Gdiplus::DllExports::GdipDeleteFontFamily(raw), Gdiplus::Ok);
}

TEST(GfxFontCollection, FamiliesOfTheInstalledFonts)
{
    GfxFontCollection uncreated;
    EXPECT_EQ(uncreated.GetFamilyCount(), 0);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);

    std::vector<GfxFontFamily> families(2);
    // Cleared because the call before left the same error code; without this the next status check
    // could pass on the old value.
    g_gfxLastStatus = 0;
    EXPECT_EQ(uncreated.GetFamilies(0, families), 0);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    // A refused call leaves the caller's vector at its old size.
    EXPECT_EQ(families.size(), 2u);

    // The installed collection belongs to GDI+; the object releases nothing at its end.
    Gdiplus::GpFontCollection *installed = nullptr;
    ASSERT_EQ(Gdiplus::DllExports::GdipNewInstalledFontCollection(&installed), Gdiplus::Ok);
    GfxFontCollection collection;
    collection.SetNativeHandle(installed);
    const int count = collection.GetFamilyCount();
    ASSERT_GT(count, 0);
    // Asks for more than there is. With 3 installed families, 5 are asked for: the call returns 3,
    // the vector grows to 5, and entry 4 has no native family.
    const int asked = count + 2;
    EXPECT_EQ(collection.GetFamilies(asked, families), count);
    ASSERT_EQ(families.size(), static_cast<size_t>(asked));
    EXPECT_FALSE(families[0].GetName().empty());
    EXPECT_EQ(families[asked - 1].GetNativeHandle(), nullptr);

    GfxFontFamily song;
    // This form looks the name up in the given collection.
    ASSERT_TRUE(song.CreateFromName(kSongTi, collection));
    EXPECT_TRUE(song.Delete());
}

} // namespace
