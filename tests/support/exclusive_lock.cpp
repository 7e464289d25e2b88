/*
 * The lock is an open BEGIN EXCLUSIVE transaction on a connection of its own; if the open or the
 * BEGIN fails, Held() stays false.
 */
#include "tests/support/exclusive_lock.h"

#include <sqlite3.h>

#include "platform/db/ansi_utf8.h"

ExclusiveLock::ExclusiveLock(const std::string &database)
{
    if (sqlite3_open_v2(AnsiToUtf8(database).c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ExclusiveLock::~ExclusiveLock()
{
    if (held_)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // A failed open can still leave a handle, so the close does not depend on held_.
    sqlite3_close(db_);
}
