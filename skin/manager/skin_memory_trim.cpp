/*
 * Empties the process's working set on a worker thread of its own for each trim, or runs an
 * override in its place.
 */
#include "skin/manager/skin_memory_trim.h"

#include <shlwapi.h>

#include <atomic>

namespace
{
// Atomic because worker threads read it while another thread may be replacing it.
std::atomic<void (*)()> g_trimOverride{nullptr};
int g_trimsStarted = 0;
} // namespace

void Skin_StartMemoryTrim()
{
    // Counted before the thread is created, so a start that fails counts too.
    ++g_trimsStarted;
    SHCreateThread(Skin_MemoryTrimThread, nullptr, 0, nullptr);
}

DWORD CALLBACK Skin_MemoryTrimThread(void *)
{
    Skin_RunMemoryTrim();
    return 0;
}

void Skin_RunMemoryTrim()
{
    if (void (*routine)() = g_trimOverride.load())
    {
        routine();
        return;
    }
    // With -1 for both limits Windows removes as many pages as it can; they fault back in when
    // next touched.
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

void Skin_OverrideMemoryTrim(void (*routine)())
{
    g_trimOverride.store(routine);
}

int Skin_MemoryTrimsStarted()
{
    return g_trimsStarted;
}
