/*
 * Yields the override when one is set, else the folder part of the running program's path. The
 * path is looked up again on each call.
 */
#include "app/data/run_directory.h"

#include <windows.h>

#include <vector>

#include "app/data/path_text.h"

namespace
{

std::string &Override()
{
    static std::string folder;
    return folder;
}

std::string ProgramFile()
{
    std::vector<char> buffer(MAX_PATH);
    for (;;)
    {
        DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::string();
        // A length equal to the buffer size means a cut path, so the buffer doubles from 260 to
        // 520 and so on.
        if (length < buffer.size())
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string RunDirectory()
{
    if (!Override().empty())
        return Override();
    return PathText_Parent(ProgramFile());
}

void RunDirectory_SetOverride(const std::string &folder)
{
    Override() = folder;
}
