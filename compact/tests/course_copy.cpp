#include "compact/tests/course_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "app/data/run_directory.h"
#include "platform/forms/forms_program.h"

namespace {

std::string g_copyFolder;

class CourseCopyEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(Forms_Startup());
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        g_copyFolder = std::string(temp) + "compact_test_" + std::to_string(GetCurrentProcessId());
        CourseCopy_RemoveTree(g_copyFolder);
        ASSERT_TRUE(CourseCopy_CopyTree(CourseCopy_Original(), g_copyFolder))
            << "cannot copy the run directory " << CourseCopy_Original();
        RunDirectory_SetOverride(g_copyFolder);
    }
    void TearDown() override
    {
        RunDirectory_SetOverride("");
        CourseCopy_RemoveTree(g_copyFolder);
    }
};

const auto *const g_environment = ::testing::AddGlobalTestEnvironment(new CourseCopyEnvironment);

}  // namespace

const std::string &CourseCopy_Folder()
{
    return g_copyFolder;
}

std::string CourseCopy_Original()
{
    return QUENDLE_RUN_DIR_WINE;
}

bool CourseCopy_Restore(const std::string &relativePath)
{
    return CopyFileA((CourseCopy_Original() + relativePath).c_str(), (g_copyFolder + relativePath).c_str(), FALSE) != 0;
}

bool CourseCopy_CopyTree(const std::string &from, const std::string &to)
{
    if (!CreateDirectoryA(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CourseCopy_CopyTree(from + "\\" + name, to + "\\" + name) && ok;
        else
            ok = CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE) && ok;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return ok;
}

void CourseCopy_RemoveTree(const std::string &folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                CourseCopy_RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}
