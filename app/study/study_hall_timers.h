#pragma once
// The timers of the study hall, its recall and the read-aloud comparison, by their names on the main
// form. Behind a small interface so that tests can run them on a manual clock. GUI thread only.
#include <string>

inline constexpr char kPlayCountTimer[] = "播放计次时钟";          // playback poll, 200 ms
inline constexpr char kIntervalTimer[] = "间隔秒数时钟";           // start delay and pause between items
inline constexpr char kRecallTimer[] = "回想计时钟";               // recall countdown, 25 ms
inline constexpr char kRecordTimer[] = "录音时钟";                 // recording progress, 100 ms
inline constexpr char kComparisonPlayTimer[] = "对比播放进度时钟"; // comparison playback progress, 100 ms

class HallTimers
{
public:
    virtual ~HallTimers() = default;
    // Starts the timer, or restarts a running one with the new interval.
    virtual void Start(const std::string &timer, int intervalMs) = 0;
    virtual void Stop(const std::string &timer) = 0;
    virtual bool IsRunning(const std::string &timer) const = 0;
};

// The main form's timers unless a test set others.
HallTimers &StudyHall_Timers();
// Replaces the timers (not owned; must outlive their use); nullptr restores the main form's.
void StudyHall_SetTimers(HallTimers *timers);

// Runs the tick handler of one of the five timers above; other names do nothing.
void StudyHall_OnTimer(const std::string &timer);
