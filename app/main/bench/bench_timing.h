#pragma once
// The benchmark's clock, its medians and its checks. A check that fails is printed as an error at once and
// makes the benchmark end with a failure; a goal that is missed is not a failed check.
#include <functional>
#include <string>

constexpr int kRepeats = 9;

double Bench_NowMs();
// One run of work, GDI's batch flushed, in ms.
double Bench_TimeOnce(const std::function<void()> &work);
// The median of `repeats` runs of work.
double Bench_Median(const std::function<void()> &work, int repeats = kRepeats);
// The median of the times that `sample` reports for itself, `repeats` of them.
double Bench_MedianOf(const std::function<double()> &sample, int repeats = kRepeats);

// Prints "ERROR: what" unless `holds`; returns holds.
bool Bench_Check(bool holds, const std::string &what);
bool Bench_AnyCheckFailed();
