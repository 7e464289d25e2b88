// The result window's carried pictures: its face and its three image buttons, whose pictures carry their words.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/practice/tests/practice_fixture.h"
#include "platform/forms/form.h"

namespace
{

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

} // namespace
