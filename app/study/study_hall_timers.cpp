/*
 * Hands out the timers that the study hall runs on: calls go to the main form by name unless a
 * substitute was set, and the choice is made on each StudyHall_Timers call, so a reference kept
 * across a switch goes stale.
 */
#include "app/study/study_hall_timers.h"

#include "app/main/program_state.h"
#include "platform/forms/form.h"

namespace
{

class FormTimers : public HallTimers
{
public:
    void Start(const std::string &timer, int intervalMs) override
    {
        MainWindow_Form().StartTimer(timer, intervalMs);
    }
    void Stop(const std::string &timer) override
    {
        MainWindow_Form().StopTimer(timer);
    }
    bool IsRunning(const std::string &timer) const override
    {
        return MainWindow_Form().IsTimerRunning(timer);
    }
};

HallTimers *overrideTimers = nullptr;

} // namespace

HallTimers &StudyHall_Timers()
{
    static FormTimers formTimers;
    return overrideTimers ? *overrideTimers : formTimers;
}

void StudyHall_SetTimers(HallTimers *timers)
{
    overrideTimers = timers;
}
