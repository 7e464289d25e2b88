#pragma once
// A connection to one existing SQLite database file. Texts at this interface are code page 936;
// the file itself stores UTF-8.
#include <string>

struct sqlite3;

class DbConnection
{
public:
    DbConnection() = default;
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    // Opens an existing database file read-write, closing the file opened before. Never creates a file.
    // Returns false (and keeps the connection closed, reason in LastError) for a missing or unreadable
    // file or a non-empty password, which SQLite files cannot honour.
    bool Open(const std::string &path, const std::string &password);
    void Close();
    bool IsOpen() const
    {
        return db_ != nullptr;
    }
    // Why the last Open failed; empty after a successful one.
    const std::string &LastError() const
    {
        return lastError_;
    }

    // The handle stays owned by the connection; nullptr while closed.
    sqlite3 *Native() const
    {
        return db_;
    }
    // Changes on every Open and Close, so a record set can tell that its rows came from another file.
    unsigned Generation() const
    {
        return generation_;
    }

private:
    sqlite3 *db_ = nullptr;
    unsigned generation_ = 0;
    std::string lastError_;
};
