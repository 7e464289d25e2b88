#pragma once
// The benchmark's printed lines: each figure skinned, unskinned and their ratio beside its physical floor.
#include <optional>

#include "app/main/bench/bench_main_window.h"

struct BenchFloor
{
    const char *name = "";
    double ms = 0;
};

// A figure of both windows; a goal of 0 prints the ratio without a goal. A figure or floor of 0 ms or less is
// an error.
void BenchReport_Figure(const char *figure, double skinned, double unskinned, double goal,
                        std::optional<BenchFloor> floor = std::nullopt);
// A figure of the skinned window against its floor, with the ratio's goal.
void BenchReport_AgainstFloor(const char *figure, double skinned, BenchFloor floor, double goal);
// The paint counts of one redraw on both windows; the windows that break the rule are named. When `goal` is
// set, the rule is a goal of the skinned window, printed met or MISSED: each window that shows pixels painted
// once, no hidden one painted, nothing left to paint, and no window erased more often than without skin.
void BenchReport_Paints(const char *redraw, const BenchPaintTally &skinned, const BenchPaintTally &unskinned,
                        const char *goal);
