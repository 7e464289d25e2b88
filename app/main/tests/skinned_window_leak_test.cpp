// The skinned windows leave nothing behind: the main window created and destroyed ten times and the course
// window opened and closed twenty times free every GDI handle the skin made for them and every window.
#include "app/main/tests/main_test_fixture.h"

#include <algorithm>

#include "app/main/course_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_nav_bar.h"

namespace
{

using SkinnedWindowLeakTest = MainWindowTest;

// GetObjectType returns 0 for a handle that no longer names a GDI object. Call this right after
// the window is gone, because Windows can give a freed handle value to a new object.
void ExpectAllFreed(const std::vector<HGDIOBJ> &handles)
{
    for (HGDIOBJ handle : handles)
        EXPECT_EQ(GetObjectType(handle), 0u) << handle;
}

// RDW_UPDATENOW makes the painting happen before the call returns, so the back buffers made while
// painting can be collected straight afterwards.
void ShowAndPaint(HWND window)
{
    ShowWindow(window, SW_SHOWNOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TEST_F(SkinnedWindowLeakTest, TheMainWindowCreatedAndDestroyedTenTimesLeavesNothing)
{
    // Taken before the first window exists, so each round must come back to this same count.
    const int windowsBefore = Test_CountTopLevelWindows();
    for (int round = 0; round < 10; ++round)
    {
        SCOPED_TRACE(round);
        StartMainWindow();
        HWND window = MainWindow_Form().Handle();
        ShowAndPaint(window);
        // The global objects take their hosts afresh each time.
        EXPECT_EQ(g_mainNavBar->items.size(), 7u);
        EXPECT_EQ(g_basicsTopicList->GetItemCount(), 5);
        EXPECT_EQ(g_practiceModeList->GetItemCount(), 5);
        // Collected while the window exists; the copied handle values are still there to be
        // checked after Destroy.
        std::vector<HGDIOBJ> made = Test_SkinHandlesOf(window);
        // A minimum is required because an empty list would pass the freed check without proving
        // anything.
        ASSERT_GE(made.size(), 5u) << "the frame's DCs and bitmaps";
        const std::vector<HGDIOBJ> buffers = Test_BackBufferHandles();
        ASSERT_FALSE(buffers.empty()) << "the controls' back buffers";
        made.insert(made.end(), buffers.begin(), buffers.end());
        // Each handle must be live now, otherwise a type of 0 after Destroy would not show that
        // Destroy freed it.
        for (HGDIOBJ handle : made)
            EXPECT_NE(GetObjectType(handle), 0u) << handle;

        MainWindow_Form().Destroy();
        // Lets messages still queued after the destruction run before anything is counted.
        Forms_PumpMessages(20);
        ExpectAllFreed(made);
        EXPECT_EQ(g_skinFormTable.Count(), 0);
        EXPECT_TRUE(g_backBufferRegistry.empty());
        EXPECT_EQ(Test_CountTopLevelWindows(), windowsBefore);
    }
}

TEST_F(SkinnedWindowLeakTest, TheCourseWindowOpenedAndClosedTwentyTimesLeavesNothing)
{
    StartMainWindow();
    MainWindow_Form().StopTimer("公告提示时钟"); // the notice would be one more window
    ShowAndPaint(MainWindow_Form().Handle());
    // The baselines here include the open main window, so the form table holds 2 entries while the
    // course window is open and 1 after it closes.
    const int windowsBefore = Test_CountTopLevelWindows();
    const std::vector<HGDIOBJ> mainBuffers = Test_BackBufferHandles();
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        // Declared outside the callback, which fills it while the course window is open, so that
        // the handles can be checked after the closing.
        std::vector<HGDIOBJ> made;
        const bool opened = WhileModalOpen(CourseWindow_Form(), CourseWindow_OnCourseButton, [&] {
            HWND window = CourseWindow_Form().Handle();
            ShowAndPaint(window);
            EXPECT_EQ(g_skinFormTable.Count(), 2);
            made = Test_SkinHandlesOf(window);
            // The back buffers listed here include the main window's, which stay alive. Only
            // handles absent from the baseline are added, or the freed check would fail on buffers
            // still in use.
            for (HGDIOBJ handle : Test_BackBufferHandles())
                if (std::find(mainBuffers.begin(), mainBuffers.end(), handle) == mainBuffers.end())
                    made.push_back(handle);
        });
        ASSERT_TRUE(opened);
        Forms_PumpMessages(20);
        EXPECT_GE(made.size(), 3u) << "the course window's frame";
        ExpectAllFreed(made);
        EXPECT_EQ(g_skinFormTable.Count(), 1);
        // Compares the whole list, order included: the main window must keep the same buffers, not
        // merely as many.
        EXPECT_EQ(Test_BackBufferHandles(), mainBuffers);
        EXPECT_EQ(Test_CountTopLevelWindows(), windowsBefore);
    }
}

} // namespace
