/*
 * Turns byte counts and milliseconds into clock texts by whole-number division, cutting off what
 * is below the last digit; negative input counts as zero.
 */
#include "app/study/read_aloud_times.h"

namespace
{

std::string TwoDigits(int value)
{
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

std::string MinutesSeconds(int wholeSeconds)
{
    return TwoDigits(wholeSeconds / 60) + ":" + TwoDigits(wholeSeconds % 60);
}

} // namespace

std::string Comparison_RecordingText(int bytes)
{
    if (bytes < 0)
        bytes = 0;
    return "正在录音...已录制" + MinutesSeconds(bytes / 16000) + "." + std::to_string(bytes / 800 % 10);
}

std::string Comparison_PositionText(int positionMs)
{
    if (positionMs < 0)
        positionMs = 0;
    return MinutesSeconds(positionMs / 1000) + "." + std::to_string(positionMs / 100 % 10);
}

std::string Comparison_TotalText(int lengthMs)
{
    if (lengthMs < 0)
        lengthMs = 0;
    // The final zeros are fixed text, not hundredths: 2999 ms gives "00:02.00".
    return MinutesSeconds(lengthMs / 1000) + ".00";
}
