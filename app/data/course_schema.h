#pragma once
// Tables, columns and the fixed words of the course databases (code page 936 at run time).

// Table study in StudyDatabase: one item per row.
inline constexpr char kStudyTable[] = "study";
inline constexpr char kStudyPartKey[] = "id"; // CourseIndex + part word
inline constexpr char kStudyItemKey[] = "biaoshi";
inline constexpr char kStudyJapanese[] = "jp";
inline constexpr char kStudyChinese[] = "cn";
inline constexpr char kStudyReading[] = "fy";
inline constexpr char kStudySound[] = "sound";
inline constexpr char kStudyLevel[] = "shengciben"; // "1", "2", "3" or empty
inline constexpr char kStudyWordList[] = "cihui";   // "生词表1" to "生词表4"

// Table kecheng in StudyDatabase: one course per row.
inline constexpr char kCourseTable[] = "kecheng";
inline constexpr char kCourseNameColumn[] = "kecheng";
inline constexpr char kCourseIndexColumn[] = "kb";

// Table lianxi in ExerciseDatabase: one question per row.
inline constexpr char kExerciseTable[] = "lianxi";
inline constexpr char kExerciseSetKeyColumn[] = "id"; // CourseIndex + mode word + kind word
inline constexpr char kExerciseItemKey[] = "biaoshi";
inline constexpr char kExerciseQuestion[] = "timu";
inline constexpr char kExerciseOptionA[] = "a";
inline constexpr char kExerciseOptionB[] = "b";
inline constexpr char kExerciseOptionC[] = "c";
inline constexpr char kExerciseOptionD[] = "d";
inline constexpr char kExerciseAnswer[] = "daan";
inline constexpr char kExerciseHint[] = "xuanxiang";
inline constexpr char kExerciseSound[] = "sound";
inline constexpr char kExerciseResult[] = "nin"; // AnswerResult
inline constexpr char kExerciseChosen[] = "shuru";

// Part words of a PartKey.
inline constexpr char kPartDialogue[] = "会话";
inline constexpr char kPartText[] = "课文";
inline constexpr char kPartWords[] = "单词";

// Mode and kind words of an ExerciseSetKey.
inline constexpr char kModeSoundToJapanese[] = "音选日";
inline constexpr char kModeJapaneseToChinese[] = "日选中";
inline constexpr char kModeChineseToJapanese[] = "中选日";
inline constexpr char kKindSentences[] = "句子";
inline constexpr char kKindWords[] = "单词";

// AnswerResult values.
inline constexpr char kResultRight[] = "正确";
inline constexpr char kResultWrong[] = "错误";
inline constexpr char kResultNotAnswered[] = "您未做此题";

// Folder words of ItemAudioPath.
inline constexpr char kFolderTexts[] = "kewen"; // dialogue, text and sentence items
inline constexpr char kFolderWords[] = "sc";    // word items
