/*
 * Switches the main window between the practice modes and supplies the steps their pages share. A
 * load writes the item keys to one list and a random sequence of row numbers to a second; showing
 * an item turns g_practiceIndex into a key through these lists and then opens that key's row. Both
 * lists and g_practiceCount must therefore be filled before an item is shown. Position, query text
 * and audio names are program-wide variables, so a step in one practice changes what the others
 * and the study hall read.
 */
#include "app/practice/practice_hall.h"

#include <cstdlib>

#include "app/practice/choice_test.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/main/main_window.h"
#include "app/main/tutor_objects.h"
#include "app/practice/practice_hall_order.h"
#include "app/main/program_state.h"
#include "app/practice/recall_practice.h"
#include "app/practice/typing_practice.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "skin/widgets/skin_list_view.h"

namespace
{

const char kOrderList[] = "顺序对照列表框";
const char kShuffleList[] = "打乱顺序列表框";

enum PracticePage
{
    kChoicePage = 0,
    kRecallPage = 1,
    kTypingPage = 2
};

// Where the recording of the practice item on show lies.
struct ItemAudio
{
    std::string folder;
    std::string sound;
};

// Built on the first call; both names stay empty until PracticeHall_SetItemSound fills them.
ItemAudio &ShownItemAudio()
{
    static ItemAudio audio;
    return audio;
}

void ShowPage(int page)
{
    MainWindow_Form()["练习大厅选择夹"].SetSelectedIndex(page);
}

// The mode word is stored before the load because it becomes part of the set's key: "日选中" with the
// sentences of Lesson1 gives "Lesson1日选中句子". The question label is only hidden here;
// PracticeHall_OnMode makes it visible beforehand.
void StartChoiceMode(const char *modeWord, bool soundButton)
{
    Form &form = MainWindow_Form();
    if (soundButton)
        form["题目标签"].SetVisible(false);
    form["练习声音播放按钮"].SetVisible(soundButton);
    g_choiceMode = modeWord;
    ChoiceTest_LoadSet();
}

} // namespace

void PracticeHall_BindEvents(Form &mainForm)
{
    ChoiceTest_BindEvents(mainForm);
    RecallPractice_BindEvents(mainForm);
    TypingPractice_BindEvents(mainForm);
}

void PracticeHall_Setup()
{
    if (MainWindow_IsSkinned())
        PracticeHall_SkinPage();
    g_practiceModeList->SelectItem(1);
    g_choiceMode = kModeSoundToJapanese;
    ChoiceTest_LoadSet();
    g_recallJapaneseShown = 0;
    g_recallChineseShown = 0;
    g_practiceModeList->SetItemClickHandler(ControlCallback_Address(PracticeHall_OnMode));
}

INT_PTR CALLBACK PracticeHall_OnMode(INT_PTR item)
{
    Form &form = MainWindow_Form();
    // The choice page comes up before the check for a running test, so a refused click also leaves
    // the learner on the page with the hand-in button.
    ShowPage(kChoicePage);
    form["题目标签"].SetVisible(true);
    form["练习大厅控制框"].SetVisible(true);
    form["回想提示图片框"].SetVisible(false);
    form["打字提示图片框"].SetVisible(false);
    // 1 means that no test is running; a test in progress holds 0.
    if (g_testIdle != 1)
    {
        Forms_MessageBoxes().Show(form.Handle(), "请先交卷后，再选择其他练习模式", "交卷提示", MsgButtons::Ok);
        return 0;
    }
    switch (item)
    {
    case 1:
        StartChoiceMode(kModeSoundToJapanese, true);
        break;
    case 2:
        StartChoiceMode(kModeJapaneseToChinese, false);
        break;
    case 3:
        StartChoiceMode(kModeChineseToJapanese, false);
        break;
    case 4:
        form["练习大厅控制框"].SetVisible(false);
        form["回想提示图片框"].SetVisible(true);
        ShowPage(kRecallPage);
        RecallPractice_LoadItems();
        break;
    case 5:
        ShowPage(kTypingPage);
        form["练习大厅控制框"].SetVisible(false);
        form["打字提示图片框"].SetVisible(true);
        TypingPractice_LoadItems();
        break;
    default:
        break;
    }
    return 0;
}

// The count comes from the record set and the rows from the walk; the shuffle list relies on the
// two agreeing. An empty set leaves an empty list and a count of 0.
void PracticeHall_FillOrderList(RecordSet &records)
{
    Control order = MainWindow_Form()[kOrderList];
    g_practiceCount = records.RecordCount();
    records.MoveFirst();
    order.ClearRows();
    // biaoshi is the ItemKey column of study and lianxi alike.
    for (; !records.IsEnd(); records.MoveNext())
        order.AddRow({records.Field(kStudyItemKey)});
}

// Takes its length from g_practiceCount, so it runs after PracticeHall_FillOrderList.
void PracticeHall_ShuffleOrder()
{
    Control shuffle = MainWindow_Form()[kShuffleList];
    shuffle.ClearRows();
    for (int row : PracticeHall_RandomOrder(g_practiceCount))
        shuffle.AddRow({std::to_string(row)});
}

void PracticeHall_LoadStudyItems(const Control &textsRadio)
{
    MainWindow_OpenStudyDatabase();
    if (textsRadio.Checked())
    {
        g_audioFolder = kFolderTexts;
        g_sqlText = StudyTextsQuery(g_courseIndex);
    }
    else
    {
        g_audioFolder = kFolderWords;
        g_sqlText = StudyPartQuery(g_courseIndex + kPartWords);
    }
    RecordSet &records = MainWindow_Records();
    records.Open(g_sqlText);
    PracticeHall_FillOrderList(records);
    PracticeHall_ShuffleOrder();
}

void PracticeHall_SetItemSound(const std::string &soundName)
{
    g_soundName = soundName;
    // Keeps its own copy of both names, so the study hall can overwrite the two globals without
    // losing them.
    ShownItemAudio() = ItemAudio{g_audioFolder, soundName};
}

void PracticeHall_RestoreItemAudio()
{
    g_audioFolder = ShownItemAudio().folder;
    g_soundName = ShownItemAudio().sound;
}

void PracticeHall_ShowProgress()
{
    Form &form = MainWindow_Form();
    // The index counts from 0: index 0 of 5 items reads "1/5", and an empty set reads "1/0".
    std::string progress = std::to_string(g_practiceIndex + 1) + "/" + std::to_string(g_practiceCount);
    form["答题进度标签"].SetText("当前答题进度：" + progress);
    form["回想答题进度标签"].SetText("当前回想进度：" + progress);
    form["打字答题进度标签"].SetText("当前练习进度：" + progress);
}

std::string PracticeHall_CurrentItemKey(const Control &shuffleBox)
{
    Form &form = MainWindow_Form();
    int row = g_practiceIndex;
    // The shuffle list holds 1-based rows: at index 2 a cell "4" leads to row 3 of the order list.
    // An empty cell gives 0 from atoi and so row -1, which yields an empty key.
    if (shuffleBox.Checked())
        row = std::atoi(form[kShuffleList].Cell(g_practiceIndex, 0).c_str()) - 1;
    return form[kOrderList].Cell(row, 0);
}

RecordSet &PracticeHall_OpenStudyItem(const Control &shuffleBox)
{
    g_currentItemKey = PracticeHall_CurrentItemKey(shuffleBox);
    // The main connection may have been re-pointed since the load (navigation opens ExerciseDatabase).
    MainWindow_OpenStudyDatabase();
    RecordSet &records = MainWindow_Records();
    g_sqlText = StudyItemQuery(g_currentItemKey);
    records.Open(g_sqlText);
    records.MoveFirst();
    return records;
}

// Only the end in the direction of the step is tested. With 5 items, index 4 and step 1 give 5,
// which is refused. A refusal leaves g_practiceIndex alone, since storing the new index is
// moveTo's task.
void PracticeHall_Step(int step, void (*moveTo)(int))
{
    const int index = g_practiceIndex + step;
    if (step < 0 ? index >= 0 : index < g_practiceCount)
        moveTo(index);
    else
        Forms_MessageBoxes().Show(MainWindow_Form().Handle(), step < 0 ? "到顶了！" : "到底了！", "", MsgButtons::Ok);
}

// The result refers to the shared g_fieldValue, so the next call overwrites it; a caller that
// needs two fields at once must copy the first.
const std::string &PracticeHall_ReadField(const RecordSet &records, const char *column)
{
    g_fieldValue = records.Field(column);
    return g_fieldValue;
}

std::vector<std::string> PracticeHall_OrderKeys()
{
    Control order = MainWindow_Form()[kOrderList];
    std::vector<std::string> keys;
    for (int row = 0, rows = order.RowCount(); row < rows; ++row)
        keys.push_back(order.Cell(row, 0));
    return keys;
}
