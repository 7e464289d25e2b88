#pragma once
// The study-hall tests' world: the main window on a copy of the sample course, the fakes, a manual
// clock for the hall's timers, and clicks sent through the form's own event path.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/study/study_hall_timers.h"
#include "platform/forms/control.h"
#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/font_dialog.h"
#include "platform/media/fake_media.h"
#include "tests/support/exclusive_lock.h"

// The hall's timers on a manual clock: Run fires the running timers in the order they fall due and
// moves the fake player's clock along, so a recording ends exactly where the clock says.
class ManualClock : public HallTimers
{
public:
    struct StartRecord
    {
        long long at;
        std::string timer;
        int intervalMs;
    };

    explicit ManualClock(FakeMediaPlayer &player) : player_(player)
    {
    }

    void Start(const std::string &timer, int intervalMs) override;
    void Stop(const std::string &timer) override;
    bool IsRunning(const std::string &timer) const override;

    // Fires what falls due within the next ms of clock time.
    void Run(long long ms);
    // Runs until no timer runs; false when limitMs of clock time passed first.
    bool RunUntilIdle(long long limitMs = 600000);
    bool AnyRunning() const;
    long long Now() const
    {
        return now_;
    }
    // Every start in order, with the clock time it happened at.
    const std::vector<StartRecord> &Starts() const
    {
        return starts_;
    }
    // The intervals timer was started with, in order.
    std::vector<int> StartsOf(const std::string &timer) const;
    // Called after every tick with the timer's name.
    void SetObserver(std::function<void(const std::string &)> observer)
    {
        observer_ = std::move(observer);
    }

private:
    struct Entry
    {
        int intervalMs = 0;
        long long due = 0;
        long long order = 0;
        bool running = false;
    };
    // Fires the earliest due timer at or before end; false when none falls due by then.
    bool FireNext(long long end);

    FakeMediaPlayer &player_;
    std::map<std::string, Entry> timers_;
    std::vector<StartRecord> starts_;
    std::function<void(const std::string &)> observer_;
    long long now_ = 0;
    long long order_ = 0;
};

// The run directory copy shared by the whole test program (made once, removed at exit).
std::string StudyTestRunDirectory();

class StudyHallTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window again on a fresh connection (as after a restart), keeping the data.
    void ReopenMainWindow();

    static Control C(const std::string &name);
    // A click as the learner's: the control's notification goes through its container to the form.
    static void Click(const std::string &button);
    static void ClickRadio(const std::string &radio);
    static void ToggleCheck(const std::string &checkBox);
    static void ChooseEntry(const std::string &combo, int index);
    // As a click on a row: its selection event when it was not selected, then the list's click event.
    static void ClickRow(int row);

    // Lists the text section ("课文") and switches the automatic mode on; returns while its first item plays.
    void StartAutomaticTextToItsFirstPlay();

    // Sound names in the order the fake player played them.
    std::vector<std::string> PlayedSounds() const;
    // The recording path of an item of the current course and folder.
    static std::string SoundPath(const std::string &folder, const std::string &sound);

    FakeMediaPlayer player;
    FakeSoundRecorder recorder;
    FakeMessageBoxes boxes;
    FakeFontDialogs fonts;
    ManualClock clock{player};
};
