/*
 * Supports the graphics tests with GDI+ start-up, a drawing surface and checks on status, colour
 * and drawn area. The environment object starts GDI+ before the first test and shuts it down after
 * the last, so a Canvas must live inside a test and not as a global.
 */
#include "gfx/tests/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

class GdiplusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        token_ = Gfx_Startup();
        // A fatal failure here keeps Google Test from running the tests without GDI+.
        ASSERT_NE(token_, 0u);
    }
    void TearDown() override
    {
        Gfx_Shutdown(token_);
    }

private:
    ULONG_PTR token_ = 0;
};

// The initialiser registers the environment before main runs; Google Test then owns and deletes
// the object.
const ::testing::Environment *const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

int Channel(GfxArgb colour, int shift)
{
    // Returned as int so that subtracting two channels can go negative instead of wrapping.
    return static_cast<int>((colour >> shift) & 0xFF);
}

} // namespace

const char *const kSongTi = "宋体";

bool Test_IsWine()
{
    // The module handle is borrowed, so it needs no FreeLibrary. Wine's ntdll exports this extra
    // function and Windows' does not.
    HMODULE ntdll = GetModuleHandleA("ntdll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

::testing::AssertionResult Test_Refused(bool answer, int status)
{
    if (answer)
        return ::testing::AssertionFailure() << "the wrapper answered true";
    // Holds the status of the latest layer call that stored one, so check a wrapper before calling
    // another.
    const int kept = g_gfxLastStatus;
    if (kept != status)
        return ::testing::AssertionFailure() << "g_gfxLastStatus is " << kept << ", not " << status;
    return ::testing::AssertionSuccess();
}

// Alpha counts too. Red 0x0A against 0x0C passes with tolerance 2 and fails with 1.
bool Test_ColourNear(GfxArgb actual, GfxArgb expected, int tolerance)
{
    for (int shift : {0, 8, 16, 24})
    {
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return false;
    }
    return true;
}

Canvas::Canvas(int width, int height, GfxArgb background) : width(width), height(height)
{
    // EXPECT is used because ASSERT macros return from the function, which a constructor does not
    // allow.
    EXPECT_TRUE(bitmap.Create(width, height));
    EXPECT_TRUE(graphics.CreateFromImage(bitmap));
    EXPECT_TRUE(graphics.Clear(background));
}

GfxRect Canvas::InkBounds(GfxArgb background) const
{
    // The limits start inverted so the first differing pixel sets all four; right stays -1 when
    // there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The match is exact, so even a faint antialiased pixel counts as ink.
            if (Pixel(x, y) == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return GfxRect();
    // Limits are inclusive, hence the + 1: ink from x 2 to 5 on row 3 gives 2, 3, 4, 1.
    return GfxRect{left, top, right - left + 1, bottom - top + 1};
}
