#pragma once
// Typing practice on page 2 of 练习大厅选择夹: the learner types an item's Japanese; the first Enter
// checks it, the second goes on. Items come from table study; nothing is written. GUI thread only.
class Form;

// Attaches the typing events of the main form (radios, kind box, input box, buttons, check boxes).
void TypingPractice_BindEvents(Form &mainForm);

// Loads the texts or words of g_courseIndex on the main connection, re-opened on StudyDatabase, and
// shows item 1.
void TypingPractice_LoadItems();
// Clears the input, the mark and the answer for a new item.
void TypingPractice_ResetItem();
// Shows the item at g_practiceIndex, read from StudyDatabase whatever the main connection was last
// pointed at, and plays it unless the sound is off.
void TypingPractice_ShowItem();
// Key down in 打字输入框. Returns true when the key is consumed (Enter, with its character).
bool TypingPractice_OnInputKey(int key);
void TypingPractice_Next();
void TypingPractice_Previous();
