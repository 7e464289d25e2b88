// Start-up and shutdown of a program that carries icon 129 beside "DEFAULT_ICON".
#include "gfx/gfx_object.h"
#include "skin/draw/skin_draw.h"
#include "skin/draw/skin_draw_cache.h"
#include "skin/manager/skin_manager.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
TEST(SkinStartup, Icon129IsTheApplicationIcon)
{
    StartSkinOnce();
    ASSERT_NE(g_appIcon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(g_appIcon, &info));
    EXPECT_TRUE(Test_NearColour(Test_BitmapPixel(info.hbmColor, 16, 16), RGB(0, 0xC0, 0), 8)) << "the green 129";
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

// In a program that attaches no form (the core test program attaches many, in any order).
TEST(SkinStartup, FrameMarginIsZeroUntilAFormIsAttached)
{
    StartSkinOnce();
    EXPECT_EQ(g_skinManager.frameMargin, 0);
}

// GDI+ that does not start is reported to the caller; the running GDI+ is given back to the skin afterwards.
TEST(SkinStartup, ReportsGdiplusThatDoesNotStart)
{
    StartSkinOnce();
    const ULONG_PTR running = g_gdiplusToken;
    Skin_OverrideGdiplusStartup([](int) -> ULONG_PTR {
        return 0;
    });
    const bool started = Skin_Startup();
    Skin_OverrideGdiplusStartup(nullptr);
    const ULONG_PTR token = g_gdiplusToken;
    g_gdiplusToken = running;
    EXPECT_FALSE(started);
    EXPECT_EQ(token, 0u);
}

TEST(SkinStartup, ShutdownReleasesTheIconAndTheKeptTextsAndShutsGdiplusDownOnce)
{
    StartSkinOnce();
    ASSERT_NE(g_gdiplusToken, 0u);
    EXPECT_GT(Skin_MeasureTextWidth("W", kSkinDefaultFontName, 12), 1);
    ASSERT_GT(SkinDraw_CachedCount(), 0) << "measuring keeps its font";
    HICON icon = g_appIcon;
    g_skinManager.Shutdown();
    EXPECT_EQ(g_gdiplusToken, 0u);
    EXPECT_EQ(g_appIcon, nullptr);
    EXPECT_EQ(SkinDraw_CachedCount(), 0) << "kept GDI+ objects go before GDI+ does";
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(icon, &info)) << "the icon is destroyed";
    g_skinManager.Shutdown();
    EXPECT_EQ(g_gdiplusToken, 0u) << "a second shutdown finds nothing to do";
    // Started again for the manager's own release at exit.
    g_gdiplusToken = Gfx_Startup(1);
}
} // namespace
