/*
 * Times work with the performance counter and keeps one failure flag for the process. Bench_Median
 * feeds Bench_TimeOnce into Bench_MedianOf, and Bench_Check sets the flag, which is not cleared
 * again, for main to read at the end.
 */
#include "app/main/bench/bench_timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
bool g_failed = false;
} // namespace

double Bench_NowMs()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Bench_TimeOnce(const std::function<void()> &work)
{
    const double start = Bench_NowMs();
    work();
    // GDI batches drawing calls per thread; without the flush, drawing still queued would fall
    // outside the measured time.
    GdiFlush();
    return Bench_NowMs() - start;
}

double Bench_Median(const std::function<void()> &work, int repeats)
{
    return Bench_MedianOf(
        [&work] {
            return Bench_TimeOnce(work);
        },
        repeats);
}

double Bench_MedianOf(const std::function<double()> &sample, int repeats)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i)
        times.push_back(sample());
    std::sort(times.begin(), times.end());
    // With 9 repeats this is index 4, the true middle; an even count takes the upper of the two
    // middle values. repeats must be at least 1.
    return times[times.size() / 2];
}

bool Bench_Check(bool holds, const std::string &what)
{
    if (!holds)
    {
        std::printf("ERROR: %s\n", what.c_str());
        g_failed = true;
    }
    return holds;
}

bool Bench_AnyCheckFailed()
{
    return g_failed;
}
