// Pictures drawn through the graphics context: every image form, cached bitmaps and metafiles.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/tests/canvas.h"

namespace
{

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

const GfxArgb kRed = 0xFFFF0000;
const GfxArgb kBlue = 0xFF0000FF;
const GfxArgb kWhite = 0xFFFFFFFF;
// Scaled copies take whole source pixels without blending, so samples can be compared with exact
// colours.
const int kNearestNeighbour = 5;
const int kPixelOffsetHalf = 4; // pixel centres at half coordinates: scaled copies map exactly

// Carries the expected colour itself, as a picture form can leave red, blue or the white
// background.
struct Sample
{
    int x;
    int y;
    GfxArgb colour;
};

// A 4 x 4 picture: the left two columns red, the right two blue.
class ImageForms : public ::testing::Test
{
protected:
    // The left and right halves differ, so the samples can show a mirrored copy or a wrong source
    // area.
    void SetUp() override
    {
        ASSERT_TRUE(picture.Create(4, 4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_TRUE(picture.SetPixel(x, y, x < 2 ? kRed : kBlue));
    }

    GfxBitmap picture;
};

// Draws the same picture through each form, float and integer in pairs with equal samples, so a
// pair that disagrees shows up at once.
TEST_F(ImageForms, EveryDrawImageForm)
{
    const GfxImage &p = picture;
    struct Case
    {
        const char *name;
        std::function<bool(GfxGraphics &)> draw;
        std::vector<Sample> samples;
    } cases[] = {
        {"DrawImage",
         [&](GfxGraphics &g) {
             // Drawn unscaled, the 4 x 4 picture covers 5 to 8, so columns 4 and 9 on either side
             // must stay white.
             return g.DrawImage(p, 5, 5);
         },
         {{5, 5, kRed}, {8, 8, kBlue}, {9, 5, kWhite}, {4, 5, kWhite}}},
        {"DrawImageI",
         [&](GfxGraphics &g) {
             return g.DrawImageI(p, 5, 5);
         },
         {{5, 5, kRed}, {8, 8, kBlue}, {9, 5, kWhite}, {4, 5, kWhite}}},
        {"DrawImageRect",
         [&](GfxGraphics &g) {
             // Scaled from 4 to 16, each picture column covers four canvas columns and the colours
             // meet at x 8.
             return g.DrawImageRect(p, 0, 0, 16, 16);
         },
         {{2, 8, kRed}, {13, 8, kBlue}, {13, 14, kBlue}}},
        {"DrawImageRectI",
         [&](GfxGraphics &g) {
             return g.DrawImageRectI(p, 0, 0, 16, 16);
         },
         {{2, 8, kRed}, {13, 8, kBlue}, {13, 14, kBlue}}},
        {"DrawImagePoints mirrored",
         [&](GfxGraphics &g) {
             // The three points are where the upper left, upper right and lower left corners of
             // the picture go. Putting the upper left at x 16 and the upper right at x 0 mirrors
             // it, so blue comes to the left.
             return g.DrawImagePoints(p, 16, 0, 0, 0, 16, 16);
         },
         {{2, 8, kBlue}, {13, 8, kRed}}},
        {"DrawImagePointsI mirrored",
         [&](GfxGraphics &g) {
             return g.DrawImagePointsI(p, 16, 0, 0, 0, 16, 16);
         },
         {{2, 8, kBlue}, {13, 8, kRed}}},
        {"DrawImagePointRect",
         [&](GfxGraphics &g) {
             // The source area starts at column 2 and is 2 wide, so just the blue half is drawn,
             // on columns 5 and 6.
             return g.DrawImagePointRect(p, 5, 5, 2, 0, 2, 4);
         },
         {{5, 5, kBlue}, {6, 8, kBlue}, {7, 5, kWhite}, {4, 5, kWhite}}},
        {"DrawImagePointRectI",
         [&](GfxGraphics &g) {
             return g.DrawImagePointRectI(p, 5, 5, 2, 0, 2, 4);
         },
         {{5, 5, kBlue}, {6, 8, kBlue}, {7, 5, kWhite}, {4, 5, kWhite}}},
        {"DrawImageRectRect",
         [&](GfxGraphics &g) {
             // Destination first, then source: the red half is stretched over the whole canvas, so
             // x 13 is red here while DrawImageRect leaves it blue.
             return g.DrawImageRectRect(p, 0, 0, 16, 16, 0, 0, 2, 4);
         },
         {{2, 8, kRed}, {13, 8, kRed}}},
        {"DrawImageRectRectI",
         [&](GfxGraphics &g) {
             return g.DrawImageRectRectI(p, 0, 0, 16, 16, 0, 0, 2, 4);
         },
         {{2, 8, kRed}, {13, 8, kRed}}},
        {"DrawImagePointsRect",
         [&](GfxGraphics &g) {
             // Mirrored like DrawImagePoints, but taking the blue half alone, so both sides come
             // out blue.
             return g.DrawImagePointsRect(p, 16, 0, 0, 0, 16, 16, 2, 0, 2, 4);
         },
         {{2, 8, kBlue}, {13, 8, kBlue}}},
        {"DrawImagePointsRectI",
         [&](GfxGraphics &g) {
             return g.DrawImagePointsRectI(p, 16, 0, 0, 0, 16, 16, 2, 0, 2, 4);
         },
         {{2, 8, kBlue}, {13, 8, kBlue}}},
    };
    for (const Case &c : cases)
    {
        Canvas canvas(16, 16, kWhite);
        // Both modes belong to the graphics and must be set on each new canvas before drawing, or
        // pixels near the colour change could be blended or shifted.
        ASSERT_TRUE(canvas.graphics.SetInterpolationMode(kNearestNeighbour));
        ASSERT_TRUE(canvas.graphics.SetPixelOffsetMode(kPixelOffsetHalf));
        EXPECT_TRUE(c.draw(canvas.graphics)) << c.name;
        for (const Sample &s : c.samples)
            EXPECT_EQ(canvas.Pixel(s.x, s.y), s.colour) << c.name << " at " << s.x << "," << s.y;
    }
}

TEST_F(ImageForms, UncreatedImageIsRefused)
{
    Canvas canvas(4, 4, kWhite);
    GfxImage none;
    // An empty image object reaches the call as an argument and must come back as a status, with
    // the canvas untouched.
    EXPECT_FALSE(canvas.graphics.DrawImageRect(none, 0, 0, 4, 4));
    EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter);
    EXPECT_FALSE(canvas.graphics.DrawImage(none, 0, 0));
    EXPECT_EQ(canvas.Pixel(1, 1), kWhite);
}

// A GDI+ cached bitmap held by a plain graphics object, as the layer has no class that makes one.
class CachedBitmap : public GfxObject
{
public:
    // If GDI+ refuses, the pointer stays null and is stored as it is, so a user must check
    // GetNativeHandle before drawing.
    CachedBitmap(const GfxBitmap &bitmap, const GfxGraphics &graphics)
    {
        GpCachedBitmap *cached = nullptr;
        GdipCreateCachedBitmap(bitmap.BitmapHandle(), graphics.Handle(), &cached);
        SetNativeHandle(cached);
    }
    // Releases the handle with the GDI+ function that matches its kind; it is not an image or a
    // graphics.
    ~CachedBitmap() override
    {
        GdipDeleteCachedBitmap(static_cast<GpCachedBitmap *>(GetNativeHandle()));
    }
};

TEST_F(ImageForms, CachedBitmapAtTruncatedCoordinates)
{
    Canvas canvas(16, 16, kWhite);
    CachedBitmap cached(picture, canvas.graphics);
    ASSERT_NE(cached.GetNativeHandle(), nullptr);
    // The coordinates are cut to (2, 3). Rounding would give (3, 4) and leave the pixel at (2, 3)
    // white.
    ASSERT_TRUE(canvas.graphics.DrawCachedBitmap(cached, 2.9f, 3.9f));
    EXPECT_EQ(canvas.Pixel(2, 3), kRed);
    // The picture is 4 wide, so x 5 is its last column.
    EXPECT_EQ(canvas.Pixel(5, 3), kBlue);
    EXPECT_EQ(canvas.Pixel(1, 3), kWhite);
    EXPECT_EQ(canvas.Pixel(2, 2), kWhite);
}

// Called by GDI+ for each record. The data pointer is the caller's int counter, and returning TRUE
// asks for the next record; FALSE would end the enumeration.
BOOL CALLBACK CountRecord(EmfPlusRecordType, UINT, UINT, const BYTE *, VOID *data)
{
    ++*static_cast<int *>(data);
    return TRUE;
}

// A recorded metafile with one filled rectangle, held by an image object.
class Metafile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen serves as the reference device for starting the recording and is released
        // right after the call, before the status is checked, so a failure does not leak it.
        HDC screen = GetDC(nullptr);
        GpMetafile *recorded = nullptr;
        GpRectF frame(0, 0, 10, 10);
        GpStatus status =
            GdipRecordMetafile(screen, EmfTypeEmfPlusDual, &frame, MetafileFrameUnitPixel, L"test", &recorded);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(status, Ok);
        metafile.SetNativeHandle(recorded);
        // Whatever is drawn through a graphics made on the metafile is recorded into it, so the
        // recorder stays open until FinishRecording.
        ASSERT_TRUE(recorder.CreateFromImage(metafile));
        GpSolidFill *brush = nullptr;
        GdipCreateSolidFill(kRed, &brush);
        GdipFillRectangle(recorder.Handle(), brush, 0, 0, 5, 5);
        // The fill has already been recorded, so the brush is no longer needed.
        GdipDeleteBrush(brush);
    }

    // Ends the recording so that the metafile can be played.
    void FinishRecording()
    {
        // GDI+ completes a metafile when the graphics recording into it is deleted; before that it
        // cannot be enumerated.
        ASSERT_TRUE(recorder.Delete());
    }

    // Plays the metafile onto a fresh canvas and asks for at least one record. The exact number is
    // left open, as it depends on what GDI+ writes around the fill.
    void ExpectRecords(const char *name, const std::function<bool(GfxGraphics &, int *)> &enumerate)
    {
        Canvas canvas(10, 10);
        int records = 0;
        EXPECT_TRUE(enumerate(canvas.graphics, &records)) << name;
        EXPECT_GT(records, 0) << name;
    }

    GfxImage metafile;
    // Declared after the metafile, so it is destroyed first if a test ends with the recording
    // still open.
    GfxGraphics recorder;
    const GfxPointF pointF{0, 0};
    const GfxPoint point{0, 0};
    const GfxRectF rectF{0, 0, 10, 10};
    const GfxRect rect{0, 0, 10, 10};
    // Upper left, upper right and lower left corner of a 10 x 10 destination; GDI+ works out the
    // fourth.
    const std::vector<GfxPointF> pointsF{{0, 0}, {10, 0}, {0, 10}};
    const std::vector<GfxPoint> points{{0, 0}, {10, 0}, {0, 10}};
};

TEST_F(Metafile, CommentGoesIntoTheRecording)
{
    // Made while the recorder is still open, as a comment can be added only during recording.
    bool added = recorder.AddMetafileComment({1, 2, 3, 4});
    if (Test_IsWine())
        EXPECT_EQ(g_gfxLastStatus, NotImplemented) << "Wine's GdipComment is not implemented";
    else
        EXPECT_TRUE(added);
}

TEST_F(Metafile, EnumeratedRecordByRecord)
{
    // Has to come before the first enumeration, which needs a finished metafile.
    FinishRecording();
    const int pixel = kGfxUnitPixel;
    ExpectRecords("DestPoint", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestPoint(metafile, pointF, CountRecord, n);
    });
    ExpectRecords("DestPointI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestPointI(metafile, point, CountRecord, n);
    });
    ExpectRecords("DestRect", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestRect(metafile, rectF, CountRecord, n);
    });
    ExpectRecords("DestRectI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestRectI(metafile, rect, CountRecord, n);
    });
    ExpectRecords("SrcRectDestPoints", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileSrcRectDestPoints(metafile, pointsF, rectF, pixel, CountRecord, n);
    });
    ExpectRecords("SrcRectDestRect", [&](GfxGraphics &g, int *n) {
        // The destination comes first and the source area second; both are the full frame here, so
        // nothing is scaled.
        return g.EnumerateMetafileSrcRectDestRect(metafile, rectF, rectF, pixel, CountRecord, n);
    });
    ExpectRecords("SrcRectDestRectI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileSrcRectDestRectI(metafile, rect, rect, pixel, CountRecord, n);
    });

    Canvas canvas(10, 10);
    GfxImage none;
    int records = 0;
    // The refusal must come before the callback is called, so the counter stays 0.
    EXPECT_FALSE(canvas.graphics.EnumerateMetafileDestRect(none, rectF, CountRecord, &records));
    EXPECT_EQ(records, 0);
}

TEST_F(Metafile, EnumeratedThroughTheFormsWineLacks)
{
    // The skip stands before any of the calls, as a crashing stub would take down the whole test
    // program and not just this test.
    if (Test_IsWine())
        GTEST_SKIP() << "Wine's GdipEnumerateMetafileDestPoints, DestPointsI, SrcRectDestPoint, "
                        "SrcRectDestPointI and SrcRectDestPointsI are crashing stubs";
    FinishRecording();
    const int pixel = kGfxUnitPixel;
    ExpectRecords("DestPoints", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestPoints(metafile, pointsF, CountRecord, n);
    });
    ExpectRecords("DestPointsI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileDestPointsI(metafile, points, CountRecord, n);
    });
    ExpectRecords("SrcRectDestPoint", [&](GfxGraphics &g, int *n) {
        // The source area decides which part is played and the point decides where its corner
        // goes.
        return g.EnumerateMetafileSrcRectDestPoint(metafile, pointF, rectF, pixel, CountRecord, n);
    });
    ExpectRecords("SrcRectDestPointI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileSrcRectDestPointI(metafile, point, rect, pixel, CountRecord, n);
    });
    ExpectRecords("SrcRectDestPointsI", [&](GfxGraphics &g, int *n) {
        return g.EnumerateMetafileSrcRectDestPointsI(metafile, points, rect, pixel, CountRecord, n);
    });
}

} // namespace
