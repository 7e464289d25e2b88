/*
 * Edits stored rows through a RecordSet: a named query selects the row, SetField fills its columns
 * and Update stores them and decides the result. The two single-row writes rely on a connection
 * the caller has opened, while ExerciseSetReset opens and closes the one it is given.
 */
#include "app/data/course_writes.h"

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

bool VocabularyLevelWrite(RecordSet &records, const std::string &itemKey, bool wordListItem, const std::string &level)
{
    bool written = false;
    if (records.Open(wordListItem ? StudyWordItemQuery(itemKey) : StudyItemQuery(itemKey)) && !records.IsEnd())
    {
        records.SetField(kStudyLevel, level);
        written = records.Update();
    }
    // Reached on failure too, so the caller gets the set back closed in either case.
    records.Close();
    return written;
}

bool AnswerRecordWrite(RecordSet &records, const std::string &itemKey, const std::string &result,
                       const std::string &chosen)
{
    if (!records.Open(ExerciseQuestionQuery(itemKey)) || records.IsEnd())
        return false;
    records.SetField(kExerciseResult, result);
    records.SetField(kExerciseChosen, chosen);
    return records.Update();
}

bool ExerciseSetReset(DbConnection &connection, RecordSet &records, const std::string &setKey)
{
    bool written = connection.Open(ExerciseDatabase(), "");
    records.Bind(connection);
    // Open stands left of && so that it runs in any case; a failed connection still keeps written
    // false.
    written = records.Open(ExerciseSetQuery(setKey)) && written;
    for (records.MoveFirst(); written && !records.IsEnd(); records.MoveNext())
    {
        records.SetField(kExerciseChosen, "");
        records.SetField(kExerciseResult, kResultNotAnswered);
        written = records.Update();
    }
    records.Close();
    connection.Close();
    return written;
}
