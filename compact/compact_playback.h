#pragma once
// Playing the current part of the bar item by item: load, show, play, and the 1500 ms poll that
// repeats an item g_repeatCount times and then moves on to the next.

// Loads the part g_compactPart of g_compactCourseIndex into 逐句跟读顺序列表框 and shows its first item,
// which plays the full repeat count (g_nextPlayNumber back at 2).
// A missing database gets one message box saying where it was looked for; the part then stays empty.
void Compact_LoadPart();
// Shows row g_compactIndex and plays it. A part without items or an item without a row shows empty
// texts, plays nothing and stops the poll.
void Compact_ShowItem();
// Plays the item on show from its start and starts the poll; nothing when there is no item on show.
void Compact_PlayItem();
// Tick of the poll: moves on once the player has stopped.
void Compact_OnNextTimer();
void Compact_AdvanceOrRepeat();
// A choice in the repeat box.
void Compact_OnRepeatCombo();
