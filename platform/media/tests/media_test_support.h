#pragma once
// Shared helpers of the media tests: fixture paths and a bounded wait.
#include <windows.h>

#include <functional>
#include <string>

inline std::string FixturePath(const std::string &name)
{
    return std::string(MEDIA_FIXTURES_DIR) + "\\" + name;
}

inline std::string ScratchPath(const std::string &name)
{
    return std::string(MEDIA_SCRATCH_DIR) + "\\" + name;
}

// Polls condition every 20 ms for up to limitMs; returns whether it became true.
inline bool WaitFor(const std::function<bool()> &condition, int limitMs = 15000)
{
    for (int waited = 0; waited < limitMs; waited += 20)
    {
        if (condition())
            return true;
        Sleep(20);
    }
    return condition();
}
