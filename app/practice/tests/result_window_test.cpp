// The result window's carried pictures: its face, the radios standing on it, and its three image buttons,
// whose pictures carry their words.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

#include "app/main/main_window.h"
#include "app/main/result_window_pictures.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_bitmap.h"

namespace
{

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

class ResultWindowTest : public PracticeTest
{
protected:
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
        bool button;
    };
    const Case cases[] = {
        {"得分统计图片框", 640, 480, false},
        {"确定按钮", 80, 26, true},
        {"取消按钮", 80, 26, true},
        {"退出软件按钮", 26, 18, true},
    };
    ASSERT_TRUE(Click("开始按钮"));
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
                if (!c.button)
                    continue;
                // The button shows its picture, and no caption beside the words the picture holds.
                EXPECT_NE(GetWindowLongPtrA(control.Handle(), GWL_STYLE) & BS_BITMAP, 0) << c.name;
                auto image = reinterpret_cast<HBITMAP>(SendMessageA(control.Handle(), BM_GETIMAGE, IMAGE_BITMAP, 0));
                ASSERT_EQ(GetObjectType(image), static_cast<DWORD>(OBJ_BITMAP)) << c.name;
                BITMAP bitmap{};
                ASSERT_EQ(GetObjectA(image, sizeof(bitmap), &bitmap), static_cast<int>(sizeof(bitmap))) << c.name;
                EXPECT_EQ(bitmap.bmWidth, c.width) << c.name;
                EXPECT_EQ(bitmap.bmHeight, c.height) << c.name;
                EXPECT_EQ(control.Text(), "") << c.name;
            }
            ClickResult("退出软件按钮");
        }));
    EXPECT_FALSE(ResultWindow_Form().IsVisible());
    EXPECT_EQ(g_testIdle, 1);
}

// The window is not skinned: the radios draw through the forms run time, and the face shows around their text.
TEST_F(ResultWindowTest, RadiosShowTheFaceAroundTheirText)
{
    PictureBitmap face;
    ASSERT_TRUE(face.Load(kResultFacePicture.data, kResultFacePicture.size));
    ASSERT_TRUE(Click("开始按钮"));
    ASSERT_TRUE(WithResultWindow(
        [] {
            Click("交卷按钮");
        },
        [&] {
            Form &form = ResultWindow_Form();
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
                    const COLORREF beneath = face.PixelColour(radio.Left() + p.x, radio.Top() + p.y);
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

} // namespace
