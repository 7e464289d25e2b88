/*
 * Builds the navigation buttons and the two lists from ordinary form controls and routes their
 * clicks to the main window, basics and practice callbacks. The control rows go into the form's
 * table first and the click handlers are attached by name, so both steps rely on the same names.
 * Start-up then fills the lists and marks the first button, and the lists take their final size
 * once their hosts have theirs. The selected item is kept in one variable that every selection
 * updates.
 */
#include "app/main/main_window_stand_ins.h"

#include <string>

#include "app/main/basics_window.h"
#include "app/main/main_window.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"

namespace {

const char *const kNavCaptions[] = {"学习大厅", "练习大厅", "入门基础", "选择课程", "迷你学习", "在线更新", "帮助中心"};
// Must equal the length of kNavCaptions, which is indexed with item - 1.
constexpr int kNavItems = 7;
constexpr int kNavItemWidth = 85;
constexpr int kNavItemHeight = 65;

const char *const kPracticeModes[] = {"听读音辨日文", "按日文选中文", "按中文选日文", "回想练习", "打字练习"};

const char kTopicList[] = "入门基础主题列表";
const char kModeList[] = "练习模式列表";

int g_selectedNavItem = 1;

std::string NavButton(int item)
{
    return "导航按钮" + std::to_string(item);
}

// The size given here is provisional, as MainWindowStandIns_FitLists later replaces it and the
// column width with values taken from the host.
ControlDef HostList(const char *name, const char *host)
{
    ControlDef row{ControlKind::ListView, name, host, 0, 0, 180, 448, "",
                   CtlFlag::FullRowSelect | CtlFlag::NoColumnHeaders | CtlFlag::NoBorder, {"宋体", 12}};
    row.columns = {{"", 160}};
    return row;
}

void FillList(const char *name, const char *const *texts, int count)
{
    Control list = MainWindow_Form()[name];
    // Clearing first lets the list be filled again without doubling its rows.
    list.ClearRows();
    for (int i = 0; i < count; ++i)
        list.AddRow({texts[i]});
}

void FitToHost(const char *name, const char *host)
{
    Form &form = MainWindow_Form();
    Control list = form[name];
    Control owner = form[host];
    list.Move(0, 0, owner.Width(), owner.Height());
    // Leaves room for a vertical scroll bar and 4 pixels more, so the column stays narrower than
    // the list. A host 180 wide and a 17-pixel scroll bar give a column of 159.
    list.SetColumnWidth(0, owner.Width() - GetSystemMetrics(SM_CXVSCROLL) - 4);
}

} // namespace

std::vector<ControlDef> MainWindowStandIns_Controls()
{
    std::vector<ControlDef> rows;
    // Items count from 1 and sit side by side: item 1 starts at 0, item 7 at 510 and ends at 595.
    for (int item = 1; item <= kNavItems; ++item)
        rows.push_back({ControlKind::Button, NavButton(item), "图片框2", (item - 1) * kNavItemWidth, 0, kNavItemWidth,
                        kNavItemHeight, kNavCaptions[item - 1]});
    rows.push_back(HostList(kTopicList, "入门基础列表标签"));
    rows.push_back(HostList(kModeList, "练习大厅列表标签"));
    return rows;
}

void MainWindowStandIns_Attach(Form &form)
{
    // The number is captured by value, so each button keeps its own item after the loop has moved
    // on.
    for (int item = 1; item <= kNavItems; ++item)
        form.OnClick(NavButton(item), [item] { MainWindow_SelectNavItem(item, true); });
    form.OnRowClick(kTopicList, [](int row) {
        // Rows count from 0 and topics from 1, so row 2 opens topic 3; a negative row is no topic
        // and is ignored.
        if (row >= 0)
            BasicsWindow_OnTopic(row + 1);
    });
    form.OnRowClick(kModeList, [](int row) {
        if (row >= 0)
            PracticeHall_OnMode(row + 1);
    });
}

void MainWindow_SetupNavBar()
{
    MainWindow_SelectNavItem(1, false);
}

int MainWindow_SelectNavItem(int item, bool fire)
{
    // A number outside 1 to 7 returns 0 and leaves selection, fonts and page untouched.
    if (item < 1 || item > kNavItems)
        return 0;
    Form &form = MainWindow_Form();
    g_selectedNavItem = item;
    // Every button gets its font again, so the one selected before loses its mark without being
    // remembered.
    for (int i = 1; i <= kNavItems; ++i)
        form[NavButton(i)].SetFont(FontSpec{"", 0, i == item});
    // Comes after the new number is stored, so a handler that asks MainWindow_SelectedNavItem gets
    // the item just chosen.
    if (fire)
        MainWindow_OnNavItem(item);
    return 1;
}

int MainWindow_SelectedNavItem()
{
    return g_selectedNavItem;
}

void BasicsWindow_SetupTopicList()
{
    FillList(kTopicList, BasicsWindow_TopicTitles(), kBasicsTopicCount);
}

void MainWindow_SetupPracticeModeList()
{
    FillList(kModeList, kPracticeModes, 5);
    MainWindow_Form()[kModeList].SelectRow(0);
}

void MainWindowStandIns_FitLists()
{
    FitToHost(kTopicList, "入门基础列表标签");
    FitToHost(kModeList, "练习大厅列表标签");
}
