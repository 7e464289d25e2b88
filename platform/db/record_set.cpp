/*
 * Runs a query, copies its whole result into memory and writes single changed rows back by rowid.
 * Open converts the SQL and its values to UTF-8, first tries a form that also selects the rowid,
 * and falls back to the plain text, which leaves the set read-only. SetField marks fields of the
 * current row, and Update turns those marks into one UPDATE statement. The connection's
 * generation, saved by Open, ties the rows to the file they came from, so Update refuses once it
 * differs.
 */
#include "platform/db/record_set.h"

#include <memory>

#include <sqlite3.h>

#include "platform/db/ansi_utf8.h"
#include "platform/db/db_connection.h"
#include "platform/db/writable_select.h"

namespace
{

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const
    {
        sqlite3_finalize(statement);
    }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Semicolons count as blank, so "SELECT 1; ;" passes as one statement, while a comment after the
// semicolon does not.
bool IsBlankText(const char *text)
{
    for (; *text; ++text)
    {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
            return false;
    }
    return true;
}

// Prepares exactly one statement; text after it other than blanks is refused.
Statement Prepare(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &raw, &tail) != SQLITE_OK)
        return Statement();
    Statement statement(raw);
    // SQLite reports success with a null statement for empty or comment-only SQL, hence the test
    // of the pointer. A statement refused for its tail is finalized without ever being stepped.
    if (!statement || (tail && !IsBlankText(tail)))
        return Statement();
    return statement;
}

// Placeholders count from 1, so value i goes to i + 1. An empty string is bound as empty text, not
// as NULL.
bool BindTexts(sqlite3_stmt *statement, const std::vector<std::string> &utf8Values)
{
    for (size_t i = 0; i < utf8Values.size(); ++i)
    {
        const std::string &value = utf8Values[i];
        if (sqlite3_bind_text(statement, static_cast<int>(i + 1), value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt *statement, int column)
{
    const unsigned char *text = sqlite3_column_text(statement, column);
    // SQL NULL arrives as a null pointer and reads as empty text, just like a stored empty string.
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size.
    if (!text)
        return std::string();
    return std::string(reinterpret_cast<const char *>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Column names compare without letter case, as SQL does; UTF-8 bytes of other letters are all above 0x7F.
bool SameColumnName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Doubles each inner quote, so a"b becomes "a""b", and a name that is a keyword or holds blanks
// stays one identifier.
std::string QuoteIdentifier(const std::string &name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

void RecordSet::Bind(DbConnection &connection)
{
    Close();
    connection_ = &connection;
}

// Leaves lastError_ alone, so Open can record a failure and then drop the rows read so far.
void RecordSet::Clear()
{
    open_ = false;
    writable_ = false;
    table_.clear();
    columns_.clear();
    rows_.clear();
    current_ = 0;
}

void RecordSet::Close()
{
    Clear();
    lastError_.clear();
}

bool RecordSet::Open(const SqlQuery &query)
{
    Close();
    if (!connection_ || !connection_->IsOpen())
    {
        lastError_ = "the connection is not open";
        return false;
    }
    sqlite3 *db = connection_->Native();
    const std::string sql = AnsiToUtf8(query.sql);

    WritableSelect writable;
    bool canWrite = WritableSelect_Parse(sql, writable);
    Statement statement;
    if (canWrite)
        statement = Prepare(db, writable.sql);
    // A table declared WITHOUT ROWID makes the rewritten text fail here. The original text then
    // gets its own try, so the rows can still be read, and an error reported below concerns the
    // caller's text.
    if (!statement)
    {
        canWrite = false;
        statement = Prepare(db, sql);
    }
    if (!statement)
    {
        lastError_ = Utf8ToAnsi(sqlite3_errmsg(db));
        return false;
    }

    std::vector<std::string> values;
    values.reserve(query.values.size());
    for (const std::string &value : query.values)
        values.push_back(AnsiToUtf8(value));
    // SQLite treats an unbound placeholder as NULL, so too few values would otherwise run as a
    // different query without an error.
    if (sqlite3_bind_parameter_count(statement.get()) != static_cast<int>(values.size()))
    {
        lastError_ = "the query's values do not match its placeholders";
        return false;
    }
    if (!BindTexts(statement.get(), values))
    {
        lastError_ = Utf8ToAnsi(sqlite3_errmsg(db));
        return false;
    }

    // In a writable set, column 0 is the added rowid and stays out of columns_. For a table with k
    // and v, count is 3, first is 1, and index 0 of the row's values is k.
    const int first = canWrite ? 1 : 0;
    const int count = sqlite3_column_count(statement.get());
    for (int c = first; c < count; ++c)
    {
        const char *name = sqlite3_column_name(statement.get(), c);
        columns_.push_back(name ? name : "");
    }
    for (;;)
    {
        int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
        {
            lastError_ = Utf8ToAnsi(sqlite3_errmsg(db));
            Clear();
            return false;
        }
        Row row;
        row.rowid = canWrite ? sqlite3_column_int64(statement.get(), 0) : 0;
        for (int c = first; c < count; ++c)
            row.values.push_back(Utf8ToAnsi(ColumnText(statement.get(), c)));
        row.changed.assign(row.values.size(), false);
        rows_.push_back(std::move(row));
    }

    // Reached only after the last row was read, so a failure on the way leaves the set closed.
    open_ = true;
    writable_ = canWrite;
    table_ = writable.table;
    generation_ = connection_->Generation();
    return true;
}

void RecordSet::MoveNext()
{
    if (current_ < rows_.size())
        ++current_;
}

// Gives the leftmost match when a query yields the same name twice, and -1 for none.
int RecordSet::ColumnIndex(const std::string &column) const
{
    const std::string name = AnsiToUtf8(column);
    for (size_t i = 0; i < columns_.size(); ++i)
    {
        if (SameColumnName(columns_[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string RecordSet::Field(const std::string &column) const
{
    if (IsEnd())
        return std::string();
    int index = ColumnIndex(column);
    return index < 0 ? std::string() : rows_[current_].values[static_cast<size_t>(index)];
}

void RecordSet::SetField(const std::string &column, const std::string &value)
{
    if (IsEnd())
        return;
    int index = ColumnIndex(column);
    if (index < 0)
        return;
    Row &row = rows_[current_];
    // The value stays in code page 936 until Update converts it, and counts as changed even when
    // it equals the old one.
    row.values[static_cast<size_t>(index)] = value;
    row.changed[static_cast<size_t>(index)] = true;
}

bool RecordSet::Update()
{
    if (IsEnd())
    {
        lastError_ = "no current row";
        return false;
    }
    if (!writable_)
    {
        lastError_ = "the rows of this query cannot be written back";
        return false;
    }
    if (!connection_ || !connection_->IsOpen() || connection_->Generation() != generation_)
    {
        lastError_ = "the connection was re-opened since the query ran";
        return false;
    }
    Row &row = rows_[current_];
    // With only v changed in table t, the text becomes UPDATE "t" SET "v" = ? WHERE rowid = ?. The
    // new v is parameter 1 and the rowid parameter 2, which is values.size() + 1.
    std::string sql = "UPDATE " + QuoteIdentifier(table_) + " SET ";
    std::vector<std::string> values;
    for (size_t i = 0; i < columns_.size(); ++i)
    {
        if (!row.changed[i])
            continue;
        if (!values.empty())
            sql += ", ";
        sql += QuoteIdentifier(columns_[i]) + " = ?";
        values.push_back(AnsiToUtf8(row.values[i]));
    }
    // No marked field counts as success, but only once the checks above have passed.
    if (values.empty())
        return true;
    sql += " WHERE rowid = ?";

    sqlite3 *db = connection_->Native();
    Statement statement = Prepare(db, sql);
    if (!statement || !BindTexts(statement.get(), values) ||
        sqlite3_bind_int64(statement.get(), static_cast<int>(values.size() + 1), row.rowid) != SQLITE_OK ||
        sqlite3_step(statement.get()) != SQLITE_DONE)
    {
        lastError_ = Utf8ToAnsi(sqlite3_errmsg(db));
        return false;
    }
    // An UPDATE that matches no row still ends in SQLITE_DONE, so a row deleted in the meantime
    // shows only in the change count.
    if (sqlite3_changes(db) != 1)
    {
        lastError_ = "the row is no longer in the database";
        return false;
    }
    // The marks are cleared only on success; after a failure the next Update tries the same fields
    // again.
    row.changed.assign(row.changed.size(), false);
    return true;
}
