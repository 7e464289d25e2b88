/*
 * Lets the learner pick a course and hands the choice to the bar. Creation shows the stored course
 * name and fills the list from the database. A pick copies the row's name and index into two
 * labels and sets a flag; OK reads the labels back if the flag is set, stores the course, and then
 * switches the bar. OK, cancel and the close button end in the form's Close(), whose handler
 * releases the database.
 */
#include "compact/compact_course_window.h"

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/course_settings.h"
#include "compact/compact_pictures.h"
#include "compact/compact_playback.h"
#include "compact/compact_state.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/message_boxes.h"

namespace
{

// 数据库连接1 and 记录集1 of the course window.
DbConnection &WindowConnection()
{
    // Built at first use and kept for the whole run, so the window can open and close it
    // repeatedly without making a new object.
    static DbConnection connection;
    return connection;
}

RecordSet &WindowRecords()
{
    static RecordSet records;
    return records;
}

// Set by a pick of a row with a course name, cleared when the window opens.
bool g_coursePicked = false;

ControlDef Row(ControlKind kind, const char *name, int left, int top, int width, int height, const char *text = "")
{
    return ControlDef(kind, name, kind == ControlKind::PictureBox ? "" : kCourseFace, left, top, width, height, text);
}

std::vector<ControlDef> CourseWindowControls()
{
    const COLORREF ink = RGB(12, 58, 94);
    ControlDef caption = Row(ControlKind::TransparentLabel, kCourseCaption, 24, 64, 72, 16, "选定课程：");
    caption.textColour = ink;
    ControlDef name = Row(ControlKind::TransparentLabel, kCourseNameLabel, 96, 64, 240, 24, "第一课");
    name.textColour = ink;
    ControlDef list = Row(ControlKind::ListView, kCourseList, 16, 96, 312, 328);
    list.flags = CtlFlag::FullRowSelect;
    // The second column, 1 pixel wide, carries the course index along with the name, so a pick can
    // read it from the row without another query.
    list.columns = {{"列表", 312}, {"kb", 1}};
    // Hidden store for the picked row's index until OK reads it. The starting text is not written
    // to the settings, because OK skips the labels until a pick has replaced it.
    ControlDef index = Row(ControlKind::Label, kCourseIndexLabel, 0, 0, 0, 0, "第一课");
    index.flags = CtlFlag::Hidden;
    return {Row(ControlKind::PictureBox, kCourseFace, 0, 0, 350, 467),
            caption,
            name,
            list,
            Row(ControlKind::ImageButton, kCourseOkButton, 168, 432, 72, 26, "确定"),
            Row(ControlKind::ImageButton, kCourseCancelButton, 256, 432, 72, 26, "取消"),
            Row(ControlKind::ImageButton, kCourseCloseButton, 312, 6, 26, 18),
            index};
}

Form &BuildCourseWindowForm()
{
    static Form window(FormDef{"课程选择", 350, 467, FormBorder::None, FormStart::CentreScreen},
                       CourseWindowControls());
    window.OnCreated(Compact_OnCourseWindowCreate);
    window.OnSelectionChanged(kCourseList, Compact_OnCourseRowPick);
    window.OnClick(kCourseOkButton, Compact_OnCourseWindowOk);
    window.OnClick(kCourseCancelButton, Compact_OnCourseWindowClose);
    window.OnClick(kCourseCloseButton, Compact_OnCourseWindowClose);
    // The record set closes before the connection it is bound to.
    window.OnClose([](bool &) {
        WindowRecords().Close();
        WindowConnection().Close();
    });
    return window;
}

void SetPicture(Control control, const PictureBytes &picture)
{
    control.SetPicture(picture.data, picture.size);
}

} // namespace

Form &Compact_CourseWindowForm()
{
    static Form &window = BuildCourseWindowForm();
    return window;
}

void Compact_OnCourseWindowCreate()
{
    Form &window = Compact_CourseWindowForm();
    SetPicture(window[kCourseFace], kCourseFacePicture);
    SetPicture(window[kCourseOkButton], kOkButtonPicture);
    SetPicture(window[kCourseCancelButton], kCancelButtonPicture);
    SetPicture(window[kCourseCloseButton], kCloseButtonPicture);
    // The form outlives each showing, so without this a pick that was cancelled earlier would
    // still count at the next OK. Showing the stored name below is not a pick and leaves the flag
    // clear.
    g_coursePicked = false;
    window[kCourseNameLabel].SetText(CourseSelection_Read().courseName);
    Compact_FillCourseList();
}

void Compact_FillCourseList()
{
    DbConnection &connection = WindowConnection();
    RecordSet &records = WindowRecords();
    connection.Open(StudyDatabase(), "");
    // The record set needs its connection before the query can open on it.
    records.Bind(connection);
    records.Open(CourseListQuery());
    records.MoveFirst();
    Control list = Compact_CourseWindowForm()[kCourseList];
    list.ClearRows();
    // The order of the two fields must match the columns: Compact_OnCourseRowPick takes the name
    // from cell 0 and the index from cell 1.
    for (; !records.IsEnd(); records.MoveNext())
        list.AddRow({records.Field(kCourseNameColumn), records.Field(kCourseIndexColumn)});
    records.Close();
}

void Compact_OnCourseRowPick(int row)
{
    Form &window = Compact_CourseWindowForm();
    Control list = window[kCourseList];
    const std::string name = list.Cell(row, 0);
    // A row without a name leaves the labels and the flag as they were, so an earlier valid pick
    // still stands.
    if (name.empty())
        return;
    window[kCourseNameLabel].SetText(name);
    window[kCourseIndexLabel].SetText(list.Cell(row, 1));
    g_coursePicked = true;
}

void Compact_OnCourseWindowOk()
{
    Form &window = Compact_CourseWindowForm();
    if (g_coursePicked)
    {
        const CourseSelection chosen{window[kCourseNameLabel].Text(), window[kCourseIndexLabel].Text()};
        // The settings are written before the bar's course index changes, so a failed write leaves
        // both on the old course. The flag stays set, and pressing OK again retries the same
        // choice.
        if (!CourseSelection_Write(chosen))
        {
            // The bar stays on the stored course; the window stays open on the choice.
            Forms_MessageBoxes().Show(window.Handle(), CourseSelection_NotStoredText(), "温馨提示", MsgButtons::Ok,
                                      MsgIcon::Warning);
            return;
        }
        g_compactCourseIndex = chosen.courseIndex;
        Compact_LoadPart();
    }
    window.Close();
}

void Compact_OnCourseWindowClose()
{
    Compact_CourseWindowForm().Close();
}
