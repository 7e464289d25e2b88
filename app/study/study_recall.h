#pragma once
// The study-hall recall: one language side hidden in 全文学习列表框 and its display box, revealed after the
// item's recording has stopped and the countdown has run out. GUI thread only.
#include <string>

// Click on 日文回想按钮 or 中文回想按钮: starts that recall, or ends it when the caption is "取消回想".
void StudyRecall_OnRecallButton(const std::string &button);
// Starts the recall of g_recallKind: every row's recalled side emptied, its box hidden, the countdown shown.
void StudyRecall_Start();
// Recall off: both boxes shown, the countdown hidden, both show check boxes enabled.
void StudyRecall_Leave();
// Hides the recalled side of the selected row and fills the countdown again.
void StudyRecall_HideSide();
// Shows the box of g_recallKind and, while the recall is on, restores the selected row's side from the copy.
void StudyRecall_RevealSide();
// Tick of 回想计时钟 (25 ms): waits for the player to stop, counts down, then reveals.
void StudyRecall_OnCountdownTimer();
