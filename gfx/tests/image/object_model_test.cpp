// The conventions every graphics class shares: texts, GUID texts, start-up tokens, the status of each
// call kept per call and not read back from the process-wide value.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_font_family.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_pen.h"
#include "gfx/gfx_region.h"
#include "gfx/gfx_string_format.h"
#include "gfx/tests/canvas.h"

namespace
{

TEST(GfxText, AnsiAndUtf16RoundTrip)
{
    struct Case
    {
        const char *ansi;
        const wchar_t *wide;
    } cases[] = {
        {"", L""},
        {"Arial", L"Arial"},
        {"宋体", L"\u5B8B\u4F53"},
        {"にほんご", L"\u306B\u307B\u3093\u3054"},
        {"乗\\", L"\u4E57\\"}, // a trail byte 0x5C inside a character
    };
    for (const Case &c : cases)
    {
        // Each row is converted to wide text and back, so a loss in one direction cannot hide
        // behind the other. The narrow literals must be compiled in the encoding that the
        // conversion expects, or the rows outside ASCII fail.
        std::wstring wide = Gfx_AnsiToWideBytes(c.ansi);
        EXPECT_EQ(wide, std::wstring(c.wide)) << c.ansi;
        EXPECT_EQ(Gfx_WideToText(wide), std::string(c.ansi));
    }
}

TEST(GfxText, GuidTextsInBothDirections)
{
    GUID png = Gfx_TextToGuidBytes(kGfxImageFormatPng);
    // The first three groups of the text become numbers, while Data4 holds single bytes in the
    // order of the text. Checking its first and last byte, 0x9D and 0x2E, catches a reversed or
    // shifted tail.
    EXPECT_EQ(png.Data1, 0xB96B3CAFu);
    EXPECT_EQ(png.Data2, 0x0728);
    EXPECT_EQ(png.Data3, 0x11D3);
    EXPECT_EQ(png.Data4[0], 0x9D);
    EXPECT_EQ(png.Data4[7], 0x2E);
    EXPECT_EQ(Gfx_GuidToText(png), kGfxImageFormatPng);

    // An empty text, a GUID cut short and plain words all give the zero GUID. A caller therefore
    // cannot tell a malformed text from one that spells out zeros.
    for (const char *notAGuid : {"", "{B96B3CAF-0728}", "nonsense"})
    {
        GUID zero = Gfx_TextToGuidBytes(notAGuid);
        EXPECT_EQ(Gfx_GuidToText(zero), "{00000000-0000-0000-0000-000000000000}") << notAGuid;
    }
}

TEST(GfxStartup, ShutdownWithoutTokenUsesAndClearsTheLastOne)
{
    ULONG_PTR token = Gfx_Startup();
    ASSERT_NE(token, 0u);
    EXPECT_EQ(g_lastGdiplusToken, token);
    Gfx_Shutdown();
    EXPECT_EQ(g_lastGdiplusToken, 0u);
    // The remembered token is already zero here, so both the call without an argument and the one
    // with an explicit 0 must return without shutting anything down.
    Gfx_Shutdown(); // nothing left to shut down
    Gfx_Shutdown(0);
    EXPECT_EQ(g_lastGdiplusToken, 0u);
}

// Deleting: without a handle false with no GDI+ call (status untouched); with one, released once.
TEST(GfxConvention, DeleteAndDisposeAcrossClasses)
{
    Canvas canvas(8, 8);
    // The PNG is made in memory so that the image row below has something valid to load without
    // needing a file on disk.
    std::vector<uint8_t> png = canvas.bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
    ASSERT_FALSE(png.empty());

    // The classes name their calls differently (Delete or Dispose) and create with different
    // arguments. Wrapping each call in a function of one shape lets a single loop run the same
    // checks over them.
    struct Case
    {
        const char *name;
        std::function<bool(void)> create;
        std::function<bool(void)> release;
        std::function<void *(void)> handle;
    };
    // These objects are declared before the table because its lambdas capture them by reference,
    // so they have to outlive it. They start without handles, which the first release check in the
    // loop depends on.
    GfxGraphics graphics;
    GfxImage image;
    GfxBitmap bitmap;
    GfxPen pen;
    GfxSolidBrush brush;
    GfxPath path;
    GfxMatrix matrix;
    GfxRegion region;
    GfxFont font;
    GfxFontFamily family;
    GfxStringFormat format;
    std::vector<Case> cases = {
        {"graphics",
         [&] {
             return graphics.CreateFromImage(canvas.bitmap);
         },
         [&] {
             return graphics.Delete();
         },
         [&] {
             return graphics.GetNativeHandle();
         }},
        {"image",
         [&] {
             return image.LoadFromBytes(png);
         },
         [&] {
             return image.Dispose();
         },
         [&] {
             return image.GetNativeHandle();
         }},
        {"bitmap",
         [&] {
             return bitmap.Create(4, 4);
         },
         [&] {
             return bitmap.Dispose();
         },
         [&] {
             return bitmap.GetNativeHandle();
         }},
        {"pen",
         [&] {
             return pen.Create(0xFF000000, 1.0f);
         },
         [&] {
             return pen.Delete();
         },
         [&] {
             return pen.GetNativeHandle();
         }},
        {"brush",
         [&] {
             return brush.Create(0xFF000000);
         },
         [&] {
             return brush.Delete();
         },
         [&] {
             return brush.GetNativeHandle();
         }},
        {"path",
         [&] {
             return path.Create();
         },
         [&] {
             return path.Delete();
         },
         [&] {
             return path.GetNativeHandle();
         }},
        {"matrix",
         [&] {
             return matrix.Create();
         },
         [&] {
             return matrix.Delete();
         },
         [&] {
             return matrix.GetNativeHandle();
         }},
        {"region",
         [&] {
             return region.Create();
         },
         [&] {
             return region.Delete();
         },
         [&] {
             return region.GetNativeHandle();
         }},
        {"font",
         [&] {
             return font.CreateFromName("宋体", 12.0f);
         },
         [&] {
             return font.Delete();
         },
         [&] {
             return font.GetNativeHandle();
         }},
        {"font family",
         [&] {
             return family.CreateFromName("宋体");
         },
         [&] {
             return family.Delete();
         },
         [&] {
             return family.GetNativeHandle();
         }},
        {"string format",
         [&] {
             return format.Create();
         },
         [&] {
             return format.Delete();
         },
         [&] {
             return format.GetNativeHandle();
         }},
    };
    for (Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        // 77 is a marker: a release without a handle must return false and leave it as it was.
        g_gfxLastStatus = 77;
        EXPECT_FALSE(c.release());
        EXPECT_EQ(g_gfxLastStatus, 77);

        // The assertion ends the whole test, so a row that cannot be created, for instance because
        // the font is not available, also keeps the rows after it from running.
        ASSERT_TRUE(c.create());
        EXPECT_NE(c.handle(), nullptr);
        EXPECT_TRUE(c.release());
        // The handle is cleared by the release itself. That is what sends the second release down
        // the path without a handle, so nothing is freed twice.
        EXPECT_EQ(c.handle(), nullptr);
        g_gfxLastStatus = 77;
        EXPECT_FALSE(c.release());
        EXPECT_EQ(g_gfxLastStatus, 77);
    }
}

TEST(GfxConvention, FailedGettersReturnZeroAndKeepTheStatus)
{
    GfxImage image;
    GfxGraphics graphics;
    GfxPen pen;
    GfxFont font;
    GfxFontFamily family;
    struct Case
    {
        const char *name;
        // Each lambda compares with the zero of its own return type: a number, a null HDC, an
        // empty name, or the text of the zero GUID for the raw format.
        std::function<bool(void)> isZero;
    } cases[] = {
        {"width",
         [&] {
             return image.GetWidth() == 0;
         }},
        {"height",
         [&] {
             return image.GetHeight() == 0;
         }},
        {"pixel format",
         [&] {
             return image.GetPixelFormat() == 0;
         }},
        {"flags",
         [&] {
             return image.GetFlags() == 0;
         }},
        {"resolution",
         [&] {
             return image.GetHorizontalResolution() == 0.0f;
         }},
        {"frame count",
         [&] {
             // The dimension passed is one of the library's own constants, so the uncreated image
             // is what makes the call fail.
             return image.GetFrameCount(kGfxFrameDimensionTime) == 0;
         }},
        {"raw format",
         [&] {
             return image.GetRawFormat() == "{00000000-0000-0000-0000-000000000000}";
         }},
        {"dimension",
         [&] {
             return image.GetPhysicalDimension().width == 0.0f;
         }},
        {"smoothing",
         [&] {
             return graphics.GetSmoothingMode() == 0;
         }},
        {"dpi",
         [&] {
             return graphics.GetDpiX() == 0.0f;
         }},
        {"clip bounds",
         [&] {
             return graphics.GetClipBounds().width == 0.0f;
         }},
        {"save state",
         [&] {
             return graphics.Save() == 0;
         }},
        {"hdc",
         [&] {
             return graphics.GetHdc() == nullptr;
         }},
        {"pen width",
         [&] {
             return pen.GetWidth() == 0.0f;
         }},
        {"font size",
         [&] {
             return font.GetSize() == 0.0f;
         }},
        {"family name",
         [&] {
             return family.GetName().empty();
         }},
    };
    for (const Case &c : cases)
    {
        // The status is reset for each row. Otherwise the InvalidParameter left by the row before
        // would satisfy the check even if this getter recorded nothing. Unlike a release without a
        // handle, a getter without one does set the status.
        g_gfxLastStatus = 0;
        EXPECT_TRUE(c.isZero()) << c.name;
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter) << c.name;
    }
}

TEST(GfxConvention, ScratchBlocksFromGdiplus)
{
    // The block comes from the allocator of GDI+ and has to go back through the matching Free, not
    // through delete or the C library. Filling all 64 bytes shows that the full size can be
    // written.
    void *block = GfxObject::Alloc(64);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 64);
    GfxObject::Free(block);
}

TEST(GfxConvention, FailedCreateKeepsItsStatus)
{
    GfxBitmap bitmap;
    // A bitmap of no size is refused, and the object stays without a handle, just as if Create had
    // never been called.
    EXPECT_FALSE(bitmap.Create(0, 0));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(bitmap.GetNativeHandle(), nullptr);
}

TEST(GfxConvention, CreatingAgainReplacesWithoutReleasing)
{
    GfxBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 3));
    // The second Create overwrites the stored handle, so this copy is the only way left to reach
    // the first bitmap. From then on the test owns it. Code that wants the old object freed has to
    // dispose of it before creating again.
    auto *first = static_cast<Gdiplus::GpImage *>(bitmap.GetNativeHandle());
    ASSERT_TRUE(bitmap.Create(5, 5));
    // Because the first bitmap is still alive, its address cannot have been reused, so differing
    // pointers really mean a new object.
    EXPECT_NE(bitmap.GetNativeHandle(), first);
    EXPECT_EQ(bitmap.GetWidth(), 5u);
    // The first bitmap is still alive: it was replaced, not released.
    UINT width = 0;
    // The flat API is called directly because no wrapper object holds this handle any more.
    EXPECT_EQ(Gdiplus::DllExports::GdipGetImageWidth(first, &width), Gdiplus::Ok);
    EXPECT_EQ(width, 3u);
    // No destructor will do this, so the first bitmap would leak without the explicit dispose.
    Gdiplus::DllExports::GdipDisposeImage(first);
}

// Each call answers from its own status: a thread that keeps failing never turns another's success false.
TEST(GfxConvention, ResultsComeFromTheCallsOwnStatus)
{
    // Each thread has a bitmap of its own. Sharing one would let GDI+ report the object as busy,
    // and a false result would then prove nothing about the status handling.
    GfxBitmap failing;
    GfxBitmap succeeding;
    ASSERT_TRUE(failing.Create(2, 2));
    ASSERT_TRUE(succeeding.Create(2, 2));
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::thread failer([&] {
        while (!stop.load())
        {
            // The point (-1, -1) lies outside the 2 x 2 bitmap, so each call fails and keeps
            // writing a failure to the process-wide status.
            failing.SetPixel(-1, -1, 0xFF000000);
            ++failures;
        }
    });
    // Waits for the first failure, so the other thread is known to be running before the measured
    // loop begins.
    while (failures.load() == 0)
        std::this_thread::yield();
    // Keep going until the other thread has failed many times meanwhile.
    const int startFailures = failures.load();
    int falseResults = 0;
    // Both limits must be met. If 20000 calls succeed while the other thread has only failed 3000
    // times, the loop goes on until that count reaches 20000 as well.
    for (int i = 0; i < 20000 || failures.load() - startFailures < 20000; ++i)
    {
        // i % 2 gives x = 0 or 1 in row 1, both inside the bitmap, so a false result could only
        // come from the other thread's status.
        if (!succeeding.SetPixel(i % 2, 1, 0xFF00FF00))
            ++falseResults;
    }
    // The flag has to be set before the join, or the join would wait for ever. No fatal assertion
    // stands between starting the thread and joining it, because leaving early would destroy a
    // joinable std::thread and end the process.
    stop = true;
    failer.join();
    EXPECT_EQ(falseResults, 0);
}

} // namespace
