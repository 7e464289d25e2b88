// The page layout on resize, for a few window sizes: each expectation is the layout rule worked out from the
// client size and the fixed widths and tops of the form.
#include "app/main/tests/main_test_fixture.h"

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"

namespace
{

// The size passed to Form::Resize. The tests read the resulting client or list size back and work
// from that, so frame and caption need no allowance here.
struct Size
{
    int width;
    int height;
};

// The helpers look a control up by name on the main form at each call, so they return its position
// after the latest resize.
class LayoutTest : public MainWindowTest, public ::testing::WithParamInterface<Size>
{
protected:
    int Left(const char *name)
    {
        return MainWindow_Form()[name].Left();
    }
    int Top(const char *name)
    {
        return MainWindow_Form()[name].Top();
    }
    int Width(const char *name)
    {
        return MainWindow_Form()[name].Width();
    }
    int Height(const char *name)
    {
        return MainWindow_Form()[name].Height();
    }
};

TEST_P(LayoutTest, PagesFollowTheWindowSize)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    form.Resize(GetParam().width, GetParam().height);
    // W and H are the size of the main tab, from which the other sizes follow. A client area of
    // 1000 by 700 gives W = 996 and H = 572, and the examples below go on from these numbers.
    const int W = form.ClientWidth() - 4;
    const int H = form.ClientHeight() - 100 - 28;

    EXPECT_EQ(Left("主选择夹"), 2);
    EXPECT_EQ(Width("主选择夹"), W);
    EXPECT_EQ(Height("主选择夹"), H);

    // Study page: the control column keeps its width of 150, the inner tab takes the rest.
    const int board = W - 2;
    const int inner = board - 150;
    // W = 996 gives board = 994, inner = 844 and display = 824.
    const int display = inner - 20;
    EXPECT_EQ(Width("学习大厅画板1"), board);
    EXPECT_EQ(Height("学习大厅画板1"), H - 4);
    EXPECT_EQ(Left("迷你学习模式按钮"), board - Width("迷你学习模式按钮") - 10);
    // Offset from the middle of the board: 994 / 2 - 140 = 357.
    EXPECT_EQ(Left("当前课程名称标签"), board / 2 - 140);
    EXPECT_EQ(Height("学习控制外形框"), H - 44);
    EXPECT_EQ(Left("学习大厅选择夹"), 151);
    EXPECT_EQ(Width("学习大厅选择夹"), inner);
    EXPECT_EQ(Height("学习大厅选择夹"), H - 4 - 32);
    EXPECT_EQ(Width("学习大厅分组框2"), display);
    EXPECT_EQ(Left("开启自动模式按钮"), display - 20 - Width("开启自动模式按钮"));
    // The two buttons share one place, because only one of them is shown at a time.
    EXPECT_EQ(Left("关闭自动模式按钮"), Left("开启自动模式按钮"));
    // Measured from the next button, so the pair keeps a gap of 20 wherever that button lands.
    EXPECT_EQ(Left("上一句按钮"), Left("下一句按钮") - 20 - Width("上一句按钮"));
    // The group box fills what is left below its own top, less a margin of 10.
    EXPECT_EQ(Height("学习大厅列表显示分组框"), H - 4 - 32 - Top("学习大厅列表显示分组框") - 10);
    EXPECT_EQ(Width("全文学习列表框"), display - 2);
    EXPECT_EQ(Width("学习大厅标题框1"), display - 1);
    EXPECT_EQ(Width("日文显示框"), display - 4 - 145);
    EXPECT_EQ(Width("发音显示框"), display - 4 - 145);
    EXPECT_EQ(Left("学习大厅功能按钮外形框"), inner - Width("学习大厅功能按钮外形框") - 12);
    // The list is 822 wide here, and its two columns get 822 / 2 - 10 = 401 each, which leaves 20
    // of the width free.
    const int w = display - 2;
    EXPECT_EQ(form["全文学习列表框"].ColumnWidth(0), w / 2 - 10);
    EXPECT_EQ(form["全文学习列表框"].ColumnWidth(1), w / 2 - 10);

    // Basics page: the hint picture is centred right of the topic list.
    EXPECT_EQ(Height("入门基础列表标签"), H - 2);
    // The area right of the list begins at 200 and is 796 wide, so its middle is at 598, and half
    // the picture's width is taken off that.
    EXPECT_EQ(Left("入门基础提示图片框"), 200 + (W - 200) / 2 - Width("入门基础提示图片框") / 2);

    // Practice page: the mode list keeps its width of 180, the bar its height of 50.
    const int T = board - 180;
    const int TH = H - 4 - 50 - 80;
    EXPECT_EQ(Height("练习大厅列表标签"), H - 2);
    EXPECT_EQ(Width("练习大厅选择夹"), T);
    EXPECT_EQ(Height("练习大厅选择夹"), TH);
    EXPECT_EQ(Width("练习大厅打字分组框"), T - 2);
    EXPECT_EQ(Left("练习大厅控制框"), 210);
    EXPECT_EQ(Top("练习大厅控制框"), 1 + TH + 1);
    EXPECT_EQ(Width("练习大厅控制框"), T - 2 - 40);
    // The bar's buttons are placed from its right end: 772 - 150 = 622 here, and 622 - 210 = 412
    // for the previous-question button.
    EXPECT_EQ(Left("交卷按钮"), T - 2 - 40 - 150);
    EXPECT_EQ(Left("练习上一题按钮"), T - 2 - 40 - 150 - 120 - 90);
    EXPECT_EQ(Width("选项C标签"), T - 50 - 75);
    // The play button stands 20 to the right of a text that starts at 80 and is T - 205 wide: 80 +
    // 609 + 20 = 709.
    EXPECT_EQ(Left("练习声音播放按钮"), 80 + (T - 50 - 155) + 20);
    EXPECT_EQ(Top("打字提示图片框"), 1 + 281);
    EXPECT_EQ(Left("回想控制分组框"), T - Width("回想控制分组框") - 100);
    EXPECT_EQ(Width("回想显示中文标签"), T - 50 - 60);
    EXPECT_EQ(Left("打字显示正确错误图片框"), T - 50 - 50);
    EXPECT_EQ(Width("打字正确答案显示标签"), T - 50 - 60);
}

TEST_P(LayoutTest, AWordListKeepsItsThreeColumns)
{
    StartMainWindow();
    Form &form = MainWindow_Form();
    Click(form["生词表选择框2"]);
    // Zero is the word list. The click has to switch the section before the resize, or the
    // two-column layout of the text would be measured.
    ASSERT_EQ(g_textSection, 0);
    form.Resize(GetParam().width, GetParam().height);
    // Taken from the resized list itself, so this test covers only how the width is shared out. A
    // width of 822 gives 822 / 3 - 6 = 268 for each shown column.
    const int w = form["全文学习列表框"].Width();
    for (int column : {0, 1, 3})
        EXPECT_EQ(form["全文学习列表框"].ColumnWidth(column), w / 3 - 6) << column;
    // A width of zero hides these columns but keeps their cells, so code can still read them.
    for (int column : {2, 4, 5})
        EXPECT_EQ(form["全文学习列表框"].ColumnWidth(column), 0) << column;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest, ::testing::Values(Size{900, 620}, Size{1010, 740}, Size{760, 560}),
                         [](const ::testing::TestParamInfo<Size> &info) {
                             // Gives names such as 900x620, which hold only characters GoogleTest
                             // accepts.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
