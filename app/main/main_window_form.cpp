// The main window's frame: the navigation host, the page tab 主选择夹 with its three pages, the basics page,
// the help link and the hidden storage lists. The study and practice pages have files of their own.
#include "app/main/main_window_form.h"

namespace
{

using K = ControlKind;
namespace F = CtlFlag;

// The help web page that navigation item 帮助中心 opens.
const char kHelpAddress[] = "https://www.example.com/quendle/help";

ControlDef StorageList(const char *name, int columns)
{
    ControlDef row{K::ListView, name, "资源外形框", 0, 0, 100, 100};
    for (int i = 0; i < columns; ++i)
        row.columns.push_back({"", 100});
    return row;
}

std::vector<ControlDef> FrameAndBasicsPage()
{
    return {
        // Seven items 85 wide, 90 apart, 65 high: below the title the frame draws at the caption's top left
        // (down to y 26) and above the pages at 100.
        {K::Host, "图片框2", "", 5, 30, 630, 65},
        {K::TabControl, "主选择夹", "", 5, 100, 876, 454, "", F::NoTabHeaders},
        {K::TabPage, "学习大厅页", "主选择夹", 0, 0, 0, 0, "学习大厅"},
        {K::TabPage, "练习大厅页", "主选择夹", 0, 0, 0, 0, "练习大厅"},
        {K::TabPage, "入门基础页", "主选择夹", 0, 0, 0, 0, "入门基础"},

        {K::PictureBox, "入门基础画板1", "入门基础页", 1, 2, 874, 450},
        {K::Host, "入门基础列表标签", "入门基础画板1", 1, 1, 200, 448},
        {K::PictureBox, "入门基础提示图片框", "入门基础画板1", 338, 60, 400, 300},

        {K::Label, "帮助中心链接框", "", 0, 0, 10, 10, kHelpAddress, F::Hidden},
        {K::Frame, "资源外形框", "", 0, 0, 100, 100, "", F::Hidden},
        StorageList("内容暂存列表框", 2),
        StorageList("顺序对照列表框", 1),
        StorageList("打乱顺序列表框", 1),
    };
}

void Append(std::vector<ControlDef> &rows, std::vector<ControlDef> more)
{
    for (ControlDef &row : more)
        rows.push_back(std::move(row));
}

} // namespace

FormDef MainWindowForm_Def()
{
    return FormDef{"Quendle-Marrowby", 900, 620, FormBorder::Skinned, FormStart::CentreScreen};
}

ControlDef MainWindowForm_Combo(const char *name, const char *parent, int left, int top, int width,
                                std::vector<std::string> items, int selected)
{
    ControlDef row{K::ComboBox, name, parent, left, top, width, 200};
    row.items = std::move(items);
    row.selected = selected;
    return row;
}

std::vector<ControlDef> MainWindowForm_Controls()
{
    std::vector<ControlDef> rows = FrameAndBasicsPage();
    Append(rows, MainWindowForm_StudyPage());
    Append(rows, MainWindowForm_PracticePage());
    return rows;
}
