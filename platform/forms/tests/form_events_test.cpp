// Events reaching the form's handlers: clicks, mouse buttons, keys, lists, tabs, containers, timers,
// modal forms and closing.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/tests/test_support.h"

namespace
{
LPARAM PointParam(POINT p)
{
    return MAKELPARAM(p.x, p.y);
}

POINT Centre(const RECT &r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Every test gets a new form from the same table, so handlers registered and rows added in one
// test are gone in the next.
class EventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartFormsOnce();
        ASSERT_TRUE(form_.Show());
    }

    Form form_{FormDef{"事件", 560, 400}, AllKindsTable()};
};

TEST_F(EventsTest, ButtonKindsFireClick)
{
    std::vector<std::string> clicks;
    for (const char *name : {"按钮1", "图片按钮1", "选择框1", "单选框2", "分组按钮"})
        ASSERT_TRUE(form_.OnClick(name, [&clicks, name] {
            clicks.push_back(name);
        }));
    bool checkedWhenClicked = false;
    // Replaces the handler that the loop registered for 选择框1, since a control has one click
    // handler. That is why its name is missing from the expected clicks.
    form_.OnClick("选择框1", [&] {
        // An automatic check box changes its state before it notifies its parent, so the handler
        // already sees the new state.
        checkedWhenClicked = form_["选择框1"].Checked();
    });

    for (const char *name : {"按钮1", "图片按钮1", "选择框1", "单选框2", "分组按钮"})
        SendMessageA(form_[name].Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"按钮1", "图片按钮1", "单选框2", "分组按钮"}));
    EXPECT_TRUE(checkedWhenClicked);
    EXPECT_TRUE(form_["单选框2"].Checked());
    EXPECT_FALSE(form_["单选框1"].Checked());
}

TEST_F(EventsTest, LabelsReportMouseButtonsAndPositions)
{
    std::vector<std::string> seen;
    // Makes a handler that logs its label, the button's letter and the position, so one list
    // proves order, button and coordinates together, as in "down L 5,7".
    auto record = [&seen](const char *what) {
        return [&seen, what](const MouseEvent &e) {
            seen.push_back(std::string(what) +
                           (e.button == MouseButton::Left    ? " L "
                            : e.button == MouseButton::Right ? " R "
                                                             : " M ") +
                           std::to_string(e.x) + "," + std::to_string(e.y));
        };
    };
    form_.OnMouseDown("透明标签1", record("down"));
    form_.OnMouseUp("透明标签1", record("up"));
    form_.OnMouseDown("图片标签", record("picture-label"));
    form_.OnMouseDown("图片框1", record("picture"));
    HWND label = form_["透明标签1"].Handle();
    // Mouse messages carry x in the low word and y in the high word, relative to the control's
    // client area. The handler must receive the same numbers.
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 7));
    SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(6, 8));
    SendMessageA(label, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2));
    SendMessageA(form_["图片标签"].Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(form_["图片框1"].Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(9, 9));
    EXPECT_EQ(seen, (std::vector<std::string>{"down L 5,7", "up L 6,8", "down R 1,2", "picture-label L 3,3",
                                              "picture R 9,9"}));
}

TEST_F(EventsTest, ConsumedKeyNeverReachesTheEdit)
{
    std::vector<int> keys;
    // Returning true consumes the key: here Enter is kept from the edit, and other keys go
    // through.
    form_.OnKeyDown("文本框1", [&keys](int key) {
        keys.push_back(key);
        return key == VK_RETURN;
    });
    HWND edit = form_["文本框1"].Handle();
    SendMessageA(edit, WM_KEYDOWN, 'A', 0);
    SendMessageA(edit, WM_CHAR, 'a', 0);
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    // Messages sent directly are not translated into characters, so the test sends WM_CHAR itself.
    // Consuming Enter must swallow this character too, or the multiline edit would insert a line
    // break between a and b. The next key must get through again, which gives "ab".
    SendMessageA(edit, WM_CHAR, '\r', 0);
    SendMessageA(edit, WM_KEYDOWN, 'B', 0);
    SendMessageA(edit, WM_CHAR, 'b', 0);
    EXPECT_EQ(form_["文本框1"].Text(), "ab");
    EXPECT_EQ(keys, (std::vector<int>{'A', VK_RETURN, 'B'}));
}

// Selecting from code leaves the one row selected and focused, and reports it even when it was selected.
TEST_F(EventsTest, SelectingARowClearsEveryOtherMarkAndReportsTheRowAgain)
{
    Control list = form_["列表框1"];
    for (const char *text : {"一", "二", "三", "四"})
        list.AddRow({text, text});
    HWND hwnd = list.Handle();
    // With the single-selection style gone, rows 0, 2 and 3 can be marked together, which gives
    // SelectRow several marks to clear.
    SetWindowLongPtrA(hwnd, GWL_STYLE, GetWindowLongPtrA(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(LVS_SINGLESEL));
    LVITEMA mark{};
    mark.stateMask = LVIS_SELECTED;
    mark.state = LVIS_SELECTED;
    for (WPARAM row : {0, 2, 3})
        SendMessageA(hwnd, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&mark));
    mark.stateMask = LVIS_FOCUSED;
    mark.state = LVIS_FOCUSED;
    SendMessageA(hwnd, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&mark));
    std::vector<int> seen;
    // Registered after the marks were set, so the list below holds reports caused by SelectRow
    // alone.
    form_.OnSelectionChanged("列表框1", [&seen](int row) {
        seen.push_back(row);
    });

    list.SelectRow(1);
    list.SelectRow(1);
    // The second call changes no row state, so the list view has nothing to report by itself, yet
    // a second 1 is required. Clearing the other rows must not add reports either.
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(SendMessageA(hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_FOCUSED),
                  row == 1 ? LVIS_SELECTED | LVIS_FOCUSED : 0)
            << "row " << row;
}

TEST_F(EventsTest, ListViewClicksAndSelectionReportTheRow)
{
    Control list = form_["列表框1"];
    for (const char *text : {"一", "二", "三"})
        list.AddRow({text, text});
    std::vector<std::string> seen;
    form_.OnRowClick("列表框1", [&seen](int row) {
        seen.push_back("click " + std::to_string(row));
    });
    form_.OnRowRightClick("列表框1", [&seen](int row) {
        seen.push_back("right " + std::to_string(row));
    });
    form_.OnSelectionChanged("列表框1", [&seen](int row) {
        seen.push_back("select " + std::to_string(row));
    });

    list.SelectRow(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"select 2"}));
    seen.clear();

    RECT row{};
    row.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageA(list.Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)));
    POINT p = Centre(row);
    // The release is posted before the press is sent because the list view handles a press in a
    // loop of its own, waiting for the release or a drag. With the release already queued, that
    // loop ends at once.
    PostMessageA(list.Handle(), WM_LBUTTONUP, 0, PointParam(p));
    SendMessageA(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointParam(p));
    // The click may arrive later through the queue, so messages are pumped until both reports are
    // in, for at most 2 seconds.
    Forms_PumpMessages(2000, [&seen] {
        return seen.size() >= 2;
    });
    // The selection is reported before the click, so a click handler already finds the clicked row
    // selected.
    EXPECT_EQ(seen, (std::vector<std::string>{"select 1", "click 1"}));
    EXPECT_EQ(list.SelectedRow(), 1);
    seen.clear();

    row.left = LVIR_LABEL;
    SendMessageA(list.Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    p = Centre(row);
    PostMessageA(list.Handle(), WM_RBUTTONUP, 0, PointParam(p));
    SendMessageA(list.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, PointParam(p));
    Forms_PumpMessages(2000, [&seen] {
        return !seen.empty() && seen.back().rfind("right", 0) == 0;
    });
    ASSERT_FALSE(seen.empty());
    // The press may first move the selection to row 0 and report that, so just the last entry is
    // compared.
    EXPECT_EQ(seen.back(), "right 0");
}

TEST_F(EventsTest, ComboChoiceAndTabClickReportTheIndex)
{
    std::vector<std::string> seen;
    form_.OnSelectionChanged("组合框1", [&seen](int i) {
        seen.push_back("combo " + std::to_string(i));
    });
    form_.OnSelectionChanged("选择夹1", [&seen](int i) {
        seen.push_back("tab " + std::to_string(i));
    });
    // An arrow key counts as the user's choice and is notified, whereas setting the selection by
    // message would not be.
    SendMessageA(form_["组合框1"].Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(form_["组合框1"].SelectedIndex(), 1);

    HWND tab = form_["选择夹1"].Handle();
    RECT header{};
    // Fetches the rectangle of the second header, so the press lands on it whatever the font or
    // header width.
    ASSERT_TRUE(SendMessageA(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&header)));
    POINT p = Centre(header);
    SendMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(p));
    SendMessageA(tab, WM_LBUTTONUP, 0, PointParam(p));
    Forms_PumpMessages(1000, [&seen] {
        return seen.size() >= 2;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"combo 1", "tab 1"}));
    EXPECT_TRUE(IsWindowVisible(form_["页2"].Handle()));
    EXPECT_FALSE(IsWindowVisible(form_["页1"].Handle()));
}

// A subclass of someone else's (the skin's) on top of ours: counts and passes everything on.
WNDPROC g_belowCounting = nullptr;
int g_countedCommands = 0;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND)
        ++g_countedCommands;
    // The procedure replaced may be a handle instead of a plain address, so it has to be called
    // through CallWindowProcA.
    return CallWindowProcA(g_belowCounting, hwnd, msg, wParam, lParam);
}

TEST_F(EventsTest, ContainersPassChildEventsOnAlsoUnderAnotherSubclass)
{
    int groupClicks = 0, pageClicks = 0;
    form_.OnClick("分组按钮", [&] {
        ++groupClicks;
    });
    form_.OnClick("页按钮", [&] {
        ++pageClicks;
    });
    form_["选择夹1"].SetSelectedIndex(1);
    SendMessageA(form_["分组按钮"].Handle(), BM_CLICK, 0, 0);
    SendMessageA(form_["页按钮"].Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(groupClicks, 1);
    EXPECT_EQ(pageClicks, 1);

    // A button sends WM_COMMAND to its parent, here the container, which must hand it on to the
    // form. The count of exactly 1 shows that the extra procedure on top sees the command once and
    // that it is not sent to the container again.
    for (const char *container : {"分组框1", "页2"})
    {
        HWND hwnd = form_[container].Handle();
        g_countedCommands = 0;
        g_belowCounting =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
        SendMessageA(form_[std::string(container) == "页2" ? "页按钮" : "分组按钮"].Handle(), BM_CLICK, 0, 0);
        // Puts the former procedure back before the next round, because g_belowCounting has room
        // for one container's procedure at a time.
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_belowCounting));
        EXPECT_EQ(g_countedCommands, 1) << container;
    }
    EXPECT_EQ(groupClicks, 2);
    EXPECT_EQ(pageClicks, 2);

    // Colours of a child come from the form through its container.
    HDC dc = CreateCompatibleDC(nullptr);
    HWND frameLabel = form_["外形框标签"].Handle();
    // The message is sent as a label would cause it: the answer is the background brush, and the
    // text colour is set in the DC passed along. A memory DC is enough because nothing is drawn.
    // The brush is not the test's to delete.
    auto brush =
        reinterpret_cast<HBRUSH>(SendMessageA(form_["外形框1"].Handle(), WM_CTLCOLORSTATIC,
                                              reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frameLabel)));
    LOGBRUSH log{};
    ASSERT_NE(brush, nullptr);
    GetObjectA(brush, sizeof(log), &log);
    EXPECT_EQ(log.lbColor, RGB(0, 0, 200));
    EXPECT_EQ(GetTextColor(dc), RGB(200, 0, 0));
    DeleteDC(dc);
}

TEST_F(EventsTest, TimersFireRestartAndStop)
{
    int ticks = 0, stoppedTicks = 0;
    form_.OnTimer("间隔", [&] {
        ++ticks;
        // A timer repeats until it is stopped, so stopping it from its own handler keeps ticks at
        // 1 to the end of the test.
        form_.StopTimer("间隔");
    });
    form_.OnTimer("停止", [&] {
        ++stoppedTicks;
    });

    // A restart replaces the interval: an hour-long timer restarted at 20 ms fires soon.
    ASSERT_TRUE(form_.StartTimer("间隔", 3600 * 1000));
    ASSERT_TRUE(form_.StartTimer("间隔", 20));
    EXPECT_TRUE(form_.IsTimerRunning("间隔"));
    EXPECT_TRUE(Forms_PumpMessages(5000, [&] {
        return ticks > 0;
    }));
    EXPECT_FALSE(form_.IsTimerRunning("间隔"));

    ASSERT_TRUE(form_.StartTimer("停止", 20));
    ASSERT_TRUE(form_.StopTimer("停止"));
    // 300 ms leaves room for about 15 ticks of 20 ms, so a timer that was still running would show
    // up.
    Forms_PumpMessages(300);
    EXPECT_EQ(stoppedTicks, 0);
    EXPECT_EQ(ticks, 1);
}

TEST_F(EventsTest, ModalFormReturnsWhenClosedAndReleasesItsOwner)
{
    Form modal(FormDef{"模态", 200, 150, FormBorder::FixedDialog, FormStart::CentreOwner},
               {{ControlKind::Button, "确定按钮", "", 10, 10, 80, 24, "确定"}});
    bool ownerDisabled = false, closedByHandler = false;
    // ShowModal does not return until the form closes, so the click has to come from inside its
    // message loop. Creation starts this timer, the timer clicks the button, and the button's
    // handler closes the form.
    modal.OnTimer("关闭", [&] {
        SendMessageA(modal["确定按钮"].Handle(), BM_CLICK, 0, 0);
    });
    modal.OnClick("确定按钮", [&] {
        // The owner's state is noted while the modal form is still open, since it is enabled again
        // by the time ShowModal returns.
        ownerDisabled = !IsWindowEnabled(form_.Handle());
        closedByHandler = true;
        modal.Close();
    });
    // Should the close never come, a watchdog ends the loop so that the test fails instead of hanging.
    static HWND s_modal;
    modal.OnCreated([&] {
        s_modal = modal.Handle();
        modal.StartTimer("关闭", 20);
    });
    struct Watchdog
    {
        // A timer procedure is a plain function that cannot capture variables, so it gets the
        // window from the static s_modal.
        static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD)
        {
            DestroyWindow(s_modal);
        }
    };
    // With no window given, SetTimer ignores the id passed in and returns a new one, which
    // KillTimer needs afterwards.
    UINT_PTR watchdog = SetTimer(nullptr, 0, 10000, &Watchdog::Fire);
    ASSERT_TRUE(modal.ShowModal(form_.Handle()));
    KillTimer(nullptr, watchdog);
    EXPECT_TRUE(closedByHandler);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_FALSE(modal.IsOpen());
    EXPECT_TRUE(IsWindowEnabled(form_.Handle()));
}

TEST_F(EventsTest, CloseCanBeCancelledAndTheFormReopens)
{
    Form window(FormDef{"关闭", 200, 150}, {{ControlKind::Label, "标签", "", 0, 0, 50, 20, "x"},
                                            {ControlKind::TabControl, "夹", "", 0, 30, 150, 80},
                                            {ControlKind::TabPage, "页", "夹", 0, 0, 0, 0, "页"}});
    int created = 0;
    bool allow = false;
    window.OnCreated([&] {
        ++created;
    });
    // The handler decides through cancel: while allow is false, WM_CLOSE leaves the form open.
    window.OnClose([&](bool &cancel) {
        cancel = !allow;
    });
    ASSERT_TRUE(window.Show());
    SendMessageA(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window.IsOpen());
    allow = true;
    window.Close();
    EXPECT_FALSE(window.IsOpen());
    // After closing, the name still gives a control, but one without a window.
    EXPECT_TRUE(window["标签"].Handle() == nullptr);
    ASSERT_TRUE(window.Show());
    // Reopening creates the windows afresh from the table and runs the creation handler again. The
    // tab count of 1 shows that pages do not pile up from one opening to the next.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(window["标签"].Text(), "x");
    EXPECT_EQ(window["夹"].ItemCount(), 1);
    EXPECT_TRUE(window["页"].Visible());
}

TEST_F(EventsTest, ResizedFollowsTheClientSize)
{
    std::vector<int> widths;
    Form window(FormDef{"大小", 300, 200}, {});
    window.OnResized([&] {
        widths.push_back(window.ClientWidth());
    });
    ASSERT_TRUE(window.Show());
    // Showing the form reports its size once, before anything is resized.
    ASSERT_EQ(widths.size(), 1u);
    int first = widths[0];
    window.Resize(400, 200);
    // Repeating the same size must not be reported, so the count stays at 2. The frame's width is
    // constant, so 100 more outside means 100 more in the client area.
    window.Resize(400, 200);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_EQ(widths[1], first + 100);
    window.SetTopmost(true);
    EXPECT_TRUE(window.IsTopmost());
    window.SetTopmost(false);
    EXPECT_FALSE(window.IsTopmost());
}
} // namespace
