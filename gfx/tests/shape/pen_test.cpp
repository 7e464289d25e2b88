// Pens: widths and units, caps and joins, dashes and compound lines (a dashed line read back from a
// memory bitmap), brush fills, custom caps and copies.
#include <gtest/gtest.h>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_pen.h"
#include "gfx/tests/canvas.h"

namespace
{

// Checks GfxPen mostly by setting a value and reading it back from the native pen; only the dash
// test draws, on a memory bitmap whose pixels it samples. Tests make their own pens, so the one
// thing they share is g_gfxLastStatus, which has to be read right after the call under test,
// before another pen call can change it. ArrowCap wraps native line caps for the custom cap test,
// both as input to a pen and as a holder for the caps a pen hands back.
constexpr GfxArgb kBlack = Canvas::kBlack;
constexpr GfxArgb kWhite = Canvas::kWhite;
constexpr GfxArgb kRed = 0xFFFF0000;

// A custom line cap made through the flat interface, released at its end.
class ArrowCap : public GfxObject
{
public:
    ArrowCap()
    {
        // Starts as null, so a creation that yields no cap leaves a null handle, which Release
        // skips and the CustomCaps test catches with its assertion.
        Gdiplus::GpAdjustableArrowCap *cap = nullptr;
        Gdiplus::DllExports::GdipCreateAdjustableArrowCap(3.0f, 3.0f, TRUE, &cap);
        SetNativeHandle(cap);
    }
    ~ArrowCap() override
    {
        Release();
    }
    void Release()
    {
        if (GetNativeHandle() != nullptr)
            Gdiplus::DllExports::GdipDeleteCustomLineCap(static_cast<Gdiplus::GpCustomLineCap *>(GetNativeHandle()));
        // Clearing the handle makes Release repeatable. CustomCaps calls it by hand and the
        // destructor calls it again, so a handle left in place would be deleted twice.
        SetNativeHandle(nullptr);
    }
};

TEST(GfxPen, DashedLinesLeaveGaps)
{
    struct Row
    {
        const char *name;
        int style;                  // used when there is no pattern
        std::vector<float> pattern; // in pen widths
        // Pixel columns that must fall inside dashes and inside gaps. Pattern 4, 4 at width 2
        // repeats every 16 pixels: dashes cover x 0 to 8 and 16 to 24, so 1, 6, 17 and 22 are dark
        // and 9, 14, 25 and 30 are light. The dash style repeats every 8 pixels, with 6 on and 2
        // off, so 7 and 15 are light.
        std::vector<int> dark, light;
    } rows[] = {
        // Width 2: dashes of 8 pixels, gaps of 8.
        {"pattern 4, 4", 0, {4, 4}, {1, 6, 17, 22}, {9, 14, 25, 30}},
        // The dash style: 3 widths on, 1 off.
        {"style dash", 1, {}, {1, 4, 9, 12}, {7, 15}},
    };
    for (const Row &row : rows)
    {
        Canvas canvas(40, 8);
        GfxPen pen;
        ASSERT_TRUE(pen.Create(kBlack, 2.0f));
        if (row.pattern.empty())
            ASSERT_TRUE(pen.SetDashStyle(row.style)) << row.name;
        else
            ASSERT_TRUE(pen.SetDashPattern(row.pattern)) << row.name;
        // A line of width 2 centred on y 4 covers y 3 to 5, so the row sampled below lies within
        // it.
        ASSERT_TRUE(canvas.graphics.DrawLine(pen, 0, 4, 40, 4));
        for (int x : row.dark)
            EXPECT_TRUE(Test_ColourNear(canvas.Pixel(x, 4), kBlack, 64)) << row.name << " x=" << x;
        // Dark pixels have a tolerance, but a gap must be exactly the background colour, so ink
        // that bleeds into it fails.
        for (int x : row.light)
            EXPECT_EQ(canvas.Pixel(x, 4), kWhite) << row.name << " x=" << x;
    }
}

TEST(GfxPen, DashPatternsAndStyles)
{
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 1.0f));
    // The 7 is a marker: reading a solid pen must empty the vector, not just return 0.
    std::vector<float> pattern{7.0f};
    EXPECT_EQ(pen.GetDashPattern(pattern), 0);
    EXPECT_TRUE(pattern.empty());
    EXPECT_EQ(pen.GetDashStyle(), 0);

    ASSERT_TRUE(pen.SetDashPattern({3, 1}));
    EXPECT_EQ(pen.GetDashPattern(pattern), 2);
    EXPECT_EQ(pattern, (std::vector<float>{3, 1}));
    EXPECT_EQ(pen.GetDashStyle(), 5); // custom

    // Choosing a built-in style must replace the custom one that SetDashPattern switched on, so
    // the style goes from 5 to 2.
    ASSERT_TRUE(pen.SetDashStyle(2)); // dot
    EXPECT_EQ(pen.GetDashStyle(), 2);
    ASSERT_TRUE(pen.SetDashOffset(1.5f));
    EXPECT_EQ(pen.GetDashOffset(), 1.5f);

    EXPECT_FALSE(pen.SetDashPattern({}));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);

    // Unlike the solid pen above, a pen with no native object leaves the caller's vector
    // untouched, so the marker survives.
    GfxPen uncreated;
    pattern = {7.0f};
    EXPECT_EQ(uncreated.GetDashPattern(pattern), 0);
    EXPECT_EQ(pattern, std::vector<float>{7.0f});
}

TEST(GfxPen, CompoundArrays)
{
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 8.0f));
    std::vector<float> compound{9.0f};
    EXPECT_EQ(pen.GetCompoundArray(compound), 0);
    // Pairs of fractions across the width: on this pen of width 8 the stripes run from 0 to 2 and
    // from 6 to 8, with a gap of 4 between them.
    ASSERT_TRUE(pen.SetCompoundArray({0.0f, 0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(pen.GetCompoundArray(compound), 4);
    EXPECT_EQ(compound, (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
}

TEST(GfxPen, UnitsAndWidths)
{
    GfxPen world, pixel;
    // No unit is passed here, so the check below pins the default to world units.
    ASSERT_TRUE(world.Create(kBlack, 1.0f));
    ASSERT_TRUE(pixel.Create(kBlack, 2.0f, kGfxUnitPixel));
    EXPECT_EQ(world.GetUnit(), kGfxUnitWorld);
    EXPECT_EQ(pixel.GetUnit(), kGfxUnitPixel);
    EXPECT_EQ(pixel.GetWidth(), 2.0f);
    ASSERT_TRUE(world.SetWidth(3.5f));
    EXPECT_EQ(world.GetWidth(), 3.5f);

    // Skipping leaves the test at once, so the unit and width checks above still run on Wine.
    if (Test_IsWine())
        GTEST_SKIP() << "Wine 8.0's GdipSetPenUnit is a stub that crashes";
    // The fraction is dropped, not rounded: 2.9 gives 2, the pixel unit, where rounding would give
    // 3.
    ASSERT_TRUE(world.SetUnit(2.9));
    EXPECT_EQ(world.GetUnit(), kGfxUnitPixel);
}

TEST(GfxPen, CapsJoinsAndSettingsRoundTrip)
{
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 1.0f));
    // Pairs a setter with its getter through member pointers, so one loop covers every setting
    // that is a plain int.
    struct Row
    {
        const char *name;
        bool (GfxPen::*set)(int);
        int (GfxPen::*get)() const;
        int value;
    } rows[] = {
        {"start cap round", &GfxPen::SetStartCap, &GfxPen::GetStartCap, 2},
        {"end cap triangle", &GfxPen::SetEndCap, &GfxPen::GetEndCap, 3},
        {"dash cap round", &GfxPen::SetDashCap, &GfxPen::GetDashCap, 2},
        {"line join round", &GfxPen::SetLineJoin, &GfxPen::GetLineJoin, 2},
        {"alignment inset", &GfxPen::SetAlignment, &GfxPen::GetAlignment, 1},
    };
    // All rows act on the same pen and their values stay set; the clone check at the end relies on
    // the line join of 2 left here.
    for (const Row &row : rows)
    {
        ASSERT_TRUE((pen.*row.set)(row.value)) << row.name;
        EXPECT_EQ((pen.*row.get)(), row.value) << row.name;
    }

    // The order is start, end, dash. The three values differ from each other and from what the
    // table left (2, 3, 2), so swapped arguments or a cap that was not updated would show.
    ASSERT_TRUE(pen.SetLineCap(1, 2, 3));
    EXPECT_EQ(pen.GetStartCap(), 1);
    EXPECT_EQ(pen.GetEndCap(), 2);
    EXPECT_EQ(pen.GetDashCap(), 3);
    ASSERT_TRUE(pen.SetMiterLimit(4.0f));
    EXPECT_EQ(pen.GetMiterLimit(), 4.0f);
    ASSERT_TRUE(pen.SetColor(kRed));
    EXPECT_EQ(pen.GetColor(), kRed);

    GfxPen copy;
    ASSERT_TRUE(pen.Clone(copy));
    // The handles must differ because both wrappers hold a pen of their own to delete.
    EXPECT_NE(copy.GetNativeHandle(), pen.GetNativeHandle());
    EXPECT_EQ(copy.GetColor(), kRed);
    EXPECT_EQ(copy.GetLineJoin(), 2);
}

TEST(GfxPen, BrushFills)
{
    GfxLinearGradientBrush gradient;
    ASSERT_TRUE(gradient.Create(GfxPointF{0, 0}, GfxPointF{10, 0}, kBlack, kWhite));
    GfxPen pen;
    ASSERT_TRUE(pen.CreateFromBrush(gradient, 2.0f));
    // 4 is the linear gradient fill; after SetBrush with a solid brush below, the type must drop
    // to 0 and the colour become readable from the pen.
    EXPECT_EQ(pen.GetFillType(), 4);
    EXPECT_EQ(pen.GetUnit(), kGfxUnitWorld);

    GfxLinearGradientBrush fill;
    ASSERT_TRUE(pen.GetBrush(fill));
    // The pen answers with another native brush, so the two wrappers do not end up holding the
    // same one.
    EXPECT_NE(fill.GetNativeHandle(), gradient.GetNativeHandle());
    EXPECT_EQ(fill.GetType(), 4);

    GfxSolidBrush red;
    ASSERT_TRUE(red.Create(kRed));
    ASSERT_TRUE(pen.SetBrush(red));
    EXPECT_EQ(pen.GetFillType(), 0);
    EXPECT_EQ(pen.GetColor(), kRed);

    GfxSolidBrush uncreated;
    GfxPen none;
    // A brush without a native object must be refused with a status, and not yield a pen without a
    // fill.
    EXPECT_FALSE(none.CreateFromBrush(uncreated, 1.0f));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

TEST(GfxPen, CustomCaps)
{
    ArrowCap arrow;
    ASSERT_NE(arrow.GetNativeHandle(), nullptr);
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 1.0f));
    ASSERT_TRUE(pen.SetCustomStartCap(arrow));
    ASSERT_TRUE(pen.SetCustomEndCap(arrow));
    EXPECT_EQ(pen.GetStartCap(), 0xFF); // custom
    EXPECT_EQ(pen.GetEndCap(), 0xFF);

    ArrowCap start, end;
    // Emptied first, so the handles checked below can only come from the pen and not from the
    // constructor.
    start.Release();
    end.Release();
    ASSERT_TRUE(pen.GetCustomStartCap(start));
    ASSERT_TRUE(pen.GetCustomEndCap(end));
    EXPECT_NE(start.GetNativeHandle(), nullptr);
    // A cap read back is a separate object, which lets each ArrowCap delete its own.
    EXPECT_NE(start.GetNativeHandle(), arrow.GetNativeHandle());
    EXPECT_NE(end.GetNativeHandle(), nullptr);
}

TEST(GfxPen, DeleteReleasesOnce)
{
    GfxPen pen;
    ASSERT_TRUE(pen.Create(kBlack, 1.0f));
    EXPECT_TRUE(pen.Delete());
    // A marker value: the second Delete must return false without touching the status, whereas
    // GetWidth on the deleted pen answers 0 and does set it.
    g_gfxLastStatus = 5;
    EXPECT_FALSE(pen.Delete());
    EXPECT_EQ(g_gfxLastStatus, 5);
    EXPECT_EQ(pen.GetWidth(), 0.0f);
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
}

} // namespace
