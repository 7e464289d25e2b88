// The named queries and the three writes over small course databases laid out in a run directory.
#include <gtest/gtest.h>

#include <windows.h>

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/course_writes.h"
#include "app/data/run_directory.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/db/tests/sqlite_fixture.h"

namespace
{

// Rows are stored with the parts interleaved, so an order that follows the keys would show.
const char kStudySql[] =
    "CREATE TABLE study (id TEXT, biaoshi TEXT, jp TEXT, cn TEXT, fy TEXT, sound TEXT, shengciben TEXT, cihui TEXT);"
    "INSERT INTO study VALUES ('Lesson1会话', 'L1H01', 'おはよう', '早上好', 'おはよう', 'L1H01', '', '');"
    "INSERT INTO study VALUES ('Lesson1课文', 'L1K02', '本です', '是书', 'ほんです', 'L1K02', '', '');"
    "INSERT INTO study VALUES ('Lesson1单词', 'L1D01', '本', '书', 'ほん', 'L1D01', '', '生词表1');"
    "INSERT INTO study VALUES ('Lesson1会话', 'L1H02', 'どうも', '谢谢', 'どうも', 'L1H02', '2', '');"
    "INSERT INTO study VALUES ('Lesson1单词', 'L1D02', '兄', '哥哥', 'あに', 'L1D02', '2', '生词表3');"
    "INSERT INTO study VALUES ('Lesson1课文', 'L1''K\\03', '猫', '猫', 'ねこ', 'L1K03', '', '');"
    "INSERT INTO study VALUES ('Lesson1单词', 'L1D03', '犬', '狗', 'いぬ', 'L1D03', '', '生词表3');"
    "INSERT INTO study VALUES ('Lesson2会话', 'L2H01', 'はい', '是', 'はい', 'L2H01', '2', '');"
    "INSERT INTO study VALUES ('Lesson1单词', 'L1D04', '山', '山', 'やま', 'L1D04', '2', '生词表2');"
    "INSERT INTO study VALUES ('Lesson1课文', 'L1K01', '雨', '雨', 'あめ', 'L1K01', '', '');"
    "INSERT INTO study VALUES ('Lesson1单词', 'L1D05', '川', '河', 'かわ', 'L1D05', '', '生词表4');"
    "CREATE TABLE kecheng (kecheng TEXT, kb TEXT);"
    "INSERT INTO kecheng VALUES ('Lesson1  家庭问候', 'Lesson1');"
    "INSERT INTO kecheng VALUES ('Lesson2  乗揬', 'Lesson2');";

// One set holds a right, a wrong and an unanswered question, with W1 of another set stored among
// them. After SQL and C++ escaping the second key reads Q'2\, which puts both a quote and a
// backslash into a value.
const char kExerciseSql[] =
    "CREATE TABLE lianxi (id TEXT, biaoshi TEXT, timu TEXT, a TEXT, b TEXT, c TEXT, d TEXT, daan TEXT,"
    " xuanxiang TEXT, sound TEXT, nin TEXT, shuru TEXT);"
    "INSERT INTO lianxi VALUES ('Lesson1音选日句子', 'Q1', '?', 'あ', 'い', 'う', 'え', 'あ', '', 'L1H01', '正确', "
    "'あ');"
    "INSERT INTO lianxi VALUES ('Lesson1日选中单词', 'W1', '本', '书', '猫', '狗', '山', '书', '', 'L1D01', '错误', "
    "'猫');"
    "INSERT INTO lianxi VALUES ('Lesson1音选日句子', 'Q''2\\', '?', 'あ', 'い', 'う', 'え', 'い', '', 'L1H02', '错误', "
    "'う');"
    "INSERT INTO lianxi VALUES ('Lesson1音选日句子', 'Q3', '?', 'あ', 'い', 'う', 'え', 'う', '', 'L1K01', "
    "'您未做此题', '');";

class CourseStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first: StudyDatabase() and ExerciseDatabase() below resolve against it.
        RunDirectory_SetOverride(run.Path());
        // CreateDirectoryA makes one level at a time, so pic has to exist before pic\lianxi.
        CreateDirectoryA(run.File("pic").c_str(), nullptr);
        CreateDirectoryA(run.File("pic\\lianxi").c_str(), nullptr);
        // A fatal failure in SetUp skips the test body, so no test runs on a half-built course.
        ASSERT_TRUE(Fixture_CreateDatabase(StudyDatabase(), kStudySql));
        ASSERT_TRUE(Fixture_CreateDatabase(ExerciseDatabase(), kExerciseSql));
    }
    void TearDown() override
    {
        RunDirectory_SetOverride("");
    }

    // The item keys a query returns on a fresh connection, in record set order.
    static std::vector<std::string> Keys(const std::string &database, const SqlQuery &query)
    {
        // A connection of its own shows what is really stored, not what the record set under test
        // still holds. It is declared before the record set, and so outlives it.
        DbConnection connection;
        RecordSet records(connection);
        std::vector<std::string> keys;
        // The marker keeps a failed open apart from a query that rightly finds no rows and gives
        // an empty list.
        if (!connection.Open(database, "") || !records.Open(query))
            return {"<failed>"};
        // Both study and lianxi have a biaoshi column, so one helper serves both databases; the
        // course table has none.
        for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
            keys.push_back(records.Field("biaoshi"));
        return keys;
    }

    static std::string ExerciseField(const std::string &itemKey, const char *column)
    {
        DbConnection connection;
        RecordSet records(connection);
        connection.Open(ExerciseDatabase(), "");
        // The first row is current after opening, so the field can be read without a move.
        records.Open(ExerciseQuestionQuery(itemKey));
        return records.Field(column);
    }

    // Together with SetUp this gives each test freshly made databases, so writes do not leak
    // between tests.
    TempFolder run{"乗"};
};

using KeyList = std::vector<std::string>;

// Checks both the exact SQL text and the rows it selects. The expected keys follow the order of
// insertion: StudyTextsQuery gives L1K02 before L1K01, and dialogue and text rows stay mixed.
TEST_F(CourseStoreTest, NamedQueriesKeepTheirTextsAndSelectTheirRows)
{
    const std::string study = StudyDatabase();
    const std::string exercise = ExerciseDatabase();
    const struct
    {
        SqlQuery query;
        std::string database;
        const char *sql;
        KeyList keys;
    } cases[] = {
        {StudyPartQuery("Lesson1会话"), study, "SELECT * FROM study WHERE id = ?", {"L1H01", "L1H02"}},
        {StudyPartQuery("Lesson1单词"),
         study,
         "SELECT * FROM study WHERE id = ?",
         {"L1D01", "L1D02", "L1D03", "L1D04", "L1D05"}},
        {StudyPartQuery("Lesson3会话"), study, "SELECT * FROM study WHERE id = ?", {}},
        {StudyWordListQuery("Lesson1单词", 3),
         study,
         "SELECT * FROM study WHERE id = ? AND cihui = ?",
         {"L1D02", "L1D03"}},
        {StudyWordListQuery("Lesson1单词", 4), study, "SELECT * FROM study WHERE id = ? AND cihui = ?", {"L1D05"}},
        {StudyBookQuery("Lesson1单词", "2", 3),
         study,
         "SELECT * FROM study WHERE id = ? and shengciben = ? AND cihui = ?",
         {"L1D02"}},
        {StudyBookQuery("Lesson1会话", "2", 0),
         study,
         "SELECT * FROM study WHERE id = ? and shengciben = ?",
         {"L1H02"}},
        {StudyBookQuery("Lesson1会话", "1", 0), study, "SELECT * FROM study WHERE id = ? and shengciben = ?", {}},
        {StudyTextsQuery("Lesson1"),
         study,
         "SELECT * FROM study WHERE id = ? OR id = ?",
         {"L1H01", "L1K02", "L1H02", "L1'K\\03", "L1K01"}},
        {StudyItemQuery("L1'K\\03"), study, "SELECT * FROM study WHERE biaoshi = ?", {"L1'K\\03"}},
        {StudyItemQuery("L1'K"), study, "SELECT * FROM study WHERE biaoshi = ?", {}},
        {StudyWordItemQuery("L1D04"), study, "SELECT * FROM study WHERE  biaoshi = ?", {"L1D04"}},
        {ExerciseSetQuery("Lesson1音选日句子"), exercise, "SELECT * FROM lianxi WHERE id = ?", {"Q1", "Q'2\\", "Q3"}},
        {ExerciseWrongQuery("Lesson1音选日句子"),
         exercise,
         "SELECT * FROM lianxi WHERE id = ? AND nin = '错误'",
         {"Q'2\\"}},
        {ExerciseQuestionQuery("Q'2\\"), exercise, "SELECT * FROM lianxi WHERE biaoshi = ?", {"Q'2\\"}},
    };
    // StudyBookQuery with level "2" and list 3 finds only L1D02: L1D04 has the level but sits in
    // list 2, and L1D03 is in the list but has no level. "L1'K" finds nothing, since keys are
    // matched whole.
    for (const auto &c : cases)
    {
        // Spacing and letter case count too, including the two blanks in StudyWordItemQuery.
        EXPECT_EQ(c.query.sql, c.sql);
        EXPECT_EQ(Keys(c.database, c.query), c.keys) << c.query.sql;
    }
}

TEST_F(CourseStoreTest, CourseListAndItemFieldsReadAsStored)
{
    DbConnection connection;
    RecordSet records(connection);
    ASSERT_TRUE(connection.Open(StudyDatabase(), ""));
    ASSERT_TRUE(records.Open(CourseListQuery()));
    // Fatal, because the lines below rely on a second row to move to.
    ASSERT_EQ(records.RecordCount(), 2);
    EXPECT_EQ(records.Field(kCourseNameColumn), "Lesson1  家庭问候");
    records.MoveNext();
    EXPECT_EQ(records.Field(kCourseNameColumn), "Lesson2  乗揬");
    EXPECT_EQ(records.Field(kCourseIndexColumn), "Lesson2");

    // The same record set is opened again without a Close; the new query takes the place of the
    // course list.
    ASSERT_TRUE(records.Open(StudyItemQuery("L1D02")));
    EXPECT_EQ(records.Field(kStudyJapanese), "兄");
    EXPECT_EQ(records.Field(kStudyChinese), "哥哥");
    EXPECT_EQ(records.Field(kStudyReading), "あに");
    EXPECT_EQ(records.Field(kStudySound), "L1D02");
}

// Checks each write through the book queries, on a separate connection, rather than by looking at
// the column.
TEST_F(CourseStoreTest, VocabularyLevelWriteMovesAnItemBetweenBookViews)
{
    DbConnection connection;
    RecordSet records(connection);
    ASSERT_TRUE(connection.Open(StudyDatabase(), ""));

    // L1D03 starts in word list 3 without a level, so it has to join L1D02 in the level 2 view.
    ASSERT_TRUE(VocabularyLevelWrite(records, "L1D03", true, "2"));
    EXPECT_FALSE(records.IsOpen());
    EXPECT_EQ(Keys(StudyDatabase(), StudyBookQuery("Lesson1单词", "2", 3)), (KeyList{"L1D02", "L1D03"}));

    // Takes the path for dialogue and text items, with a key that holds a quote and a backslash.
    // The record set closed by the first write is used again.
    ASSERT_TRUE(VocabularyLevelWrite(records, "L1'K\\03", false, "1"));
    EXPECT_EQ(Keys(StudyDatabase(), StudyBookQuery("Lesson1课文", "1", 0)), (KeyList{"L1'K\\03"}));

    // An empty level takes the word out of the book. All twelve pairs of level and list are
    // searched, so a move to another view would be noticed as well.
    ASSERT_TRUE(VocabularyLevelWrite(records, "L1D02", true, ""));
    for (const char *level : {"1", "2", "3"})
    {
        for (int list = 1; list <= 4; ++list)
        {
            for (const std::string &key : Keys(StudyDatabase(), StudyBookQuery("Lesson1单词", level, list)))
                EXPECT_NE(key, "L1D02") << level << " " << list;
        }
    }
    // The word is still in its word list: only the level was cleared and the row remains.
    EXPECT_EQ(Keys(StudyDatabase(), StudyWordListQuery("Lesson1单词", 3)), (KeyList{"L1D02", "L1D03"}));

    // No row has this key, so the query opens at its end and the write reports false.
    EXPECT_FALSE(VocabularyLevelWrite(records, "L1D99", true, "1"));
}

TEST_F(CourseStoreTest, AnswerRecordWriteKeepsTheSetOpenOnItsRow)
{
    DbConnection connection;
    RecordSet records(connection);
    ASSERT_TRUE(connection.Open(ExerciseDatabase(), ""));

    // Q1 starts as right with "あ", so both columns have to change.
    ASSERT_TRUE(AnswerRecordWrite(records, "Q1", kResultWrong, "い"));
    EXPECT_TRUE(records.IsOpen());
    EXPECT_EQ(records.Field(kExerciseItemKey), "Q1");
    EXPECT_EQ(records.Field(kExerciseResult), "错误");
    // Read on a second connection while the first set is still open, which shows that the update
    // is already stored. Q1 comes first by its place in the table, not by the time of its answer.
    EXPECT_EQ(Keys(ExerciseDatabase(), ExerciseWrongQuery("Lesson1音选日句子")), (KeyList{"Q1", "Q'2\\"}));
    EXPECT_EQ(ExerciseField("Q1", kExerciseChosen), "い");

    // Opens the next question on a set that is still open, then takes it off the list of wrong
    // answers.
    ASSERT_TRUE(AnswerRecordWrite(records, "Q'2\\", kResultRight, "い"));
    EXPECT_EQ(Keys(ExerciseDatabase(), ExerciseWrongQuery("Lesson1音选日句子")), (KeyList{"Q1"}));
    // Compared as UTF-8, unlike the checks around it, so the encoding of the stored text is tested
    // too.
    EXPECT_EQ(Fixture_QueryUtf8(ExerciseDatabase(), "SELECT nin FROM lianxi WHERE biaoshi = 'Q''2\\'"), u8"正确");

    EXPECT_FALSE(AnswerRecordWrite(records, "Q9", kResultRight, "い"));
}

TEST_F(CourseStoreTest, ExerciseSetResetClearsOnlyItsSetAndClosesTheConnection)
{
    DbConnection connection;
    // Not bound to a connection here; ExerciseSetReset does that itself.
    RecordSet records;
    ASSERT_TRUE(ExerciseSetReset(connection, records, "Lesson1音选日句子"));
    // Both are closed again, so the checks below open the database afresh.
    EXPECT_FALSE(records.IsOpen());
    EXPECT_FALSE(connection.IsOpen());
    // The three rows start as right, wrong and unanswered, and must all end alike.
    for (const char *key : {"Q1", "Q'2\\", "Q3"})
    {
        EXPECT_EQ(ExerciseField(key, kExerciseResult), "您未做此题") << key;
        EXPECT_EQ(ExerciseField(key, kExerciseChosen), "") << key;
    }
    // W1 belongs to another set and keeps its result and its chosen answer.
    EXPECT_EQ(ExerciseField("W1", kExerciseResult), "错误");
    EXPECT_EQ(ExerciseField("W1", kExerciseChosen), "猫");
}

// Uses no fixture, because CourseStoreTest would create the very databases that have to be
// missing.
TEST(CourseStoreMissing, MissingDatabasesAreNotCreatedAndNothingIsWritten)
{
    TempFolder run("乗");
    RunDirectory_SetOverride(run.Path());
    // The folders do exist, so only the files are missing. An open that creates its file, as
    // SQLite does by default, would succeed here and be caught.
    CreateDirectoryA(run.File("pic").c_str(), nullptr);
    CreateDirectoryA(run.File("pic\\lianxi").c_str(), nullptr);

    DbConnection connection;
    RecordSet records;
    EXPECT_FALSE(connection.Open(StudyDatabase(), ""));
    // Bound to a connection that failed to open: the query must fail and leave an empty set at its
    // end, which the writes below depend on.
    records.Bind(connection);
    EXPECT_FALSE(records.Open(StudyPartQuery("Lesson1会话")));
    EXPECT_EQ(records.RecordCount(), 0);
    EXPECT_TRUE(records.IsEnd());
    EXPECT_FALSE(VocabularyLevelWrite(records, "L1H01", false, "1"));
    EXPECT_FALSE(AnswerRecordWrite(records, "Q1", kResultRight, "あ"));
    // Makes its own attempt to open the database, so it is tested apart from the failed connection
    // above.
    EXPECT_FALSE(ExerciseSetReset(connection, records, "Lesson1音选日句子"));
    // Checked last, after each of the calls had its chance to create a file.
    EXPECT_FALSE(Fixture_FileExists(StudyDatabase()));
    EXPECT_FALSE(Fixture_FileExists(ExerciseDatabase()));
    // No TearDown does this here, and the override would otherwise reach later tests.
    RunDirectory_SetOverride("");
}

} // namespace
