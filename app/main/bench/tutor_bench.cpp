// The skinned tutor's benchmark: each figure printed beside its floor, measured in the same run, as a ratio.
// Start-up to the end of the main window's first painted frame against a bare window; one full redraw against
// one DrawImage of the skin picture; one caption-button hover repaint against an empty repaint; listing a
// study part of 300 items against the raw SQLite query. Runs on a copy of the sample course.
#include <windows.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/run_directory.h"
#include "app/main/program_skin_start.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/main/tutor_pictures.h"
#include "app/study/study_hall.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_image.h"
#include "platform/db/ansi_utf8.h"
#include "platform/db/db_connection.h"
#include "platform/forms/fake_message_boxes.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/forms/message_boxes.h"
#include "platform/media/fake_media.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "tests/support/course_copy.h"
#include "tests/support/folder_tree.h"

namespace
{

constexpr int kRepeats = 9;
constexpr int kListedItems = 300;
const char kBareClass[] = "TutorBenchBare";
const std::string kBenchPart = std::string("Bench") + kPartText;

double NowMs()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double TimeOnce(const std::function<void()> &work)
{
    const double start = NowMs();
    work();
    GdiFlush();
    return NowMs() - start;
}

// The median of kRepeats runs.
double Median(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i)
        times.push_back(TimeOnce(work));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(const char *figure, double measured, const char *floorName, double floor, double goal)
{
    const double ratio = floor > 0 ? measured / floor : 0;
    std::printf("%-16s %9.3f ms   floor %-22s %9.3f ms   ratio %7.2f   goal <= %.1f   %s\n", figure, measured,
                floorName, floor, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void PaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateBareWindow()
{
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kBareClass, "", WS_POPUP, 40, 40, 900, 620, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    PaintNow(window);
    return window;
}

// A bare window shown and painted, from its class registration on.
double BareStartup()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kBareClass;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    HWND window = nullptr;
    const double time = TimeOnce([&] {
        RegisterClassA(&windowClass);
        window = CreateBareWindow();
    });
    DestroyWindow(window);
    return time;
}

// The start-up of the program up to the end of the main window's first painted frame; nothing when the skin
// could not start.
std::optional<double> TutorStartup()
{
    bool started = false;
    const double time = TimeOnce([&started] {
        TutorObjects_Create();
        started = ProgramSkin_Start();
        if (!started)
            return;
        Forms_Startup();
        MainWindow_Form().Create();
        MainWindow_Form().StopTimer("公告提示时钟");
        ShowWindow(MainWindow_Form().Handle(), SW_SHOWNOACTIVATE);
        PaintNow(MainWindow_Form().Handle());
    });
    return started ? std::optional<double>(time) : std::nullopt;
}

double FullRedraw()
{
    HWND window = MainWindow_Form().Handle();
    SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(window));
    return Median([&] {
        record->fullRedraw = true;
        PaintNow(window);
    });
}

double DrawSkinPicture()
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 900, 540);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    GfxImage picture;
    picture.LoadFromBytes(TutorPicture_Bytes(kSkinPicture));
    const double time = Median([&] {
        GfxGraphics graphics;
        graphics.CreateFromHdc(dc);
        graphics.DrawImageRectI(picture, 0, 0, 900, 540);
    });
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return time;
}

// The pointer moved onto the close button and off it again; one hover repaint per move.
double CaptionHover()
{
    HWND window = MainWindow_Form().Handle();
    const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(window));
    const GfxRectF &r = record->captionButtons.At(record->captionButtons.Count())->rect;
    const LPARAM on = MAKELPARAM(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    const LPARAM off = MAKELPARAM(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height + 40));
    bool over = false;
    return Median([&] {
        over = !over;
        SendMessageA(window, WM_MOUSEMOVE, 0, over ? on : off);
        UpdateWindow(window);
    });
}

double EmptyRepaint()
{
    HWND window = CreateBareWindow();
    const double time = Median([&] {
        RECT r{10, 10, 36, 28};
        InvalidateRect(window, &r, FALSE);
        UpdateWindow(window);
    });
    DestroyWindow(window);
    return time;
}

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

double ListStudyPart()
{
    return Median([] {
        g_sqlText = StudyPartQuery(kBenchPart);
        StudyHall_FillList();
    });
}

// The same rows read straight from SQLite, every column the list shows.
double RawStudyQuery(const std::string &database)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(AnsiToUtf8(database).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string sql = std::string("SELECT * FROM ") + kStudyTable + " WHERE " + kStudyPartKey + " = ?";
    const std::string part = AnsiToUtf8(kBenchPart);
    int rows = 0;
    const double time = Median([&] {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr);
        sqlite3_bind_text(query, 1, part.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> cells;
        rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
        {
            for (int column = 0; column < sqlite3_column_count(query); ++column)
            {
                const unsigned char *text = sqlite3_column_text(query, column);
                cells.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
            }
            ++rows;
        }
        sqlite3_finalize(query);
    });
    sqlite3_close(db);
    if (rows != kListedItems)
        std::printf("the raw query found %d rows, not %d\n", rows, kListedItems);
    return time;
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
        std::printf("could not lay out the sample course in %s\n", folder.c_str());
        return 1;
    }
    RunDirectory_SetOverride(folder);
    FakeMediaPlayer player;
    MainWindow_SetPlayer(&player);
    FakeMessageBoxes boxes;
    Forms_SetMessageBoxes(&boxes);
    std::printf("course laid out in %s\n", folder.c_str());

    // The process's first window pays the display connection's set-up; neither figure should.
    DestroyWindow(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    const double bare = BareStartup();
    const std::optional<double> startup = TutorStartup();
    if (startup)
    {
        Report("start-up", *startup, "bare window", bare, 1.5);
        Report("full redraw", FullRedraw(), "DrawImage 900x540", DrawSkinPicture(), 10.0);
        Report("hover repaint", CaptionHover(), "empty repaint", EmptyRepaint(), 2.0);
        Report("list 300 items", ListStudyPart(), "raw SQLite query", RawStudyQuery(StudyDatabase()), 3.0);
        MainWindow_Form().Destroy();
        MainWindow_Connection().Close();
    }

    MainWindow_SetPlayer(nullptr);
    for (const FakeMessageBoxes::Call &call : boxes.Calls())
        std::printf("a message box was shown: %s\n", call.text.c_str());
    Forms_SetMessageBoxes(nullptr);
    TutorObjects_Release();
    g_skinManager.Shutdown();
    RunDirectory_SetOverride("");
    FolderTree_Remove(folder);
    return startup ? 0 : 1;
}
