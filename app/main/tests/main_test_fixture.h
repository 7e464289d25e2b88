#pragma once
// The main window's test fixture: a copy of the sample course in a fresh folder, the fakes for the message
// box answers, program starts and the player, and helpers to drive real windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/sql_query.h"
#include "platform/forms/control.h"
#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/fake_program_launcher.h"
#include "platform/media/fake_media.h"

class Form;
class SkinListView;

// The data files of the sample course (pic, setting, 图片, temp) copied into a new temporary folder,
// with RunDirectory pointed at it; the folder goes with the object.
class SampleCourseCopy
{
public:
    SampleCourseCopy();
    ~SampleCourseCopy();
    SampleCourseCopy(const SampleCourseCopy &) = delete;
    SampleCourseCopy &operator=(const SampleCourseCopy &) = delete;

    const std::string &Path() const
    {
        return path_;
    }
    std::string File(const std::string &relative) const
    {
        return path_ + "\\" + relative;
    }

private:
    std::string path_;
};

class MainWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Creates the main window, hidden, on the course copy (its creation runs the whole start-up).
    void StartMainWindow();

    std::unique_ptr<SampleCourseCopy> course;
    FakeMessageBoxes boxes;
    FakeProgramLauncher launcher;
    FakeMediaPlayer player;
    FakeSoundRecorder recorder;
};

// Clicks a button, check box or radio as the mouse would.
void Click(const Control &control);
// Presses the left button on a label or picture at a point of its client area.
void PressLeft(const Control &control, int x = 2, int y = 2);
// Clicks the centre of item `item` of g_mainNavBar as the mouse would, on its host 图片框2.
void ClickNavItem(int item);
// Presses the left button on the centre of item `item` of a skinned list, on its host.
void PressListItem(const SkinListView &list, const Control &host, int item);

// Runs `inside` once `modal` has opened inside a modal loop that `open` starts, then closes `modal`.
// Returns false when `modal` never opened.
bool WhileModalOpen(Form &modal, const std::function<void()> &open, const std::function<void()> &inside);

// The top-level windows of this thread (EnumThreadWindows).
int Test_CountTopLevelWindows();
// The GDI handles the record of a skinned form holds: its DCs, bitmaps and child brushes. Empty for a
// window that is not a skinned form.
std::vector<HGDIOBJ> Test_SkinHandlesOf(HWND form);
// The DC and the bitmap of every registered back buffer.
std::vector<HGDIOBJ> Test_BackBufferHandles();

// One column of every row a query returns on a fresh connection to `database`, in record set order.
std::vector<std::string> QueryColumn(const std::string &database, const SqlQuery &query, const char *column);
// One column of every row of a list view.
std::vector<std::string> ListColumn(const Control &list, int column);
