/*
 * Starts GDI+ before the first test of the program and shuts it down after the last, through a
 * global environment registered during static initialisation. A Canvas therefore has to be made
 * inside a test, where GDI+ is already running.
 */
#include "gfx/tests/image/canvas.h"

#include <gtest/gtest.h>

namespace {

class GdiplusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        token_ = Gfx_Startup();
        ASSERT_NE(token_, 0u);
    }
    void TearDown() override { Gfx_Shutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

// GoogleTest takes ownership of the environment and deletes it itself.
const ::testing::Environment *const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

} // namespace

bool Test_IsWine()
{
    HMODULE ntdll = GetModuleHandleA("ntdll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

Canvas::Canvas(int width, int height, GfxArgb background)
{
    EXPECT_TRUE(bitmap.Create(width, height));
    EXPECT_TRUE(graphics.CreateFromImage(bitmap));
    EXPECT_TRUE(graphics.Clear(background));
}

std::string Test_TempPath(const std::string &name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA ends the folder with a backslash, so the name follows directly.
    return std::string(folder) + name;
}
