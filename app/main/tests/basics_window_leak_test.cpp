// The basics window opened and closed twenty times, over every topic in turn, frees every GDI handle the
// skin made for it and every window, and leaves the main window's records as they were.
#include "app/main/tests/main_test_fixture.h"

#include <algorithm>

#include "app/main/basics_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"

namespace
{

using BasicsWindowLeakTest = MainWindowTest;

void ShowAndPaint(HWND window)
{
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // RDW_UPDATENOW paints before the call returns, so the handles that painting creates exist
    // when the caller collects them.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TEST_F(BasicsWindowLeakTest, TheBasicsWindowOpenedAndClosedTwentyTimesLeavesNothing)
{
    StartMainWindow();
    MainWindow_Form().StopTimer("公告提示时钟"); // the notice would be one more window
    // The main window is painted before the baseline is taken; otherwise its own buffers, made
    // later, would be counted as the basics window's.
    ShowAndPaint(MainWindow_Form().Handle());
    const int windowsBefore = Test_CountTopLevelWindows();
    const std::vector<HGDIOBJ> mainBuffers = Test_BackBufferHandles();
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        // Cycles through the topics from 1: with five topics, round 0 opens topic 1, round 4 topic
        // 5 and round 5 topic 1 again.
        const int topic = round % kBasicsTopicCount + 1;
        std::vector<HGDIOBJ> made;
        const bool opened = WhileModalOpen(
            BasicsWindow_Form(),
            [topic] {
                BasicsWindow_OnTopic(topic);
            },
            [&] {
                HWND window = BasicsWindow_Form().Handle();
                ShowAndPaint(window);
                EXPECT_EQ(BasicsWindow_Form().Title(), BasicsWindow_TopicTitles()[topic - 1]);
                EXPECT_EQ(g_skinFormTable.Count(), 2);
                made = Test_SkinHandlesOf(window);
                // Buffers present before the opening belong to the main window, so only the new
                // ones are expected to vanish.
                for (HGDIOBJ handle : Test_BackBufferHandles())
                    if (std::find(mainBuffers.begin(), mainBuffers.end(), handle) == mainBuffers.end())
                        made.push_back(handle);
                // The handles must be live at this point, or finding them dead after closing would
                // prove nothing.
                for (HGDIOBJ handle : made)
                    EXPECT_NE(GetObjectType(handle), 0u) << handle;
            });
        ASSERT_TRUE(opened);
        Forms_PumpMessages(20);
        // An empty list would let the next loop pass without checking anything.
        EXPECT_GE(made.size(), 3u) << "the basics window's frame";
        // GetObjectType returns 0 for a handle that no longer names a GDI object, which is how a
        // freed handle shows.
        for (HGDIOBJ handle : made)
            EXPECT_EQ(GetObjectType(handle), 0u) << handle;
        EXPECT_FALSE(BasicsWindow_Form().IsOpen());
        EXPECT_EQ(g_skinFormTable.Count(), 1);
        EXPECT_EQ(Test_BackBufferHandles(), mainBuffers);
        EXPECT_EQ(Test_CountTopLevelWindows(), windowsBefore);
    }
}

} // namespace
