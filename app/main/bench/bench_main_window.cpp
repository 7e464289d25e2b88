/*
 * Measures the main window from creation to closing, once per call with or without the skin.
 * Startup creates the window and the other figures reuse it in a fixed order, each leaving it
 * ready for the next: the page switches end on the study page, where the listing then needs its
 * list visible. Timed figures count wrong outcomes inside the samples and check them afterwards.
 * Paint tallies are separate runs, so that counting does not weigh on the times. The course and
 * result windows run their own modal loops and are watched from a timer.
 */
#include "app/main/bench/bench_main_window.h"

#include <windows.h>

#include <functional>
#include <vector>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_settings.h"
#include "app/main/bench/bench_caption_hover.h"
#include "app/main/bench/bench_timing.h"
#include "app/main/course_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/practice/result_window.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"

namespace
{

// The expensive figures: each sample draws the whole window or opens one.
constexpr int kWindowRepeats = 5;

const char kStudyPage[] = "学习大厅页";
const char kPracticePage[] = "练习大厅页";
const char kStudyList[] = "全文学习列表框";

HWND MainHandle()
{
    return MainWindow_Form().Handle();
}

// Paints the window and all its children before returning, so a timing around it covers the
// drawing and not just the request.
void RedrawAll(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool NothingLeftToPaint(HWND top)
{
    for (HWND window : PaintCounter_WindowTree(top))
        if (PaintCounter_HasPendingPaint(window))
            return false;
    return true;
}

// The skinned window is switched through its navigation bar, the plain one by calling the handler
// itself. The update at the end draws what the switch left pending in the main window.
void SelectNavItem(int item)
{
    if (MainWindow_IsSkinned())
        MainWindow_SelectNavItem(item, true);
    else
        MainWindow_OnNavItem(item);
    UpdateWindow(MainHandle());
}

// IsWindowVisible also looks at the parents, so a page counts as shown only while the main window
// is visible too.
bool PageShown(const char *page)
{
    return IsWindowVisible(MainWindow_Form()[page].Handle()) != 0;
}

// Turns the counter's results into plain numbers and text. treeNames and tree run in parallel, one
// entry per window of the tree, while the totals add up every window the counter saw.
BenchPaintTally Tally(const PaintCounter &counter, const PaintRuleBreaks &breaks, const std::vector<HWND> &shown,
                      const std::vector<HWND> &hidden)
{
    BenchPaintTally tally;
    for (HWND window : PaintCounter_WindowTree(MainHandle()))
    {
        tally.treeNames.push_back(PaintCounter_Describe(window));
        tally.tree.push_back(counter.Of(window));
    }
    tally.shown = static_cast<int>(shown.size());
    tally.hidden = static_cast<int>(hidden.size());
    for (const auto &[window, count] : counter.All())
    {
        tally.paints += count.paints;
        tally.erases += count.erases;
    }
    tally.breaks = breaks;
    // Adds one readable line for each window that broke a rule, with the rule in front.
    const auto name = [&tally](const char *what, const std::vector<HWND> &windows) {
        for (HWND window : windows)
            tally.named.push_back(std::string(what) + ": " + PaintCounter_Describe(window));
    };
    name("unpainted", breaks.unpainted);
    name("painted again", breaks.repainted);
    name("erased again", breaks.erasedAgain);
    name("hidden painted", breaks.hiddenPainted);
    name("left pending", breaks.leftPending);
    return tally;
}

// Puts each window of the tree into exactly one of the two lists, which PaintCounter_Check then
// holds to different rules.
void SplitTree(HWND top, std::vector<HWND> &shown, std::vector<HWND> &hidden)
{
    for (HWND window : PaintCounter_WindowTree(top))
        (PaintCounter_ShowsPixels(window) ? shown : hidden).push_back(window);
}

// One full redraw; a skinned form recomposes its frame.
void FullRedraw()
{
    HWND window = MainHandle();
    // Without a skin there is no record, and the plain redraw below is all that happens.
    if (SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(window)))
        record->fullRedraw = true;
    RedrawAll(window);
}

// Times creation, showing and the first complete paint together. The compose count is read
// beforehand, so a skinned window that never drew its frame shows up as an unchanged count.
double Startup()
{
    const int redraws = Skin_FullRedrawCount();
    bool created = false;
    const double time = Bench_TimeOnce([&] {
        created = MainWindow_Form().Create();
        // Stopped right after creation, so its ticks cannot disturb the figures that follow.
        MainWindow_Form().StopTimer("公告提示时钟");
        ShowWindow(MainHandle(), SW_SHOWNOACTIVATE);
        RedrawAll(MainHandle());
    });
    Bench_Check(created && IsWindowVisible(MainHandle()), "the main window was not created and shown");
    Bench_Check(NothingLeftToPaint(MainHandle()), "the main window's first frame left windows unpainted");
    if (MainWindow_IsSkinned())
        Bench_Check(Skin_FullRedrawCount() > redraws, "the skinned main window never composed its frame");
    return time;
}

// Only FullRedraw itself is timed; the compose count is compared outside the sample. A skinned
// window must compose exactly once per redraw, so both a missing and a second composition count as
// wrong.
double MeasureFullRedraw()
{
    const bool skinned = MainWindow_IsSkinned();
    int wrongCounts = 0;
    const double time = Bench_MedianOf([&] {
        const int before = Skin_FullRedrawCount();
        const double sample = Bench_TimeOnce(FullRedraw);
        wrongCounts += skinned && Skin_FullRedrawCount() != before + 1 ? 1 : 0;
        return sample;
    });
    Bench_Check(wrongCounts == 0, std::to_string(wrongCounts) + " full redraws did not compose the frame once each");
    Bench_Check(NothingLeftToPaint(MainHandle()), "a full redraw left windows unpainted");
    return time;
}

BenchPaintTally CountFullRedraw()
{
    // The counter has to exist before the redraw it is to count.
    PaintCounter counter;
    FullRedraw();
    std::vector<HWND> shown;
    std::vector<HWND> hidden;
    SplitTree(MainHandle(), shown, hidden);
    return Tally(counter, PaintCounter_Check(counter, shown, hidden), shown, hidden);
}

// One sample is two switches, to the practice page and back, so the figure covers the pair. Each
// time the other page must be hidden as well.
double MeasurePageSwitch()
{
    int wrongPages = 0;
    const double time = Bench_Median([&] {
        SelectNavItem(2);
        wrongPages += PageShown(kPracticePage) && !PageShown(kStudyPage) ? 0 : 1;
        SelectNavItem(1);
        wrongPages += PageShown(kStudyPage) && !PageShown(kPracticePage) ? 0 : 1;
    });
    Bench_Check(wrongPages == 0, std::to_string(wrongPages) + " page switches did not show their page");
    Bench_Check(NothingLeftToPaint(MainHandle()), "a page switch left windows unpainted");
    return time;
}

// The switch back to the study page: its windows painted once each, the hidden ones not at all.
BenchPaintTally CountPageSwitch()
{
    // The switch away comes before the counter is created and is therefore not counted.
    SelectNavItem(2);
    PaintCounter counter;
    SelectNavItem(1);
    HWND page = MainWindow_Form()[kStudyPage].Handle();
    std::vector<HWND> shown;
    std::vector<HWND> hidden;
    std::vector<HWND> pageShown;
    SplitTree(MainHandle(), shown, hidden);
    // IsChild is false for the page itself, hence the separate comparison.
    for (HWND window : shown)
        if (window == page || IsChild(page, window))
            pageShown.push_back(window);
    BenchPaintTally tally = Tally(counter, PaintCounter_Check(counter, pageShown, hidden), pageShown, hidden);
    // Shown windows outside the page did not have to paint for this switch. Those that did are
    // counted on their own and named.
    for (HWND window : shown)
        if (window != page && !IsChild(page, window) && counter.Of(window).paints > 0)
        {
            ++tally.paintedElsewhere;
            tally.named.push_back("painted outside the page: " + PaintCounter_Describe(window));
        }
    return tally;
}

double MeasureListing(const std::string &part, int items)
{
    Control list = MainWindow_Form()[kStudyList];
    int wrongRows = 0;
    const double time = Bench_Median([&] {
        // StudyHall_FillList takes no arguments; the query reaches it through g_sqlText, which
        // must be set first.
        g_sqlText = StudyPartQuery(part);
        StudyHall_FillList();
        UpdateWindow(MainHandle());
        wrongRows += list.RowCount() == items ? 0 : 1;
    });
    Bench_Check(wrongRows == 0, "the study list did not hold " + std::to_string(items) + " rows after listing");
    // The study page must be in front here, as the page switches leave it.
    Bench_Check(IsWindowVisible(list.Handle()) && NothingLeftToPaint(list.Handle()), "the listed rows were not drawn");
    return time;
}

// One sample grows the window to the full screen size and puts it back, with a repaint after each
// step. The outer rectangle is saved first and must be restored exactly, so the next sample and
// the later figures start from the same size.
double MeasureResize()
{
    HWND window = MainHandle();
    RECT outer{};
    GetWindowRect(window, &outer);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    const bool skinned = MainWindow_IsSkinned();
    int wrong = 0;
    const double time = Bench_Median(
        [&] {
            const int redraws = Skin_FullRedrawCount();
            SetWindowPos(window, nullptr, 0, 0, screenWidth, screenHeight, flags);
            UpdateWindow(window);
            RECT grown{};
            GetWindowRect(window, &grown);
            wrong += grown.right - grown.left == screenWidth ? 0 : 1;
            SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                         flags);
            UpdateWindow(window);
            RECT back{};
            GetWindowRect(window, &back);
            wrong += EqualRect(&back, &outer) ? 0 : 1;
            // Two size changes must compose the skinned frame at least twice; more is accepted.
            wrong += skinned && Skin_FullRedrawCount() < redraws + 2 ? 1 : 0;
        },
        kWindowRepeats);
    Bench_Check(wrong == 0, "a resize did not reach its size or did not recompose the frame");
    Bench_Check(NothingLeftToPaint(window), "a resize left windows unpainted");
    return time;
}

// What the timer callback needs to know about the window being opened. A shownAt of 0 means that
// it has not been seen yet.
struct ModalWatch
{
    Form *modal = nullptr;
    std::function<void()> inside;
    double shownAt = 0;
};
// Global because a timer callback receives no pointer of its own; only one modal opening can be
// watched at a time.
ModalWatch g_watch;

// Runs from the modal window's message loop. Windows delivers timer messages only when nothing
// more urgent waits, painting included, so by the first tick that finds the window visible it has
// been drawn. Earlier ticks return and leave the timer running.
void CALLBACK OnModalWaiting(HWND, UINT, UINT_PTR id, DWORD)
{
    if (!g_watch.modal->IsOpen() || !g_watch.modal->IsVisible())
        return;
    // Stopped before `inside` runs, so that messages handled in there cannot start this a second
    // time.
    KillTimer(nullptr, id);
    g_watch.shownAt = Bench_NowMs();
    g_watch.inside();
    // `inside` may have closed the window already. If not, it is closed here, since `open` returns
    // only after that.
    if (g_watch.modal->IsOpen())
        g_watch.modal->Close();
}

// Runs `open`, which shows `modal` and returns once it has closed, and `inside` once the modal loop first
// waits (the window drawn, its messages handled). Returns the time from the start of `open` to then, or -1
// when the window never showed.
double TimeModalOpening(Form &modal, const std::function<void()> &open, const std::function<void()> &inside)
{
    g_watch = ModalWatch{&modal, inside, 0};
    // With no window given, SetTimer picks the id itself, and the callback gets it back for
    // KillTimer. The opening time includes the wait for the next tick.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnModalWaiting);
    const double start = Bench_NowMs();
    open();
    // Needed when the window never showed; otherwise the callback has already removed the timer.
    KillTimer(nullptr, timer);
    return g_watch.shownAt > 0 ? g_watch.shownAt - start : -1;
}

// Returns -1 when the database does not open, a count no list can match, so the course switch
// check fails.
int CourseCount()
{
    DbConnection connection;
    if (!connection.Open(StudyDatabase(), ""))
        return -1;
    RecordSet records(connection);
    records.Open(CourseListQuery());
    return records.RecordCount();
}

// Adds the time to open the course window to the time from the click on its OK button until the
// main window is drawn again. The picking in between is left out: an opening of 60 ms, a click at
// 1070 and an end at 1100 give 60 + 30 = 90.
double MeasureCourseSwitch()
{
    Form &course = CourseWindow_Form();
    const int courses = CourseCount();
    int wrong = 0;
    const double time = Bench_MedianOf(
        [&] {
            double okAt = 0;
            std::string picked;
            const double opening = TimeModalOpening(course, CourseWindow_OnCourseButton, [&] {
                Control list = course["课程列表框"];
                wrong += list.RowCount() == courses && courses > 0 ? 0 : 1;
                list.SelectRow(0);
                // Remembered to compare with the course name that the settings hold after closing.
                picked = list.Cell(0, 0);
                okAt = Bench_NowMs();
                // SendMessage returns only after the click has been handled.
                SendMessageA(course["确定按钮"].Handle(), BM_CLICK, 0, 0);
            });
            UpdateWindow(MainHandle());
            // Sends off the batched drawing before the end time is taken.
            GdiFlush();
            const double closed = Bench_NowMs();
            // An opening of -1 means the window never showed, which counts as wrong here instead
            // of passing as a short time.
            wrong += opening >= 0 && !course.IsOpen() && CourseSelection_Read().courseName == picked ? 0 : 1;
            return opening + (closed - okAt);
        },
        kWindowRepeats);
    Bench_Check(wrong == 0, "a course switch did not list the courses, store the pick and close");
    Bench_Check(NothingLeftToPaint(MainHandle()), "the main window was left unpainted after the course window");
    return time;
}

// Times the opening only. The inner function merely checks the list and the painting, so closing
// is left to OnModalWaiting.
double MeasureResultWindow()
{
    Form &result = ResultWindow_Form();
    int wrong = 0;
    const double time = Bench_MedianOf(
        [&] {
            const double opening = TimeModalOpening(
                result,
                [] {
                    ResultWindow_Show(MainHandle(), {});
                },
                [&] {
                    wrong += result["题目列表框"].RowCount() > 0 && NothingLeftToPaint(result.Handle()) ? 0 : 1;
                });
            UpdateWindow(MainHandle());
            wrong += opening >= 0 && !result.IsOpen() ? 0 : 1;
            return opening;
        },
        kWindowRepeats);
    Bench_Check(wrong == 0, "the result window did not open with its list drawn, or did not close");
    return time;
}

} // namespace

// Skin choice and program state are set before Startup creates the window. The hover figure needs
// a skin record and is taken only with the skin; without it that field keeps its initial value. At
// the end the window is destroyed and the skin switched back on, whichever way the run was made.
BenchMainWindowFigures BenchMainWindow_Measure(bool skinned, const std::string &listedPart, int listedItems)
{
    MainWindow_SetSkinned(skinned);
    ProgramState_Reset();
    BenchMainWindowFigures figures;
    figures.startup = Startup();
    figures.fullRedraw = MeasureFullRedraw();
    figures.redrawPaints = CountFullRedraw();
    figures.pageSwitch = MeasurePageSwitch();
    figures.switchPaints = CountPageSwitch();
    figures.listing = MeasureListing(listedPart, listedItems);
    if (skinned)
        figures.hoverTick = BenchHover_FadeTick(MainHandle());
    figures.resize = MeasureResize();
    figures.courseSwitch = MeasureCourseSwitch();
    figures.resultWindow = MeasureResultWindow();
    MainWindow_Form().Destroy();
    MainWindow_SetSkinned(true);
    return figures;
}

// Goes through the unskinned start-up once without timing it, so that first-use costs are paid
// before the measured runs. Like a measured run it leaves no window behind and the skin switched
// on.
void BenchMainWindow_WarmUp()
{
    MainWindow_SetSkinned(false);
    ProgramState_Reset();
    Bench_Check(MainWindow_Form().Create(), "the main window without skin could not be created");
    MainWindow_Form().StopTimer("公告提示时钟");
    ShowWindow(MainHandle(), SW_SHOWNOACTIVATE);
    RedrawAll(MainHandle());
    MainWindow_Form().Destroy();
    MainWindow_SetSkinned(true);
}
