// The basics window: each topic's title, radio row and default animation, each radio's animation, the modal
// opening from the topic list, and the animation area filling the window below the radios.
#include "app/main/tests/main_test_fixture.h"

#include <commctrl.h>

#include "app/main/basics_window.h"
#include "app/main/basics_window_viewer.h"
#include "app/data/run_directory.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/forms/form.h"
#include "skin/widgets/skin_list_view.h"

namespace
{

// One topic as the learner should see it. The item counts from 1, the row names the container that
// holds the topic's radios, and the first radio is the default whose animation plays on opening.
struct TopicCase
{
    int item;
    const char *title;
    const char *row;
    struct Radio
    {
        const char *caption;
        const char *name;
        // The bare file name, without folder or extension; the tests build both the full and the
        // relative path from it.
        const char *animation;
    };
    std::vector<Radio> radios;
};

// All five containers, so that a test can check the hidden ones as well as the one on show.
const char *const kRows[] = {"日语文字与书写容器", "日语的发音容器", "声调和语调容器", "要注意的发音容器", "练习容器"};

class BasicsTopicTest : public MainWindowTest, public ::testing::WithParamInterface<TopicCase>
{
};

std::string Animation(const char *name)
{
    return RunDirectory() + "\\flash\\" + name + ".swf";
}

TEST_P(BasicsTopicTest, ShowsTheTopicsRowAndPlaysEachRadiosAnimation)
{
    const TopicCase &c = GetParam();
    StartMainWindow();
    // Sets the topic by hand and then uses Show in place of the modal opening, so the checks can
    // run straight after it in the test body. Item 1 reads title 0.
    g_basicsTopic = BasicsWindow_TopicTitles()[c.item - 1];
    Form &window = BasicsWindow_Form();
    ASSERT_TRUE(window.Show(MainWindow_Form().Handle()));

    EXPECT_EQ(window.Title(), c.title);
    // Exactly one row may be visible. The names are compared as std::string because comparing the
    // two pointers would not compare their text.
    for (const char *row : kRows)
        EXPECT_EQ(window[row].Visible(), std::string(row) == c.row) << row;
    EXPECT_EQ(BasicsWindow_Viewer().NavigatedPath(), Animation(c.radios.front().animation));
    EXPECT_EQ(g_basicsAnimationPath, std::string("\\flash\\") + c.radios.front().animation + ".swf");
    // The text in the player area must name the topic and the animation file and mention
    // flashplayer; the wording around them is left open.
    const std::string shown = window["swf播放器"].Text();
    EXPECT_NE(shown.find(c.title), std::string::npos);
    EXPECT_NE(shown.find(std::string(c.radios.front().animation) + ".swf"), std::string::npos);
    EXPECT_NE(shown.find("flashplayer"), std::string::npos);

    // Each radio of the row lies in the row, the first checked as in the form; a click plays its animation.
    EXPECT_TRUE(window[c.radios.front().name].Checked());
    // Runs from the last radio to the first, so the default, already checked at the start, is
    // clicked only after another radio has been chosen and its click has to bring the animation
    // back. With six radios i takes 5 down to 0, and testing before the decrement ends the loop
    // before the unsigned index could wrap.
    for (size_t i = c.radios.size(); i-- > 0;)
    {
        Control radio = window[c.radios[i].name];
        EXPECT_EQ(GetParent(radio.Handle()), window[c.row].Handle()) << c.radios[i].name;
        EXPECT_EQ(radio.Text(), c.radios[i].caption);
        Click(radio);
        EXPECT_EQ(BasicsWindow_Viewer().NavigatedPath(), Animation(c.radios[i].animation)) << c.radios[i].caption;
    }
}

// Control names are listed in full because they do not always follow from the caption: 外来词专用音节
// belongs to 外来词单选框. The same holds for titles and rows, as topic 5 is titled 入门基础练习 but uses
// 练习容器.
INSTANTIATE_TEST_SUITE_P(
    Topics, BasicsTopicTest,
    ::testing::Values(TopicCase{1,
                                "日语文字和书写",
                                "日语文字与书写容器",
                                {{"日语的文字", "日语的文字单选框", "riyudehanzi"},
                                 {"假名的笔顺", "假名的笔顺单选框", "jiamingbishun"},
                                 {"假名的由来", "假名的由来单选框", "jiamingyoulai"},
                                 {"日语汉字", "日语汉字单选框", "riyuhanzi"},
                                 {"长音的书写方法", "长音的书写方法单选框", "changyinsx"},
                                 {"标点符号", "标点符号单选框", "biaodian"}}},
                      TopicCase{2,
                                "日语的发音",
                                "日语的发音容器",
                                {{"五十音图", "五十音图单选框", "wushiyin"},
                                 {"元音", "元音单选框", "yuanyin"},
                                 {"辅音", "辅音单选框", "fuyin"},
                                 {"拗音", "拗音单选框", "aoyin"},
                                 {"拨音、促音、长音", "拨音单选框", "bccy"},
                                 {"外来词专用音节", "外来词单选框", "wailai"}}},
                      TopicCase{3,
                                "声调和语调",
                                "声调和语调容器",
                                {{"声调", "声调单选框", "shengdiao"}, {"语调", "语调单选框", "yudiao"}}},
                      TopicCase{4,
                                "要注意的发音",
                                "要注意的发音容器",
                                {{"第一组", "第一组单选框", "diyizu"}, {"第二组", "第二组单选框", "dierzu"}}},
                      TopicCase{5,
                                "入门基础练习",
                                "练习容器",
                                {{"看读", "看读单选框", "kandu"},
                                 {"听选", "听选单选框", "tingxuan"},
                                 {"组合五十音图", "组合五十音图单选框", "zuhewushiyin"},
                                 {"分组练习", "分组练习单选框", "fenzulianxi"}}}),
    [](const ::testing::TestParamInfo<TopicCase> &info) {
        // Test names may hold only letters, digits and underscores in ASCII, so the item number is
        // used and not the Chinese title, giving Topic1 to Topic5.
        return "Topic" + std::to_string(info.param.item);
    });

using BasicsWindowTest = MainWindowTest;

TEST_F(BasicsWindowTest, ATopicClickOpensTheWindowModalAndEachOpeningStartsWithTheDefault)
{
    StartMainWindow();
    Form &window = BasicsWindow_Form();
    // Filled while the modal window is open and checked after it has closed, when the window
    // itself can no longer be asked.
    std::string title;
    std::string path;
    HWND owner = nullptr;
    // Goes through the real list, so the press, the row number and the callback are tested
    // together. A failed assertion leaves only this lambda, not the whole test.
    const auto clickTopic3 = [] {
        ASSERT_EQ(g_basicsTopicList->GetItemCount(), 5);
        PressListItem(*g_basicsTopicList, MainWindow_Form()["入门基础列表标签"], 3);
    };
    ASSERT_TRUE(WhileModalOpen(window, clickTopic3, [&] {
        title = window.Title();
        path = BasicsWindow_Viewer().NavigatedPath();
        owner = GetWindow(window.Handle(), GW_OWNER);
        // Comes after the path is read, so that path still shows the default. The click also
        // leaves a radio other than the default chosen, which gives the second opening something
        // to reset.
        Click(window["语调单选框"]);
    }));
    EXPECT_EQ(title, "声调和语调");
    EXPECT_EQ(path, Animation("shengdiao"));
    EXPECT_EQ(owner, MainWindow_Form().Handle());
    // The shared path keeps the last animation played after the window has closed.
    EXPECT_EQ(g_basicsAnimationPath, "\\flash\\yudiao.swf");

    // Opening again starts with the default and the first radio checked.
    ASSERT_TRUE(WhileModalOpen(
        window,
        [] {
            // Calls the topic callback directly this time, as the way through the list has been
            // covered above.
            BasicsWindow_OnTopic(3);
        },
        [&] {
            path = BasicsWindow_Viewer().NavigatedPath();
            EXPECT_TRUE(window["声调单选框"].Checked());
            EXPECT_FALSE(window["语调单选框"].Checked());
        }));
    EXPECT_EQ(path, Animation("shengdiao"));
}

TEST_F(BasicsWindowTest, TheAnimationAreaFillsTheWindowBelowTheRadios)
{
    StartMainWindow();
    g_basicsTopic = "日语的发音";
    Form &window = BasicsWindow_Form();
    ASSERT_TRUE(window.Show(MainWindow_Form().Handle()));
    // The sizes go down and then up, so the layout has to follow both shrinking and growing.
    for (const SIZE size : {SIZE{800, 600}, SIZE{640, 480}, SIZE{960, 700}})
    {
        window.Resize(size.cx, size.cy);
        // Read after the resize, since the expected layout is measured against the client area and
        // not the outer size.
        const int W = window.ClientWidth();
        const int H = window.ClientHeight();
        Control player = window["swf播放器"];
        EXPECT_EQ(player.Left(), 2);
        EXPECT_EQ(player.Top(), 58);
        EXPECT_EQ(player.Width(), W - 4);
        // The 83 is the 58 above the area and 25 left free below it: a client height of 600 gives
        // 517, so the area ends at 575.
        EXPECT_EQ(player.Height(), H - 83);
        // Hidden rows are checked too, because each must be in place whichever topic is shown. A
        // row starts at 30 and is 28 high, so it ends at 58, where the animation area begins.
        for (const char *row : kRows)
        {
            EXPECT_EQ(window[row].Left(), 2) << row;
            EXPECT_EQ(window[row].Top(), 30) << row;
            EXPECT_EQ(window[row].Width(), W - 4) << row;
            EXPECT_EQ(window[row].Height(), 28) << row;
        }
    }
}

} // namespace
