// The layout of the main window's three pages on every resize. W and H are the size of 主选择夹; a control
// keeps every value of its place that a rule does not name.
#include "app/main/main_window.h"

#include <windows.h>

#include <initializer_list>

#include "app/main/program_state.h"
#include "app/study/read_aloud.h"
#include "platform/forms/form.h"

namespace
{

// The returned Control refers to the live control rather than holding a snapshot: a move through a
// temporary reaches the window, and a size read later is the current one. The layout functions
// rely on this when they place one control from another.
Control Get(const char *name)
{
    return MainWindow_Form()[name];
}

// Left and width of a control in one move, its top and height kept.
void PlaceAcross(Control control, int left, int width)
{
    control.Move(left, control.Top(), width, control.Height());
}

// Left and width of each control, the other values kept.
void PlaceRow(std::initializer_list<const char *> names, int left, int width)
{
    for (const char *name : names)
        PlaceAcross(Get(name), left, width);
}

} // namespace

// The tab is sized first because all three page layouts start from its width and height. Hidden
// pages are laid out too, so switching pages needs no layout of its own.
void MainWindow_OnResize()
{
    Form &form = MainWindow_Form();
    // A minimised window has an empty client area, from which the rules below would compute
    // negative sizes. The last layout stays until restoring the window brings another resize.
    if (IsIconic(form.Handle()))
        return;
    Control tab = Get("主选择夹");
    // Leaves 2 at each side and 28 below. A client area of 900 by 620 with the tab at 100 gives
    // 896 by 492.
    tab.Move(2, tab.Top(), form.ClientWidth() - 4, form.ClientHeight() - tab.Top() - 28);
    MainWindow_LayoutStudyPage();
    MainWindow_LayoutBasicsPage();
    MainWindow_LayoutPracticePage();
}

// Works from the outside in: each width is read back from a control placed just before, so moving
// a block ahead of the one it measures would use the size from the previous resize.
void MainWindow_LayoutStudyPage()
{
    const Control tab = Get("主选择夹");
    const int W = tab.Width();
    const int H = tab.Height();

    Control board = Get("学习大厅画板1");
    board.Move(1, 2, W - 2, H - 4);
    Control courseStrip = Get("学习大厅分组框1");
    courseStrip.Move(1, 1, board.Width(), courseStrip.Height());
    Control compactButton = Get("迷你学习模式按钮");
    compactButton.SetLeft(courseStrip.Width() - compactButton.Width() - 10);
    // 140 is half the label's fixed width of 280, which centres it: a strip of 874 puts it at 297.
    Get("当前课程名称标签").SetLeft(courseStrip.Width() / 2 - 140);

    Control controls = Get("学习控制外形框");
    controls.Move(1, 42, controls.Width(), H - 44);
    Control inner = Get("学习大厅选择夹");
    inner.Move(controls.Width() + 1, 32, board.Width() - controls.Width(), board.Height() - 32);

    Control display = Get("学习大厅分组框2");
    PlaceAcross(display, 10, inner.Width() - 20);
    Control buttonBar = Get("学习大厅功能按钮外形框2");
    PlaceAcross(buttonBar, 10, display.Width());
    Control autoOn = Get("开启自动模式按钮");
    // The bar's right end is placed from right to left, each button 20 from the one before. A bar
    // of 704 gives 600, then 530 and 460. The two automatic mode buttons share one place.
    autoOn.SetLeft(buttonBar.Width() - 20 - autoOn.Width());
    Get("关闭自动模式按钮").SetLeft(autoOn.Left());
    Control next = Get("下一句按钮");
    next.SetLeft(autoOn.Left() - 20 - next.Width());
    Control previous = Get("上一句按钮");
    previous.SetLeft(next.Left() - 20 - previous.Width());

    Control listFrame = Get("学习大厅列表显示分组框");
    listFrame.Move(10, listFrame.Top(), display.Width(), inner.Height() - listFrame.Top() - 10);
    Control list = Get("全文学习列表框");
    list.Move(list.Left(), list.Top(), listFrame.Width() - 2, listFrame.Height() - 2);
    Get("学习大厅标题框1").SetWidth(display.Width() - 1);
    const Control lastRadio = Get("生词表选择框4");
    Get("学习提示标签").SetLeft(lastRadio.Left() + lastRadio.Width() + 20);

    Control displayFrame = Get("学习大厅显示外形框");
    displayFrame.SetWidth(display.Width() - 4);
    for (const char *box : {"日文显示框", "中文显示框", "发音显示框"})
        Get(box).SetWidth(displayFrame.Width() - 145);
    Control bookPanel = Get("学习大厅功能按钮外形框");
    bookPanel.Move(inner.Width() - bookPanel.Width() - 12, 41, bookPanel.Width(), bookPanel.Height());

    Comparison_Layout();
    const int w = list.Width();
    // Section 0 shows three columns, the pronunciation in column 3 being the third; the other
    // sections show two. A list of 702 gives 702 / 3 - 6 = 228 each, or 341 each for two. The
    // branch for two leaves column 3 as it is.
    if (g_textSection == 0)
    {
        for (int column : {0, 1, 3})
            list.SetColumnWidth(column, w / 3 - 6);
    }
    else
    {
        list.SetColumnWidth(0, w / 2 - 10);
        list.SetColumnWidth(1, w / 2 - 10);
    }
}

void MainWindow_LayoutBasicsPage()
{
    const Control tab = Get("主选择夹");
    const int W = tab.Width();
    const int H = tab.Height();
    Get("入门基础画板1").Move(1, 2, W - 2, H - 4);
    Control list = Get("入门基础列表标签");
    list.SetHeight(H - 2);
    Control hint = Get("入门基础提示图片框");
    // Centres the hint in the space right of the list: with W 876, a list of 200 and a hint of
    // 400, 200 + 338 - 200 = 338.
    hint.SetLeft(list.Width() + (W - list.Width()) / 2 - hint.Width() / 2);
}

void MainWindow_LayoutPracticePage()
{
    const Control tab = Get("主选择夹");
    const int W = tab.Width();
    const int H = tab.Height();

    Control board = Get("练习大厅画板");
    board.Move(1, 2, W - 2, H - 4);
    Control L = Get("练习大厅列表标签");
    L.Move(1, 1, L.Width(), H - 2);
    Control bar = Get("练习大厅控制框");
    Control T = Get("练习大厅选择夹");
    // Keeps the bar's height plus 80 free below the pages: 450 - 50 - 80 = 320.
    T.Move(L.Width() + 1, 1, board.Width() - L.Width(), board.Height() - bar.Height() - 80);
    for (const char *name : {"练习大厅分组框", "练习大厅回想分组框", "练习大厅打字分组框"})
    {
        Control group = Get(name);
        group.Move(1, 1, T.Width() - 2, group.Height());
    }

    bar.Move(L.Width() + 30, T.Top() + T.Height() + 1, Get("练习大厅分组框").Width() - 40, bar.Height());
    Control start = Get("开始按钮");
    start.SetLeft(bar.Width() - 150);
    Get("交卷按钮").SetLeft(bar.Width() - 150);
    Control next = Get("练习下一题按钮");
    // The offsets include the fixed button width of 80, leaving gaps of 40 and 10. A bar of 652
    // gives 502, 382 and 292, and the answer label gets what remains, 292 - 48 - 10 = 234.
    next.SetLeft(start.Left() - 120);
    Control previous = Get("练习上一题按钮");
    previous.SetLeft(next.Left() - 90);
    Control answer = Get("练习正确答案标签");
    answer.SetWidth(previous.Left() - answer.Left() - 10);

    PlaceRow({"题目分组框", "选项A分组框", "选项B分组框", "选项C分组框", "选项D分组框", "回想日文分组框",
              "回想中文分组框", "打字功能分组框"},
             25, T.Width() - 50);
    Control question = Get("练习题目标签");
    // 155 covers the left margin of 80, the gap of 20, the button of 44 and 11 at the right edge:
    // 644 - 155 = 489, so the button lands at 589.
    PlaceAcross(question, 80, Get("题目分组框").Width() - 155);
    Get("练习声音播放按钮").SetLeft(question.Left() + question.Width() + 20);
    const char *const options[][2] = {{"选项A标签", "选项A分组框"},
                                      {"选项B标签", "选项B分组框"},
                                      {"选项C标签", "选项C分组框"},
                                      {"选项D标签", "选项D分组框"}};
    for (const auto &option : options)
        PlaceRow({option[0]}, 72, Get(option[1]).Width() - 75);

    for (const char *name : {"回想提示图片框", "打字提示图片框"})
    {
        Control picture = Get(name);
        // The offset of 281 is fixed, so the hints do not move down when a taller window stretches
        // the pages.
        picture.Move(T.Left(), T.Top() + 281, T.Width(), picture.Height());
    }
    Control recallControls = Get("回想控制分组框");
    recallControls.SetLeft(Get("回想提示图片框").Width() - recallControls.Width() - 100);
    Control typingControls = Get("打字控制分组框");
    typingControls.SetLeft(Get("打字提示图片框").Width() - typingControls.Width() - 100);

    Control recallJapanese = Get("回想日文显示框");
    PlaceRow({"回想日文显示框"}, 8, Get("回想日文分组框").Width() - 60);
    // The width is read after the row above has set it, so the covering labels match their edits
    // exactly.
    PlaceRow({"回想显示日文标签", "回想中文显示框", "回想显示中文标签"}, 8, recallJapanese.Width());
    Get("回想声音播放按钮").SetLeft(recallJapanese.Width() + 12);

    const int typingFrameWidth = Get("打字功能分组框").Width();
    for (const char *name : {"打字声音播放按钮", "打字显示正确错误图片框"})
        Get(name).SetLeft(typingFrameWidth - 50);
    PlaceRow({"打字输入框"}, 8, typingFrameWidth - 60);
    PlaceRow({"打字假名显示标签", "打字答案显示标签", "打字正确答案显示标签"}, 8, Get("打字输入框").Width());
}
