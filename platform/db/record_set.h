#pragma once
// A record set bound to a DbConnection. Opening reads every row into memory and releases the statement,
// so an open set holds no lock and its record count is exact. Texts are code page 936.
//
// A set on a closed or failed connection reads as empty: count 0, end at once, writes do nothing.
#include <string>
#include <vector>

#include "platform/db/sql_query.h"

class DbConnection;

class RecordSet
{
public:
    RecordSet() = default;
    // The connection must outlive the record set.
    explicit RecordSet(DbConnection &connection) : connection_(&connection)
    {
    }
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    // Binds to a connection (which must outlive the set); closes what was open.
    void Bind(DbConnection &connection);

    // Runs the query and replaces what was open; the first row is then current.
    // Returns false and leaves an empty set when the connection is closed or the query fails.
    bool Open(const SqlQuery &query);
    bool Open(const std::string &sql)
    {
        return Open(SqlQuery{sql, {}});
    }
    void Close();
    bool IsOpen() const
    {
        return open_;
    }
    const std::string &LastError() const
    {
        return lastError_;
    }

    int RecordCount() const
    {
        return static_cast<int>(rows_.size());
    }
    void MoveFirst()
    {
        current_ = 0;
    }
    void MoveNext();
    // True after the last row, and at once on an empty set.
    bool IsEnd() const
    {
        return current_ >= rows_.size();
    }

    // The current row's field by column name (ASCII letters compare without case);
    // empty when there is no current row or no such column.
    std::string Field(const std::string &column) const;
    // Changes the current row's field in memory until Update; ignored without a current row or column.
    void SetField(const std::string &column, const std::string &value);
    // Writes the changed fields of the current row to its table at once (committed).
    // Returns false without a current row, for a query whose rows cannot be written back
    // (only "SELECT * FROM table ..." can), when the connection was re-opened since Open, or on an error.
    bool Update();

private:
    struct Row
    {
        long long rowid = 0;
        std::vector<std::string> values;
        std::vector<bool> changed;
    };

    int ColumnIndex(const std::string &column) const;
    void Clear();

    DbConnection *connection_ = nullptr;
    unsigned generation_ = 0;
    bool open_ = false;
    bool writable_ = false;
    std::string table_;                // UTF-8, when writable
    std::vector<std::string> columns_; // UTF-8 names as the database gives them
    std::vector<Row> rows_;
    size_t current_ = 0;
    std::string lastError_;
};
