#pragma once
// The real bar over the course copy, with a fake player on a manual clock, fake message boxes and a
// fake program launcher. Each test starts on the sample settings and database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/fake_program_launcher.h"
#include "platform/forms/form.h"
#include "platform/media/fake_media.h"

class BarTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the bar (its creation loads the current part and plays the first item) without showing it:
    // taking a shown window down again costs Wine seconds under a display without a window manager.
    void OpenBar();
    // Opens and shows the bar.
    void ShowBar();
    // One poll interval: the clock moves 1500 ms, then the poll ticks when it runs.
    void Tick();
    // Ticks until the poll stops (bounded); returns the ticks taken.
    int TickUntilStopped();
    bool Polling() const;
    // The learner chooses entry `index` of the repeat box.
    void ChooseRepeat(int index);

    // Sound names of the "open" calls of the player since the last ClearCalls, in order;
    // "(none)" for an open of no file.
    std::vector<std::string> OpenedSounds() const;
    // The recording path of a sound in the copy.
    static std::string AudioPath(const std::string &course, const std::string &folder, const std::string &sound);
    // Writes the chosen course index into the copy's setting.ini.
    static void SetCourseIndex(const std::string &courseIndex);

    Form &bar();
    std::string JapaneseText();
    std::string ChineseText();

    FakeMediaPlayer player;
    FakeMessageBoxes boxes;
    FakeProgramLauncher launcher;
};

// The sound names l1hh01 .. l1hhNN of the first course's dialogue, each `times` times.
std::vector<std::string> DialogueSounds(int count, int times);
