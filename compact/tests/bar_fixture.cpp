/*
 * Runs the real bar on a course copy with a fake player, message boxes and launcher, so that tests
 * drive playback by hand and read back the calls made. SetUp only prepares the surroundings; a
 * test opens the bar itself and can write settings before that. Tick stands in for the Windows
 * timer by calling the poll handler directly.
 */
#include "compact/tests/bar_fixture.h"

#include "app/data/ini_file.h"
#include "app/data/course_paths.h"
#include "app/data/path_text.h"
#include "compact/compact_bar.h"
#include "compact/compact_course_window.h"
#include "compact/compact_playback.h"
#include "compact/compact_state.h"
#include "compact/tests/course_copy.h"
#include "tests/support/unknown_controls.h"

namespace
{
// A test of this program that looks up a control by a name its form lacks fails.
const bool kUnknownControlsFail = UnknownControls_FailTests();
} // namespace

void BarTest::SetUp()
{
    ASSERT_TRUE(CourseCopy_Restore(CourseCopy_Folder(), "\\setting\\setting.ini"));
    ASSERT_TRUE(CourseCopy_Restore(CourseCopy_Folder(), "\\pic\\lianxi\\dc.bmp"));
    // The fakes must be in place before the bar is created, because its creation already plays an
    // item.
    Compact_SetPlayer(&player);
    Forms_SetMessageBoxes(&boxes);
    Forms_SetLauncher(&launcher);
}

void BarTest::TearDown()
{
    // The windows go first, while the fakes can still take their calls. The global pointers are
    // reset last because the fakes are members of this fixture and die with it.
    Compact_CourseWindowForm().Destroy();
    Compact_BarForm().Destroy();
    Compact_Records().Close();
    Compact_Connection().Close();
    Compact_SetPlayer(nullptr);
    Forms_SetMessageBoxes(nullptr);
    Forms_SetLauncher(nullptr);
}

void BarTest::OpenBar()
{
    ASSERT_TRUE(Compact_BarForm().Create());
}

void BarTest::ShowBar()
{
    ASSERT_TRUE(Compact_BarForm().Show());
}

void BarTest::Tick()
{
    // The clock moves before the poll, so a recording that ends within the interval already counts
    // as stopped in this tick.
    player.Advance(kNextTimerMs);
    if (Polling())
        Compact_OnNextTimer();
}

int BarTest::TickUntilStopped()
{
    int ticks = 0;
    // The bound keeps a poll that never stops from hanging the test; the result is then 500.
    while (Polling() && ticks < 500)
    {
        Tick();
        ++ticks;
    }
    return ticks;
}

bool BarTest::Polling() const
{
    return Compact_BarForm().IsTimerRunning(kNextTimer);
}

void BarTest::ChooseRepeat(int index)
{
    HWND combo = bar()[kRepeatCombo].Handle();
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a real choice would cause is sent
    // by hand.
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

std::vector<std::string> BarTest::OpenedSounds() const
{
    std::vector<std::string> sounds;
    for (const std::string &call : player.Calls())
    {
        if (call.rfind("open ", 0) != 0)
            continue;
        // An "open " call ending in "\kewen\l1hh01.mp3" comes out as "l1hh01".
        const std::string path = call.substr(5);
        if (path.empty())
        {
            sounds.push_back("(none)");
            continue;
        }
        std::string name = path.substr(PathText_Parent(path).size() + 1);
        sounds.push_back(name.substr(0, name.size() - 4)); // without ".mp3"
    }
    return sounds;
}

std::string BarTest::AudioPath(const std::string &course, const std::string &folder, const std::string &sound)
{
    return CourseCopy_Folder() + "\\music\\" + course + "\\" + folder + "\\" + sound + ".mp3";
}

void BarTest::SetCourseIndex(const std::string &courseIndex)
{
    ASSERT_TRUE(Ini_Write(SettingsIniPath(), "课程选择", "课程索引", courseIndex));
}

Form &BarTest::bar()
{
    return Compact_BarForm();
}

std::string BarTest::JapaneseText()
{
    return bar()[kJapaneseLabel].Text();
}

std::string BarTest::ChineseText()
{
    return bar()[kChineseLabel].Text();
}

std::vector<std::string> DialogueSounds(int count, int times)
{
    std::vector<std::string> sounds;
    for (int item = 1; item <= count; ++item)
        for (int play = 0; play < times; ++play)
            sounds.push_back("l1hh0" + std::to_string(item));
    return sounds;
}
