// Pop-up menus, message boxes, the program launcher, the font dialog and random numbers.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/fake_program_launcher.h"
#include "platform/forms/font_dialog.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/random_numbers.h"
#include "platform/forms/tests/test_support.h"

namespace
{
// Takes a position, not a command number. The zeroed buffer yields an empty string if the call
// fails, and texts longer than 63 bytes are cut.
std::string MenuText(HMENU menu, UINT position)
{
    char text[64] = {};
    GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
    return text;
}

TEST(PopupMenuTest, TableBuildsChecksSeparatorsAndSubmenus)
{
    std::vector<int> ran;
    // A row holds text, command, checked, submenu rows, action and enabled; "-" alone makes a
    // separator. The action captures ran by reference, so ran is declared first.
    PopupMenu menu({
        {"开始朗读",
         1,
         false,
         {},
         [&ran] {
             ran.push_back(1);
         }},
        {"-"},
        {"学习主题", 0, false, {{"会话", 11, true}, {"课文", 12}, {"课文单词", 13}}},
        {"总在最前面", 20, true},
        {"退出软件", 30, false, {}, {}, false},
    });
    HMENU top = menu.Handle();
    ASSERT_NE(top, nullptr);
    // The separator counts as an item, the three submenu rows do not.
    ASSERT_EQ(GetMenuItemCount(top), 5);
    EXPECT_EQ(MenuText(top, 0), "开始朗读");
    EXPECT_TRUE(GetMenuState(top, 1, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU sub = GetSubMenu(top, 2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(MenuText(top, 2), "学习主题");
    ASSERT_EQ(GetMenuItemCount(sub), 3);
    EXPECT_EQ(MenuText(sub, 2), "课文单词");
    EXPECT_EQ(GetMenuItemID(sub, 1), 12u);

    const struct
    {
        int command;
        bool checked;
    } checks[] = {{1, false}, {11, true}, {12, false}, {13, false}, {20, true}};
    // 11, 12 and 13 sit in the submenu, so the lookup by command must reach below the top level.
    for (const auto &c : checks)
        EXPECT_EQ(menu.IsChecked(c.command), c.checked) << c.command;
    EXPECT_FALSE(menu.IsEnabled(30));
    EXPECT_TRUE(menu.IsEnabled(1));

    menu.SetChecked(11, false);
    menu.SetChecked(13, true);
    EXPECT_FALSE(menu.IsChecked(11));
    // Asks Windows directly, which shows that SetChecked changed the real menu and not just a
    // stored flag.
    EXPECT_TRUE(GetMenuState(sub, 2, MF_BYPOSITION) & MF_CHECKED);

    // Only command 1 has an action. 20 exists without one and 99 does not exist; both give false
    // and leave ran alone.
    EXPECT_TRUE(menu.Dispatch(1));
    EXPECT_FALSE(menu.Dispatch(20));
    EXPECT_FALSE(menu.Dispatch(99));
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(MessageBoxesTest, FakeRecordsTheCallAndAnswers)
{
    FakeMessageBoxes fake;
    fake.SetAnswer(MsgAnswer::No);
    Forms_SetMessageBoxes(&fake);
    MsgAnswer answer =
        Forms_MessageBoxes().Show(nullptr, "在线更新将会关闭软件", "在线更新", MsgButtons::YesNo, MsgIcon::Question);
    // The fake is a local registered by address, so it is taken out before it goes out of scope;
    // null brings back another instance, as the last check shows.
    Forms_SetMessageBoxes(nullptr);
    EXPECT_EQ(answer, MsgAnswer::No);
    ASSERT_EQ(fake.Calls().size(), 1u);
    EXPECT_EQ(fake.Calls()[0].text, "在线更新将会关闭软件");
    EXPECT_EQ(fake.Calls()[0].title, "在线更新");
    EXPECT_EQ(fake.Calls()[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(&Forms_MessageBoxes(), &fake);
}

TEST(LauncherTest, OnlyWebAddressesAreOpened)
{
    const struct
    {
        const char *address;
        bool web;
    } cases[] = {
        {"http://example.com/notice", true}, {"HTTPS://example.com", true},  {"https://", false},
        {"C:\\Windows\\notepad.exe", false}, {"file:///C:/x.html", false},   {"", false},
        {"ftp://example.com", false},        {" http://example.com", false},
    };
    // The real launcher is given nothing but rejected addresses and programs that cannot start, so
    // the test opens no window.
    ShellProgramLauncher real;
    for (const auto &c : cases)
    {
        EXPECT_EQ(Forms_IsWebAddress(c.address), c.web) << c.address;
        if (!c.web)
        {
            EXPECT_FALSE(real.OpenAddress(c.address)) << c.address;
        }
    }
    EXPECT_FALSE(real.StartProgram("Z:\\no\\such\\Pocketlet.exe", "Z:\\no\\such"));
    EXPECT_FALSE(real.StartProgram("", ""));

    FakeProgramLauncher fake;
    Forms_SetLauncher(&fake);
    EXPECT_TRUE(Forms_Launcher().StartProgram("C:\\q\\update.exe", "C:\\q"));
    // The fake refuses the address but still records it, as the check of Addresses() shows.
    EXPECT_FALSE(Forms_Launcher().OpenAddress("C:\\q\\update.exe"));
    Forms_SetLauncher(nullptr);
    ASSERT_EQ(fake.Starts().size(), 1u);
    EXPECT_EQ(fake.Starts()[0].workingDirectory, "C:\\q");
    EXPECT_EQ(fake.Addresses(), std::vector<std::string>{"C:\\q\\update.exe"});
}

TEST(FontDialogTest, FontSpecAndLogFontAgree)
{
    StartFormsOnce();
    const FontSpec specs[] = {{"宋体", 22, false}, {"宋体", 12, true, true, true, true}, {"Arial", 9}};
    for (const FontSpec &spec : specs)
    {
        // A LOGFONT keeps its height as a whole number, so the point size must survive rounding.
        // At 96 dpi, 22 points are 29.33 pixels; 29 pixels are 21.75 points, which must come back
        // as 22.
        FontSpec back = Forms_FontSpec(Forms_LogFont(spec));
        EXPECT_EQ(back.face, spec.face);
        EXPECT_EQ(back.pointSize, spec.pointSize);
        EXPECT_EQ(back.bold, spec.bold);
        EXPECT_EQ(back.italic, spec.italic);
        EXPECT_EQ(back.strikeOut, spec.strikeOut);
    }

    FakeFontDialogs fake;
    FontChoice choice{{"宋体", 22}, RGB(255, 0, 0)};
    // Without an answer set, the fake behaves like a cancelled dialog: false, and choice keeps its
    // values.
    EXPECT_FALSE(fake.Choose(nullptr, "调节日文显示字体", choice));
    EXPECT_EQ(choice.font.pointSize, 22);
    fake.SetAnswer({{"黑体", 16, true}, RGB(0, 0, 128)});
    EXPECT_TRUE(fake.Choose(nullptr, "调节中文显示字体", choice));
    EXPECT_EQ(choice.font.face, "黑体");
    EXPECT_EQ(choice.colour, RGB(0, 0, 128));
    EXPECT_STREQ(choice.logFont.lfFaceName, "黑体");
    EXPECT_EQ(fake.LastTitle(), "调节中文显示字体");
    // The preset is what the caller passed in, 22 points, not the 16 that the answer wrote over
    // it.
    EXPECT_EQ(fake.LastPreset().font.pointSize, 22);
}

TEST(RandomTest, SeededSequencesRepeatAndCoverTheRange)
{
    Forms_SeedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Forms_Random(1, 5));
    Forms_SeedRandom(7);
    Forms_SeedRandomFromClock(); // keeps the sequence: seeding happens once per run
    std::vector<int> second;
    for (int i = 0; i < 50; ++i)
        second.push_back(Forms_Random(1, 5));
    EXPECT_EQ(first, second);
    // Both ends of the range belong to it. The fixed seed makes the 50 draws the same each run, so
    // this cannot fail by chance.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Forms_Random(4, 4), 4);
    // A reversed range gives its first argument.
    EXPECT_EQ(Forms_Random(9, 3), 9);
}
} // namespace
