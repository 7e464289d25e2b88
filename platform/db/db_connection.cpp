#include "platform/db/db_connection.h"

#include <sqlite3.h>

#include "platform/db/ansi_utf8.h"

namespace
{

constexpr int kBusyTimeoutMs = 3000;

} // namespace

DbConnection::~DbConnection()
{
    Close();
}

bool DbConnection::Open(const std::string &path, const std::string &password)
{
    Close();
    lastError_.clear();
    if (!password.empty())
    {
        lastError_ = "database passwords are not supported";
        return false;
    }
    if (path.empty())
    {
        lastError_ = "no database file given";
        return false;
    }
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here instead of appearing empty.
    int rc = sqlite3_open_v2(AnsiToUtf8(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
    {
        // Reading the schema makes a file that is no database fail now rather than at the first query.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK)
    {
        lastError_ = Utf8ToAnsi(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + ": " + path;
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
    ++generation_;
    return true;
}

void DbConnection::Close()
{
    if (!db_)
        return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    ++generation_;
}
