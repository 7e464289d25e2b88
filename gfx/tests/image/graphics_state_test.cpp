// The graphics context's creation, its state getters and setters, the world transform, saved states
// and containers.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_matrix.h"
#include "gfx/tests/canvas.h"

namespace
{

// Checks a graphics context by changing something through it and watching the effect, either in
// the matching getter, in points sent through the transform or in pixels read back from the
// surface. The transform and container tests share Mapped, which reports where a world point lands
// on the device. The tests on a device context use a fixture that draws into a bitmap whose memory
// they can read directly. Calls report through a bool and through the shared g_gfxLastStatus,
// which a later call may overwrite, so the tests read it right after the call they check.
const GfxArgb kRed = 0xFFFF0000;
const GfxArgb kWhite = 0xFFFFFFFF;
// Coordinate space numbers of GDI+, where world is 0, page is 1 and device is 2. The transform
// calls take the destination space first and the source space second.
const int kWorld = 0;
const int kDevice = 2;

TEST(GfxGraphicsState, EverySetterIsReadBack)
{
    Canvas canvas(4, 4);
    GfxGraphics &g = canvas.graphics;
    // The getters and setters are wrapped in lambdas so that one loop can run them. The lambdas
    // hold g by reference, so the table must not outlive the canvas. Several settings appear twice
    // with different values, which a getter returning a constant could not satisfy.
    struct Case
    {
        const char *name;
        int value;
        std::function<bool(int)> set;
        std::function<int()> get;
    } cases[] = {
        {"compositing mode", 1,
         [&](int v) {
             return g.SetCompositingMode(v);
         },
         [&] {
             return g.GetCompositingMode();
         }},
        {"compositing quality", 2,
         [&](int v) {
             return g.SetCompositingQuality(v);
         },
         [&] {
             return g.GetCompositingQuality();
         }},
        {"compositing quality", 3,
         [&](int v) {
             return g.SetCompositingQuality(v);
         },
         [&] {
             return g.GetCompositingQuality();
         }},
        {"text rendering hint", 4,
         [&](int v) {
             return g.SetTextRenderingHint(v);
         },
         [&] {
             return g.GetTextRenderingHint();
         }},
        {"text contrast", 8,
         [&](int v) {
             // This setting is unsigned in the wrapper, so the casts here and in the getter fit it
             // to the table's int signatures.
             return g.SetTextContrast(static_cast<unsigned>(v));
         },
         [&] {
             return static_cast<int>(g.GetTextContrast());
         }},
        {"interpolation", 7,
         [&](int v) {
             return g.SetInterpolationMode(v);
         },
         [&] {
             return g.GetInterpolationMode();
         }},
        {"interpolation", 5,
         [&](int v) {
             return g.SetInterpolationMode(v);
         },
         [&] {
             return g.GetInterpolationMode();
         }},
        {"smoothing", 4,
         [&](int v) {
             return g.SetSmoothingMode(v);
         },
         [&] {
             return g.GetSmoothingMode();
         }},
        {"smoothing", 3,
         [&](int v) {
             return g.SetSmoothingMode(v);
         },
         [&] {
             return g.GetSmoothingMode();
         }},
        {"pixel offset", 3,
         [&](int v) {
             return g.SetPixelOffsetMode(v);
         },
         [&] {
             return g.GetPixelOffsetMode();
         }},
        {"pixel offset", 4,
         [&](int v) {
             return g.SetPixelOffsetMode(v);
         },
         [&] {
             return g.GetPixelOffsetMode();
         }},
        {"page unit", kGfxUnitPixel,
         [&](int v) {
             return g.SetPageUnit(v);
         },
         [&] {
             return g.GetPageUnit();
         }},
    };
    for (const Case &c : cases)
    {
        EXPECT_TRUE(c.set(c.value)) << c.name;
        EXPECT_EQ(c.get(), c.value) << c.name;
    }

    ASSERT_TRUE(g.SetPageScale(2.5f));
    EXPECT_FLOAT_EQ(g.GetPageScale(), 2.5f);
    ASSERT_TRUE(g.SetRenderingOrigin(3, 4));
    // Both start at 0, unlike the expected 3 and 4, so a getter that left them unwritten would
    // fail the checks.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(g.GetRenderingOrigin(x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_GT(g.GetDpiX(), 0.0f);
    EXPECT_GT(g.GetDpiY(), 0.0f);
    GfxArgb colour = 0xFF123456;
    EXPECT_EQ(g.GetNearestColor(colour), 0xFF123456u); // a 32-bit surface shows every colour
    EXPECT_EQ(colour, 0xFF123456u);

    // A planted value that stands for no expected result. If Flush stored its own status, even a
    // success, the 33 would be gone.
    g_gfxLastStatus = 33;
    g.Flush();
    EXPECT_EQ(g_gfxLastStatus, 33);
}

// Sends one world point through the current world and page transforms to device coordinates. The
// points are converted in place in the vector. A failed conversion is reported with EXPECT because
// ASSERT cannot be used in a function that returns a value.
GfxPointF Mapped(GfxGraphics &g, GfxPointF point)
{
    std::vector<GfxPointF> points = {point};
    EXPECT_TRUE(g.TransformPoints(kDevice, kWorld, points));
    return points[0];
}

// Scaling and rotating about a point, on an identity base and on a translated one, where the two
// orders differ.
TEST(GfxGraphicsTransform, AboutAPointInBothOrders)
{
    // Prepend applies the new operation before the existing shift, append applies it after.
    // Scaling by 2 about (10,10) with a shift of 5 takes x = 11 to 12 and then 17 when prepended,
    // but to 16 and then 22 when appended. Rotating by 90 degrees turns an offset of (1,0) into
    // (0,1), as y points down, so the appended rotation on the shift takes (16,10), offset (6,0),
    // to (10,16).
    struct Case
    {
        const char *name;
        float baseShift;
        bool rotate;
        int order;
        GfxPointF from;
        GfxPointF to;
    } cases[] = {
        {"scale prepend", 0, false, kGfxMatrixOrderPrepend, {11, 10}, {12, 10}},
        {"scale append", 0, false, kGfxMatrixOrderAppend, {11, 10}, {12, 10}},
        {"scale keeps the centre", 0, false, kGfxMatrixOrderAppend, {10, 10}, {10, 10}},
        {"scale prepend on a shift", 5, false, kGfxMatrixOrderPrepend, {11, 10}, {17, 10}},
        {"scale append on a shift", 5, false, kGfxMatrixOrderAppend, {11, 10}, {22, 10}},
        {"rotate prepend", 0, true, kGfxMatrixOrderPrepend, {11, 10}, {10, 11}},
        {"rotate append on a shift", 5, true, kGfxMatrixOrderAppend, {11, 10}, {10, 16}},
    };
    for (const Case &c : cases)
    {
        Canvas canvas(4, 4);
        GfxGraphics &g = canvas.graphics;
        // A shift of 0 leaves the new canvas at the identity, so the unshifted rows can go through
        // the same steps.
        ASSERT_TRUE(g.TranslateTransform(c.baseShift, 0.0f));
        bool ok = c.rotate ? g.RotateTransformAt(90.0f, GfxPointF{10, 10}, c.order)
                           : g.ScaleTransformAt(2.0f, 2.0f, GfxPointF{10, 10}, c.order);
        EXPECT_TRUE(ok) << c.name;
        GfxPointF mapped = Mapped(g, c.from);
        // Compared with a tolerance, since the sine and cosine of a right angle are not exact in
        // floating point.
        EXPECT_NEAR(mapped.x, c.to.x, 1e-4) << c.name;
        EXPECT_NEAR(mapped.y, c.to.y, 1e-4) << c.name;
    }
}

TEST(GfxGraphicsTransform, SetGetMultiplyAndReset)
{
    Canvas canvas(4, 4);
    GfxGraphics &g = canvas.graphics;
    GfxMatrix shift;
    // The elements are the 2 x 2 part row by row, then the offset, so this is a pure move by
    // (3,4).
    ASSERT_TRUE(shift.CreateFromElements(1, 0, 0, 1, 3, 4));
    ASSERT_TRUE(g.SetTransform(shift));
    ASSERT_TRUE(g.ScaleTransform(2.0f, 2.0f)); // prepended: scale first
    // A rotation by 0 changes nothing, so it tests the call without disturbing the numbers. The
    // point (1,1) is scaled to (2,2), moved to (5,6) and moved again to (8,10).
    ASSERT_TRUE(g.RotateTransform(0.0f, kGfxMatrixOrderAppend));
    ASSERT_TRUE(g.MultiplyTransform(shift, kGfxMatrixOrderAppend)); // then shift again
    GfxPointF mapped = Mapped(g, GfxPointF{1, 1});
    EXPECT_NEAR(mapped.x, 8.0f, 1e-4);
    EXPECT_NEAR(mapped.y, 10.0f, 1e-4);

    GfxMatrix read;
    ASSERT_TRUE(read.Create());
    // Remembered to show that GetTransform fills the native matrix already there and does not put
    // a new one in its place.
    void *handle = read.GetNativeHandle();
    ASSERT_TRUE(g.GetTransform(read));
    EXPECT_EQ(read.GetNativeHandle(), handle);
    std::vector<float> elements;
    ASSERT_TRUE(read.GetElements(elements));
    EXPECT_EQ(elements, (std::vector<float>{2, 0, 0, 2, 6, 8}));

    std::vector<GfxPoint> points = {{1, 1}};
    ASSERT_TRUE(g.TransformPointsI(kDevice, kWorld, points));
    EXPECT_EQ(points[0].x, 8);
    EXPECT_EQ(points[0].y, 10);

    ASSERT_TRUE(g.ResetTransform());
    mapped = Mapped(g, GfxPointF{1, 1});
    EXPECT_FLOAT_EQ(mapped.x, 1.0f);

    // Reading the transform needs a created matrix to write into, and without one the call is
    // refused.
    GfxMatrix uncreated;
    EXPECT_FALSE(g.GetTransform(uncreated));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxGraphicsState, SaveRestoreAndContainers)
{
    Canvas canvas(20, 20, kWhite);
    GfxGraphics &g = canvas.graphics;
    ASSERT_TRUE(g.SetSmoothingMode(4));
    // The token returned here names the saved state. Smoothing is 4 at this moment, so restoring
    // must undo the later change to 3.
    unsigned saved = g.Save();
    ASSERT_TRUE(g.SetSmoothingMode(3));
    ASSERT_TRUE(g.Restore(saved));
    EXPECT_EQ(g.GetSmoothingMode(), 4);

    // This form takes no rectangles, so the container starts without a scale of its own. Ending it
    // must drop the shift made inside, or the point would land at x = 6.
    unsigned plain = g.BeginContainer2();
    ASSERT_TRUE(g.TranslateTransform(5, 5));
    ASSERT_TRUE(g.EndContainer(plain));
    EXPECT_FLOAT_EQ(Mapped(g, GfxPointF{1, 1}).x, 1.0f);

    // A container from a 10 x 10 source onto the 20 x 20 surface doubles everything drawn in it.
    GfxSolidBrush red;
    ASSERT_TRUE(red.Create(kRed));
    // The destination comes first and the source second, so the scale is 20 / 10 = 2. The 5 x 5
    // square then covers 0 to 10 on the surface. The pixels at 9 and 11 lie on either side of that
    // edge, which keeps the result clear of rounding at 10.
    unsigned scaled = g.BeginContainer(GfxRectF{0, 0, 20, 20}, GfxRectF{0, 0, 10, 10}, kGfxUnitPixel);
    ASSERT_TRUE(g.FillRectangle(red, 0, 0, 5, 5));
    ASSERT_TRUE(g.EndContainer(scaled));
    EXPECT_EQ(canvas.Pixel(9, 9), kRed);
    EXPECT_EQ(canvas.Pixel(11, 11), kWhite);

    unsigned scaledI = g.BeginContainerI(GfxRect{0, 0, 20, 20}, GfxRect{0, 0, 10, 10}, kGfxUnitPixel);
    EXPECT_FLOAT_EQ(Mapped(g, GfxPointF{3, 0}).x, 6.0f);
    ASSERT_TRUE(g.EndContainer(scaledI));
    EXPECT_FLOAT_EQ(Mapped(g, GfxPointF{3, 0}).x, 3.0f);
}

// A 32-bit DIB section in a memory DC, as the skin's back buffers are.
class MemoryDc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 8;
        // A negative height makes the bitmap top-down, so row 0 comes first in memory and Pixel
        // can index with y * 8 + x. With 32 bits a pixel the rows need no padding.
        info.bmiHeader.biHeight = -8;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc, nullptr);
        void *bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        // The memory belongs to the bitmap and is valid until the bitmap is deleted.
        pixels = static_cast<uint32_t *>(bits);
        old = SelectObject(dc, bitmap);
    }
    void TearDown() override
    {
        // The bitmap has to leave the DC before it is deleted, so the DC's first object goes back
        // in beforehand.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    uint32_t Pixel(int x, int y) const
    {
        // GDI drawing does not maintain the alpha byte, so it is masked off and the comparisons
        // use plain 0xRRGGBB.
        return pixels[y * 8 + x] & 0x00FFFFFF;
    }

    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t *pixels = nullptr;
};

TEST_F(MemoryDc, DrawsIntoTheDcAndLendsItForGdi)
{
    for (bool withDevice : {false, true})
    {
        GfxGraphics g;
        ASSERT_TRUE(withDevice ? g.CreateFromHdc(dc, HANDLE{}) : g.CreateFromHdc(dc));
        ASSERT_TRUE(g.Clear(0xFF0000FF));
        // GDI+ may hold drawing back, so it must be flushed before the bitmap's memory is read
        // directly.
        g.Flush();
        EXPECT_EQ(Pixel(3, 3), 0x0000FFu);

        // Until ReleaseHdc the context is busy and GDI+ refuses other calls on it, so the GDI
        // drawing goes between the two calls.
        HDC lent = g.GetHdc();
        ASSERT_NE(lent, nullptr);
        // The right and bottom edges are exclusive, so pixels 0 and 1 are filled. (1,1) turns
        // green while (3,3) keeps the blue.
        RECT corner{0, 0, 2, 2};
        HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
        FillRect(lent, &corner, green);
        DeleteObject(green);
        ASSERT_TRUE(g.ReleaseHdc(lent));
        ASSERT_TRUE(g.Delete());
        EXPECT_EQ(Pixel(1, 1), 0x00FF00u);
        EXPECT_EQ(Pixel(3, 3), 0x0000FFu);
    }
}

TEST_F(MemoryDc, CreatingAgainReplacesWithoutReleasing)
{
    GfxGraphics g;
    ASSERT_TRUE(g.CreateFromHdc(dc));
    // The second creation overwrites the wrapper's handle, so this copy is the one way left to
    // reach the first context. The test therefore deletes it itself at the end.
    auto *first = static_cast<Gdiplus::GpGraphics *>(g.GetNativeHandle());
    ASSERT_TRUE(g.CreateFromHdc(dc));
    EXPECT_NE(g.GetNativeHandle(), first);
    // The first context still works: it was not released.
    EXPECT_EQ(Gdiplus::DllExports::GdipGraphicsClear(first, 0xFF000000), Gdiplus::Ok);
    Gdiplus::DllExports::GdipDeleteGraphics(first);
}

TEST(GfxGraphicsCreate, OnAWindowAndOnNothing)
{
    // STATIC is a class that Windows registers itself, and without WS_VISIBLE the window does not
    // show.
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    for (bool useIcm : {false, true})
    {
        GfxGraphics g;
        EXPECT_TRUE(g.CreateFromHwnd(window, useIcm));
        EXPECT_GT(g.GetDpiX(), 0.0f);
        EXPECT_TRUE(g.Delete());
    }
    DestroyWindow(window);

    // No creation succeeds on this object, so it still has no context when Clear is called and the
    // call must fail.
    GfxGraphics none;
    EXPECT_FALSE(none.CreateFromHdc(nullptr));
    EXPECT_NE(g_gfxLastStatus, kGfxStatusOk);
    GfxImage noImage;
    EXPECT_FALSE(none.CreateFromImage(noImage));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(none.Clear(kRed));
}

} // namespace
