#pragma once
// The multiple-choice test on page 0 of 练习大厅选择夹: one set of table lianxi, a question with four
// options, the answer written at once, start and hand-in. Works on the main form and the program
// state; GUI thread only.
#include <string>

class Form;

// Attaches the choice test's events of the main form (options, buttons, radios, 自动下一题时钟).
void ChoiceTest_BindEvents(Form &mainForm);

// Loads the set of g_courseIndex, g_choiceMode and the kind radios (only its wrong answers while
// g_redoWrongOnly is 1) on the main connection, re-opened on ExerciseDatabase, and shows question 1.
void ChoiceTest_LoadSet();
// Fills the question and option labels of the question at g_practiceIndex; plays its recording when
// 练习声音播放按钮 is on screen.
void ChoiceTest_ShowQuestion();
// The learner picked the option shown by this label (选项A标签 .. 选项D标签).
void ChoiceTest_OnOption(const std::string &optionLabel);
// Marks g_chosenOption right or wrong and writes nin and shuru of the question on show; a write that
// fails keeps the mark and tells the learner the answer was not saved. Marks and writes nothing when
// no question is on show (an empty set).
void ChoiceTest_CheckAnswer();
void ChoiceTest_ShowAnswer();
void ChoiceTest_OnAutoNextTimer();
void ChoiceTest_AutoAdvance();
void ChoiceTest_OnPrevious();
void ChoiceTest_OnNext();
// Idle -> running: buttons, option labels and radios switched, the set loaded afresh.
void ChoiceTest_Start();
// Running -> idle, the pending automatic step dropped; opens the result window modal.
void ChoiceTest_HandIn();
