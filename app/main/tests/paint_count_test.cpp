// The paints of the shown main window, counted per window: a full redraw (RedrawWindow of the form with all its
// children, updated at once) paints each window that shows pixels once and no hidden one; a page switch paints
// the page shown once and no hidden page. Every window is erased, and every window outside the page painted,
// no more often than the same window of the main window built without skin.
#include "app/main/tests/main_test_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"
#include "tests/support/paint_counter.h"

namespace
{

const char kStudyPage[] = "学习大厅页";

// The counts of each window of the main window's tree, in tree order.
struct TreeCounts
{
    std::vector<std::string> windows; // described while they exist
    std::vector<PaintCount> counts;
};

class PaintCountTest : public MainWindowTest
{
protected:
    // Shows the main window (skinned or not), painted, runs `before`, then counts the paints of `redraw`,
    // checked by `check` while the window is open.
    TreeCounts CountOn(bool skinned, const std::function<void()> &before, const std::function<void()> &redraw,
                       const std::function<void(const PaintCounter &)> &check)
    {
        MainWindow_SetSkinned(skinned);
        TreeCounts tree;
        if (!MainWindow_Form().Create())
        {
            ADD_FAILURE() << "the main window was not created";
            MainWindow_SetSkinned(true);
            return tree;
        }
        MainWindow_Form().StopTimer("公告提示时钟");
        HWND form = MainWindow_Form().Handle();
        ShowWindow(form, SW_SHOWNOACTIVATE);
        RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        before();
        {
            PaintCounter counter;
            redraw();
            check(counter);
            for (HWND window : PaintCounter_WindowTree(form))
            {
                tree.windows.push_back(PaintCounter_Describe(window));
                tree.counts.push_back(counter.Of(window));
            }
        }
        MainWindow_Form().Destroy();
        MainWindow_SetSkinned(true);
        return tree;
    }
};

void FullRedraw()
{
    RedrawWindow(MainWindow_Form().Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void SwitchTo(int item)
{
    if (MainWindow_IsSkinned())
        MainWindow_SelectNavItem(item, true);
    else
        MainWindow_OnNavItem(item);
    UpdateWindow(MainWindow_Form().Handle());
}

std::vector<std::string> Described(const std::vector<HWND> &windows)
{
    std::vector<std::string> names;
    for (HWND window : windows)
        names.push_back(PaintCounter_Describe(window));
    return names;
}

void ExpectNoBreaks(const PaintRuleBreaks &breaks)
{
    EXPECT_EQ(Described(breaks.unpainted), std::vector<std::string>{}) << "shown, not painted";
    EXPECT_EQ(Described(breaks.repainted), std::vector<std::string>{}) << "painted more than once";
    EXPECT_EQ(Described(breaks.hiddenPainted), std::vector<std::string>{}) << "hidden, painted or erased";
    EXPECT_EQ(Described(breaks.leftPending), std::vector<std::string>{}) << "left with an update region";
}

// The skinned window's counts against the plain one's, window by window of the same table.
void ExpectNoMoreThanPlain(const TreeCounts &skinned, const TreeCounts &plain, bool paints)
{
    ASSERT_EQ(skinned.windows.size(), plain.windows.size());
    for (size_t i = 0; i < skinned.windows.size(); ++i)
    {
        EXPECT_LE(skinned.counts[i].erases, plain.counts[i].erases) << skinned.windows[i];
        if (paints)
        {
            EXPECT_LE(skinned.counts[i].paints, plain.counts[i].paints) << skinned.windows[i];
        }
    }
}

TEST_F(PaintCountTest, AFullRedrawPaintsEachShownWindowOnceAndNoHiddenOne)
{
    const auto checkTree = [](const PaintCounter &counter) {
        ExpectNoBreaks(PaintCounter_CheckTree(counter, MainWindow_Form().Handle()));
    };
    const TreeCounts plain = CountOn(
        false, [] {}, FullRedraw, checkTree);
    const TreeCounts skinned = CountOn(
        true, [] {}, FullRedraw, checkTree);
    EXPECT_GT(skinned.windows.size(), 100u);
    ExpectNoMoreThanPlain(skinned, plain, false);
}

TEST_F(PaintCountTest, APageSwitchPaintsThePageShownOnceAndNoHiddenPage)
{
    const auto toPracticePage = [] {
        SwitchTo(2);
    };
    const auto toStudyPage = [] {
        SwitchTo(1);
    };
    const auto checkPage = [](const PaintCounter &counter) {
        HWND page = MainWindow_Form()[kStudyPage].Handle();
        ASSERT_TRUE(IsWindowVisible(page));
        std::vector<HWND> shown;
        std::vector<HWND> hidden;
        for (HWND window : PaintCounter_WindowTree(MainWindow_Form().Handle()))
        {
            if (!PaintCounter_ShowsPixels(window))
                hidden.push_back(window);
            else if (window == page || IsChild(page, window))
                shown.push_back(window);
        }
        EXPECT_GT(shown.size(), 20u);
        ExpectNoBreaks(PaintCounter_Check(counter, shown, hidden));
    };
    const TreeCounts plain = CountOn(false, toPracticePage, toStudyPage, checkPage);
    const TreeCounts skinned = CountOn(true, toPracticePage, toStudyPage, checkPage);
    ExpectNoMoreThanPlain(skinned, plain, true);
}

} // namespace
