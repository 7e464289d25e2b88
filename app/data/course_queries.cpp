/*
 * Pairs fixed SQL texts with their values, listed in the order in which the question marks stand.
 * The texts name no sort order, so rows come in the order the database yields them.
 */
#include "app/data/course_queries.h"

#include "app/data/course_schema.h"

namespace
{

std::string WordListName(int wordList)
{
    // 3 becomes "生词表3", the form stored in cihui.
    return "生词表" + std::to_string(wordList);
}

} // namespace

SqlQuery StudyPartQuery(const std::string &partKey)
{
    return {"SELECT * FROM study WHERE id = ?", {partKey}};
}

SqlQuery StudyWordListQuery(const std::string &partKey, int wordList)
{
    return {"SELECT * FROM study WHERE id = ? AND cihui = ?", {partKey, WordListName(wordList)}};
}

SqlQuery StudyBookQuery(const std::string &partKey, const std::string &level, int wordList)
{
    // Dialogue and text rows carry no word list, so cihui must stay out of the condition;
    // otherwise 0 would ask for "生词表0".
    if (wordList == 0)
        return {"SELECT * FROM study WHERE id = ? and shengciben = ?", {partKey, level}};
    return {"SELECT * FROM study WHERE id = ? and shengciben = ? AND cihui = ?",
            {partKey, level, WordListName(wordList)}};
}

SqlQuery StudyTextsQuery(const std::string &courseIndex)
{
    // "Lesson1" gives "Lesson1会话" and "Lesson1课文"; the word rows stay out.
    return {"SELECT * FROM study WHERE id = ? OR id = ?", {courseIndex + kPartDialogue, courseIndex + kPartText}};
}

SqlQuery StudyItemQuery(const std::string &itemKey)
{
    return {"SELECT * FROM study WHERE biaoshi = ?", {itemKey}};
}

SqlQuery StudyWordItemQuery(const std::string &itemKey)
{
    return {"SELECT * FROM study WHERE  biaoshi = ?", {itemKey}};
}

SqlQuery CourseListQuery()
{
    return {"SELECT * FROM kecheng", {}};
}

SqlQuery ExerciseSetQuery(const std::string &setKey)
{
    return {"SELECT * FROM lianxi WHERE id = ?", {setKey}};
}

SqlQuery ExerciseWrongQuery(const std::string &setKey)
{
    // The literal repeats kResultWrong; the two must change together.
    return {"SELECT * FROM lianxi WHERE id = ? AND nin = '错误'", {setKey}};
}

SqlQuery ExerciseQuestionQuery(const std::string &itemKey)
{
    return {"SELECT * FROM lianxi WHERE biaoshi = ?", {itemKey}};
}
