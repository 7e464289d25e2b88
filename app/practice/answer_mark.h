#pragma once
// The mark that tells the learner whether an answer was right: the picture AnswerMarkPath, or its text
// where that picture cannot be loaded. GUI thread only.
class Control;

// "正确" or "错误".
const char *AnswerMark_Text(bool right);
// Shows the mark in a picture box: the picture, or the text when the file is missing or does not decode;
// then the box shows.
void AnswerMark_Show(Control box, bool right);
