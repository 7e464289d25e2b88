/*
 * Starts programs with CreateProcessA, opens web addresses through the shell and holds the
 * process-wide pointer that decides which launcher callers get. While that pointer is null, they
 * get one shared instance, created on first use.
 */
#include "platform/forms/program_launcher.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace
{
ProgramLauncher *g_launcher = nullptr;

bool StartsWithNoCase(const std::string &text, const char *prefix)
{
    size_t n = strlen(prefix);
    return text.size() >= n && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str(), static_cast<int>(n),
                                              prefix, static_cast<int>(n)) == CSTR_EQUAL;
}
} // namespace

bool Forms_IsWebAddress(const std::string &address)
{
    if (StartsWithNoCase(address, "http://"))
        return address.size() > 7;
    if (StartsWithNoCase(address, "https://"))
        return address.size() > 8;
    return false;
}

bool ShellProgramLauncher::StartProgram(const std::string &path, const std::string &workingDirectory)
{
    if (path.empty())
        return false;
    // The program is named by its path alone; the command line carries only that path, quoted.
    std::string line = "\"" + path + "\"";
    // CreateProcessA takes the command line as a writable buffer, hence this copy with its own
    // terminator.
    std::vector<char> command(line.begin(), line.end());
    command.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    BOOL ok = CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process);
    if (!ok)
        return false;
    // Closing the handles does not end the started program; it just releases this process's
    // references to it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool ShellProgramLauncher::OpenAddress(const std::string &address)
{
    if (!Forms_IsWebAddress(address))
        return false;
    auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteA reports success as a value above 32; lower values are error codes.
    return result > 32;
}

ProgramLauncher &Forms_Launcher()
{
    static ShellProgramLauncher real;
    return g_launcher != nullptr ? *g_launcher : real;
}

void Forms_SetLauncher(ProgramLauncher *launcher)
{
    g_launcher = launcher;
}
