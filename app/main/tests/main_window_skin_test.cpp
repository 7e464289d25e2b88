// The skinned main window: the navigation bar and both skinned lists call their routines with their
// numbers in list order, the main-menu caption button has no action, and the skin picture shows through
// the pages between their containers.
#include "app/main/tests/main_test_fixture.h"

#include "app/data/course_schema.h"
#include "app/main/basics_window.h"
#include "app/main/course_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_nav_bar.h"

namespace
{

using MainWindowSkinTest = MainWindowTest;

// Pages count from 0 while navigation items count from 1, so item 1 shows page 0.
int Page()
{
    return MainWindow_Form()["主选择夹"].SelectedIndex();
}

TEST_F(MainWindowSkinTest, EachNavigationItemRunsTheActionOfItsPlaceInTheBar)
{
    StartMainWindow();
    const char *const captions[] = {"学习大厅", "练习大厅", "入门基础", "选择课程", "迷你学习", "在线更新", "帮助中心"};
    ASSERT_EQ(g_mainNavBar->items.size(), 7u);
    for (int item = 1; item <= 7; ++item)
        EXPECT_EQ(g_mainNavBar->items[item - 1].caption, captions[item - 1]) << item;
    // The bar holds one routine for its items and passes the item number, so the rest of the test
    // tells the actions apart by their effects.
    EXPECT_EQ(g_mainNavBar->onClick, ControlCallback_Address(MainWindow_OnNavItem));
    // A declined update and a failing launcher keep the main window open through items 5 and 6, so
    // that one window can serve all the clicks.
    boxes.SetAnswer(MsgAnswer::No);
    launcher.SetResult(false);

    ClickNavItem(2);
    EXPECT_EQ(Page(), 1);
    ClickNavItem(3);
    EXPECT_EQ(Page(), 2);
    // Item 4 blocks until its window closes. The empty callback is enough here: seeing the window
    // open is the whole check.
    EXPECT_TRUE(WhileModalOpen(
        CourseWindow_Form(),
        [] {
            ClickNavItem(4);
        },
        [] {}));
    ClickNavItem(5);
    ASSERT_EQ(launcher.Starts().size(), 1u);
    EXPECT_NE(launcher.Starts()[0].path.find("Pocketlet.exe"), std::string::npos);
    ClickNavItem(6);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().title, "在线更新");
    ClickNavItem(7);
    EXPECT_EQ(launcher.Addresses().size(), 1u);
    // Item 1 comes last, after other items have been selected, because a click on the item already
    // selected runs nothing.
    ClickNavItem(1);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(MainWindow_SelectedNavItem(), 1);
    EXPECT_EQ(launcher.Starts().size(), 1u) << "the online update was declined";
}

TEST_F(MainWindowSkinTest, ATopicPressOpensTheBasicsWindowOfThatTopic)
{
    StartMainWindow();
    ASSERT_EQ(g_basicsTopicList->GetItemCount(), kBasicsTopicCount);
    // Topics count from 1 and the titles from 0, so topic 1 must show title 0.
    for (int topic = 1; topic <= kBasicsTopicCount; ++topic)
    {
        SCOPED_TRACE(topic);
        EXPECT_EQ(g_basicsTopicList->GetItemText(topic), BasicsWindow_TopicTitles()[topic - 1]);
        std::string title;
        EXPECT_TRUE(WhileModalOpen(
            BasicsWindow_Form(),
            [topic] {
                PressListItem(*g_basicsTopicList, MainWindow_Form()["入门基础列表标签"], topic);
            },
            [&title] {
                // Read while the window is open, because WhileModalOpen closes it as soon as this
                // returns.
                title = BasicsWindow_Form().Title();
            }));
        EXPECT_EQ(title, BasicsWindow_TopicTitles()[topic - 1]);
    }
}

TEST_F(MainWindowSkinTest, AModePressStartsThePracticeOfThatMode)
{
    StartMainWindow();
    // Calls the action directly to bring up the practice page; the bar's own clicks are not the
    // subject here.
    MainWindow_OnNavItem(2);
    Form &form = MainWindow_Form();
    // No mode follows itself, and mode 1 comes after mode 5, so a press that did nothing would
    // leave the previous mode current and fail.
    const struct
    {
        int mode;
        const char *choiceMode; // nullptr: a practice of its own page
        int practicePage;
    } steps[] = {{2, kModeJapaneseToChinese, 0},
                 {3, kModeChineseToJapanese, 0},
                 {4, nullptr, 1},
                 {5, nullptr, 2},
                 {1, kModeSoundToJapanese, 0}};
    ASSERT_EQ(g_practiceModeList->GetItemCount(), 5);
    for (const auto &step : steps)
    {
        SCOPED_TRACE(step.mode);
        // Cleared for each step, so a value left by the step before cannot pass. Modes 4 and 5
        // must leave it cleared.
        g_choiceMode.clear();
        PressListItem(*g_practiceModeList, form["练习大厅列表标签"], step.mode);
        EXPECT_EQ(form["练习大厅选择夹"].SelectedIndex(), step.practicePage);
        EXPECT_EQ(g_choiceMode, step.choiceMode ? step.choiceMode : "");
        EXPECT_EQ(g_practiceModeList->GetCurrentItem(), step.mode);
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(MainWindowSkinTest, TheMainMenuCaptionButtonDoesNothing)
{
    StartMainWindow();
    HWND window = MainWindow_Form().Handle();
    const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(window));
    ASSERT_NE(record, nullptr);
    int menu = 0;
    // Caption buttons count from 1, which leaves 0 free to mean that none was found.
    for (int button = 1; button <= record->captionButtons.Count(); ++button)
        if (record->captionButtons.At(button)->kind == CaptionButtonKind::MainMenu)
            menu = button;
    ASSERT_NE(menu, 0) << "the main window shows a main-menu button";
    const GfxRectF &r = record->captionButtons.At(menu)->rect;
    // The rectangle has fractional values, and the cast drops the fraction: x = 10 and width = 25
    // give 22.5 and so 22.
    const LPARAM centre = MAKELPARAM(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    MainWindow_Form().StopTimer("公告提示时钟"); // the notice would be one more window
    const int windowsBefore = Test_CountTopLevelWindows();

    SendMessageA(window, WM_MOUSEMOVE, 0, centre);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageA(window, WM_LBUTTONUP, 0, centre);
    // Gives an action that was only posted by the click time to show itself before the checks.
    Forms_PumpMessages(50);

    // These checks rule out what a caption button could do to the window: close it, minimise it or
    // maximise it. The window count would show a menu or another window that stayed open.
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Test_CountTopLevelWindows(), windowsBefore);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(launcher.Starts().empty());
}

TEST_F(MainWindowSkinTest, TheSkinPictureShowsOnTheStudyBoardBetweenItsContainers)
{
    StartMainWindow();
    HWND window = MainWindow_Form().Handle();
    // The pixel is read from the window's own DC, so the window has to be visible; this way it
    // appears without taking the focus.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // Paints form and children at once, so the pixel below does not depend on a later WM_PAINT.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Control board = MainWindow_Form()["学习大厅画板1"];
    // Below the course strip (top 1, 30 high), above the study controls (top 42), left of the inner tab.
    const POINT inBoard{60, 36};
    POINT inForm = inBoard;
    // The composed picture is addressed in the form's coordinates and the board in its own, so the
    // same spot needs both forms of the point.
    MapWindowPoints(board.Handle(), window, &inForm, 1);

    HDC dc = GetDC(board.Handle());
    const COLORREF shown = GetPixel(dc, inBoard.x, inBoard.y);
    ReleaseDC(board.Handle(), dc);
    const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(window));
    ASSERT_NE(record, nullptr);
    const COLORREF skin = GetPixel(record->composedDc, inForm.x, inForm.y);
    // If the skin had the plain window colour at this point, a board that hides the picture would
    // pass the comparison below.
    EXPECT_NE(skin, Forms_WindowColour()) << "the picture differs from a plain fill there";
    EXPECT_EQ(shown, skin);
}

} // namespace
