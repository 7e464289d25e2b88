// Connections and record sets over real database files in a folder whose GBK name holds a 0x5C trail byte.
#include <gtest/gtest.h>

#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/db/tests/sqlite_fixture.h"
#include "platform/db/writable_select.h"

namespace
{

// "乗" is 0x81 0x5C in code page 936: a path that is split byte by byte loses its folder.
const char kFolderHint[] = "课程乗";

// The keys are inserted out of alphabetical order, so a sorted result would differ from the stored
// order. The third key reaches the database as O'Brien\x, with one quote and one backslash, the
// two characters that careless quoting would damage.
const char kFixtureSql[] = "CREATE TABLE t (k TEXT, v TEXT);"
                           "INSERT INTO t VALUES ('b', '二');"
                           "INSERT INTO t VALUES ('a', '一');"
                           "INSERT INTO t VALUES ('O''Brien\\x', '引号');"
                           "INSERT INTO t VALUES ('c', '三');";

// Gives each test its own folder, database file and open connection. The members depend on their
// order: path is built from folder, and destruction runs in reverse, so records goes before the
// connection it points to, and the connection closes before folder is destroyed.
class RecordSetTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes the framework skip the test body, so no test runs against an
    // unopened connection.
    void SetUp() override
    {
        ASSERT_TRUE(Fixture_CreateDatabase(path, kFixtureSql));
        ASSERT_TRUE(connection.Open(path, "")) << connection.LastError();
        records.Bind(connection);
    }

    // Walks the set from its first row and leaves it past the last one; callers that need a
    // current row afterwards must call MoveFirst.
    std::vector<std::string> Column(RecordSet &set, const char *column)
    {
        std::vector<std::string> values;
        for (set.MoveFirst(); !set.IsEnd(); set.MoveNext())
            values.push_back(set.Field(column));
        return values;
    }

    TempFolder folder{kFolderHint};
    std::string path = folder.File("dc.bmp");
    DbConnection connection;
    RecordSet records;
};

TEST_F(RecordSetTest, ReadsEveryRowInStoredOrderWithExactCount)
{
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    EXPECT_EQ(records.RecordCount(), 4);
    EXPECT_FALSE(records.IsEnd());
    EXPECT_EQ(records.Field("k"), "b"); // the first row is current after Open
    EXPECT_EQ(Column(records, "k"), (std::vector<std::string>{"b", "a", "O'Brien\\x", "c"}));
    // The upper-case V finds column v. The plain literals must compile to code page 936 bytes,
    // since Field returns such text.
    EXPECT_EQ(Column(records, "V"), (std::vector<std::string>{"二", "一", "引号", "三"}));
    EXPECT_TRUE(records.IsEnd());
    EXPECT_EQ(records.Field("k"), "");
    // Moving on from the end keeps the position at 4, the row count, instead of running further.
    records.MoveNext();
    EXPECT_TRUE(records.IsEnd());
    records.MoveFirst();
    EXPECT_EQ(records.Field("k"), "b");
    EXPECT_EQ(records.Field("nosuchcolumn"), "");
}

TEST_F(RecordSetTest, ValuesAreBoundAsData)
{
    struct Case
    {
        const char *value;
        int count;
    };
    // Pasted into the SQL, the third value would turn the condition into one that is true for
    // every row; bound, it is only a key that no row has. The last value is a character with a
    // backslash byte inside.
    const Case cases[] = {{"O'Brien\\x", 1}, {"a", 1}, {"' OR '1'='1", 0}, {"乗", 0}};
    for (const Case &c : cases)
    {
        ASSERT_TRUE(records.Open(SqlQuery{"SELECT * FROM t WHERE k = ?", {c.value}})) << c.value;
        EXPECT_EQ(records.RecordCount(), c.count) << c.value;
        if (c.count == 1)
        {
            EXPECT_EQ(records.Field("k"), c.value);
        }
    }
}

TEST_F(RecordSetTest, EmptyResultEndsAtOnce)
{
    ASSERT_TRUE(records.Open(SqlQuery{"SELECT * FROM t WHERE k = ?", {"none"}}));
    EXPECT_EQ(records.RecordCount(), 0);
    EXPECT_TRUE(records.IsEnd());
    // Without a current row SetField is ignored, and Update fails for the same reason.
    records.SetField("v", "x");
    EXPECT_FALSE(records.Update());
}

TEST_F(RecordSetTest, RefusedQueriesLeaveAnEmptySetAndTheDataUntouched)
{
    // The first two queries have one placeholder but 0 and 2 values, so the count check stops
    // them. The third is refused for the text after its first statement, and the fourth because
    // preparing fails.
    const SqlQuery refused[] = {
        {"SELECT * FROM t WHERE k = ?", {}},
        {"SELECT * FROM t WHERE k = ?", {"a", "b"}},
        {"SELECT * FROM t; DELETE FROM t", {}},
        {"SELECT * FROM missing", {}},
    };
    for (const SqlQuery &query : refused)
    {
        EXPECT_FALSE(records.Open(query)) << query.sql;
        EXPECT_FALSE(records.IsOpen());
        EXPECT_EQ(records.RecordCount(), 0);
        EXPECT_TRUE(records.IsEnd());
        EXPECT_FALSE(records.LastError().empty());
    }
    // Asks the file itself, which shows that the DELETE behind the semicolon never ran.
    EXPECT_EQ(Fixture_QueryUtf8(path, "SELECT count(*) FROM t"), "4");
}

TEST_F(RecordSetTest, OpeningReplacesTheOpenSet)
{
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    // Moves to position 1, which would already be the end of the one-row set opened next. Field
    // finds a row there only because Open sets the position back to 0.
    records.MoveNext();
    ASSERT_TRUE(records.Open(SqlQuery{"SELECT * FROM t WHERE k = ?", {"c"}}));
    EXPECT_EQ(records.RecordCount(), 1);
    EXPECT_EQ(records.Field("v"), "三");
}

TEST_F(RecordSetTest, UpdateCommitsOnlyTheCurrentRowAsUtf8)
{
    ASSERT_TRUE(records.Open("SELECT * FROM t WHERE k = 'a' OR k = 'c'"));
    // Row a is stored before c, so one step makes c current.
    records.MoveNext();
    records.SetField("v", "改乗");
    ASSERT_TRUE(records.Update()) << records.LastError();
    EXPECT_EQ(records.Field("v"), "改乗");

    // This helper returns the stored UTF-8 bytes, so the expected text needs a u8 literal, unlike
    // the Field comparison above.
    EXPECT_EQ(Fixture_QueryUtf8(path, "SELECT v FROM t WHERE k = 'c'"), u8"改乗");
    // A second connection sees only committed data, so reading the new value through it proves the
    // commit. The full list also shows that the other three rows kept their values.
    DbConnection second;
    ASSERT_TRUE(second.Open(path, ""));
    RecordSet other(second);
    ASSERT_TRUE(other.Open("SELECT * FROM t"));
    EXPECT_EQ(Column(other, "v"), (std::vector<std::string>{"二", "一", "引号", "改乗"}));
}

TEST_F(RecordSetTest, AnOpenSetHoldsNoLockAndConnectionsSeeEachOthersUpdates)
{
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    DbConnection second;
    ASSERT_TRUE(second.Open(path, ""));
    RecordSet other(second);
    // The first set stays open during this write. An unfinished statement behind it would hold a
    // read lock that could keep the other connection from committing.
    ASSERT_TRUE(other.Open(SqlQuery{"SELECT * FROM t WHERE k = ?", {"b"}}));
    other.SetField("v", "二二");
    ASSERT_TRUE(other.Update()) << other.LastError();

    EXPECT_EQ(records.Field("v"), "二"); // a snapshot until it is opened again
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    EXPECT_EQ(records.Field("v"), "二二");
}

// Covers three separate reasons for refusal: a query that does not select whole rows, a position
// past the last row, and a connection that has moved to another file.
TEST_F(RecordSetTest, UpdateIsRefusedWhereTheRowCannotBeFound)
{
    ASSERT_TRUE(records.Open("SELECT v FROM t"));
    records.SetField("v", "x");
    EXPECT_FALSE(records.Update());

    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
    {
    }
    EXPECT_FALSE(records.Update());

    // Re-pointing the connection to another file must not send the write there.
    const std::string otherPath = folder.File("lianxi.bmp");
    // Both files come from the same script, so the rowid kept for b exists in the second one too.
    // Without the generation check the update would find a row there and succeed.
    ASSERT_TRUE(Fixture_CreateDatabase(otherPath, kFixtureSql));
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    records.SetField("v", "x");
    // Opening over an open file raises the generation twice, once for the close and once for the
    // open. It goes from 1 to 3, while the set still holds 1.
    ASSERT_TRUE(connection.Open(otherPath, ""));
    EXPECT_FALSE(records.Update());
    EXPECT_EQ(Fixture_QueryUtf8(otherPath, "SELECT v FROM t WHERE k = 'b'"), u8"二");
    EXPECT_EQ(Fixture_QueryUtf8(path, "SELECT v FROM t WHERE k = 'b'"), u8"二");
}

TEST(DbConnection, FailedOpenCreatesNothingAndItsRecordSetReadsEmpty)
{
    TempFolder folder(kFolderHint);
    const std::string junk = "BM not a database, just a picture header";
    ASSERT_TRUE(Fixture_WriteFile(folder.File("picture.bmp"), junk));
    ASSERT_TRUE(Fixture_CreateDatabase(folder.File("dc.bmp"), kFixtureSql));
    struct Case
    {
        std::string path;
        const char *password;
    };
    // The cases fail at different points. The missing file and the missing folder fail when SQLite
    // opens them, the picture only when the schema is read. The password is refused before the
    // file is touched, so a valid database is used there, and the empty path is refused as well.
    const Case cases[] = {
        {folder.File("missing.bmp"), ""},
        {folder.File("nofolder\\missing.bmp"), ""},
        {folder.File("picture.bmp"), ""},
        {folder.File("dc.bmp"), "secret"},
        {"", ""},
    };
    for (const Case &c : cases)
    {
        DbConnection connection;
        EXPECT_FALSE(connection.Open(c.path, c.password)) << c.path;
        EXPECT_FALSE(connection.IsOpen());
        EXPECT_FALSE(connection.LastError().empty());
        // Binding to a closed connection is allowed; the set then behaves as empty and its Open
        // fails.
        RecordSet records(connection);
        EXPECT_FALSE(records.Open("SELECT * FROM t"));
        EXPECT_EQ(records.RecordCount(), 0);
        EXPECT_TRUE(records.IsEnd());
        records.SetField("v", "x");
        EXPECT_FALSE(records.Update());
        EXPECT_EQ(records.Field("v"), "");
    }
    // A failed Open must neither create the missing file nor alter one that is not a database.
    EXPECT_FALSE(Fixture_FileExists(folder.File("missing.bmp")));
    EXPECT_EQ(Fixture_ReadFile(folder.File("picture.bmp")), junk);
}

TEST(DbConnection, ReopeningAfterAFailureWorks)
{
    TempFolder folder(kFolderHint);
    ASSERT_TRUE(Fixture_CreateDatabase(folder.File("dc.bmp"), kFixtureSql));
    DbConnection connection;
    ASSERT_TRUE(connection.Open(folder.File("dc.bmp"), ""));
    // The failed attempt has already closed the working file, so the connection ends up closed and
    // does not fall back to it.
    EXPECT_FALSE(connection.Open(folder.File("missing.bmp"), ""));
    EXPECT_FALSE(connection.IsOpen());
    ASSERT_TRUE(connection.Open(folder.File("dc.bmp"), ""));
    // The message of the earlier failure must not outlast a successful Open.
    EXPECT_TRUE(connection.LastError().empty());
    RecordSet records(connection);
    ASSERT_TRUE(records.Open("SELECT * FROM t"));
    EXPECT_EQ(records.RecordCount(), 4);
}

TEST(WritableSelect, OnlyPlainSelectsFromOneTableCanBeWrittenBack)
{
    struct Case
    {
        const char *sql;
        const char *table; // nullptr: not writable
    };
    // The accepted forms vary in letter case and blanks, and may have a WHERE clause. The refused
    // ones name columns, join tables, qualify the table with a schema, lack the blank before the
    // table name, add an expression or sort the rows.
    const Case cases[] = {
        {"SELECT * FROM study WHERE id = ?", "study"},
        {"SELECT * FROM study WHERE  biaoshi = ?", "study"},
        {"select * from kecheng", "kecheng"},
        {"  SELECT  *  FROM lianxi  ", "lianxi"},
        {"SELECT jp FROM study", nullptr},
        {"SELECT * FROM a, b", nullptr},
        {"SELECT * FROM a JOIN b ON 1", nullptr},
        {"SELECT * FROM main.t", nullptr},
        {"SELECT * FROMt", nullptr},
        {"SELECT *, 1 FROM t", nullptr},
        {"SELECT * FROM t ORDER BY k", nullptr},
    };
    for (const Case &c : cases)
    {
        WritableSelect parsed;
        ASSERT_EQ(WritableSelect_Parse(c.sql, parsed), c.table != nullptr) << c.sql;
        if (c.table)
        {
            EXPECT_EQ(parsed.table, c.table);
            // The star stands 18 characters into the searched text, so if that text starts at 7,
            // the first star must be at 25. This pins the rowid directly before the star, where
            // RecordSet::Open reads it as column 0.
            EXPECT_EQ(parsed.sql.find("rowid AS __rowid, *"), parsed.sql.find('*') - 18) << parsed.sql;
        }
    }
}

} // namespace
