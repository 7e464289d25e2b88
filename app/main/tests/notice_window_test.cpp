// The notice window's clicks: the body and the view area open the address only when it is an http or https
// address, and close the notice in every case; the close area only closes it.
#include "app/main/tests/main_test_fixture.h"

#include "app/data/course_paths.h"
#include "app/data/ini_file.h"
#include "app/main/main_window.h"
#include "app/main/notice_window.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"

namespace
{

struct AddressCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    const char *address;
    // Name of the control in the notice that gets the click.
    const char *clicked;
    bool opens;
};

class NoticeAddressTest : public MainWindowTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(NoticeAddressTest, OpensOnlyWebAddressesAndClosesAllTheSame)
{
    const AddressCase &c = GetParam();
    Ini_Write(NoticeIniPath(), "公告", "公告网址", c.address);
    StartMainWindow();
    Form &notice = NoticeWindow_Form();
    ASSERT_TRUE(notice.Show(MainWindow_Form().Handle()));

    PressLeft(notice[c.clicked]);
    // Checked before the branch because the notice closes whether or not the address opens.
    EXPECT_FALSE(notice.IsOpen());
    if (c.opens)
    {
        // Fatal on a wrong count, since the next line indexes the first element.
        ASSERT_EQ(launcher.Addresses().size(), 1u);
        EXPECT_EQ(launcher.Addresses()[0], c.address);
    }
    else
    {
        EXPECT_TRUE(launcher.Addresses().empty());
    }
    // Holds for every row: not even the path of an executable may be started as a program.
    EXPECT_TRUE(launcher.Starts().empty());
    EXPECT_TRUE(MainWindow_Form().IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, NoticeAddressTest,
    ::testing::Values(AddressCase{"HttpsOnBody", "https://www.example.com/quendle/news", "公告内容标签", true},
                      AddressCase{"HttpOnViewArea", "http://www.example.com/a?b=1", "查看标签", true},
                      AddressCase{"ProgramPath", "C:\\windows\\notepad.exe", "公告内容标签", false},
                      AddressCase{"FileAddress", "file:///C:/windows/win.ini", "查看标签", false},
                      AddressCase{"Script", "javascript:alert(1)", "公告内容标签", false},
                      AddressCase{"SchemeOnly", "https://", "查看标签", false},
                      AddressCase{"CloseArea", "https://www.example.com/", "关闭标签", false}),
    [](const ::testing::TestParamInfo<AddressCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
