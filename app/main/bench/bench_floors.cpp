/*
 * Times four plain operations as a lower bound for the tutor's own figures: opening a window,
 * drawing a picture, repainting a small area and reading rows from SQLite. Each function also
 * checks its result, so that work which failed does not pass as fast work. BenchFloor_EmptyRepaint
 * uses the window class that BenchFloor_BareStartup registers, so the start-up figure has to be
 * taken first.
 */
#include "app/main/bench/bench_floors.h"

#include <windows.h>

#include <sqlite3.h>

#include <vector>

#include "app/data/course_schema.h"
#include "app/main/bench/bench_timing.h"
#include "app/main/tutor_pictures.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_image.h"
#include "platform/db/ansi_utf8.h"

namespace
{

const char kBareClass[] = "TutorBenchBare";

// BeginPaint and EndPaint draw nothing themselves but mark the area as painted; without them
// Windows would keep sending WM_PAINT.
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
    // RDW_UPDATENOW paints before the call returns, so the painting falls inside the caller's
    // timing.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return window;
}

} // namespace

double BenchFloor_BareStartup()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BareWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kBareClass;
    // A system colour given as a class brush must be its index plus 1.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    HWND window = nullptr;
    const double time = Bench_TimeOnce([&] {
        RegisterClassA(&windowClass);
        window = CreateBareWindow();
    });
    Bench_Check(window != nullptr, "the bare window could not be created");
    DestroyWindow(window);
    return time;
}

double BenchFloor_DrawSkinPicture()
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would yield
    // another one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 900, 540);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    GfxImage picture;
    // Loading stays outside the timed part.
    Bench_Check(picture.LoadFromBytes(TutorPicture_Bytes(kSkinPicture)), "the skin picture could not be read");
    const double time = Bench_Median([&] {
        GfxGraphics graphics;
        graphics.CreateFromHdc(dc);
        graphics.DrawImageRectI(picture, 0, 0, 900, 540);
    });
    // The centre pixel stands for the whole drawing, so the picture must not be black there.
    const COLORREF drawn = GetPixel(dc, 450, 270);
    Bench_Check(drawn != CLR_INVALID && drawn != 0, "DrawImage left the memory DC black");
    // The bitmap has to leave the DC before it can be deleted.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return time;
}

double BenchFloor_EmptyRepaint()
{
    HWND window = CreateBareWindow();
    const double time = Bench_Median([&] {
        RECT r{10, 10, 36, 28};
        // FALSE asks for no erasing, and UpdateWindow sends WM_PAINT straight to the window
        // procedure without the message queue.
        InvalidateRect(window, &r, FALSE);
        UpdateWindow(window);
    });
    Bench_Check(GetUpdateRect(window, nullptr, FALSE) == 0, "the empty repaint left its rectangle unpainted");
    DestroyWindow(window);
    return time;
}

double BenchFloor_RawStudyQuery(const std::string &database, const std::string &part, int rows)
{
    sqlite3 *db = nullptr;
    if (!Bench_Check(sqlite3_open_v2(AnsiToUtf8(database).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK,
                     "the study database could not be opened for the raw query"))
    {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // as well; closing a null one does nothing.
        sqlite3_close(db);
        return 0;
    }
    const std::string sql = std::string("SELECT * FROM ") + kStudyTable + " WHERE " + kStudyPartKey + " = ?";
    // The part name is converted because SQLite takes its text as UTF-8 here.
    const std::string partUtf8 = AnsiToUtf8(part);
    int found = 0;
    // Every sample prepares, runs and finalizes the statement anew, so the figure includes
    // compiling the SQL.
    const double time = Bench_Median([&] {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr);
        sqlite3_bind_text(query, 1, partUtf8.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::string> cells;
        // Reset for each sample, so the check after the loop sees the rows of the last run and not
        // a sum.
        found = 0;
        while (sqlite3_step(query) == SQLITE_ROW)
        {
            for (int column = 0; column < sqlite3_column_count(query); ++column)
            {
                // A NULL cell comes back as a null pointer and is stored as an empty string.
                const unsigned char *text = sqlite3_column_text(query, column);
                cells.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
            }
            ++found;
        }
        sqlite3_finalize(query);
    });
    sqlite3_close(db);
    Bench_Check(found == rows, "the raw query found " + std::to_string(found) + " rows, not " + std::to_string(rows));
    return time;
}
