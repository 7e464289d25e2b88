// The study hall's sections, list and item on show, stepping, the show boxes, the fonts and the
// whole-text action. Playback and the automatic mode are in study_hall_playback.cpp.
#include "app/study/study_hall.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/study/read_aloud.h"
#include "app/study/study_hall_controls.h"
#include "app/study/study_recall.h"
#include "app/study/vocabulary_book.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/font_dialog.h"

namespace
{

// Pairs a section's radio button with its hint. The position in the table is the section number
// that the functions below work with.
struct SectionRadio
{
    const char *radio;
    const char *hint;
};

// In the order of the page; entries 2 to 5 are word lists 1 to 4.
const SectionRadio kSections[] = {
    {"会话选择框", "会话全文学习"},       {"课文选择框", "课文全文学习"},       {"生词表选择框1", "生词表1全文学习"},
    {"生词表选择框2", "生词表2全文学习"}, {"生词表选择框3", "生词表3全文学习"}, {"生词表选择框4", "生词表4全文学习"},
};

// The checked entry of kSections; dialogue when none is checked.
int CheckedSection()
{
    for (int i = 0; i < 6; ++i)
    {
        if (StudyControl(kSections[i].radio).Checked())
            return i;
    }
    return 0;
}

// Set while the list fill selects its first row, whose selection event must not play it.
bool listFilling = false;

// Selects row, brings it into view and focuses the list; the selection event shows and plays it.
void StepToRow(int row)
{
    // The caller has already updated g_studyRow; the list is made to follow it here.
    Control list = StudyControl(kStudyList);
    list.SelectRow(row);
    list.EnsureRowVisible(row);
    list.Focus();
}

// The list's six columns: Japanese, Chinese, sound, reading (word lists only), an empty one and the item key,
// with the texts' widths for the list's width. Columns already titled so only take the widths.
void SetListColumns(Control &list, bool words)
{
    const char *const titles[] = {"日文", "中文", "", "发音", "", ""};
    // Both layouts leave 18 pixels free when the width divides evenly: at 600, a word list gets
    // three columns of 194 and the other sections two of 291.
    const int width = list.Width();
    const int textWidth = words ? width / 3 - 6 : width / 2 - 9;
    const int widths[] = {textWidth, textWidth, 0, words ? textWidth : 0, 0, 0};
    // Columns are reused when there are six with the same titles. A list narrower than 18 pixels
    // gives a negative text width and takes the rebuilding path instead.
    bool titled = list.ColumnCount() == 6 && textWidth >= 0;
    for (int column = 0; titled && column < 6; ++column)
        titled = list.ColumnTitle(column) == titles[column];
    if (titled)
    {
        for (int column = 0; column < 6; ++column)
        {
            if (list.ColumnWidth(column) != widths[column])
                list.SetColumnWidth(column, widths[column]);
        }
        return;
    }
    list.ClearColumns();
    for (int column = 0; column < 6; ++column)
        list.AddColumn(titles[column], widths[column]);
}

} // namespace

int StudyHall_CheckedWordList()
{
    int section = CheckedSection();
    // Sections 2 to 5 become word lists 1 to 4.
    return section >= 2 ? section - 1 : 0;
}

std::string StudyHall_SectionHint()
{
    return kSections[CheckedSection()].hint;
}

std::string StudyHall_CheckedPartKey()
{
    int section = CheckedSection();
    const char *part = section == 0 ? kPartDialogue : section == 1 ? kPartText : kPartWords;
    return g_courseIndex + part;
}

int StudyHall_ComboNumber(const std::string &combo)
{
    // Text without a leading number, such as an empty combo box, gives 0; anything after the
    // digits is ignored.
    return std::atoi(StudyControl(combo).Text().c_str());
}

void StudyHall_OnSectionRadio(const std::string &radio)
{
    if (StudyControl(radio).Checked())
        StudyHall_ChangeToCheckedSection();
}

void StudyHall_ChangeToCheckedSection()
{
    bool wordList = StudyHall_CheckedWordList() != 0;
    // Both globals must be set before the query: the fill chooses its columns by g_textSection,
    // and playback builds its path from g_audioFolder.
    g_textSection = wordList ? 0 : 1;
    g_audioFolder = wordList ? kFolderWords : kFolderTexts;
    // Special modes end before the list is replaced, so none of them carries on with the old rows.
    StudyHall_ResetControls();
    StudyRecall_Leave();
    StudyHall_QuerySection();
    StudyControl(kStudyHint).SetText(g_bookView == 1 ? g_bookTitle : StudyHall_SectionHint());
}

void StudyHall_ResetControls()
{
    // Comes before the other resets because closing the comparison also changes g_autoMode, the
    // mute box and the hint. It runs on every reset, whether or not the panel is open.
    Comparison_Close();
    StudyHall_AutoOff();
    StudyControl("生词本外形框").SetVisible(false);
    StudyControl("开启自动模式按钮").SetEnabled(true);
    StudyControl("朗读次数组合框").SetEnabled(true);
    Control mute = StudyControl("关闭声音选择框");
    mute.SetEnabled(true);
    mute.SetChecked(false);
    g_comparisonOpen = 0;
    StudyControl(kChineseRecallButton).SetText("中文回想");
    StudyControl(kJapaneseRecallButton).SetText("日文回想");
    g_studyRepeatCount = StudyHall_ComboNumber("朗读次数组合框");
}

void StudyHall_QuerySection()
{
    int wordList = StudyHall_CheckedWordList();
    std::string partKey = StudyHall_CheckedPartKey();
    // The book query serves all sections, receiving 0 as the word list for dialogue and text;
    // otherwise two separate queries are used.
    if (g_bookView == 1)
        g_sqlText = StudyBookQuery(partKey, g_bookLevel, wordList);
    else
        g_sqlText = wordList ? StudyWordListQuery(partKey, wordList) : StudyPartQuery(partKey);
    StudyHall_FillList();
}

void StudyHall_FillList()
{
    Control list = StudyControl(kStudyList);
    Control copy = StudyControl(kStudyCopyList);
    // Drawing is off for both lists until the rows are in, and has to be switched on again below
    // on every path.
    list.SetRedraw(false);
    copy.SetRedraw(false);
    const bool words = g_textSection == 0;
    SetListColumns(list, words);
    list.ClearRows();
    copy.ClearRows(); // the copy stays row for row with the list
    // Restores 11 point without bold if the list's font was changed; face and other attributes are
    // kept.
    FontSpec font = list.Font();
    if (font.bold || font.pointSize != 11)
    {
        font.bold = false;
        font.pointSize = 11;
        list.SetFont(font);
    }

    RecordSet &records = MainWindow_Records();
    records.Bind(MainWindow_Connection());
    records.Open(g_sqlText);
    // The stepping buttons and Comparison_Open use this count as the number of rows in both lists.
    g_studyRowCount = records.RecordCount();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::string>> copyRows;
    rows.reserve(static_cast<size_t>(g_studyRowCount));
    copyRows.reserve(static_cast<size_t>(g_studyRowCount));
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
    {
        std::string jp = records.Field(kStudyJapanese);
        std::string cn = records.Field(kStudyChinese);
        // The copy list's row is built first because the next statement moves the two strings
        // away. The order of the values there must match the kColumn constants; the empty fifth
        // value keeps the item key in column 5.
        copyRows.push_back({jp, cn});
        rows.push_back({std::move(jp), std::move(cn), records.Field(kStudySound),
                        words ? records.Field(kStudyReading) : std::string(), "", records.Field(kStudyItemKey)});
    }
    records.Close();
    list.AddRows(rows);
    copy.AddRows(copyRows);
    list.SetRedraw(true);
    copy.SetRedraw(true);

    listFilling = true;
    list.SelectRow(0);
    listFilling = false;
    // The selection event was held back, so the row is read from the list and shown by a direct
    // call.
    g_studyRow = list.SelectedRow();
    StudyHall_ShowRow();
    list.Focus();
    StudyHall_AutoOff();
}

void StudyHall_ShowRow()
{
    Control list = StudyControl(kStudyList);
    // The list's selection is the source here; g_studyRow and g_soundName are brought in line so
    // that stepping and playback use the same item.
    g_studyRow = list.SelectedRow();
    g_soundName = list.Cell(g_studyRow, kColumnSound);
    const std::string jp = list.Cell(g_studyRow, kColumnJapanese);
    const std::string reading = list.Cell(g_studyRow, kColumnReading);
    const std::string cn = list.Cell(g_studyRow, kColumnChinese);
    // Texts also go to numbered boxes that the comparison panel lays out, so it has the current
    // item when it opens.
    StudyControl("日文显示框").SetText(jp);
    StudyControl("日文显示框2").SetText(jp);
    StudyControl("发音显示框").SetText(reading);
    StudyControl("发音显示框1").SetText(reading);
    StudyControl("中文显示框").SetText(cn);
    StudyControl("中文显示框1").SetText(cn);
    StudyControl(kItemKeyBox).SetText(list.Cell(g_studyRow, kColumnItemKey));
    // Must follow the writes above, which put both languages on show; during recall one side has
    // to be hidden again for the new row.
    if (g_studyRecall == 1)
        StudyRecall_HideSide();
    else
        StudyRecall_RevealSide();
}

void StudyHall_OnListSelectionChange()
{
    // The comparison panel sets g_autoMode to 1 too, so a selection change does nothing while it
    // is open.
    if (listFilling || g_autoMode == 1)
        return;
    StudyHall_ShowRow();
    StudyHall_PlayCurrent();
    g_playNumber = 2;
}

void StudyHall_OnListClick()
{
    // There is no mode check here, so a click shows the row even during automatic mode or the
    // comparison; the play call applies its own conditions.
    StudyHall_ShowRow();
    StudyHall_PlayCurrent();
}

void StudyHall_OnPreviousButton()
{
    if (g_studyRow >= 1)
        StepToRow(--g_studyRow);
    else
        StudyHall_ShowNotice("亲，已经是第一个了");
}

void StudyHall_OnNextButton()
{
    // With 10 rows, row 8 steps to 9, while row 9 gives the notice because 10 is not below 10. An
    // empty list gives the notice as well.
    if (g_studyRow + 1 < g_studyRowCount)
        StepToRow(++g_studyRow);
    else
        StudyHall_ShowNotice("亲，已经是最后一个了");
}

void StudyHall_OnRepeatCombo()
{
    g_studyRepeatCount = StudyHall_ComboNumber("朗读次数组合框");
}

void StudyHall_OnIntervalCombo()
{
    g_intervalSeconds = StudyHall_ComboNumber("间隔秒数组合框");
}

void StudyHall_OnShowBox(const std::string &checkBox)
{
    const char *box = checkBox == "显示日文选择框"   ? "日文显示框"
                      : checkBox == "显示中文选择框" ? "中文显示框"
                      : checkBox == "显示发音选择框" ? "发音显示框"
                                                     : nullptr;
    // An unknown check box name leaves the pointer null and changes nothing.
    if (box)
        StudyControl(box).SetVisible(StudyControl(checkBox).Checked());
}

void StudyHall_OnFontButton(const std::string &button)
{
    const bool japanese = button == "日文字体按钮";
    if (!japanese && button != "中文字体按钮")
        return;
    FontChoice choice;
    // The preset goes into the dialog and the result comes back in the same object.
    choice.font = FontSpec{"宋体", japanese ? 22 : 12};
    choice.colour = japanese ? 0x0000FF : 0x800000;
    Forms_FontDialogs().Choose(MainWindow_Form().Handle(), japanese ? "调节日文显示字体" : "调节中文显示字体", choice);
    // Applied whether the learner confirmed or cancelled: a cancel applies the preset.
    Control box = StudyControl(japanese ? "日文显示框" : "中文显示框");
    // Starts from the box's current font, so attributes not copied below stay as they are.
    FontSpec font = box.Font();
    font.face = choice.font.face;
    font.pointSize = choice.font.pointSize;
    font.bold = choice.font.bold;
    font.italic = choice.font.italic;
    font.strikeOut = choice.font.strikeOut;
    box.SetFont(font);
    box.SetTextColour(choice.colour);
}

void StudyHall_OnWholeTextButton()
{
    // One click leaves one view, so with several on the button has to be pressed again. Recall is
    // recognised by the cancel caption, and its own button handler is called to switch it off.
    if (StudyControl(kJapaneseRecallButton).Text() == kCancelRecallCaption)
        StudyRecall_OnRecallButton(kJapaneseRecallButton);
    else if (StudyControl(kChineseRecallButton).Text() == kCancelRecallCaption)
        StudyRecall_OnRecallButton(kChineseRecallButton);
    else if (g_comparisonOpen == 1)
        Comparison_Close();
    else if (g_bookView == 1)
        VocabularyBook_CloseView();
}
