/*
 * Copies and deletes folder trees by recursion over one shared directory walk. ForEachEntry lists
 * a single folder and hands each entry to a lambda, which calls its own function again for a
 * subfolder and the file API for a file. Both walks carry on past an entry that fails; only the
 * copy reports it.
 */
#include "tests/support/folder_tree.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace
{

// Calls visit(name, isFolder) for every entry of folder but "." and ".."; false when it cannot be read.
bool ForEachEntry(const std::string &folder, const std::function<void(const std::string &, bool)> &visit)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // Closes the search on every way out, even if visit throws.
    const std::unique_ptr<void, decltype(&FindClose)> searchGuard(search, &FindClose);
    do
    {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            visit(name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileA(search, &found));
    return true;
}

bool IsProgram(const std::string &name)
{
    // '.' is never a trail byte, so a byte comparison of the ending is safe in code page 936.
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".exe") == 0;
}

} // namespace

std::string FolderTree_TempPath(const std::string &name)
{
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA ends its path with a backslash, so name is appended directly.
    return std::string(folder) + name;
}

bool FolderTree_Copy(const std::string &from, const std::string &to, bool withPrograms)
{
    if (!CreateDirectoryA(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    bool ok = true;
    const bool read = ForEachEntry(from, [&](const std::string &name, bool isFolder) {
        const std::string source = from + "\\" + name;
        const std::string target = to + "\\" + name;
        // Each call stands left of `&& ok` so that it still runs after an earlier failure; with
        // `ok` first, one failed file would stop the rest from being copied.
        if (isFolder)
            ok = FolderTree_Copy(source, target, withPrograms) && ok;
        else if (withPrograms || !IsProgram(name))
            ok = CopyFileA(source.c_str(), target.c_str(), FALSE) && ok;
    });
    return read && ok;
}

void FolderTree_Remove(const std::string &folder)
{
    ForEachEntry(folder, [&](const std::string &name, bool isFolder) {
        const std::string path = folder + "\\" + name;
        if (isFolder)
            FolderTree_Remove(path);
        else
            DeleteFileA(path.c_str());
    });
    // Only an empty folder can be removed, so one file that resists deletion keeps every folder
    // above it up to the root of the call.
    RemoveDirectoryA(folder.c_str());
}
