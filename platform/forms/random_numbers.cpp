/*
 * Keeps one Mersenne Twister generator and a flag that both ways of seeding set, so clock seeding
 * happens at most once and never overrides a fixed seed.
 */
#include "platform/forms/random_numbers.h"

#include <windows.h>

#include <random>

namespace
{
std::mt19937 &Generator()
{
    static std::mt19937 generator;
    return generator;
}

bool g_seeded = false;
} // namespace

void Forms_SeedRandomFromClock()
{
    if (g_seeded)
        return;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    Generator().seed(static_cast<unsigned>(now.QuadPart ^ (now.QuadPart >> 32) ^ GetTickCount()));
    g_seeded = true;
}

void Forms_SeedRandom(unsigned seed)
{
    Generator().seed(seed);
    g_seeded = true;
}

int Forms_Random(int low, int high)
{
    // Runs before the range check, so even (5, 3), which returns 5, seeds the generator.
    Forms_SeedRandomFromClock();
    if (high <= low)
        return low;
    std::uniform_int_distribution<int> range(low, high);
    return range(Generator());
}
