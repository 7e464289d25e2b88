// The skinned tutor's benchmark. The main window is measured twice in one run: skinned, and built from the
// same tables without any skin step (an ordinary captioned window); each figure is printed for both with the
// ratio and its goal, beside its physical floor. Start-up to the end of the first painted frame, one full
// redraw, a page switch, listing a study part of 300 items, a resize to the screen's size and back, a course
// switch, opening the result window; the caption button's fade tick against an empty repaint; the paints of one
// full redraw and of a page switch. Runs on a copy of the sample course. Ends with 1 when a check failed.
#include <windows.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "app/data/course_paths.h"
#include "app/data/course_schema.h"
#include "app/data/run_directory.h"
#include "app/main/bench/bench_floors.h"
#include "app/main/bench/bench_main_window.h"
#include "app/main/bench/bench_report.h"
#include "app/main/bench/bench_timing.h"
#include "app/main/program_skin_start.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/db/ansi_utf8.h"
#include "platform/db/db_connection.h"
#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/message_boxes.h"
#include "platform/media/fake_media.h"
#include "skin/manager/skin_manager.h"
#include "tests/support/course_copy.h"
#include "tests/support/folder_tree.h"

namespace
{

constexpr int kListedItems = 300;
const std::string kBenchPart = std::string("Bench") + kPartText;

// kListedItems rows of part kBenchPart added to the study database.
bool AddBenchPart(const std::string &database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(AnsiToUtf8(database).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt *insert = nullptr;
    const std::string sql = std::string("INSERT INTO ") + kStudyTable + " (" + kStudyPartKey + ", " + kStudyItemKey +
                            ", " + kStudyJapanese + ", " + kStudyChinese + ", " + kStudyReading + ", " + kStudySound +
                            ") VALUES (?, ?, ?, ?, ?, ?)";
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) == SQLITE_OK;
    const std::string part = AnsiToUtf8(kBenchPart);
    for (int i = 1; ok && i <= kListedItems; ++i)
    {
        const std::string n = std::to_string(i);
        const std::string texts[] = {part,
                                     part + n,
                                     AnsiToUtf8("これは例文です。") + n,
                                     AnsiToUtf8("这是例句。") + n,
                                     AnsiToUtf8("これはれいぶんです。"),
                                     "bench" + n};
        for (int column = 0; column < 6; ++column)
            sqlite3_bind_text(insert, column + 1, texts[column].c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void PrintFigures(const BenchMainWindowFigures &skinned, const BenchMainWindowFigures &plain, double skinStartup)
{
    const BenchFloor bare{"bare window", BenchFloor_BareStartup()};
    const BenchFloor image{"DrawImage 900x540", BenchFloor_DrawSkinPicture()};
    const BenchFloor empty{"empty repaint", BenchFloor_EmptyRepaint()};
    const BenchFloor query{"raw SQLite query", BenchFloor_RawStudyQuery(StudyDatabase(), kBenchPart, kListedItems)};
    std::printf("skin start-up (GDI+, before both windows): %.3f ms\n", skinStartup);
    BenchReport_Figure("start-up", skinned.startup, plain.startup, 1.5, bare);
    BenchReport_Figure("full redraw", skinned.fullRedraw, plain.fullRedraw, 1.5, image);
    BenchReport_Figure("page switch", skinned.pageSwitch, plain.pageSwitch, 1.5);
    BenchReport_Figure("list 300 items", skinned.listing, plain.listing, 1.5, query);
    BenchReport_Figure("resize", skinned.resize, plain.resize, 0);
    BenchReport_Figure("course switch", skinned.courseSwitch, plain.courseSwitch, 0);
    BenchReport_Figure("result window", skinned.resultWindow, plain.resultWindow, 0);
    BenchReport_AgainstFloor("hover repaint", skinned.hoverTick.value_or(0), empty, 2.0);
    BenchReport_Paints("one full redraw", skinned.redrawPaints, plain.redrawPaints,
                       "each visible control painted once per full redraw");
    BenchReport_Paints("page switch (item 2, then item 1: the study page)", skinned.switchPaints, plain.switchPaints,
                       nullptr);
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const std::string folder = FolderTree_TempPath("quendle_bench_" + std::to_string(GetCurrentProcessId()));
    // Wine hands out small process ids again: a run that was stopped may have left its copy behind.
    FolderTree_Remove(folder);
    if (!CourseCopy_Make(folder, false) || !AddBenchPart(folder + "\\pic\\lianxi\\dc.bmp"))
    {
        std::printf("ERROR: could not lay out the sample course in %s\n", folder.c_str());
        return 1;
    }
    RunDirectory_SetOverride(folder);
    FakeMediaPlayer player;
    MainWindow_SetPlayer(&player);
    FakeMessageBoxes boxes;
    Forms_SetMessageBoxes(&boxes);
    std::printf("course laid out in %s\n", folder.c_str());

    // The process's first window pays the display connection's set-up; no figure should.
    DestroyWindow(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    TutorObjects_Create();
    bool skinStarted = false;
    const double skinStartup = Bench_TimeOnce([&skinStarted] {
        skinStarted = ProgramSkin_Start();
    });
    if (!skinStarted)
    {
        for (const FakeMessageBoxes::Call &call : boxes.Calls())
            std::printf("ERROR: %s\n", call.text.c_str());
        Forms_SetMessageBoxes(nullptr);
        TutorObjects_Release();
        RunDirectory_SetOverride("");
        FolderTree_Remove(folder);
        return 1;
    }
    Bench_Check(Forms_Startup(), "the forms run time did not start");
    BenchMainWindow_WarmUp();
    const BenchMainWindowFigures plain = BenchMainWindow_Measure(false, kBenchPart, kListedItems);
    const BenchMainWindowFigures skinned = BenchMainWindow_Measure(true, kBenchPart, kListedItems);
    PrintFigures(skinned, plain, skinStartup);

    MainWindow_Connection().Close();
    MainWindow_SetPlayer(nullptr);
    for (const FakeMessageBoxes::Call &call : boxes.Calls())
        std::printf("a message box was shown: %s\n", call.text.c_str());
    Bench_Check(boxes.Calls().empty(), "the tutor showed message boxes");
    Forms_SetMessageBoxes(nullptr);
    TutorObjects_Release();
    g_skinManager.Shutdown();
    RunDirectory_SetOverride("");
    FolderTree_Remove(folder);
    return Bench_AnyCheckFailed() ? 1 : 0;
}
