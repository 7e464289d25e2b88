#pragma once
// Test folders and database files, made and read with SQLite's UTF-16 calls, apart from the code under test.
// Paths and SQL are code page 936 texts.
#include <string>

class TempFolder
{
public:
    // A new empty folder under the temporary folder whose name ends in nameHint.
    explicit TempFolder(const std::string &nameHint);
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &Path() const
    {
        return path_;
    }
    // Path + "\" + relative.
    std::string File(const std::string &relative) const
    {
        return path_ + "\\" + relative;
    }

private:
    std::string path_;
};

bool Fixture_FileExists(const std::string &path);
// Writes bytes as the whole file; returns false on failure.
bool Fixture_WriteFile(const std::string &path, const std::string &bytes);
std::string Fixture_ReadFile(const std::string &path);
// Creates a database file and runs the statements of sql in it; returns false on any failure.
bool Fixture_CreateDatabase(const std::string &path, const std::string &sql);
// The first column of the first row of sql, as the UTF-8 bytes stored in the file; "<none>" without a row.
std::string Fixture_QueryUtf8(const std::string &path, const std::string &sql);
