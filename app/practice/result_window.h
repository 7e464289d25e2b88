#pragma once
// The result window of a handed-in choice test: counts, the answer list of the whole set, clearing the
// set's records or redoing its wrong questions. It has its own connection to ExerciseDatabase.
// GUI thread only.
#include <windows.h>

#include <string>
#include <vector>

class Form;

// The window's form (created on first use, lives for the whole run).
Form &ResultWindow_Form();

// Opens the window modal over owner for the test of g_exerciseSetKey whose questions were testKeys
// (g_practiceCount of them); returns once it has closed.
void ResultWindow_Show(HWND owner, const std::vector<std::string> &testKeys);

// g_redoWrongOnly = 0, then the results.
void ResultWindow_OnCreate();
// Counts over the test's own questions (right and wrong as stored; unanswered ones are neither) and
// lists every question of the set with its mark.
void ResultWindow_ShowResults();
void ResultWindow_OnRedoWrong();
// Clears the set's records, or starts a test of its wrong questions; then closes the window.
// g_redoWrongOnly stays 1 only when that redo test started. A clear that fails is named to the
// learner and the window stays open.
void ResultWindow_OnOk();
// ExerciseSetReset of g_exerciseSetKey on the window's own connection; false when it failed.
bool ResultWindow_ClearRecords();
