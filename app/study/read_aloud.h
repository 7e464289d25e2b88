#pragma once
// The read-aloud comparison panel 朗读对比分组框: the item on show in large boxes, the learner's recording
// in RecordingPath ("\temp\yulan.wav"), and playback of the model or the recording with progress and
// times. While it is open the study hall's manual and automatic playback are blocked. GUI thread only.

void Comparison_Open();
// Ends any recording or playback, deletes the recording file and closes the panel; harmless when closed.
void Comparison_Close();
// Places the panel and its boxes for the width of 学习大厅显示外形框 (narrower beside a book view).
void Comparison_Layout();

// Starts a recording, deleting the old file first (a start that fails says so and leaves nothing to
// play), or stops it and saves it to RecordingPath.
void Comparison_OnRecordButton();
void Comparison_OnPlayOriginalButton();
void Comparison_OnPlayRecordingButton();
// Opens the model recording (model) or the learner's recording in the shared player and plays it.
void Comparison_Play(bool model);
void Comparison_Stop();

// Ticks of 录音时钟 and 对比播放进度时钟 (100 ms).
void Comparison_OnRecordTimer();
void Comparison_OnPlayTimer();
