/*
 * Prints the benchmark's figures and paint tallies to standard output, one block per call, for the
 * skinned window beside the one without skin. Times that are not above 0 go through Bench_Check,
 * which marks the whole run as failed, while a missed goal is only printed. Each ratio is worked
 * out here from the raw times, with a zero divisor giving 0, and the helpers build the text for
 * the goal, the floor and the counts.
 */
#include "app/main/bench/bench_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/main/bench/bench_timing.h"

namespace
{

// Caps both lists of windows, the rule breaks and the extra erases, so that one bad redraw does
// not flood the output.
constexpr size_t kNamedWindows = 8;

void CheckPositive(const char *figure, const char *what, double ms)
{
    Bench_Check(ms > 0, std::string(figure) + ": " + what + " measured " + std::to_string(ms) + " ms");
}

// Compares the unrounded ratio: 1.504 against a goal of 1.5 is MISSED although the caller prints
// it as 1.50. A ratio equal to the goal is met.
std::string Goal(double ratio, double goal)
{
    char text[48];
    std::snprintf(text, sizeof text, "goal <= %.1f %-6s", goal, ratio <= goal ? "met" : "MISSED");
    return text;
}

// Gives an empty text without a floor. The factor is rounded to a whole number: 12 ms over a floor
// of 0.5 ms prints x24, and a floor of 0 prints x0 instead of dividing by it.
std::string FloorText(const std::optional<BenchFloor> &floor, double skinned)
{
    if (!floor)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "floor %-18s %8.3f ms (x%.0f)", floor->name, floor->ms,
                  floor->ms > 0 ? skinned / floor->ms : 0.0);
    return text;
}

std::string Counts(const BenchPaintTally &t)
{
    const PaintRuleBreaks &b = t.breaks;
    char text[200];
    std::snprintf(text, sizeof text,
                  "%3d shown, %3d hidden: %3d WM_PAINT, %3d WM_ERASEBKGND; unpainted %d, painted again %d, erased "
                  "again %d, hidden painted %d, left pending %d",
                  t.shown, t.hidden, t.paints, t.erases, static_cast<int>(b.unpainted.size()),
                  static_cast<int>(b.repainted.size()), static_cast<int>(b.erasedAgain.size()),
                  static_cast<int>(b.hiddenPainted.size()), static_cast<int>(b.leftPending.size()));
    std::string line = text;
    // Only a page switch can fill this count, so the line stays shorter for other redraws.
    if (t.paintedElsewhere > 0)
        line += "; painted outside the page " + std::to_string(t.paintedElsewhere);
    return line;
}

// The windows the skinned tree erases more often than the same window of the tree without skin.
std::vector<std::string> ErasedMoreThanPlain(const BenchPaintTally &skinned, const BenchPaintTally &plain)
{
    std::vector<std::string> windows;
    // The trees are compared index by index, which means something only if both hold the same
    // windows in the same order. Different sizes fail the run and give an empty list.
    if (!Bench_Check(skinned.tree.size() == plain.tree.size(),
                     "the skinned main window has another number of windows than the one without skin"))
        return windows;
    for (size_t i = 0; i < skinned.tree.size(); ++i)
        if (skinned.tree[i].erases > plain.tree[i].erases)
            windows.push_back(skinned.treeNames[i]);
    return windows;
}

// With 11 named breaks this prints the first 8 and then "and 3 more".
void NameBreaks(const BenchPaintTally &t)
{
    for (size_t i = 0; i < t.named.size() && i < kNamedWindows; ++i)
        std::printf("      %s\n", t.named[i].c_str());
    if (t.named.size() > kNamedWindows)
        std::printf("      and %d more\n", static_cast<int>(t.named.size() - kNamedWindows));
}

} // namespace

void BenchReport_Figure(const char *figure, double skinned, double unskinned, double goal,
                        std::optional<BenchFloor> floor)
{
    CheckPositive(figure, "the skinned window", skinned);
    CheckPositive(figure, "the window without skin", unskinned);
    if (floor)
        CheckPositive(figure, floor->name, floor->ms);
    const double ratio = unskinned > 0 ? skinned / unskinned : 0;
    // A goal of 0 leaves its column blank. The texts from Goal and FloorText are temporaries that
    // live until printf returns, so their c_str pointers stay valid for the call.
    std::printf("%-15s skinned %9.3f ms  unskinned %9.3f ms  ratio %5.2f  %-17s  %s\n", figure, skinned, unskinned,
                ratio, goal > 0 ? Goal(ratio, goal).c_str() : "", FloorText(floor, skinned).c_str());
}

void BenchReport_AgainstFloor(const char *figure, double skinned, BenchFloor floor, double goal)
{
    CheckPositive(figure, "the skinned window", skinned);
    CheckPositive(figure, floor.name, floor.ms);
    const double ratio = floor.ms > 0 ? skinned / floor.ms : 0;
    std::printf("%-15s skinned %9.3f ms  floor %-18s %8.3f ms  ratio %5.2f  %s\n", figure, skinned, floor.name,
                floor.ms, ratio, Goal(ratio, goal).c_str());
}

void BenchReport_Paints(const char *redraw, const BenchPaintTally &skinned, const BenchPaintTally &unskinned,
                        const char *goal)
{
    // A redraw that reached no window would have no repeated paints to report and could look
    // perfect, so both tallies must show real work first.
    Bench_Check(skinned.shown > 0 && skinned.paints > 0, std::string(redraw) + ": the skinned window painted nothing");
    Bench_Check(unskinned.shown > 0 && unskinned.paints > 0,
                std::string(redraw) + ": the window without skin painted nothing");
    std::printf("paints, %s\n", redraw);
    std::printf("  skinned    %s\n", Counts(skinned).c_str());
    NameBreaks(skinned);
    std::printf("  unskinned  %s\n", Counts(unskinned).c_str());
    NameBreaks(unskinned);
    const std::vector<std::string> erasedMore = ErasedMoreThanPlain(skinned, unskinned);
    std::printf("  skinned windows erased more often than without skin: %d\n", static_cast<int>(erasedMore.size()));
    for (size_t i = 0; i < erasedMore.size() && i < kNamedWindows; ++i)
        std::printf("      %s\n", erasedMore[i].c_str());
    // erasedAgain is printed but left out of the goal; the comparison with the plain tree takes
    // its place. A window erased twice in both trees passes, one erased twice against once does
    // not.
    const PaintRuleBreaks &b = skinned.breaks;
    const bool met = b.unpainted.empty() && b.repainted.empty() && b.hiddenPainted.empty() && b.leftPending.empty() &&
                     erasedMore.empty();
    if (goal != nullptr)
        std::printf("  goal: %s: %s\n", goal, met ? "met" : "MISSED");
}
