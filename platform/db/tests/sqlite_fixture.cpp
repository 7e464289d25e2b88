/*
 * Test support that builds and inspects plain files and SQLite databases on disk. Database paths
 * and SQL texts pass through one conversion from code page 936 to UTF-16 before they reach SQLite.
 * Each database helper opens its own connection, and a small owner closes it on every way out, so
 * no connection is left holding a file when a test folder is removed.
 */
#include "platform/db/tests/sqlite_fixture.h"

#include <windows.h>

#include <sqlite3.h>

#include "tests/support/folder_tree.h"

namespace
{

std::wstring Wide(const std::string &ansi)
{
    // A character takes one or two bytes in this code page, so one unit per byte plus the
    // terminator is enough room. The length -1 makes n count the terminator too: the bytes D6 D0
    // are one character, so n is 2 and the result has length 1. A failed conversion gives an empty
    // string.
    std::wstring wide(ansi.size() + 1, L'\0');
    int n = MultiByteToWideChar(936, 0, ansi.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return wide;
}

struct Database
{
    explicit Database(const std::string &path)
    {
        std::wstring wide = Wide(path);
        if (sqlite3_open16(wide.c_str(), &db) != SQLITE_OK)
        {
            // SQLite can hand back a handle even when opening fails, and it still has to be
            // closed. The null afterwards tells callers of the failure and makes the destructor's
            // close a no-op.
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Database()
    {
        sqlite3_close(db);
    }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    sqlite3 *db = nullptr;
};

} // namespace

TempFolder::TempFolder(const std::string &nameHint)
{
    static unsigned counter = 0;
    // The dash keeps process 12, folder 3 apart from process 1, folder 23; both would otherwise
    // give "123".
    path_ =
        FolderTree_TempPath("qdb" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + nameHint);
    CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    FolderTree_Remove(path_);
}

bool Fixture_FileExists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Fixture_WriteFile(const std::string &path, const std::string &bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    // A short write counts as a failure too.
    return ok && written == bytes.size();
}

std::string Fixture_ReadFile(const std::string &path)
{
    // Sharing for writing lets a file be read while another handle still has it open for writing.
    // A file that cannot be opened gives "", just like an empty one.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

bool Fixture_CreateDatabase(const std::string &path, const std::string &sql)
{
    Database database(path);
    if (!database.db)
        return false;
    std::wstring text = Wide(sql);
    const void *next = text.c_str();
    // Each pass compiles one statement and moves next to the text behind it, so text must outlive
    // the loop. A failing statement ends the run, but those before it have already been executed.
    while (next && *static_cast<const wchar_t *>(next))
    {
        sqlite3_stmt *statement = nullptr;
        const void *tail = nullptr;
        if (sqlite3_prepare16_v2(database.db, next, -1, &statement, &tail) != SQLITE_OK)
            return false;
        // A stretch of only blanks or comments compiles to a null statement.
        if (statement)
        {
            // One step completes a statement that returns no rows; SQLITE_ROW is accepted for
            // those that do, and their rows are ignored.
            int rc = sqlite3_step(statement);
            sqlite3_finalize(statement);
            if (rc != SQLITE_DONE && rc != SQLITE_ROW)
                return false;
        }
        next = tail;
    }
    return true;
}

std::string Fixture_QueryUtf8(const std::string &path, const std::string &sql)
{
    Database database(path);
    sqlite3_stmt *statement = nullptr;
    if (!database.db || sqlite3_prepare16_v2(database.db, Wide(sql).c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return "<error>";
    std::string result = "<none>";
    if (sqlite3_step(statement) == SQLITE_ROW)
    {
        const unsigned char *text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char *>(text) : "";
    }
    sqlite3_finalize(statement);
    return result;
}
