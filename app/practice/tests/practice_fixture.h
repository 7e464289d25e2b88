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
#include "tests/support/exclusive_lock.h"

// Width of the right mark in the copy; the wrong mark there is a picture of another width.
constexpr int kRightMarkWidth = 40;
constexpr int kWrongMarkWidth = 75;

// What a mark picture's file holds: its picture, nothing (the file is missing), or bytes that are no picture.
enum class MarkFile
{
    Picture,
    Missing,
    NoPicture
};

// Makes the copy's mark picture AnswerMarkPath(right) what `file` says while it lives; the picture comes
// back afterwards.
class MarkPictureAside
{
public:
    MarkPictureAside(bool right, MarkFile file);
    ~MarkPictureAside();
    MarkPictureAside(const MarkPictureAside &) = delete;
    MarkPictureAside &operator=(const MarkPictureAside &) = delete;
    bool Done() const
    {
        return done_;
    }

private:
    std::string path_;
    bool aside_ = false;
    bool done_ = false;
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
    // Runs SQL (code page 936) on the copy's study or exercise database; false on failure.
    static bool ExecuteStudySql(const std::string &sql);
    static bool ExecuteExerciseSql(const std::string &sql);

    // Pixels of a main-window control's window DC at least 30 darker in every channel than its top left
    // corner's: the strokes of a caption on a plain background.
    static int StrokePixels(const char *name);

    // The option label (选项A标签 .. 选项D标签) showing text, nullptr when none does.
    static const char *OptionShowing(const std::string &text);
    // The choice test's current question's right answer, from the database.
    static std::string CurrentAnswer();

    FakeMessageBoxes boxes_;
    FakeProgramLauncher launcher_;
    FakeMediaPlayer player_;
};
