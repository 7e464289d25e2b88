// Page 0 of the main window: the study hall with its display, button bar, section list, the read-aloud
// comparison panel, the vocabulary book panel and the level bar. Places are the form's; the page layout
// moves and widens them on every resize.
#include "app/main/main_window_form.h"

namespace
{

using K = ControlKind;
namespace F = CtlFlag;

ControlDef Box(const char *name, const char *parent, int left, int top, int width, int height, FontSpec font,
               unsigned flags = F::ReadOnly)
{
    ControlDef row{K::Edit, name, parent, left, top, width, height, "", flags};
    row.font = font;
    return row;
}

// Columns: 0 jp, 1 cn, 2 sound, 3 fy, 4 empty, 5 biaoshi; the list fill sets them again.
ControlDef StudyList()
{
    ControlDef row{K::ListView,      "全文学习列表框", "学习大厅列表显示分组框", 1, 1, 702, 176, "",
                   F::FullRowSelect, {"宋体", 11}};
    row.columns = {{"日文", 342}, {"中文", 342}, {"", 0}, {"发音", 0}, {"", 0}, {"", 0}};
    return row;
}

} // namespace

std::vector<ControlDef> MainWindowForm_StudyPage()
{
    std::vector<ControlDef> rows = {
        {K::PictureBox, "学习大厅画板1", "学习大厅页", 1, 2, 874, 450},

        // Course strip.
        {K::GroupBox, "学习大厅分组框1", "学习大厅画板1", 1, 1, 874, 30},
        {K::Button, "课程选择按钮", "学习大厅分组框1", 8, 5, 100, 22, "选择新的课程"},
        {K::TransparentLabel,
         "当前课程名称标签",
         "学习大厅分组框1",
         297,
         9,
         280,
         16,
         "",
         F::AlignCentre,
         {"宋体", 10, true}},
        {K::Button, "迷你学习模式按钮", "学习大厅分组框1", 768, 4, 96, 22, "迷你学习模式"},

        // Left column: repeat count, interval, mute, the three show boxes, fonts, progress, the book views.
        {K::Frame, "学习控制外形框", "学习大厅画板1", 1, 42, 150, 406, "", F::Border},
        {K::Label, "朗读次数标签", "学习控制外形框", 10, 12, 70, 16, "朗读次数："},
        MainWindowForm_Combo("朗读次数组合框", "学习控制外形框", 80, 8, 56, {"1", "2", "3"}, 0),
        {K::Label, "间隔秒数标签", "学习控制外形框", 10, 42, 70, 16, "间隔秒数："},
        MainWindowForm_Combo("间隔秒数组合框", "学习控制外形框", 80, 38, 56,
                             {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 2),
        {K::CheckBox, "关闭声音选择框", "学习控制外形框", 10, 70, 120, 20, "关闭声音"},
        {K::CheckBox, "显示日文选择框", "学习控制外形框", 10, 96, 120, 20, "显示日文", F::Checked},
        {K::CheckBox, "显示中文选择框", "学习控制外形框", 10, 122, 120, 20, "显示中文", F::Checked},
        {K::CheckBox, "显示发音选择框", "学习控制外形框", 10, 148, 120, 20, "显示发音", F::Checked},
        {K::Button, "日文字体按钮", "学习控制外形框", 10, 178, 130, 24, "日文字体"},
        {K::Button, "中文字体按钮", "学习控制外形框", 10, 208, 130, 24, "中文字体"},
        {K::ProgressBar, "朗读进度条", "学习控制外形框", 10, 242, 130, 14},
        {K::Button, "一星难度生词本按钮", "学习控制外形框", 10, 270, 130, 26, "一星难度生词本"},
        {K::Button, "二星难度生词本按钮", "学习控制外形框", 10, 302, 130, 26, "二星难度生词本"},
        {K::Button, "三星难度生词本按钮", "学习控制外形框", 10, 334, 130, 26, "三星难度生词本"},

        {K::TabControl, "学习大厅选择夹", "学习大厅画板1", 151, 32, 724, 418, "", F::NoTabHeaders},
        {K::TabPage, "全文学习页", "学习大厅选择夹", 0, 0, 0, 0, "全文学习"},

        // Display of the item on show.
        {K::GroupBox, "学习大厅分组框2", "全文学习页", 10, 2, 704, 154},
        {K::Frame, "学习大厅显示外形框", "学习大厅分组框2", 2, 10, 700, 140},
        Box("日文显示框", "学习大厅显示外形框", 64, 4, 555, 40, {"宋体", 18}),
        Box("发音显示框", "学习大厅显示外形框", 64, 48, 555, 36, {"宋体", 12}),
        Box("中文显示框", "学习大厅显示外形框", 64, 88, 555, 40, {"宋体", 14}),
        {K::GroupBox, "回想计时显示分组框", "学习大厅显示外形框", 8, 44, 270, 40, "", F::Hidden},
        {K::Label, "回想标签", "回想计时显示分组框", 8, 16, 170, 16},
        {K::ProgressBar, "回想到计时进度条", "回想计时显示分组框", 180, 18, 80, 12},

        // Read-aloud comparison panel, over the display.
        {K::GroupBox, "朗读对比分组框", "学习大厅显示外形框", 2, 1, 695, 136, "", F::Hidden},
        {K::Frame, "录音对比显示框", "朗读对比分组框", 2, 2, 691, 84},
        {K::Label, "日文显示框1", "录音对比显示框", 0, 4, 666, 24, "", 0, {"宋体", 12}},
        Box("日文显示框2", "录音对比显示框", 0, 4, 666, 24, {"宋体", 12}),
        Box("中文显示框1", "录音对比显示框", 0, 30, 666, 24, {"宋体", 12}),
        Box("发音显示框1", "录音对比显示框", 0, 56, 666, 24, {"宋体", 12}),
        {K::ImageButton, "关闭朗读对比按钮", "录音对比显示框", 669, 2, 18, 18, "×"},
        {K::Frame, "朗读对比控制按钮框", "朗读对比分组框", 2, 86, 691, 46},
        {K::Button, "播放原音按钮", "朗读对比控制按钮框", 6, 10, 72, 26, "播放原音"},
        {K::Button, "播放录音按钮", "朗读对比控制按钮框", 84, 10, 72, 26, "播放录音", F::Disabled},
        {K::Button, "录音按钮", "朗读对比控制按钮框", 162, 10, 72, 26, "录  音"},
        {K::ProgressBar, "对比进度条", "朗读对比控制按钮框", 242, 16, 108, 14},
        Box("播放状态标签", "朗读对比控制按钮框", 356, 14, 150, 20, {}),
        {K::Edit, "时间标签", "朗读对比控制按钮框", 510, 14, 62, 20, "00:00.00", F::ReadOnly},
        {K::Label, "总时间文字标签", "朗读对比控制按钮框", 576, 16, 48, 16, "总时间："},
        {K::Edit, "总时间标签", "朗读对比控制按钮框", 626, 14, 62, 20, "00:00.00", F::ReadOnly},

        // Vocabulary book panel at the display's right edge.
        {K::Frame, "学习大厅功能按钮外形框", "全文学习页", 632, 41, 80, 110, "", F::Hidden | F::Border},
        {K::ImageButton, "关闭生词本", "学习大厅功能按钮外形框", 66, 2, 12, 12},
        {K::PictureBox, "难度系数图片框", "学习大厅功能按钮外形框", 2, 16, 75, 20},
        // Four lines of the hint; the button below it is never shown.
        {K::Label, "透明标签2", "学习大厅功能按钮外形框", 2, 40, 76, 66,
         "提示：鼠标右键单击生词本列表可删除当前生词。"},
        {K::Button, "修改难度系数按钮", "学习大厅功能按钮外形框", 2, 84, 76, 22, "修改难度系数", F::Hidden},

        // Button bar.
        {K::Frame, "学习大厅功能按钮外形框2", "全文学习页", 10, 160, 704, 34, "", F::Border},
        {K::ImageButton, "全文学习声音播放按钮", "学习大厅功能按钮外形框2", 6, 4, 50, 26, "播放"},
        {K::Button, "全文学习按钮", "学习大厅功能按钮外形框2", 60, 4, 64, 26, "全文学习"},
        {K::Button, "日文回想按钮", "学习大厅功能按钮外形框2", 128, 4, 64, 26, "日文回想"},
        {K::Button, "中文回想按钮", "学习大厅功能按钮外形框2", 196, 4, 64, 26, "中文回想"},
        {K::Button, "朗读对比按钮", "学习大厅功能按钮外形框2", 264, 4, 64, 26, "复读对比"},
        {K::Button, "加入生词本按钮", "学习大厅功能按钮外形框2", 332, 4, 76, 26, "加入生词本"},
        {K::ImageButton, "上一句按钮", "学习大厅功能按钮外形框2", 460, 4, 50, 26, "上一句"},
        {K::ImageButton, "下一句按钮", "学习大厅功能按钮外形框2", 530, 4, 50, 26, "下一句"},
        {K::Button, "开启自动模式按钮", "学习大厅功能按钮外形框2", 600, 4, 84, 26, "开启自动模式"},
        {K::Button, "关闭自动模式按钮", "学习大厅功能按钮外形框2", 600, 4, 84, 26, "关闭自动模式", F::Hidden},

        // Level bar of the vocabulary book, just above the button bar.
        {K::Frame, "生词本外形框", "全文学习页", 342, 126, 235, 30, "", F::Hidden | F::Border},
        {K::ImageButton, "一星难度生词本按钮1", "生词本外形框", 2, 3, 75, 24, "★"},
        {K::ImageButton, "二星难度生词本按钮1", "生词本外形框", 80, 3, 75, 24, "★★"},
        {K::ImageButton, "三星难度生词本按钮1", "生词本外形框", 158, 3, 75, 24, "★★★"},

        // Section radios and the hint of what the list shows.
        {K::Frame, "学习大厅标题框1", "全文学习页", 10, 198, 703, 28, "", F::Border},
        {K::RadioButton, "会话选择框", "学习大厅标题框1", 8, 5, 50, 18, "会话", F::Checked},
        {K::RadioButton, "课文选择框", "学习大厅标题框1", 60, 5, 50, 18, "课文"},
        {K::RadioButton, "生词表选择框1", "学习大厅标题框1", 112, 5, 68, 18, "生词表1"},
        {K::RadioButton, "生词表选择框2", "学习大厅标题框1", 182, 5, 68, 18, "生词表2"},
        {K::RadioButton, "生词表选择框3", "学习大厅标题框1", 252, 5, 68, 18, "生词表3"},
        {K::RadioButton, "生词表选择框4", "学习大厅标题框1", 322, 5, 68, 18, "生词表4"},
        {K::TransparentLabel, "学习提示标签", "学习大厅标题框1", 410, 6, 200, 16, "会话全文学习"},

        // The section list.
        {K::GroupBox, "学习大厅列表显示分组框", "全文学习页", 10, 230, 704, 178},
        StudyList(),

        {K::Edit, "编号内容框", "全文学习页", 0, 0, 80, 20, "", F::Hidden},
    };
    return rows;
}
