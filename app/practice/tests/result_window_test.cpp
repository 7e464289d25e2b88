// The result window's carried pictures: its face, the radios standing on it, and its three image buttons,
// whose pictures carry their words.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/main/main_window.h"
#include "app/main/result_window_pictures.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_bitmap.h"

namespace
{

// Each channel has to lie within the tolerance, bounds included, so one channel that is off fails
// the pair. With a tolerance of 4, a red of 200 matches 204 but not 205, however close green and
// blue are.
bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

class ResultWindowTest : public PracticeTest
{
protected:
    // The base fixture is set up first, then the practice hall is opened; the tests below press
    // its buttons or list its exercise set from there.
    void SetUp() override
    {
        PracticeTest::SetUp();
        MainWindow_OnNavItem(2);
    }
};

TEST_F(ResultWindowTest, EachControlShowsItsPictureAtItsSize)
{
    struct Case
    {
        const char *name;
        int width;
        int height;
        const char *caption; // nullptr: no button
    };
    // One size serves both the picture and its control, so a picture that was stretched or cut to
    // fit would fail here.
    const Case cases[] = {
        {"得分统计图片框", 640, 480, nullptr},
        {"确定按钮", 80, 26, "确定"},
        {"取消按钮", 80, 26, "取消"},
        {"退出软件按钮", 26, 18, "×"},
    };
    ASSERT_TRUE(Click("开始按钮"));
    // The first lambda brings the window up by handing in the practice, the second runs while it
    // is open. The second has to end by clicking one of the window's buttons, which closes it.
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            for (const Case &c : cases)
            {
                Control control = ResultWindow_Form()[c.name];
                EXPECT_TRUE(control.HasPicture()) << c.name;
                EXPECT_EQ(control.PictureWidth(), c.width) << c.name;
                EXPECT_EQ(control.PictureHeight(), c.height) << c.name;
                EXPECT_EQ(control.Width(), c.width) << c.name;
                EXPECT_EQ(control.Height(), c.height) << c.name;
                if (c.caption == nullptr)
                    continue;
                // The button shows its picture in place of its caption, which the picture's words repeat.
                EXPECT_NE(GetWindowLongPtrA(control.Handle(), GWL_STYLE) & BS_BITMAP, 0) << c.name;
                auto image = reinterpret_cast<HBITMAP>(SendMessageA(control.Handle(), BM_GETIMAGE, IMAGE_BITMAP, 0));
                // GetObjectType gives 0 for a null or deleted handle, so a button that kept only a
                // stale bitmap handle stops here, before its size is read.
                ASSERT_EQ(GetObjectType(image), static_cast<DWORD>(OBJ_BITMAP)) << c.name;
                BITMAP bitmap{};
                ASSERT_EQ(GetObjectA(image, sizeof(bitmap), &bitmap), static_cast<int>(sizeof(bitmap))) << c.name;
                EXPECT_EQ(bitmap.bmWidth, c.width) << c.name;
                EXPECT_EQ(bitmap.bmHeight, c.height) << c.name;
                // With BS_BITMAP the window text is not drawn, but it has to stay set: it is what
                // the button falls back on when it has no picture.
                EXPECT_EQ(control.Text(), c.caption) << c.name;
            }
            ClickResult("退出软件按钮");
        }));
    // Leaving through 退出软件按钮 has to hide the window and also leave g_testIdle at 1.
    EXPECT_FALSE(ResultWindow_Form().IsVisible());
    EXPECT_EQ(g_testIdle, 1);
}

// A button whose picture does not decode shows its caption: strokes darker than the button's face in its middle.
TEST_F(ResultWindowTest, AButtonWhosePictureDoesNotDecodeShowsItsCaption)
{
    struct Case
    {
        const char *name;
        // In window coordinates, right and bottom exclusive: {20, 7, 60, 20} covers 40 by 13
        // pixels, 520 in all, of which at least 40 have to be dark.
        RECT middle; // clear of the button's edge and focus mark
        int strokes; // at least
    };
    const Case cases[] = {
        {"确定按钮", {20, 7, 60, 20}, 40},
        {"取消按钮", {20, 7, 60, 20}, 40},
        {"退出软件按钮", {7, 5, 19, 14}, 8},
    };
    const char noPicture[] = "no picture";
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    ASSERT_TRUE(Click("开始按钮"));
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            for (const Case &c : cases)
            {
                Control button = ResultWindow_Form()[c.name];
                // Until this call the button shows its carried picture. The call has to report
                // failure for bytes that are no image, and the caption has to take the picture's
                // place.
                EXPECT_FALSE(button.SetPicture(noPicture, sizeof noPicture)) << c.name;
                // RDW_UPDATENOW paints before the call returns; without it the pixels read next
                // could still be those of the old picture.
                RedrawWindow(button.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                HDC dc = GetWindowDC(button.Handle());
                int strokes = 0;
                for (int y = c.middle.top; y < c.middle.bottom; ++y)
                    for (int x = c.middle.left; x < c.middle.right; ++x)
                    {
                        const COLORREF pixel = GetPixel(dc, x, y);
                        // A stroke pixel is more than 30 below the face in all three channels, so
                        // a merely tinted pixel does not count. For a face channel of 240, 209
                        // counts and 210 does not. A pixel GetPixel cannot read comes back as
                        // CLR_INVALID, whose channels are 255, and is not counted either.
                        strokes += GetRValue(pixel) + 30 < GetRValue(face) && GetGValue(pixel) + 30 < GetGValue(face) &&
                                           GetBValue(pixel) + 30 < GetBValue(face)
                                       ? 1
                                       : 0;
                    }
                ReleaseDC(button.Handle(), dc);
                EXPECT_GE(strokes, c.strokes) << c.name;
            }
            ClickResult("取消按钮");
        }));
}

// The window is not skinned: the radios draw through the forms run time, and the face shows around their text.
TEST_F(ResultWindowTest, RadiosShowTheFaceAroundTheirText)
{
    // The reference is decoded from the carried bytes, apart from the window, so the radios are
    // compared with the picture itself and not with what the screen happens to show.
    PictureBitmap face;
    ASSERT_TRUE(face.Load(kResultFacePicture.data, kResultFacePicture.size));
    ASSERT_TRUE(Click("开始按钮"));
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            Form &form = ResultWindow_Form();
            // RDW_ALLCHILDREN takes in the radios, whose pixels are read below, along with the
            // form.
            RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            for (const char *name : {"清空答题记录单选框", "错题重做单选框"})
            {
                Control radio = form[name];
                const int w = radio.Width();
                const int h = radio.Height();
                // Beyond the caption's end, above and below its strokes.
                const POINT points[] = {{w - 3, h / 2}, {w - 3, 1}, {24, 1}, {24, h - 2}, {w / 2, h - 2}};
                HDC dc = GetWindowDC(radio.Handle());
                for (const POINT &p : points)
                {
                    // The radio's position turns its own pixel into one of the face: for a radio
                    // at 100, 50 the point 24, 1 is looked up at 124, 51. This relies on the face
                    // starting where Left and Top count from.
                    const COLORREF beneath = face.PixelColour(radio.Left() + p.x, radio.Top() + p.y);
                    // Keeps the next check meaningful. Where the face is more than 10 away from
                    // the plain window colour in some channel, a radio that painted the plain
                    // colour could not come within 4 of the face.
                    ASSERT_FALSE(Near(beneath, Forms_WindowColour(), 10)) << "the face differs from the plain colour";
                    const COLORREF seen = GetPixel(dc, p.x, p.y);
                    EXPECT_TRUE(Near(seen, beneath, 4)) << name << " at " << p.x << "," << p.y << " shows 0x"
                                                        << std::hex << seen << ", the face 0x" << beneath;
                }
                ReleaseDC(radio.Handle(), dc);
            }
            ClickResult("取消按钮");
        }));
}

// The state of the two mark files while the list is built; the name goes into the failure trace.
struct MarkCase
{
    const char *name;
    MarkFile right;
    MarkFile wrong;
};

// A set of three rows, answered right, answered wrong and not answered, listed with each mark whose
// picture cannot be loaded written as text.
TEST_F(ResultWindowTest, AMarkWhosePictureCannotBeLoadedIsWrittenAsText)
{
    const std::string set = g_exerciseSetKey;
    ASSERT_EQ(set, "Lesson1音选日句子");
    const std::string ofSet = "FROM lianxi WHERE id = 'Lesson1音选日句子'";
    // The rowid of the set's row n, counted from 0 in rowid order, as a subquery to compare with.
    // The updates below leave rowids alone, so a number keeps meaning the same row.
    auto row = [&](int n) {
        return "(SELECT rowid " + ofSet + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(n) + ")";
    };
    // Keeps rows 0 to 2. In a set of fewer rows the subquery is NULL and nothing is deleted, which
    // the size check below then reports.
    ASSERT_TRUE(ExecuteExerciseSql("DELETE " + ofSet + " AND rowid > " + row(2)));
    ASSERT_TRUE(ExecuteExerciseSql("UPDATE lianxi SET nin = '正确' WHERE rowid = " + row(0)));
    ASSERT_TRUE(ExecuteExerciseSql("UPDATE lianxi SET nin = '错误' WHERE rowid = " + row(1)));
    ASSERT_TRUE(ExecuteExerciseSql("UPDATE lianxi SET nin = '您未做此题' WHERE rowid = " + row(2)));
    const std::vector<std::string> results = ExerciseColumn(set, "nin"); // in the list's order
    ASSERT_EQ(results.size(), 3u);
    const std::vector<std::string> keys = ExerciseColumn(set, "biaoshi");

    const MarkCase cases[] = {
        {"both pictures", MarkFile::Picture, MarkFile::Picture},
        {"the right mark missing", MarkFile::Missing, MarkFile::Picture},
        {"the wrong mark not decoding", MarkFile::Picture, MarkFile::NoPicture},
        {"both missing", MarkFile::Missing, MarkFile::Missing},
    };
    for (const MarkCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        // A missing file and one that does not decode have the same outcome: the mark is written
        // as text.
        const bool rightAsText = c.right != MarkFile::Picture;
        const bool wrongAsText = c.wrong != MarkFile::Picture;
        // Both are made before the window opens and last for one pass of the loop, so the files
        // are in the case's state while the list loads its marks.
        const MarkPictureAside right(true, c.right);
        const MarkPictureAside wrong(false, c.wrong);
        ASSERT_TRUE(right.Done() && wrong.Done());
        ASSERT_TRUE(WithResultWindow(
            [&] {
                ResultWindow_Show(MainWindow_Form().Handle(), keys);
            },
            [&] {
                Control list = ResultWindow_Form()["题目列表框"];
                ASSERT_EQ(list.RowCount(), 3);
                auto images =
                    reinterpret_cast<HIMAGELIST>(SendMessageA(list.Handle(), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
                // Only marks that loaded take a place in the image list: with the right mark
                // missing the count is 0 + 1. With both missing there may be no list at all, which
                // counts as 0.
                EXPECT_EQ(images != nullptr ? ImageList_GetImageCount(images) : 0,
                          (rightAsText ? 0 : 1) + (wrongAsText ? 0 : 1));
                std::vector<int> shown;
                for (int r = 0; r < 3; ++r)
                {
                    const std::string &stored = results[r];
                    // The default is for the unanswered row, stored as 您未做此题: it is written as
                    // text in every case, whatever the mark files hold.
                    std::string text = "未做";
                    bool image = false;
                    if (stored == "正确" || stored == "错误")
                    {
                        const bool asText = stored == "正确" ? rightAsText : wrongAsText;
                        text = asText ? stored : "";
                        image = !asText;
                    }
                    EXPECT_EQ(list.Cell(r, 3), text) << stored;
                    EXPECT_EQ(list.CellImage(r, 3) >= 0, image) << stored;
                    if (image)
                        shown.push_back(list.CellImage(r, 3));
                }
                // Two images are gathered only when both files load. Their indices have to differ,
                // or right and wrong answers would carry the same mark.
                if (shown.size() == 2)
                {
                    EXPECT_NE(shown[0], shown[1]) << "the two marks are two pictures";
                }
                ClickResult("取消按钮");
            }));
    }
}

} // namespace
