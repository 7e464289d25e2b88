#pragma once
// The three writes of the course databases. Each opens its query on the caller's record set (the first
// row is then current), writes the fields and updates. Each returns false when the database is not
// open, the row is missing or a row could not be written.
#include <string>

class DbConnection;
class RecordSet;

// Sets shengciben of the item to level ("1" to "3", or empty to leave the vocabulary book), through
// StudyWordItemQuery for a word-list item, else StudyItemQuery; then closes the record set.
// The record set's connection must be on StudyDatabase.
bool VocabularyLevelWrite(RecordSet &records, const std::string &itemKey, bool wordListItem, const std::string &level);
// Sets nin = result ("正确" or "错误") and shuru = chosen of the question; the set stays open on its row.
// The record set's connection must be on ExerciseDatabase.
bool AnswerRecordWrite(RecordSet &records, const std::string &itemKey, const std::string &result,
                       const std::string &chosen);
// Opens ExerciseDatabase on connection, binds records, and clears every row of the set
// (shuru empty, nin "您未做此题"), stopping at the first row that cannot be written; then closes the
// record set and the connection. An empty set is no failure.
bool ExerciseSetReset(DbConnection &connection, RecordSet &records, const std::string &setKey);
