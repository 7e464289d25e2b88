#pragma once
// The named queries of the course databases. Each keeps its fixed SQL text with one "?" per value;
// the values travel beside it (SqlQuery), so a quote or backslash in a key is plain data.
#include <string>

#include "platform/db/sql_query.h"

// StudyDatabase, table study. partKey is CourseIndex + "会话", "课文" or "单词".
SqlQuery StudyPartQuery(const std::string &partKey);
// Rows of word list wordList (1 to 4) of a word part.
SqlQuery StudyWordListQuery(const std::string &partKey, int wordList);
// Vocabulary book rows of one level; wordList 0 for dialogue and text, else the word list 1 to 4.
SqlQuery StudyBookQuery(const std::string &partKey, const std::string &level, int wordList);
// Dialogue and text of a course together.
SqlQuery StudyTextsQuery(const std::string &courseIndex);
SqlQuery StudyItemQuery(const std::string &itemKey);
// The same row as StudyItemQuery, the form used for word-list items.
SqlQuery StudyWordItemQuery(const std::string &itemKey);
// StudyDatabase, table kecheng.
SqlQuery CourseListQuery();

// ExerciseDatabase, table lianxi. setKey is CourseIndex + mode word + kind word.
SqlQuery ExerciseSetQuery(const std::string &setKey);
SqlQuery ExerciseWrongQuery(const std::string &setKey);
SqlQuery ExerciseQuestionQuery(const std::string &itemKey);
