#pragma once
// Recall practice on page 1 of 练习大厅选择夹: the lesson's texts or words one by one, one side covered
// until the learner clicks it. Items come from table study; GUI thread only.
class Form;

// Attaches the recall events of the main form (radios, kind box, click areas, buttons, check boxes).
void RecallPractice_BindEvents(Form &mainForm);

// Loads the texts or words of g_courseIndex on the main connection, re-opened on StudyDatabase, and
// shows item 1.
void RecallPractice_LoadItems();
// Covers the sides that the selected recall kind hides; nothing without a selected kind.
void RecallPractice_ResetCover();
// Shows the item at g_practiceIndex, read from StudyDatabase whatever the main connection was last
// pointed at, and plays it unless the sound is off.
void RecallPractice_ShowItem();
void RecallPractice_OnJapaneseLabel();
void RecallPractice_OnChineseLabel();
void RecallPractice_Next();
void RecallPractice_Previous();
// The choice test's 打乱顺序选择框 follows 回想打乱顺序选择框.
void RecallPractice_OnShuffleBox();
