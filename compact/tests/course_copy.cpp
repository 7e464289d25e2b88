/*
 * Copies the run directory into a temporary folder before the first test, points the data store at
 * it, and undoes both after the last one.
 */
#include "compact/tests/course_copy.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "app/data/run_directory.h"
#include "platform/forms/forms_program.h"
#include "tests/support/folder_tree.h"

namespace
{

std::string g_copyFolder;

class CourseCopyEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(Forms_Startup());
        // The process id keeps test programs running at the same time out of each other's folder.
        g_copyFolder = FolderTree_TempPath("compact_test_" + std::to_string(GetCurrentProcessId()));
        ASSERT_TRUE(CourseCopy_Make(g_copyFolder, true)) << "cannot copy the run directory " << CourseCopy_Original();
        RunDirectory_SetOverride(g_copyFolder);
    }
    void TearDown() override
    {
        RunDirectory_SetOverride("");
        FolderTree_Remove(g_copyFolder);
    }
};

const auto *const g_environment = ::testing::AddGlobalTestEnvironment(new CourseCopyEnvironment);

} // namespace

const std::string &CourseCopy_Folder()
{
    return g_copyFolder;
}
