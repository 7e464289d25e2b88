// Clipping: every combine mode through every way of giving a clip, and the clip queries.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/gfx_brush.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_region.h"
#include "gfx/tests/canvas.h"

namespace
{

const GfxArgb kRed = 0xFFFF0000;
const GfxArgb kWhite = 0xFFFFFFFF;

// The first clip A covers x 0..10, the second B x 5..15, both the full height of a 20 x 20 canvas.
// Columns sampled: 2 (A only), 7 (both), 12 (B only), 17 (neither).
struct ModeCase
{
    int mode;
    const char *name;
    // Entry i belongs to the i-th sampled column: 2, 7, 12, 17.
    bool painted[4];
};

// The last two modes mirror each other: exclude keeps A without B, so just column 2 is painted,
// and complement keeps B without A, so just column 12 is.
const ModeCase kModes[] = {
    {kGfxCombineReplace, "replace", {false, true, true, false}},
    {kGfxCombineIntersect, "intersect", {false, true, false, false}},
    {kGfxCombineUnion, "union", {true, true, true, false}},
    {kGfxCombineXor, "xor", {true, false, true, false}},
    {kGfxCombineExclude, "exclude", {true, false, false, false}},
    {kGfxCombineComplement, "complement", {false, false, true, false}},
};

struct ClipForm
{
    const char *name;
    // Applies B to a graphics whose clip is already A; the order matters for exclude and
    // complement.
    std::function<bool(GfxGraphics &, int mode)> combineB;
};

// Runs six ways of giving B through six modes, 36 canvases in all, and expects the same table of
// columns from each way.
TEST(GfxGraphicsClip, CombineModesThroughEveryForm)
{
    GfxPath pathB;
    ASSERT_TRUE(pathB.Create());
    ASSERT_TRUE(pathB.AddRectangle(5, 0, 10, 20));
    GfxRegion regionB;
    ASSERT_TRUE(regionB.CreateFromRect(GfxRectF{5, 0, 10, 20}));
    // This canvas is never drawn on; it lends its clip to the "graphics" form.
    Canvas clipSource(20, 20);
    ASSERT_TRUE(clipSource.graphics.SetClipRect(5, 0, 10, 20));

    // Some of the lambdas hold references to pathB, regionB and clipSource, so the table must not
    // outlive this test body.
    const ClipForm forms[] = {
        {"rect",
         [](GfxGraphics &g, int mode) {
             return g.SetClipRect(5, 0, 10, 20, mode);
         }},
        {"rectI",
         [](GfxGraphics &g, int mode) {
             return g.SetClipRectI(5, 0, 10, 20, mode);
         }},
        {"path",
         [&](GfxGraphics &g, int mode) {
             return g.SetClipPath(pathB, mode);
         }},
        {"region",
         [&](GfxGraphics &g, int mode) {
             return g.SetClipRegion(regionB, mode);
         }},
        {"graphics",
         [&](GfxGraphics &g, int mode) {
             return g.SetClipGraphics(clipSource.graphics, mode);
         }},
        {"hrgn",
         [](GfxGraphics &g, int mode) {
             // CreateRectRgn takes the right and bottom edges, not a size, so x 5 with width 10
             // becomes 5 to 15.
             HRGN region = CreateRectRgn(5, 0, 15, 20);
             bool ok = g.SetClipHrgn(region, mode);
             // The region stays the caller's and is deleted before anything is drawn, so the clip
             // must not depend on the handle.
             DeleteObject(region);
             return ok;
         }},
    };
    GfxSolidBrush red;
    ASSERT_TRUE(red.Create(kRed));
    for (const ClipForm &form : forms)
    {
        for (const ModeCase &m : kModes)
        {
            // A new canvas for each pair keeps one combination's clip and paint out of the next.
            Canvas canvas(20, 20, kWhite);
            ASSERT_TRUE(canvas.graphics.SetClipRect(0, 0, 10, 20));
            EXPECT_TRUE(form.combineB(canvas.graphics, m.mode)) << form.name << " " << m.name;
            // The fill covers the whole canvas, so the clip alone decides which columns turn red.
            ASSERT_TRUE(canvas.graphics.FillRectangle(red, 0, 0, 20, 20));
            const int columns[4] = {2, 7, 12, 17};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(canvas.Pixel(columns[i], 10), m.painted[i] ? kRed : kWhite)
                    << form.name << " " << m.name << " column " << columns[i];
        }
    }
}

TEST(GfxGraphicsClip, XorOverTheWholeSurfaceCutsTheRectangleOut)
{
    Canvas canvas(20, 20, kWhite);
    GfxSolidBrush red;
    ASSERT_TRUE(red.Create(kRed));
    // A new graphics has an unbounded clip, so the xor leaves everything except x and y 5 to 14.
    ASSERT_TRUE(canvas.graphics.SetClipRect(5, 5, 10, 10, kGfxCombineXor));
    ASSERT_TRUE(canvas.graphics.FillRectangle(red, 0, 0, 20, 20));
    EXPECT_EQ(canvas.Pixel(10, 10), kWhite);
    EXPECT_EQ(canvas.Pixel(2, 2), kRed);
    EXPECT_EQ(canvas.Pixel(17, 17), kRed);
}

TEST(GfxGraphicsClip, TranslateResetAndQueries)
{
    Canvas canvas(20, 20, kWhite);
    GfxGraphics &g = canvas.graphics;
    ASSERT_TRUE(g.SetClipRect(0, 0, 10, 10));
    ASSERT_TRUE(g.TranslateClip(2.0f, 0.0f));
    // The two moves add up: the clip now covers x 2 to 12 and y 3 to 13, its size unchanged.
    ASSERT_TRUE(g.TranslateClipI(0, 3));
    GfxRectF bounds = g.GetClipBounds();
    EXPECT_FLOAT_EQ(bounds.x, 2.0f);
    EXPECT_FLOAT_EQ(bounds.y, 3.0f);
    EXPECT_FLOAT_EQ(bounds.width, 10.0f);
    GfxRect boundsI = g.GetClipBoundsI();
    EXPECT_EQ(boundsI.x, 2);
    EXPECT_EQ(boundsI.height, 10);
    // The visible bounds are the clip cut to the surface; this clip lies wholly inside the 20 x 20
    // canvas, so both agree.
    GfxRectF visible = g.GetVisibleClipBounds();
    EXPECT_FLOAT_EQ(visible.x, 2.0f);
    EXPECT_EQ(g.GetVisibleClipBoundsI().width, 10);

    EXPECT_TRUE(g.IsVisiblePoint(5.0f, 5.0f));
    EXPECT_FALSE(g.IsVisiblePoint(1.0f, 5.0f));
    EXPECT_TRUE(g.IsVisiblePointI(11, 12));
    // Right and bottom edges do not belong to the clip: (11, 12) is its last pixel and (12, 13) is
    // already outside.
    EXPECT_FALSE(g.IsVisiblePointI(12, 13));
    // Partial overlap is enough: this rectangle reaches just pixel (2, 3) of the clip, while the
    // next one starts beyond it.
    EXPECT_TRUE(g.IsVisibleRect(0, 0, 3, 4));
    EXPECT_FALSE(g.IsVisibleRectI(14, 14, 3, 3));
    EXPECT_FALSE(g.IsClipEmpty());
    EXPECT_FALSE(g.IsVisibleClipEmpty());

    GfxRegion clip;
    ASSERT_TRUE(clip.Create());
    // GetClip fills the region it is given, so the region must be created first and keeps its
    // native handle.
    void *regionHandle = clip.GetNativeHandle();
    ASSERT_TRUE(g.GetClip(clip));
    EXPECT_EQ(clip.GetNativeHandle(), regionHandle);
    EXPECT_TRUE(clip.IsVisiblePoint(GfxPointF{3, 4}, g));
    EXPECT_FALSE(clip.IsVisiblePoint(GfxPointF{1, 1}, g));

    // This rectangle meets neither the clip nor the canvas, so the intersection is empty.
    ASSERT_TRUE(g.SetClipRect(30, 30, 5, 5, kGfxCombineIntersect));
    EXPECT_TRUE(g.IsClipEmpty());
    EXPECT_TRUE(g.IsVisibleClipEmpty());
    ASSERT_TRUE(g.ResetClip());
    EXPECT_FALSE(g.IsClipEmpty());
    // The last pixel of the canvas lay outside the moved clip and is visible again after the
    // reset.
    EXPECT_TRUE(g.IsVisiblePointI(19, 19));

    GfxGraphics uncreated;
    g_gfxLastStatus = 0;
    // False is also the answer for a point that is simply clipped away; the status marks this one
    // as a failure.
    EXPECT_FALSE(uncreated.IsVisiblePoint(1, 1));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_EQ(uncreated.GetClipBoundsI().width, 0);
}

} // namespace
