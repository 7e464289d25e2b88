#pragma once
// The practice tests' fixture: the main window created on a copy of the sample course, with fakes for
// the message box answers and the player; helpers that act on its controls as the learner would.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/fake_program_launcher.h"
#include "platform/media/fake_media.h"

// Width of the right mark in the copy; the wrong mark there is a picture of another width.
constexpr int kRightMarkWidth = 40;
constexpr int kWrongMarkWidth = 75;

struct sqlite3;

// A second connection that holds a database file under an exclusive lock while it lives, as another
// program could: nothing else can read or write the file meanwhile.
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const std::string &database);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;
    bool Held() const
    {
        return held_;
    }

private:
    sqlite3 *db_ = nullptr;
    bool held_ = false;
};

class PracticeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static Control Main(const char *name);
    // On screen: the control and all its parents visible.
    static bool OnScreen(const char *name);

    // The learner's actions; each fails the test and returns false when the control is not on screen
    // or disabled, as a real click could not reach it.
    static bool Click(const char *name);
    // Left button down and up on a label.
    static bool ClickLabel(const char *name);
    static bool ChooseEntry(const char *combo, int entry);
    // WM_KEYDOWN and WM_CHAR of Enter in 打字输入框.
    static bool PressEnter();

    // Runs inside while the result window is open modal, then trigger has returned; inside must close it.
    // Returns false when the window did not open.
    // A button of the result window.
    static bool ClickResult(const char *name);
    static bool WithResultWindow(const std::function<void()> &trigger, const std::function<void()> &inside);

    // Fields of an exercise row, read through a connection of the test's own.
    static std::string ExerciseField(const std::string &itemKey, const char *column);
    static std::vector<std::string> ExerciseColumn(const std::string &setKey, const char *column);
    // Fields of a study row.
    static std::string StudyField(const std::string &itemKey, const char *column);
    // Runs SQL (code page 936) on the copy's study database; false on failure.
    static bool ExecuteStudySql(const std::string &sql);

    // The option label (选项A标签 .. 选项D标签) showing text, nullptr when none does.
    static const char *OptionShowing(const std::string &text);
    // The choice test's current question's right answer, from the database.
    static std::string CurrentAnswer();

    FakeMessageBoxes boxes_;
    FakeProgramLauncher launcher_;
    FakeMediaPlayer player_;
};
