#include "app/practice/answer_mark.h"

#include "app/data/course_paths.h"
#include "platform/forms/control.h"

const char *AnswerMark_Text(bool right)
{
    return right ? "正确" : "错误";
}

void AnswerMark_Show(Control box, bool right)
{
    // A box without a picture shows its caption; a picture covers it.
    box.SetText(box.LoadPictureFile(AnswerMarkPath(right)) ? "" : AnswerMark_Text(right));
    box.SetVisible(true);
}
