#pragma once
// The practice hall, page 1 of the main window: the five practice modes over the shared order and
// shuffle lists. Works on the main form and the program state; GUI thread only.
#include <windows.h>

#include <string>
#include <vector>

class Control;
class Form;
class RecordSet;

// Attaches every page-1 event of the main form; called once before the form is first created.
void PracticeHall_BindEvents(Form &mainForm);

// Start-up step: the page skinned (not in the main window without skin), the five modes on g_practiceModeList with mode
// 1 selected (no mode runs), the practice state and the first choice set (sentences of "音选日") loaded, which leaves
// the main connection on ExerciseDatabase; the list's click routine is set last.
void PracticeHall_Setup();
// The skin of page 1: its containers and the mode list with its five modes (practice_hall_skin.cpp).
void PracticeHall_SkinPage();
// The mode list's callback with the 1-based mode the learner clicked. Returns 0.
INT_PTR CALLBACK PracticeHall_OnMode(INT_PTR item);

// The load step the three practices share: g_practiceCount = the open set's record count, and
// 顺序对照列表框 refilled with each row's biaoshi in query order.
void PracticeHall_FillOrderList(RecordSet &records);
// Rebuilds 打乱顺序列表框 as a random order of the rows 1 .. g_practiceCount (decimal texts).
void PracticeHall_ShuffleOrder();
// The load step recall and typing share: the main connection on StudyDatabase, the current course's texts
// (textsRadio checked) or words opened by g_sqlText with g_audioFolder to match, and both order lists
// rebuilt. The caller then shows the first item.
void PracticeHall_LoadStudyItems(const Control &textsRadio);
// The recording of the practice item on show: g_soundName = soundName, kept with g_audioFolder (set by
// the load) for PracticeHall_RestoreItemAudio.
void PracticeHall_SetItemSound(const std::string &soundName);
// On the way back from the study hall, which shares g_audioFolder and g_soundName: both point at the
// practice item on show again.
void PracticeHall_RestoreItemAudio();
// Rewrites the progress labels of all three practices from g_practiceIndex and g_practiceCount.
void PracticeHall_ShowProgress();
// The ItemKey at g_practiceIndex: through the shuffle list when shuffleBox is checked, else in load
// order. Empty when the position lies outside the list.
std::string PracticeHall_CurrentItemKey(const Control &shuffleBox);
// The step recall and typing share to show an item: g_currentItemKey = PracticeHall_CurrentItemKey, the main
// connection on StudyDatabase and g_sqlText opened on the item's row. Returns the main record set, on that row.
RecordSet &PracticeHall_OpenStudyItem(const Control &shuffleBox);
// Moves one item back (step -1) or on (step 1) by calling moveTo with the new g_practiceIndex; past either
// end the learner is told "到顶了！" or "到底了！" instead.
void PracticeHall_Step(int step, void (*moveTo)(int));
// Reads a field of the current row into g_fieldValue and returns it.
const std::string &PracticeHall_ReadField(const RecordSet &records, const char *column);
// The ItemKeys of 顺序对照列表框, in load order.
std::vector<std::string> PracticeHall_OrderKeys();
