/*
 * Runs the modal window in which the learner picks a course. Opening it attaches the skin and
 * fills the list from the study database; picking a row copies its name and index into two labels,
 * and OK writes the selection from those labels. The connection, the record set and the picked
 * flag are shared by the handlers at file level, and closing the form closes the first two.
 */
#include "app/main/course_window.h"

#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/course_settings.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_pictures.h"
#include "app/study/study_hall.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_registration.h"

namespace
{

using K = ControlKind;
namespace F = CtlFlag;

// Until a row is picked both labels hold this form text.
const char kPlaceholder[] = "第一课";

// The window's own access to StudyDatabase (数据库连接1, 记录集1), open while the window is.
DbConnection g_courseConnection;
RecordSet g_courseRecords;
// A row has been picked since the window opened.
bool g_coursePicked = false;

// The second column has width 0: it carries each row's course index out of sight, for
// CourseWindow_OnRowPick to read.
ControlDef CourseList()
{
    ControlDef row{K::ListView, "课程列表框", "外形框1", 8, 30, 312, 317, "", F::FullRowSelect};
    row.columns = {{"课程名称", 252}, {"", 0}};
    return row;
}

// The handlers find controls by these names, so a renamed control must be renamed there too. The
// hidden kb标签 is storage: it keeps the picked course's index until OK.
std::vector<ControlDef> Controls()
{
    return {
        {K::Frame, "外形框1", "", 5, 25, 331, 398, "", F::Border},
        {K::Frame, "外形框2", "外形框1", 0, 0, 304, 30},
        {K::TransparentLabel, "透明标签1", "外形框2", 8, 8, 64, 16, "选定课程："},
        {K::TransparentLabel, "课程标签", "外形框2", 72, 8, 251, 16, kPlaceholder},
        CourseList(),
        {K::Button, "确定按钮", "外形框1", 139, 367, 72, 25, "确  定"},
        {K::Button, "取消按钮", "外形框1", 240, 368, 72, 25, "取  消"},
        {K::PictureBox, "图片框1", "", 0, 0, 10, 10, "", F::Hidden},
        {K::Label, "kb标签", "图片框1", 0, 0, 10, 10, kPlaceholder, F::Hidden},
    };
}

void AttachHandlers(Form &form)
{
    form.OnCreated(CourseWindow_OnCreate);
    form.OnResized(CourseWindow_OnResize);
    form.OnClose([](bool &) {
        g_courseRecords.Close();
        g_courseConnection.Close();
    });
    form.OnSelectionChanged("课程列表框", [](int) {
        CourseWindow_OnRowPick();
    });
    form.OnClick("确定按钮", CourseWindow_OnOk);
    form.OnClick("取消按钮", [] {
        CourseWindow_Form().Close();
    });
}

} // namespace

// One Form object serves every opening. The flag makes sure the handlers are attached only on the
// first call; later calls, including those from the handlers themselves, just return the form.
Form &CourseWindow_Form()
{
    static Form form(FormDef{"选择新的学习课程", 358, 462, FormBorder::Skinned, FormStart::CentreOwner}, Controls());
    static bool attached = false;
    if (!attached)
    {
        attached = true;
        AttachHandlers(form);
    }
    return form;
}

void CourseWindow_OnCourseButton()
{
    if (g_testIdle == 1)
    {
        // The practice hall's controls are reset before the modal window opens, and only when no
        // test is running.
        StudyHall_ResetControls();
        CourseWindow_Form().ShowModal(MainWindow_Form().Handle());
        return;
    }
    Forms_MessageBoxes().Show(MainWindow_Form().Handle(), "请到练习大厅。先点击交卷按钮后，再选择课程", "交卷提示",
                              MsgButtons::Ok);
    MainWindow_SelectNavItem(2, true);
}

void CourseWindow_OnCreate()
{
    Form &form = CourseWindow_Form();
    SkinAttachOptions options;
    options.statusItems = std::vector<StatusItemRecord>{};
    options.image = TutorPicture_Bytes(kCourseWindowPicture);
    options.imageMode = SkinImageMode::TopLeft;
    SkinManager_AttachForm(form.Handle(), options);
    SkinManager_SkinContainer(form["外形框1"].Handle(), 1, 0xFFFFFF, 245);
    // The flag outlives the window, so a pick from an earlier opening has to be forgotten here;
    // otherwise OK could write without a new pick.
    g_coursePicked = false;
    CourseWindow_FillList(CourseListQuery());
}

// Clears the list first, so it can be called again with another query. Rows are added in the order
// of the query.
void CourseWindow_FillList(const SqlQuery &query)
{
    Control list = CourseWindow_Form()["课程列表框"];
    list.ClearRows();
    list.SetFont(FontSpec{"", 10, false});
    g_courseConnection.Open(StudyDatabase(), "");
    g_courseRecords.Bind(g_courseConnection);
    g_courseRecords.Open(query);
    for (g_courseRecords.MoveFirst(); !g_courseRecords.IsEnd(); g_courseRecords.MoveNext())
        list.AddRow({g_courseRecords.Field(kCourseNameColumn), g_courseRecords.Field(kCourseIndexColumn)});
    // Only the record set is closed after the list is filled; the connection stays open until the
    // form's close handler runs.
    g_courseRecords.Close();
}

// Sizes follow from the client area, outer panel first because the rest reads its new size. For a
// client area of 350 x 450 the panel becomes 340 x 420, the list 324 x 360 and its visible column
// 303. Buttons of 72 x 25 then land at x 153 and 243, y 392, just below the list, which starts at
// 30 and ends at 390.
void CourseWindow_OnResize()
{
    Form &form = CourseWindow_Form();
    const int W = form.ClientWidth();
    const int H = form.ClientHeight();
    Control panel = form["外形框1"];
    panel.SetWidth(W - 10);
    panel.SetHeight(H - 30);
    form["外形框2"].SetWidth(panel.Width());
    Control list = form["课程列表框"];
    list.SetWidth(panel.Width() - 16);
    list.SetHeight(panel.Height() - 60);
    list.SetColumnWidth(0, list.Width() - 21);
    Control ok = form["确定按钮"];
    ok.Move(panel.Width() - ok.Width() - 115, panel.Height() - ok.Height() - 3, ok.Width(), ok.Height());
    Control cancel = form["取消按钮"];
    cancel.Move(panel.Width() - cancel.Width() - 25, panel.Height() - cancel.Height() - 3, cancel.Width(),
                cancel.Height());
}

void CourseWindow_OnRowPick()
{
    Form &form = CourseWindow_Form();
    Control list = form["课程列表框"];
    const int row = list.SelectedRow();
    const std::string name = list.Cell(row, 0);
    // A row without a name changes nothing: the labels and an earlier pick stay as they were.
    if (name.empty())
        return;
    form["课程标签"].SetText(name);
    form["kb标签"].SetText(list.Cell(row, 1));
    g_coursePicked = true;
}

void CourseWindow_OnOk()
{
    Form &form = CourseWindow_Form();
    // The picked flag is tested first, so the placeholder text in the labels is never written as a
    // course. Without a pick, control goes straight to Close.
    if (g_coursePicked && !CourseSelection_Write(CourseSelection{form["课程标签"].Text(), form["kb标签"].Text()}))
    {
        // The window stays open on the choice, which the learner may store again or cancel.
        Forms_MessageBoxes().Show(form.Handle(), CourseSelection_NotStoredText(), "温馨提示", MsgButtons::Ok,
                                  MsgIcon::Warning);
        return;
    }
    form.Close();
}
