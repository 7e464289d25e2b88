/*
 * Plays a part as a list of rows: loading puts the item keys into the bar's order list, and
 * showing a row queries its texts and sound afresh, plays it and starts the timer. Each tick asks
 * the player whether it has stopped, then shows the same row again or the next one. The list must
 * be filled before a row is shown, because the item key is read from it.
 */
#include "compact/compact_playback.h"

#include <cstdlib>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "compact/compact_bar.h"
#include "compact/compact_state.h"
#include "platform/forms/message_boxes.h"
#include "platform/media/media_player.h"

namespace
{

// Opens the StudyDatabase on the bar's connection and binds its record set; tells the learner when
// the file is not there.
void OpenStudyDatabase()
{
    const std::string path = StudyDatabase();
    if (!Compact_Connection().Open(path, ""))
        Forms_MessageBoxes().Show(Compact_BarForm().Handle(), "找不到课程数据库文件：\n" + path, "温馨提示",
                                  MsgButtons::Ok, MsgIcon::Warning);
    Compact_Records().Bind(Compact_Connection());
}

// Nothing to show or play: empty texts, no recording open, the poll stopped.
void ShowNothing()
{
    Form &bar = Compact_BarForm();
    // With the key empty Compact_PlayItem returns at once, so it cannot start the timer again.
    g_compactItemKey.clear();
    g_compactSoundName.clear();
    bar[kJapaneseLabel].SetText("");
    bar[kChineseLabel].SetText("");
    bar.StopTimer(kNextTimer);
    Compact_Player().Open("");
}

} // namespace

void Compact_LoadPart()
{
    Form &bar = Compact_BarForm();
    // Loading can put up a message box; with the timer stopped no tick moves through the old part
    // meanwhile.
    bar.StopTimer(kNextTimer);
    g_compactPartKey = g_compactCourseIndex + g_compactPart;
    OpenStudyDatabase();

    RecordSet &records = Compact_Records();
    records.Open(StudyPartQuery(g_compactPartKey));
    g_compactCount = records.RecordCount();
    records.MoveFirst();
    // The keys are copied out because Compact_ShowItem reopens this same record set for its own
    // query.
    Control order = bar[kOrderList];
    order.ClearRows();
    for (; !records.IsEnd(); records.MoveNext())
        order.AddRow({records.Field(kStudyItemKey)});

    g_compactIndex = 0;
    // Compact_ShowItem below makes play 1, so the next one is number 2.
    g_nextPlayNumber = 2;
    Compact_ShowItem();
}

void Compact_ShowItem()
{
    Form &bar = Compact_BarForm();
    const std::string itemKey = bar[kOrderList].Cell(g_compactIndex, 0);
    RecordSet &records = Compact_Records();
    if (itemKey.empty() || !records.Open(StudyItemQuery(itemKey)) || records.IsEnd())
    {
        records.Close();
        ShowNothing();
        return;
    }
    records.MoveFirst();
    g_compactItemKey = itemKey;
    bar[kJapaneseLabel].SetText(records.Field(kStudyJapanese));
    bar[kChineseLabel].SetText(records.Field(kStudyChinese));
    g_compactSoundName = records.Field(kStudySound);
    records.Close();
    Compact_PlayItem();
}

void Compact_PlayItem()
{
    if (g_compactItemKey.empty())
        return;
    g_compactAudioFolder = g_compactPart == kPartWords ? kFolderWords : kFolderTexts;
    MediaPlayer &player = Compact_Player();
    player.Open(ItemAudioPath(g_compactCourseIndex, g_compactAudioFolder, g_compactSoundName));
    player.Play();
    Compact_BarForm().StartTimer(kNextTimer, kNextTimerMs);
}

void Compact_OnNextTimer()
{
    if (Compact_Player().IsStopped())
        Compact_AdvanceOrRepeat();
}

// With g_repeatCount 3, the number goes 2, 3, 4: two ticks replay the item, and the third moves on
// because 4 > 3.
void Compact_AdvanceOrRepeat()
{
    if (g_nextPlayNumber > g_repeatCount)
    {
        if (g_compactIndex + 1 >= g_compactCount)
        {
            Compact_BarForm().StopTimer(kNextTimer);
            g_nextPlayNumber = 2;
            return;
        }
        ++g_compactIndex;
        Compact_ShowItem();
        g_nextPlayNumber = 2;
        return;
    }
    Compact_ShowItem();
    ++g_nextPlayNumber;
}

void Compact_OnRepeatCombo()
{
    // Text without a leading number gives 0, which acts like 1 here: a next play number of 2
    // exceeds both.
    g_repeatCount = std::atoi(Compact_BarForm()[kRepeatCombo].Text().c_str());
}
