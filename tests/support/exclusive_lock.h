#pragma once
// A second connection that holds a database file under an exclusive lock while it lives, as another
// program could: nothing else can read or write the file meanwhile.
#include <string>

struct sqlite3;

class ExclusiveLock
{
public:
    explicit ExclusiveLock(const std::string &database);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;
    bool Held() const
    {
        return held_;
    }

private:
    sqlite3 *db_ = nullptr;
    bool held_ = false;
};
