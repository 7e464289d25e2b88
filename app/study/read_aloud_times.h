#pragma once
// Texts of the read-aloud comparison's clocks, as "mm:ss" with one or two more digits. Minutes and seconds
// below 10 get a leading "0"; minutes are not capped.
#include <string>

// "正在录音...已录制mm:ss.t" for a recording of `bytes` bytes at 16000 bytes a second; the tenths digit
// counts in steps of 800 bytes ("01:01.3" after 978 400 bytes).
std::string Comparison_RecordingText(int bytes);
// "mm:ss.t" of a playback position in milliseconds.
std::string Comparison_PositionText(int positionMs);
// "mm:ss.00" of a recording's length in milliseconds (whole seconds).
std::string Comparison_TotalText(int lengthMs);
