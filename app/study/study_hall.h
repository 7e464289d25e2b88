#pragma once
// The study hall, page 0 of the main window: the section list 全文学习列表框, the item on show,
// playback and the automatic mode. Works on the main form and the program state; GUI thread only.
#include <string>

class Form;

// Attaches every page-0 event of the main form; called once before the form is first created.
void StudyHall_AttachHandlers(Form &mainForm);

// Plays g_soundName from g_audioFolder of g_courseIndex in the shared player, with 朗读进度条 reset.
// Checks neither mute nor any timer.
void StudyHall_PlayItemAudio();
// Builds the checked section's query into g_sqlText and fills the list (StudyHall_FillList).
void StudyHall_QuerySection();
// Fills 全文学习列表框 and 内容暂存列表框 from g_sqlText; the first row is then on show, nothing plays.
void StudyHall_FillList();
// Shows the selected row in the display boxes and 编号内容框.
void StudyHall_ShowRow();
// Plays the item on show unless muted or in automatic mode; polling starts 1000 ms later.
void StudyHall_PlayCurrent();

// Click on one of the six section radios (会话选择框 ... 生词表选择框4); nothing unless it is now checked.
void StudyHall_OnSectionRadio(const std::string &radio);
// The section change of the checked radio: reset, recall left, the list filled again, the hint set.
void StudyHall_ChangeToCheckedSection();

void StudyHall_OnListSelectionChange();
void StudyHall_OnListClick();
void StudyHall_OnPreviousButton();
void StudyHall_OnNextButton();

void StudyHall_AutoOn();
// Ends the automatic mode and every playback timer, and stops the player.
void StudyHall_AutoOff();
// Ticks of 间隔秒数时钟 and 播放计次时钟, and the automatic mode's step to the next play.
void StudyHall_OnIntervalTimer();
void StudyHall_AutoStep();
void StudyHall_OnPlayCountTimer();

void StudyHall_OnRepeatCombo();
void StudyHall_OnIntervalCombo();
// Click on 显示日文选择框, 显示中文选择框 or 显示发音选择框: its display box shows exactly while it is checked.
void StudyHall_OnShowBox(const std::string &checkBox);
// Click on 日文字体按钮 or 中文字体按钮: the font dialog with the box's preset, applied even on cancel.
void StudyHall_OnFontButton(const std::string &button);

// Back to plain study: comparison closed, automatic mode off, level bar hidden, controls enabled.
void StudyHall_ResetControls();
// Leaves the first special view that is on: Japanese recall, Chinese recall, comparison, vocabulary book.
void StudyHall_OnWholeTextButton();

// The hint of the checked section: "会话全文学习", "课文全文学习", "生词表1全文学习" ... "生词表4全文学习".
std::string StudyHall_SectionHint();
// 1 to 4 when a word-list radio is checked, 0 for dialogue and text.
int StudyHall_CheckedWordList();
// PartKey of the checked section: g_courseIndex + "会话", "课文" or "单词".
std::string StudyHall_CheckedPartKey();
// Number of the selected entry of a combo box holding "1", "2", ...; 0 when none is selected.
int StudyHall_ComboNumber(const std::string &combo);
