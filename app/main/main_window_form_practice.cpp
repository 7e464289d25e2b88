// Page 1 of the main window: the practice hall with the mode list host, the three practice pages
// (choice test, recall, typing), the choice test's control bar and the two hint pictures. Places are the
// form's; the page layout moves and widens them on every resize.
#include "app/main/main_window_form.h"

namespace
{

using K = ControlKind;
namespace F = CtlFlag;

// Builds a row with its own font size, for labels, transparent labels and edits alike. Rows
// written directly in braces name no font and keep the default one of ControlDef. Here the flags
// come last, after the point size, so that a plain label can leave them out: the option labels
// pass 12 and F::Disabled, the question label stops at 12.
ControlDef Text(K kind, const char *name, const char *parent, int left, int top, int width, int height,
                const char *text, int pointSize, unsigned flags = 0)
{
    // The values fill ControlDef by position, text and flags before the font, so the order differs
    // from this function's parameters. The inner braces set only the face and the size. Inserting
    // or reordering a field of ControlDef shifts the values here and in the brace rows below, and
    // between neighbouring integers the compiler would not notice.
    return ControlDef{kind, name, parent, left, top, width, height, text, flags, {"宋体", pointSize}};
}

// The adjacent literals join into one string, and the doubled line break leaves an empty line
// between the two instructions. The text promises that a first click shows the content and a
// second one moves on, so it has to change together with the click handling of the recall page.
// Its label is 320 by 120 and the layout never enlarges it.
const char kRecallHint[] = "1，根据听到或者看到的读音，回想单词/课文内容。\r\n\r\n"
                           "2，点击相应位置显示正确内容，再次点击自动下一题。";
// Shown in a label of the same 320 by 120 as the recall hint. It describes the Enter key as a
// two-step control: the first press reveals the correct answer, the next one brings the next
// question.
const char kTypingHint[] = "1，根据听到内容或者看到的内容，打出相应日文。\r\n\r\n"
                           "2，按回车键显示正确答案，再次按下回车键切换下一题。";

} // namespace

// Returns a fresh list on each call. Its top row hangs on 练习大厅页, which the frame rows define, so
// these rows must be joined after those. The names are the keys by which the page layout finds the
// controls, so a renamed row needs the same change there. Places count from the parent's corner
// and agree with the layout at the tab's initial width of 876: the pages are 694 wide, hence
// question and option boxes of 694 - 50 = 644.
std::vector<ControlDef> MainWindowForm_PracticePage()
{
    // A parent's row must stay above its children's. Several rows share a place on purpose, and
    // F::Hidden decides which one shows first: 开始按钮 and 交卷按钮 both sit at 502, 10, and the recall
    // edits start hidden under labels of the same size that invite a click. The two hint pictures
    // also coincide, and reach from 282 to 442 across the control bar at 322, so a hint and the
    // bar cannot both be seen in full. The recall boxes end at 270 within their group, just above
    // the hint.
    return {
        {K::PictureBox, "练习大厅画板", "练习大厅页", 1, 2, 874, 450},
        {K::Host, "练习大厅列表标签", "练习大厅画板", 1, 1, 180, 448},
        {K::TabControl, "练习大厅选择夹", "练习大厅画板", 181, 1, 694, 320, "", F::NoTabHeaders},
        {K::TabPage, "选择练习页", "练习大厅选择夹", 0, 0, 0, 0, "选择练习"},
        {K::TabPage, "回想练习页", "练习大厅选择夹", 0, 0, 0, 0, "回想练习"},
        {K::TabPage, "打字练习页", "练习大厅选择夹", 0, 0, 0, 0, "打字练习"},

        // Page 0: multiple-choice test.
        {K::GroupBox, "练习大厅分组框", "选择练习页", 1, 1, 692, 316},
        {K::RadioButton, "练习句子单选框", "练习大厅分组框", 20, 14, 56, 20, "句子", F::Checked},
        {K::RadioButton, "练习单词单选框", "练习大厅分组框", 80, 14, 56, 20, "单词"},
        {K::CheckBox, "打乱顺序选择框", "练习大厅分组框", 150, 14, 84, 20, "打乱顺序"},
        {K::CheckBox, "练习自动模式选择框", "练习大厅分组框", 240, 14, 84, 20, "自动模式", F::Checked},
        {K::CheckBox, "练习显示答案选择框", "练习大厅分组框", 330, 14, 176, 20, "做完题后显示正确答案", F::Checked},
        {K::Label, "答题进度标签", "练习大厅分组框", 512, 16, 170, 16},
        {K::GroupBox, "题目分组框", "练习大厅分组框", 25, 40, 644, 60},
        {K::Label, "题目标签", "题目分组框", 12, 22, 60, 20, "题目： ", F::Hidden},
        Text(K::Label, "练习题目标签", "题目分组框", 80, 16, 489, 36, "", 12),
        {K::ImageButton, "练习声音播放按钮", "题目分组框", 589, 18, 44, 26, "播放"},
        {K::GroupBox, "选项A分组框", "练习大厅分组框", 25, 104, 644, 48},
        {K::Label, "标签5", "选项A分组框", 40, 18, 24, 20, "A:"},
        Text(K::Label, "选项A标签", "选项A分组框", 72, 14, 569, 28, "", 12, F::Disabled),
        {K::GroupBox, "选项B分组框", "练习大厅分组框", 25, 156, 644, 48},
        {K::Label, "标签6", "选项B分组框", 40, 18, 24, 20, "B:"},
        Text(K::Label, "选项B标签", "选项B分组框", 72, 14, 569, 28, "", 12, F::Disabled),
        {K::GroupBox, "选项C分组框", "练习大厅分组框", 25, 208, 644, 48},
        {K::Label, "标签7", "选项C分组框", 40, 18, 24, 20, "C:"},
        Text(K::Label, "选项C标签", "选项C分组框", 72, 14, 569, 28, "", 12, F::Disabled),
        {K::GroupBox, "选项D分组框", "练习大厅分组框", 25, 260, 644, 48},
        {K::Label, "标签8", "选项D分组框", 40, 18, 24, 20, "D:"},
        Text(K::Label, "选项D标签", "选项D分组框", 72, 14, 569, 28, "", 12, F::Disabled),

        // Page 1: recall practice.
        {K::GroupBox, "练习大厅回想分组框", "回想练习页", 1, 1, 692, 316},
        {K::RadioButton, "回想课文单选框", "练习大厅回想分组框", 20, 14, 80, 20, "课文回想", F::Checked},
        {K::RadioButton, "回想单词单选框", "练习大厅回想分组框", 104, 14, 80, 20, "单词回想"},
        {K::Label, "标签4", "练习大厅回想分组框", 200, 16, 70, 16, "练习方式："},
        MainWindowForm_Combo("回想类型组合框", "练习大厅回想分组框", 272, 12, 90, {"想日文", "想中文", "想日中"}),
        {K::Label, "回想答题进度标签", "练习大厅回想分组框", 380, 16, 200, 16},
        {K::GroupBox, "回想日文分组框", "练习大厅回想分组框", 25, 44, 644, 110},
        Text(K::Edit, "回想日文显示框", "回想日文分组框", 8, 20, 584, 80, "", 16,
             F::Hidden | F::MultiLine | F::ReadOnly),
        Text(K::TransparentLabel, "回想显示日文标签", "回想日文分组框", 8, 20, 584, 80, "点击显示日文", 14,
             F::AlignCentre),
        {K::ImageButton, "回想声音播放按钮", "回想日文分组框", 596, 40, 40, 26, "播放"},
        {K::GroupBox, "回想中文分组框", "练习大厅回想分组框", 25, 160, 644, 110},
        Text(K::Edit, "回想中文显示框", "回想中文分组框", 8, 20, 584, 80, "", 16,
             F::Hidden | F::MultiLine | F::ReadOnly),
        Text(K::TransparentLabel, "回想显示中文标签", "回想中文分组框", 8, 20, 584, 80, "点击显示中文", 14,
             F::AlignCentre),
        {K::Edit, "回想发音显示框", "练习大厅回想分组框", 0, 0, 80, 20, "", F::Hidden},

        // Page 2: typing practice.
        {K::GroupBox, "练习大厅打字分组框", "打字练习页", 1, 1, 692, 316},
        {K::RadioButton, "打字课文单选框", "练习大厅打字分组框", 20, 14, 56, 20, "课文", F::Checked},
        {K::RadioButton, "打字单词单选框", "练习大厅打字分组框", 80, 14, 56, 20, "单词"},
        {K::Label, "标签9", "练习大厅打字分组框", 150, 16, 70, 16, "练习方式："},
        MainWindowForm_Combo("打字类型组合框", "练习大厅打字分组框", 222, 12, 100,
                             {"对照练习", "听打练习", "中文打日文"}),
        {K::Label, "打字答题进度标签", "练习大厅打字分组框", 340, 16, 200, 16},
        {K::GroupBox, "打字功能分组框", "练习大厅打字分组框", 25, 44, 644, 250},
        Text(K::TransparentLabel, "打字假名显示标签", "打字功能分组框", 8, 20, 584, 28, "", 12),
        Text(K::TransparentLabel, "打字答案显示标签", "打字功能分组框", 8, 56, 584, 44, "", 16),
        Text(K::Edit, "打字输入框", "打字功能分组框", 8, 110, 584, 36, "", 16),
        Text(K::TransparentLabel, "打字正确答案显示标签", "打字功能分组框", 8, 160, 584, 44, "", 16, F::Hidden),
        {K::ImageButton, "打字声音播放按钮", "打字功能分组框", 594, 20, 40, 26, "播放"},
        {K::PictureBox, "打字显示正确错误图片框", "打字功能分组框", 594, 110, 40, 40, "",
         F::Hidden | F::StretchPicture},

        // The choice test's control bar under the pages.
        {K::Frame, "练习大厅控制框", "练习大厅画板", 210, 322, 652, 50, "", F::Border},
        {K::PictureBox, "显示正确错误图片框", "练习大厅控制框", 8, 8, 34, 34, "", F::Hidden | F::StretchPicture},
        Text(K::Label, "练习正确答案标签", "练习大厅控制框", 48, 16, 234, 20, "", 11, F::Hidden),
        {K::Label, "练习答案储存标签", "练习大厅控制框", 48, 0, 10, 10, "", F::Hidden},
        {K::ImageButton, "练习上一题按钮", "练习大厅控制框", 292, 10, 80, 30, "上一题", F::Hidden},
        {K::ImageButton, "练习下一题按钮", "练习大厅控制框", 382, 10, 80, 30, "下一题", F::Hidden},
        {K::ImageButton, "开始按钮", "练习大厅控制框", 502, 10, 80, 30, "开始"},
        {K::ImageButton, "交卷按钮", "练习大厅控制框", 502, 10, 80, 30, "交卷", F::Hidden},

        // Recall and typing instructions with their controls, over the lower part of the pages.
        {K::PictureBox, "回想提示图片框", "练习大厅画板", 181, 282, 694, 160, "", F::Hidden | F::Border},
        {K::Label, "回想说明标签", "回想提示图片框", 16, 16, 320, 120, kRecallHint},
        {K::GroupBox, "回想控制分组框", "回想提示图片框", 344, 10, 250, 120},
        {K::CheckBox, "回想显示日文选择框", "回想控制分组框", 12, 20, 100, 20, "显示日文", F::Checked},
        {K::CheckBox, "回想显示假名选择框", "回想控制分组框", 124, 20, 100, 20, "显示假名", F::Checked},
        {K::CheckBox, "回想关闭声音选择框", "回想控制分组框", 12, 48, 100, 20, "关闭声音"},
        {K::CheckBox, "回想打乱顺序选择框", "回想控制分组框", 124, 48, 100, 20, "打乱顺序", F::Checked},
        {K::Button, "回想练习上一个按钮", "回想控制分组框", 12, 80, 90, 28, "上一个"},
        {K::Button, "回想练习下一个按钮", "回想控制分组框", 124, 80, 90, 28, "下一个"},
        {K::PictureBox, "打字提示图片框", "练习大厅画板", 181, 282, 694, 160, "", F::Hidden | F::Border},
        {K::Label, "打字说明标签", "打字提示图片框", 16, 16, 320, 120, kTypingHint},
        {K::GroupBox, "打字控制分组框", "打字提示图片框", 344, 10, 250, 120},
        {K::CheckBox, "打字打乱顺序选择框", "打字控制分组框", 12, 20, 100, 20, "打乱顺序", F::Checked},
        {K::CheckBox, "打字显示假名选择框", "打字控制分组框", 124, 20, 100, 20, "假名提示", F::Checked},
        {K::CheckBox, "打字关闭声音选择框", "打字控制分组框", 12, 48, 100, 20, "关闭声音"},
        {K::CheckBox, "打字显示答案选择框", "打字控制分组框", 124, 48, 100, 20, "显示答案"},
        {K::Button, "打字练习上一个按钮", "打字控制分组框", 12, 80, 90, 28, "上一个"},
        {K::Button, "打字练习下一个按钮", "打字控制分组框", 124, 80, 90, 28, "下一个"},
    };
}
