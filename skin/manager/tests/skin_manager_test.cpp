// The skin manager and settings: start values, the fallback icon "DEFAULT_ICON" of a program without
// icon 129, the transparency switch and the bound form procedure. (GDI+ outliving the other global
// objects is checked at exit by the test support's global picture.)
#include "gfx/gfx_object.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// GetIconInfo creates copies of the colour and mask bitmaps that belong to the caller, so both are
// deleted here; the icon itself stays with its owner.
COLORREF IconPixel(HICON icon)
{
    ICONINFO info{};
    GetIconInfo(icon, &info);
    const COLORREF pixel = Test_BitmapPixel(info.hbmColor, 16, 16);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixel;
}

TEST(SkinStartup, SetsTheStartValues)
{
    StartSkinOnce();
    // The second start-up overwrites g_gdiplusToken, so the first token is kept to end its own
    // GDI+ session afterwards.
    const ULONG_PTR first = g_gdiplusToken;
    EXPECT_NE(first, 0u);
    // These settings are moved off their start values, so the checks below prove that Skin_Startup
    // assigns them.
    g_firstSizePending = false;
    g_skinChildControls = false;
    g_veilAlpha = 3;
    g_themeColour = 0;
    g_trackBarFrame = false;
    EXPECT_TRUE(Skin_Startup());
    // Ends only the first session, and only after the second has begun, so GDI+ stays usable
    // throughout and the new token remains the valid one.
    Gfx_Shutdown(first);
    EXPECT_NE(g_gdiplusToken, 0u);
    EXPECT_TRUE(g_firstSizePending);
    EXPECT_TRUE(g_skinChildControls);
    EXPECT_EQ(g_veilAlpha, 160);
    EXPECT_EQ(g_themeColour, 0xDDCA22u);
    EXPECT_TRUE(g_trackBarFrame);
    EXPECT_FALSE(g_transparentChildren);
    EXPECT_EQ(g_skinImageMode, SkinImageMode::TopLeft);
    EXPECT_TRUE(g_skinImageBytes.empty());
    EXPECT_EQ(g_baseColour, GetSysColor(COLOR_BTNFACE)) << "the forms run time's window colour";
}

TEST(SkinStartup, WithoutIcon129TheDefaultIconIsLoaded)
{
    StartSkinOnce();
    ASSERT_NE(g_appIcon, nullptr);
    EXPECT_TRUE(Test_NearColour(IconPixel(g_appIcon), RGB(0xE0, 0, 0), 8)) << "the red DEFAULT_ICON";
    // kernel32 is loaded in every Windows process, so the handle is valid and the null result
    // comes from the icon lookup.
    EXPECT_EQ(Skin_LoadAppIcon(GetModuleHandleA("kernel32.dll")), nullptr) << "a module with neither icon";
}

// The first three values after `what` are the arguments; the last three are the settings expected
// afterwards.
struct TransparencyCase
{
    const char *what;
    bool skinChildControls;
    std::optional<int> veilAlpha;
    std::optional<bool> trackBarFrame;
    bool transparent;
    int veil;
    bool frame;
};

class SkinTransparencyTest : public ::testing::TestWithParam<TransparencyCase>
{
protected:
    void TearDown() override
    {
        // The settings are process-wide. Leaving out the last two arguments brings back opaque
        // children, veil 160 and the track bar frame for the next test.
        g_skinManager.SetTransparency(true);
    }
};

TEST_P(SkinTransparencyTest, SwitchesChildBackgrounds)
{
    const TransparencyCase &c = GetParam();
    g_skinManager.SetTransparency(c.skinChildControls, c.veilAlpha, c.trackBarFrame);
    EXPECT_EQ(g_skinChildControls, c.skinChildControls) << c.what;
    EXPECT_EQ(g_transparentChildren, c.transparent) << c.what;
    EXPECT_EQ(g_veilAlpha, c.veil) << c.what;
    EXPECT_EQ(g_trackBarFrame, c.frame) << c.what;
}

// An alpha of 0 counts as given and turns transparency on with veil 0, while no alpha turns it off
// and restores 160; the value must not be tested for zero to tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinTransparencyTest,
    ::testing::Values(TransparencyCase{"alpha 0: see-through, no veil", true, 0, std::nullopt, true, 0, true},
                      TransparencyCase{"no alpha: opaque, veil 160", true, std::nullopt, std::nullopt, false, 160,
                                       true},
                      TransparencyCase{"all given", false, 200, false, true, 200, false},
                      TransparencyCase{"frame given alone", true, std::nullopt, false, false, 160, false}));

int g_passedOn = 0;

LRESULT CALLBACK PreviousProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result carries both the call count and wParam: a first call with 7 gives 1 * 100 + 7 =
    // 107, a second pass would give 207, and a lost wParam 100.
    if (message == WM_USER + 9)
        return ++g_passedOn * 100 + static_cast<LRESULT>(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

class SkinManagerTest : public SkinWindowTest
{
};

TEST_F(SkinManagerTest, FormProcedureAndCaptionClickAreBound)
{
    ASSERT_FALSE(g_skinManager.formProcThunk.IsEmpty());
    ASSERT_FALSE(g_skinManager.captionClickThunk.IsEmpty());
    // The entry address is also kept ready as a plain value, which has to match the thunk it was
    // taken from.
    EXPECT_EQ(g_skinManager.captionClickEntry, Skin_GetThunkEntry(g_skinManager.captionClickThunk));
    EXPECT_NE(g_skinManager.captionClickEntry, 0);

    HWND form = AddForm(40, 40, 100, 100);
    // The manager's form procedure passes messages on to the procedure stored here, so the
    // property is set before the window is subclassed.
    Skin_SetProp(form, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(PreviousProc));
    const LONG_PTR own =
        SetWindowLongPtrA(form, GWLP_WNDPROC, static_cast<LONG_PTR>(Skin_GetThunkEntry(g_skinManager.formProcThunk)));
    g_passedOn = 0;
    EXPECT_EQ(SendMessageA(form, WM_USER + 9, 7, 0), 107) << "the message and its result go through the manager";
    EXPECT_EQ(g_passedOn, 1);
    // The form gets its own procedure back before it is destroyed, so the messages of its
    // destruction do not go through the manager and PreviousProc.
    SetWindowLongPtrA(form, GWLP_WNDPROC, own);
}
} // namespace
