/*
 * Fills a test's folder from the build's run directory, as a whole or one file at a time.
 */
#include "tests/support/course_copy.h"

#include <windows.h>

#include "tests/support/folder_tree.h"

std::string CourseCopy_Original()
{
    return QUENDLE_RUN_DIR_WINE;
}

bool CourseCopy_Make(const std::string &folder, bool withPrograms)
{
    // Copying over an old folder would leave an earlier run's extra files in it.
    FolderTree_Remove(folder);
    return FolderTree_Copy(CourseCopy_Original(), folder, withPrograms);
}

bool CourseCopy_Restore(const std::string &folder, const std::string &relativePath)
{
    return CopyFileA((CourseCopy_Original() + relativePath).c_str(), (folder + relativePath).c_str(), FALSE) != 0;
}
