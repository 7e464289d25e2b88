// The basics topic list under a press whose click opens the modal basics window: the release goes to that
// window, and the list's hidden scroll bars keep no press and no mouse capture once it closes.
#include "app/main/tests/main_test_fixture.h"

#include "app/main/basics_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/forms/form.h"
#include "skin/widgets/skin_list_view.h"

namespace
{
using BasicsTopicListTest = MainWindowTest;

TEST_F(BasicsTopicListTest, APressOnARowsRightEdgeLeavesNoCaptureAfterTheModalWindowCloses)
{
    StartMainWindow();
    SkinListView &list = *g_basicsTopicList;
    HWND host = MainWindow_Form()["入门基础列表标签"].Handle();
    ASSERT_EQ(list.vBarVisible, 0) << "five rows fit the list";
    RECT client{};
    GetClientRect(host, &client);
    const RECT row = list.GetItemRect(1);
    // On the row, in the 17-pixel strip a shown vertical bar would take.
    const LPARAM rightEdge = MAKELPARAM(client.right - 5, (row.top + row.bottom) / 2);
    ASSERT_LT(client.right - 5, row.right);

    Form &window = BasicsWindow_Form();
    ASSERT_TRUE(WhileModalOpen(
        window,
        [&] {
            SendMessageA(host, WM_LBUTTONDOWN, MK_LBUTTON, rightEdge);
        },
        [&] {
            SendMessageA(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        }));
    EXPECT_EQ(g_basicsTopic, BasicsWindow_TopicTitles()[0]);
    EXPECT_EQ(GetCapture(), nullptr) << "no window keeps the mouse";
    EXPECT_EQ(list.vBar.heldAction, ScrollAction_None);
    EXPECT_EQ(list.vBar.buttonDown, 0);
    ReleaseCapture();
}
} // namespace
