/*
 * Builds and runs the modal window that plays one topic's animations. The table in Topics() drives
 * it all: the controls, the click handlers, the skinned rows and their layout are made by walking
 * it. A click in the topic list stores a title in g_basicsTopic and opens the form; its creation
 * shows the row with that title and puts the topic's first animation in g_basicsAnimationPath. A
 * radio click replaces that path, and both ways end in NavigateToAnimation, which points the
 * viewer at it.
 */
#include "app/main/basics_window.h"

#include <string>
#include <vector>

#include "app/data/run_directory.h"
#include "app/main/basics_window_viewer.h"
#include "app/main/program_state.h"
#include "app/main/tutor_pictures.h"
#include "platform/forms/form.h"
#include "skin/form/skin_form_attach.h"
#include "skin/form/skin_status_bar.h"
#include "skin/manager/skin_registration.h"

namespace
{

// The skinned frame's caption band, dark behind the radio row and the top of the animation area.
constexpr int kCaptionHeight = 110;

// One radio button: its text, its control name in the form, and the animation's file name without
// folder or extension.
struct Animation
{
    const char *caption;
    const char *radio;
    const char *name;
};

// The title is compared with g_basicsTopic, so it must match the entry in BasicsWindow_TopicTitles
// letter for letter; otherwise no row is shown for that topic. The row is the name of the
// container that holds the radios.
struct Topic
{
    const char *title;
    const char *row;
    std::vector<Animation> animations; // the first is the topic's default
};

// Built on the first call and kept until the program ends, so references and name pointers taken
// from it stay valid.
const std::vector<Topic> &Topics()
{
    static const std::vector<Topic> topics = {
        {"日语文字和书写",
         "日语文字与书写容器",
         {{"日语的文字", "日语的文字单选框", "riyudehanzi"},
          {"假名的笔顺", "假名的笔顺单选框", "jiamingbishun"},
          {"假名的由来", "假名的由来单选框", "jiamingyoulai"},
          {"日语汉字", "日语汉字单选框", "riyuhanzi"},
          {"长音的书写方法", "长音的书写方法单选框", "changyinsx"},
          {"标点符号", "标点符号单选框", "biaodian"}}},
        {"日语的发音",
         "日语的发音容器",
         {{"五十音图", "五十音图单选框", "wushiyin"},
          {"元音", "元音单选框", "yuanyin"},
          {"辅音", "辅音单选框", "fuyin"},
          {"拗音", "拗音单选框", "aoyin"},
          {"拨音、促音、长音", "拨音单选框", "bccy"},
          {"外来词专用音节", "外来词单选框", "wailai"}}},
        {"声调和语调", "声调和语调容器", {{"声调", "声调单选框", "shengdiao"}, {"语调", "语调单选框", "yudiao"}}},
        {"要注意的发音",
         "要注意的发音容器",
         {{"第一组", "第一组单选框", "diyizu"}, {"第二组", "第二组单选框", "dierzu"}}},
        {"入门基础练习",
         "练习容器",
         {{"看读", "看读单选框", "kandu"},
          {"听选", "听选单选框", "tingxuan"},
          {"组合五十音图", "组合五十音图单选框", "zuhewushiyin"},
          {"分组练习", "分组练习单选框", "fenzulianxi"}}},
    };
    return topics;
}

// The result starts with a backslash because it is appended directly to RunDirectory(): "yuanyin"
// gives "\flash\yuanyin.swf".
std::string AnimationRelativePath(const char *name)
{
    return std::string("\\flash\\") + name + ".swf";
}

void NavigateToAnimation()
{
    BasicsWindow_Viewer().Navigate(RunDirectory() + g_basicsAnimationPath);
}

// Lists each topic's container before its radios, which name it as their parent, so their left
// edges start again at 4 in every row. A caption of five Chinese characters is 10 bytes, so its
// radio is 10 * 6 + 24 = 84 wide and the next one starts at 4 + 84 + 8 = 96.
std::vector<ControlDef> Controls()
{
    std::vector<ControlDef> rows;
    bool firstRow = true;
    for (const Topic &topic : Topics())
    {
        rows.push_back({ControlKind::PictureBox, topic.row, "", 8, 8, 640, 28, "", firstRow ? 0u : CtlFlag::Hidden});
        firstRow = false;
        int left = 4;
        bool firstRadio = true;
        for (const Animation &animation : topic.animations)
        {
            // 宋体 9 is 6 pixels a byte of code page 936, plus the radio's mark.
            const int width = static_cast<int>(std::string(animation.caption).size()) * 6 + 24;
            // The checked radio is the first one, the same animation that BasicsWindow_Setup
            // navigates to.
            rows.push_back({ControlKind::RadioButton, animation.radio, topic.row, left, 5, width, 18, animation.caption,
                            firstRadio ? CtlFlag::Checked : 0u});
            firstRadio = false;
            left += width + 8;
        }
    }
    rows.push_back({ControlKind::Label,
                    "swf播放器",
                    "",
                    16,
                    72,
                    688,
                    454,
                    "",
                    CtlFlag::Border | CtlFlag::AlignCentre,
                    {"宋体", 12}});
    return rows;
}

// The skinned frame with the main window's frame options and the Flash hint in the status bar, and the
// five radio rows as containers.
void SkinFrame(Form &form)
{
    HWND window = form.Handle();
    SkinAttachOptions options;
    options.captionHeight = kCaptionHeight;
    options.menuButton = true;
    options.statusHeight = 25;
    options.statusItems =
        std::vector<StatusItemRecord>{{form.Width() - 20, "qing", TutorPicture_Bytes(kBasicsHintIcon)}};
    SkinManager_AttachForm(window, options);
    SkinManager_SetStatusItem(window, 1, "温馨提示：请确保您的电脑已安装flashplayer，方能正确播放flash",
                              TutorPicture_Bytes(kBasicsHintIcon));
    SkinManager_SetStatusBarStyle(window, 0, 1);
    for (const Topic &topic : Topics())
        SkinManager_SkinContainer(form[topic.row].Handle(), 1, Forms_WindowColour(), 255);
}

void AttachHandlers(Form &form)
{
    form.OnCreated(BasicsWindow_OnCreate);
    form.OnResized(BasicsWindow_OnResize);
    for (const Topic &topic : Topics())
    {
        for (const Animation &animation : topic.animations)
        {
            // The handler keeps a copy of the pointer, not a reference to the loop variable; the
            // string literal behind it outlives the form.
            const char *name = animation.name;
            form.OnClick(animation.radio, [name] {
                BasicsWindow_OnAnimationRadio(name);
            });
        }
    }
}

} // namespace

// The order decides which title a list item stands for, and each text must equal a title in
// Topics().
const char *const *BasicsWindow_TopicTitles()
{
    static const char *const titles[kBasicsTopicCount] = {"日语文字和书写", "日语的发音", "声调和语调", "要注意的发音",
                                                          "入门基础练习"};
    return titles;
}

// The form object is made once and kept. Handlers and viewer are attached on the first call only,
// so repeated openings do not register them again.
Form &BasicsWindow_Form()
{
    static Form form(FormDef{"", 800, 600, FormBorder::Skinned, FormStart::CentreOwner}, Controls());
    static bool attached = false;
    if (!attached)
    {
        attached = true;
        AttachHandlers(form);
        BasicsWindow_Viewer().Attach(form["swf播放器"]);
        BasicsWindow_Viewer().KeepTextBelow(kCaptionHeight);
    }
    return form;
}

BasicsAnimationViewer &BasicsWindow_Viewer()
{
    static BasicsAnimationViewer viewer;
    return viewer;
}

// Item 2 picks titles[1], the pronunciation topic. An item outside 1 to 5 leaves g_basicsTopic as
// it was, and the window opens with that topic.
INT_PTR CALLBACK BasicsWindow_OnTopic(INT_PTR item)
{
    if (item >= 1 && item <= kBasicsTopicCount)
        g_basicsTopic = BasicsWindow_TopicTitles()[item - 1];
    BasicsWindow_Form().ShowModal(MainWindow_Form().Handle());
    return 0;
}

void BasicsWindow_OnCreate()
{
    BasicsWindow_Form().SetTitle(g_basicsTopic);
    BasicsWindow_Setup();
    NavigateToAnimation();
    BasicsWindow_Viewer().Redraw();
}

void BasicsWindow_Setup()
{
    Form &form = BasicsWindow_Form();
    SkinFrame(form);
    // The topic goes in before the navigation below, because SetTopic only stores it and Navigate
    // composes the text from it.
    BasicsWindow_Viewer().SetTopic(g_basicsTopic);
    for (const Topic &topic : Topics())
    {
        // At most one row matches. Without a match all rows are hidden and the path keeps its
        // earlier value.
        const bool chosen = g_basicsTopic == topic.title;
        form[topic.row].SetVisible(chosen);
        if (chosen)
            g_basicsAnimationPath = AnimationRelativePath(topic.animations.front().name);
    }
    NavigateToAnimation();
}

// All rows get the same place, which works because only the chosen one is visible. The viewer
// starts at 58 and is H - 83 high, so it ends at H - 25 and leaves the 25 pixels of the status bar
// free: at H = 600 it is 517 high and ends at 575.
void BasicsWindow_OnResize()
{
    Form &form = BasicsWindow_Form();
    const int W = form.ClientWidth();
    const int H = form.ClientHeight();
    for (const Topic &topic : Topics())
    {
        Control row = form[topic.row];
        row.Move(2, 30, W - 4, row.Height());
    }
    BasicsWindow_Viewer().Move(2, 58, W - 4, H - 83);
}

void BasicsWindow_OnAnimationRadio(const char *name)
{
    g_basicsAnimationPath = AnimationRelativePath(name);
    NavigateToAnimation();
}
