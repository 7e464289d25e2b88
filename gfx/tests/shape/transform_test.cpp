// Transforms of brushes, pens and matrices: the transform about a point in both orders on a base that
// is not the identity (so append and prepend differ), and the plain set, multiply, reset, scale,
// rotate and translate operations, read back through GetTransform.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gfx/gfx_brush_linear_gradient.h"
#include "gfx/gfx_brush_path_gradient.h"
#include "gfx/gfx_brush_texture.h"
#include "gfx/gfx_matrix.h"
#include "gfx/gfx_pen.h"
#include "gfx/tests/canvas.h"

namespace
{

// One object with a transform, seen through the operations the tests use.
class Subject
{
public:
    // Needed because Kind::make hands out a unique_ptr to Subject, so the derived object and its
    // native handle are destroyed through this base class.
    virtual ~Subject() = default;
    virtual bool Set(const GfxMatrix &matrix) = 0;
    virtual bool Reset() = 0;
    virtual bool Multiply(const GfxMatrix &matrix, int order) = 0;
    virtual bool Translate(float dx, float dy, int order) = 0;
    virtual bool Scale(float sx, float sy, int order) = 0;
    virtual bool Rotate(float angle, int order) = 0;
    virtual bool ScaleAt(float sx, float sy, const GfxPointF &centre, int order) = 0;
    virtual bool RotateAt(float angle, const GfxPointF &centre, int order) = 0;
    // Copies the current transform into a matrix that the caller has already created, as Map does.
    virtual bool Read(GfxMatrix &matrix) = 0;

    // Where the object's transform takes a point; NaN when it cannot be read.
    GfxPointF Map(GfxPointF point)
    {
        GfxMatrix matrix;
        std::vector<GfxPointF> points{point};
        // The order matters: the matrix must exist before Read fills it, and is applied only after
        // a successful read. With NaN a failure needs no separate check, since any EXPECT_NEAR
        // against it fails.
        if (!matrix.Create() || !Read(matrix) || !matrix.TransformPoints(points))
            return GfxPointF{NAN, NAN};
        return points[0];
    }
};

// Brushes and pens share the names of their transform operations.
template <class T> class TransformOf : public Subject
{
public:
    // This and the other overrides only forward the call and its result, so a refusal by the
    // wrapped object reaches the test unchanged.
    bool Set(const GfxMatrix &matrix) override
    {
        return object.SetTransform(matrix);
    }
    bool Reset() override
    {
        return object.ResetTransform();
    }
    bool Multiply(const GfxMatrix &matrix, int order) override
    {
        return object.MultiplyTransform(matrix, order);
    }
    bool Translate(float dx, float dy, int order) override
    {
        return object.TranslateTransform(dx, dy, order);
    }
    bool Scale(float sx, float sy, int order) override
    {
        return object.ScaleTransform(sx, sy, order);
    }
    bool Rotate(float angle, int order) override
    {
        return object.RotateTransform(angle, order);
    }
    bool ScaleAt(float sx, float sy, const GfxPointF &centre, int order) override
    {
        return object.ScaleTransformAt(sx, sy, centre, order);
    }
    bool RotateAt(float angle, const GfxPointF &centre, int order) override
    {
        return object.RotateTransformAt(angle, centre, order);
    }
    bool Read(GfxMatrix &matrix) override
    {
        return object.GetTransform(matrix);
    }

    // Public and not created here: whoever makes the subject must call the Create that fits its
    // type before using it.
    T object;
};

class MatrixSubject : public Subject
{
public:
    bool Set(const GfxMatrix &matrix) override
    {
        std::vector<float> e;
        // The elements are indexed only if GetElements succeeded; otherwise e could still be
        // empty. The last two are the translation.
        return matrix.GetElements(e) && object.SetElements(e[0], e[1], e[2], e[3], e[4], e[5]);
    }
    bool Reset() override
    {
        return object.Reset();
    }
    bool Multiply(const GfxMatrix &matrix, int order) override
    {
        return object.Multiply(matrix, order);
    }
    bool Translate(float dx, float dy, int order) override
    {
        return object.Translate(dx, dy, order);
    }
    bool Scale(float sx, float sy, int order) override
    {
        return object.Scale(sx, sy, order);
    }
    bool Rotate(float angle, int order) override
    {
        return object.Rotate(angle, order);
    }
    bool ScaleAt(float sx, float sy, const GfxPointF &centre, int order) override
    {
        return object.ScaleAt(sx, sy, centre, order);
    }
    bool RotateAt(float angle, const GfxPointF &centre, int order) override
    {
        return object.RotateAt(angle, centre, order);
    }
    bool Read(GfxMatrix &matrix) override
    {
        std::vector<float> e;
        // A matrix is its own transform, so reading it is a copy of the six elements, again
        // indexed only after a successful read.
        return object.GetElements(e) && matrix.SetElements(e[0], e[1], e[2], e[3], e[4], e[5]);
    }

    GfxMatrix object;
};

struct Kind
{
    const char *name;
    // Builds a new subject on each call. The tests call it for every row, so no transform left by
    // one row affects the next.
    std::function<std::unique_ptr<Subject>()> make;
    bool line = false; // Wine 8.0 cannot rotate a linear gradient's transform
};

// Whether a row that rotates must leave this kind to its own test, which expects Wine's refusal.
bool LeftToLineRotation(const Kind &kind, bool rotates)
{
    // All three conditions are needed: scale and translate rows still run for the linear gradient
    // on Wine, and its rotations run elsewhere.
    return rotates && kind.line && Test_IsWine();
}

// The factories do not report a failed Create; the tests assert on the first operation they apply
// to the new subject.
std::vector<Kind> Kinds()
{
    return {
        {"matrix",
         [] {
             // Held by its concrete type first, because object is not reachable through Subject;
             // it is converted to the base pointer once created.
             auto s = std::make_unique<MatrixSubject>();
             s->object.Create();
             return std::unique_ptr<Subject>(std::move(s));
         }},
        {"linear gradient brush",
         [] {
             auto s = std::make_unique<TransformOf<GfxLinearGradientBrush>>();
             s->object.Create(GfxPointF{0, 0}, GfxPointF{10, 0}, 0xFF000000, 0xFFFFFFFF);
             return std::unique_ptr<Subject>(std::move(s));
         },
         true},
        {"path gradient brush",
         [] {
             auto s = std::make_unique<TransformOf<GfxPathGradientBrush>>();
             s->object.Create({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
             return std::unique_ptr<Subject>(std::move(s));
         }},
        {"texture brush",
         [] {
             auto s = std::make_unique<TransformOf<GfxTextureBrush>>();
             GfxBitmap tile; // the brush keeps its own copy
             tile.Create(2, 2);
             s->object.Create(tile);
             return std::unique_ptr<Subject>(std::move(s));
         }},
        {"pen",
         [] {
             auto s = std::make_unique<TransformOf<GfxPen>>();
             s->object.Create(0xFF000000, 1.0f);
             return std::unique_ptr<Subject>(std::move(s));
         }},
    };
}

// The tolerance absorbs float rounding, mainly from rotations, where the sine and cosine of 90
// degrees need not come out as exactly 1 and 0.
void ExpectPoint(GfxPointF actual, GfxPointF expected, const std::string &what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(GfxTransforms, AboutAPointInBothOrdersOnATranslatedBase)
{
    const GfxPointF centre{10, 10};
    // One unit to the right of the centre, so the effect of each operation can be followed by
    // hand.
    const GfxPointF probe{11, 10};
    struct Row
    {
        const char *operation;
        bool scale; // else rotate by 90 degrees
        int order;
        // Appended operations act after the base: (11, 10) moves to (16, 10), 6 right of the
        // centre, so scaling gives (22, 10) and rotating gives (10, 16). Prepended ones act before
        // it: the probe goes to (12, 10) or (10, 11), and the base then adds 5 to x.
        GfxPointF expected; // where the probe goes after the base translation by (5, 0)
    } rows[] = {
        {"scale x2 appended", true, kGfxMatrixOrderAppend, {22, 10}},   // translate, then scale about the centre
        {"scale x2 prepended", true, kGfxMatrixOrderPrepend, {17, 10}}, // scale about the centre, then translate
        {"rotate 90 appended", false, kGfxMatrixOrderAppend, {10, 16}},
        {"rotate 90 prepended", false, kGfxMatrixOrderPrepend, {15, 11}},
    };
    for (const Kind &kind : Kinds())
    {
        for (const Row &row : rows)
        {
            if (LeftToLineRotation(kind, !row.scale))
                continue;
            const std::string what = std::string(kind.name) + ", " + row.operation;
            std::unique_ptr<Subject> subject = kind.make();
            // The order of this call makes no difference on a new identity transform; its job is
            // to provide a base that does not commute with the operation that follows.
            ASSERT_TRUE(subject->Translate(5, 0, kGfxMatrixOrderPrepend)) << what;
            bool ok = row.scale ? subject->ScaleAt(2, 2, centre, row.order) : subject->RotateAt(90, centre, row.order);
            ASSERT_TRUE(ok) << what;
            ExpectPoint(subject->Map(probe), row.expected, what);
        }
    }
}

TEST(GfxTransforms, AboutAPointOnTheIdentityFixesTheCentre)
{
    for (const Kind &kind : Kinds())
    {
        // On the identity there is nothing to come before or after, so both orders must give the
        // same points.
        for (int order : {kGfxMatrixOrderAppend, kGfxMatrixOrderPrepend})
        {
            std::unique_ptr<Subject> subject = kind.make();
            ASSERT_TRUE(subject->ScaleAt(2, 2, GfxPointF{10, 10}, order)) << kind.name;
            ExpectPoint(subject->Map({10, 10}), {10, 10}, kind.name);
            ExpectPoint(subject->Map({11, 10}), {12, 10}, kind.name);
        }
        // Placed after the scale checks, so a kind that cannot rotate skips only the rotation.
        if (LeftToLineRotation(kind, true))
            continue;
        std::unique_ptr<Subject> subject = kind.make();
        ASSERT_TRUE(subject->RotateAt(90, GfxPointF{10, 10}, kGfxMatrixOrderAppend)) << kind.name;
        // The offset (1, 0) from the centre turns into (0, 1), as y grows downwards and a positive
        // angle turns clockwise.
        ExpectPoint(subject->Map({11, 10}), {10, 11}, kind.name);
    }
}

TEST(GfxTransforms, SetMultiplyResetScaleRotateTranslate)
{
    GfxMatrix triple;
    ASSERT_TRUE(triple.CreateFromElements(3, 0, 0, 3, 0, 0));
    GfxMatrix shift;
    // The shift is (1, 2), with unequal parts so that swapped axes would show.
    ASSERT_TRUE(shift.CreateFromElements(1, 0, 0, 1, 1, 2));
    const GfxPointF probe{11, 10};
    struct Row
    {
        const char *operation;
        std::function<bool(Subject &)> apply;
        GfxPointF expected;
        // Set only on the row that rotates, which lets LeftToLineRotation skip that row alone.
        bool rotates = false;
    } rows[] = {
        {"set x3",
         [&](Subject &s) {
             return s.Set(triple);
         },
         {33, 30}},
        {"set x3, multiply by a shift appended",
         [&](Subject &s) {
             // Appended, the shift acts last and is not scaled: (33, 30) + (1, 2) = (34, 32).
             return s.Set(triple) && s.Multiply(shift, kGfxMatrixOrderAppend);
         },
         {34, 32}},
        {"set x3, multiply by a shift prepended",
         [&](Subject &s) {
             // Prepended, the shift acts first and is scaled with the point: (12, 12) x 3 = (36,
             // 36).
             return s.Set(triple) && s.Multiply(shift, kGfxMatrixOrderPrepend);
         },
         {36, 36}},
        {"set x3, reset",
         [&](Subject &s) {
             return s.Set(triple) && s.Reset();
         },
         {11, 10}},
        {"scale 2, 3",
         [&](Subject &s) {
             return s.Scale(2, 3, kGfxMatrixOrderPrepend);
         },
         {22, 30}},
        {"rotate 90",
         [&](Subject &s) {
             // About the origin a point (x, y) goes to (-y, x), so (11, 10) ends at (-10, 11).
             return s.Rotate(90, kGfxMatrixOrderPrepend);
         },
         {-10, 11},
         true},
        {"translate 4, -4",
         [&](Subject &s) {
             return s.Translate(4, -4, kGfxMatrixOrderAppend);
         },
         {15, 6}},
    };
    for (const Kind &kind : Kinds())
    {
        for (const Row &row : rows)
        {
            if (LeftToLineRotation(kind, row.rotates))
                continue;
            const std::string what = std::string(kind.name) + ", " + row.operation;
            std::unique_ptr<Subject> subject = kind.make();
            // Fatal on refusal, since mapping the probe through a half-applied row would only add
            // a misleading second failure.
            ASSERT_TRUE(row.apply(*subject)) << what;
            ExpectPoint(subject->Map(probe), row.expected, what);
        }
    }
}

// Covers the rotations that the table tests leave out for this brush on Wine; elsewhere it checks
// the same results directly.
TEST(GfxTransforms, LinearGradientRotation)
{
    TransformOf<GfxLinearGradientBrush> subject;
    ASSERT_TRUE(subject.object.Create(GfxPointF{0, 0}, GfxPointF{10, 0}, 0xFF000000, 0xFFFFFFFF));
    if (Test_IsWine())
    {
        // Wine 8.0's GdipRotateLineTransform is not implemented: a rotation, also about a point, is refused
        // and leaves the transform as it was.
        EXPECT_TRUE(Test_Refused(subject.Rotate(90, kGfxMatrixOrderPrepend), Gdiplus::NotImplemented));
        ExpectPoint(subject.Map({11, 10}), {11, 10}, "refused rotate 90");
        // A base other than the identity shows that the refused rotation keeps what was there:
        // (11, 10) must still map to (16, 10). The two translations around the refused step have
        // to cancel out for this to hold.
        ASSERT_TRUE(subject.Translate(5, 0, kGfxMatrixOrderPrepend));
        EXPECT_TRUE(
            Test_Refused(subject.RotateAt(90, GfxPointF{10, 10}, kGfxMatrixOrderAppend), Gdiplus::NotImplemented));
        ExpectPoint(subject.Map({11, 10}), {16, 10}, "refused rotate 90 about (10, 10) appended");
        return;
    }
    ASSERT_TRUE(subject.Rotate(90, kGfxMatrixOrderPrepend));
    ExpectPoint(subject.Map({11, 10}), {-10, 11}, "rotate 90");
    // Clears the first rotation so that the next check starts from the translation alone.
    ASSERT_TRUE(subject.Reset());
    ASSERT_TRUE(subject.Translate(5, 0, kGfxMatrixOrderPrepend));
    ASSERT_TRUE(subject.RotateAt(90, GfxPointF{10, 10}, kGfxMatrixOrderAppend));
    // The base takes (11, 10) to (16, 10), and the turn about (10, 10) then takes the offset (6,
    // 0) to (0, 6).
    ExpectPoint(subject.Map({11, 10}), {10, 16}, "rotate 90 about (10, 10) appended");
}

// The three steps of a transform about a point, with the statuses each step answers.
TEST(GfxTransforms, AboutAPointReportsAFailureOfAnyStep)
{
    using Gdiplus::GpStatus;
    struct Row
    {
        // What the first translation, the operation and the second translation answer. At most one
        // of them fails in a row, and its status is the one that must be reported.
        GpStatus first, middle, last;
        bool result;
        int status;
    } rows[] = {
        {Gdiplus::Ok, Gdiplus::Ok, Gdiplus::Ok, true, 0},
        {Gdiplus::Ok, Gdiplus::NotImplemented, Gdiplus::Ok, false, 6}, // a failed rotation is no success
        {Gdiplus::InvalidParameter, Gdiplus::Ok, Gdiplus::Ok, false, 2},
        {Gdiplus::Ok, Gdiplus::Ok, Gdiplus::OutOfMemory, false, 3},
    };
    for (const Row &row : rows)
    {
        // 7 is neither of the two orders; the expectations below require it to be treated as
        // append.
        for (int order : {kGfxMatrixOrderPrepend, kGfxMatrixOrderAppend, 7})
        {
            std::vector<std::vector<float>> translations;
            std::vector<Gdiplus::MatrixOrder> orders;
            // Counts the calls of both lambdas, which is how translate tells the opening
            // translation from the closing one.
            int step = 0;
            auto translate = [&](float dx, float dy, Gdiplus::MatrixOrder o) {
                translations.push_back({dx, dy});
                orders.push_back(o);
                // Only the very first call of the sequence gets the first status; the translation
                // after the operation gets the last.
                return step++ == 0 ? row.first : row.last;
            };
            auto operate = [&](Gdiplus::MatrixOrder o) {
                orders.push_back(o);
                ++step;
                return row.middle;
            };
            // A marker, so the row where all steps succeed must write 0 and cannot pass on a
            // status left from before.
            g_gfxLastStatus = 99;
            EXPECT_EQ(Gfx_TransformAt(GfxPointF{3, -4}, order, translate, operate), row.result);
            EXPECT_EQ(g_gfxLastStatus, row.status);
            const Gdiplus::MatrixOrder expected = order == 0 ? Gdiplus::MatrixOrderPrepend : Gdiplus::MatrixOrderAppend;
            // Three entries mean that all steps run even when an earlier one fails, and that each
            // receives the same order.
            EXPECT_EQ(orders, std::vector<Gdiplus::MatrixOrder>(3, expected)) << order;
            // The point must be moved to the origin before the operation and back after it.
            // Prepended steps take effect in reverse order of the calls, so the first call there
            // is (3, -4); appended steps take effect as called, so it is (-3, 4).
            const std::vector<std::vector<float>> there{{3, -4}, {-3, 4}}, back{{-3, 4}, {3, -4}};
            EXPECT_EQ(translations, order == 0 ? there : back) << order;
        }
    }
}

TEST(GfxTransforms, UncreatedObjectsReportInvalidParameter)
{
    GfxMatrix matrix;
    // Created, so that the failure in the path row comes from the brush and not from the matrix
    // passed to it.
    ASSERT_TRUE(matrix.Create());
    GfxLinearGradientBrush line;
    GfxPathGradientBrush path;
    GfxTextureBrush texture;
    GfxPen pen;
    struct Row
    {
        const char *name;
        std::function<bool()> call;
    } rows[] = {
        {"line",
         [&] {
             return line.RotateTransformAt(30, GfxPointF{1, 1});
         }},
        {"path",
         [&] {
             return path.GetTransform(matrix);
         }},
        {"texture",
         [&] {
             return texture.ScaleTransformAt(2, 2, GfxPointF{1, 1}, kGfxMatrixOrderAppend);
         }},
        {"pen",
         [&] {
             return pen.TranslateTransform(1, 1);
         }},
    };
    for (const Row &row : rows)
    {
        // Reset for each row, so every call has to set the status itself and cannot pass on the
        // one before.
        g_gfxLastStatus = 0;
        EXPECT_FALSE(row.call()) << row.name;
        EXPECT_EQ(g_gfxLastStatus, kGfxStatusInvalidParameter) << row.name;
    }
}

} // namespace
