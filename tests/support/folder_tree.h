#pragma once
// Test support: folders with all below them, copied and removed, and paths in the temporary folder.
#include <string>

// The temporary folder followed by name (code page 936).
std::string FolderTree_TempPath(const std::string &name);
// Copies folder `from` with all below it into `to`, which may exist; the programs (*.exe) only when
// withPrograms. False when something could not be copied; what could be copied stays.
bool FolderTree_Copy(const std::string &from, const std::string &to, bool withPrograms = true);
// Removes a folder with all below it; what cannot be removed stays.
void FolderTree_Remove(const std::string &folder);
