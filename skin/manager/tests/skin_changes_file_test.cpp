// Skin changes from a picture file: the file's average colour, the stored picture by placement (a PNG of
// the file's picture, or its edge-faded copy), the file winning over bytes, a missing file; and the skin
// change reaching the header inside a list view that clips its children.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/gfx_encoders.h"
#include "gfx/gfx_image.h"
#include "skin/manager/skin_changes.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
// An RGB value has 0 in this byte, so the tests mask it off before they compare an average colour
// with one. On its own it is opaque black.
constexpr COLORREF kOpaqueTop = 0xFF000000;
constexpr COLORREF kGround = RGB(200, 100, 50);
const std::vector<uint8_t> kPngSignature = {0x89, 'P', 'N', 'G'};

// The size check comes first because std::equal reads four bytes from the start of `bytes`; an
// empty or shorter vector gives false.
bool IsPng(const std::vector<uint8_t> &bytes)
{
    return bytes.size() > 4 && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// GetTempPathA ends the path with a backslash, so the name is appended as it is.
std::string TempFile(const char *name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

// The file is closed before `written` is looked at, so a short write leaks no handle, and a
// failure to flush the buffered bytes in fclose counts as a failed write.
bool WriteFileBytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// Gives an empty vector when the bytes do not decode, which SetUp asserts against. BMP input lets
// a test tell a re-encoded picture from a copy of the file's bytes.
std::vector<uint8_t> AsBmp(const std::vector<uint8_t> &png)
{
    GfxImage image;
    if (!image.LoadFromBytes(png))
        return {};
    return image.SaveToBytes(std::string(kGfxImageFormatBmp));
}

class SkinChangesFileTest : public SkinAttachedFormTest
{
protected:
    void SetUp() override
    {
        SkinAttachedFormTest::SetUp();
        ASSERT_FALSE(bmp_.empty());
        ASSERT_TRUE(WriteFileBytes(file_, bmp_));
    }
    // Runs even when an assertion in SetUp failed; deleting a file that was never written then
    // simply fails.
    void TearDown() override
    {
        DeleteFileA(file_.c_str());
        SkinAttachedFormTest::TearDown();
    }

    // One colour but for a blue right edge that a fade changes; stored as a BMP file.
    const std::vector<uint8_t> picture_ = Test_PicturePng(60, 40, kGround, {{57, 0, 3, 40, RGB(0, 0, 255)}});
    // Built from picture_, so it has to stay declared after it: members are initialised in
    // declaration order.
    const std::vector<uint8_t> bmp_ = AsBmp(picture_);
    const std::string file_ = TempFile("skin_changes_picture.bmp");
};

TEST_F(SkinChangesFileTest, AFileInModesTwoToFourIsStoredAsAPngOfItsPicture)
{
    for (const SkinImageMode mode : {SkinImageMode::Centred, SkinImageMode::Stretched, SkinImageMode::MirrorTiled})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        // Emptied for each mode, so that a picture left by the previous round cannot satisfy the
        // checks.
        g_skinImageBytes.clear();
        SkinManager_SetSkin(file_, {}, std::nullopt, -1, mode);
        EXPECT_EQ(g_skinImageMode, mode);
        ASSERT_TRUE(IsPng(g_skinImageBytes)) << "re-encoded, not the file's BMP bytes";
        EXPECT_EQ(Test_PictureSize(g_skinImageBytes).cx, 60);
        EXPECT_EQ(Test_PictureSize(g_skinImageBytes).cy, 40);
        // (5, 5) lies in the ground and (58, 20) in the blue columns 57 to 59, which an edge fade
        // would have altered. BMP and PNG are both lossless, so the pixels must match exactly.
        for (const POINT p : {POINT{5, 5}, POINT{58, 20}})
            EXPECT_EQ(Test_PicturePixel(g_skinImageBytes, p.x, p.y), Test_PicturePixel(picture_, p.x, p.y));
        EXPECT_EQ(g_baseColour & kOpaqueTop, kOpaqueTop) << "an average colour";
        // A plain mean over 57 ground columns and 3 blue ones is about (190, 95, 60), within 20 of
        // the ground in each channel.
        EXPECT_TRUE(Test_NearColour(g_baseColour & 0xFFFFFF, kGround, 20)) << std::hex << g_baseColour;
        EXPECT_EQ(g_themeColour, g_baseColour);
    }
}

TEST_F(SkinChangesFileTest, AFileInTheTopModesIsStoredEdgeFaded)
{
    for (const SkinImageMode mode : {SkinImageMode::TopLeft, SkinImageMode::TopRight})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        // White is given as the base colour so that the faded edge differs clearly from both
        // colours of the picture.
        SkinManager_SetSkin(file_, {}, RGB(255, 255, 255), std::nullopt, mode);
        ASSERT_TRUE(IsPng(g_skinImageBytes));
        EXPECT_EQ(Test_PictureSize(g_skinImageBytes).cx, 60);
        // The fade runs over 18 columns: the right edge fades towards white at the top left, the left edge
        // at the top right.
        const POINT faded = mode == SkinImageMode::TopLeft ? POINT{58, 5} : POINT{1, 5};
        // Of the 60 columns, 42 to 59 fade at the top left and 0 to 17 at the top right; x = 5 and
        // x = 58 are outside the fade in their mode.
        const POINT kept = mode == SkinImageMode::TopLeft ? POINT{5, 5} : POINT{58, 5};
        EXPECT_NE(Test_PicturePixel(g_skinImageBytes, faded.x, faded.y), Test_PicturePixel(picture_, faded.x, faded.y));
        EXPECT_EQ(Test_PicturePixel(g_skinImageBytes, kept.x, kept.y), Test_PicturePixel(picture_, kept.x, kept.y));
        EXPECT_EQ(g_baseColour, RGB(255, 255, 255)) << "a given base colour wins";
    }
}

TEST_F(SkinChangesFileTest, TheFileWinsOverBytesAndAMissingFileGivesBlack)
{
    const std::vector<uint8_t> green = Test_PicturePng(30, 30, RGB(0, 255, 0));
    // The two sources differ in colour and in width, 60 against 30, so the result shows which one
    // was used.
    SkinManager_SetSkin(file_, green, std::nullopt, std::nullopt, SkinImageMode::Stretched);
    EXPECT_TRUE(Test_NearColour(g_baseColour & 0xFFFFFF, kGround, 20)) << std::hex << g_baseColour;
    EXPECT_EQ(Test_PictureSize(g_skinImageBytes).cx, 60) << "the file's picture, not the bytes";

    // The green bytes are passed again: a path that cannot be read does not fall back on them, and
    // the picture stored by the call above is dropped.
    SkinManager_SetSkin(TempFile("skin_changes_no_such_picture.png"), green, std::nullopt, -1,
                        SkinImageMode::Stretched);
    EXPECT_EQ(g_baseColour, kOpaqueTop) << "nothing decodes: black";
    EXPECT_EQ(g_themeColour, kOpaqueTop);
    EXPECT_TRUE(g_skinImageBytes.empty());
}

TEST_F(SkinChangesFileTest, ASkinChangeInvalidatesTheHeaderInsideAListViewThatClipsIt)
{
    Form &form = AddSkinnedForm(20, 20, 400, 300, {{ControlKind::ListView, "列表", "", 20, 60, 300, 150}});
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    HWND list = form["列表"].Handle();
    HWND header = FindWindowExA(list, nullptr, "SysHeader32", nullptr);
    ASSERT_NE(header, nullptr);
    // The first header takes over the list's placeholder, hence index 1.
    ASSERT_EQ(record.headers.Find(header), 1) << "the list view's header is skinned";
    // A list view that clips its children keeps the invalidation of the list from reaching the header.
    SetWindowLongPtrA(list, GWL_STYLE, GetWindowLongPtrA(list, GWL_STYLE) | WS_CLIPCHILDREN);
    // Painting everything now leaves no update region, so what is found after the skin change
    // comes from that change alone.
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_EQ(GetUpdateRect(header, nullptr, FALSE), 0);

    SkinManager_SetSkin("", {}, RGB(10, 20, 30));
    EXPECT_NE(GetUpdateRect(header, nullptr, FALSE), 0);
    RECT update{};
    // GetUpdateRect does not validate the region, so the call above has not used it up.
    GetUpdateRect(header, &update, FALSE);
    RECT client{};
    GetClientRect(header, &client);
    EXPECT_TRUE(EqualRect(&update, &client)) << "the whole header";
}
} // namespace
