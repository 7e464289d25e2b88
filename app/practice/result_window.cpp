#include "app/practice/result_window.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "app/practice/choice_test.h"
#include "app/data/course_paths.h"
#include "app/data/course_queries.h"
#include "app/data/course_schema.h"
#include "app/data/course_writes.h"
#include "app/practice/answer_mark.h"
#include "app/practice/practice_hall.h"
#include "app/main/program_state.h"
#include "app/main/result_window_pictures.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/picture_bitmap.h"

namespace
{

const char kFace[] = "得分统计图片框";
const char kList[] = "题目列表框";
constexpr int kMarkColumn = 3; // after the question, the right answer and the chosen text
// The list's columns are laid out from these widths: the mark column keeps its width, which its mark or
// "未做" beside the cell's image space needs; the three text columns share the rest of the list's inside
// in these proportions.
constexpr int kTextColumnWidths[kMarkColumn] = {242, 160, 160};
constexpr int kMarkColumnWidth = 45;

// The marks' places in the list's cell images, -1 for a mark whose picture cannot be loaded: that mark
// is written as text.
struct MarkImages
{
    int wrong = -1;
    int right = -1;
};
MarkImages markImages;

std::vector<ControlDef> Controls()
{
    return {
        {ControlKind::PictureBox, kFace, "", 0, 0, 640, 480, "", CtlFlag::Border},
        // The counts stand on the face picture.
        {ControlKind::TransparentLabel, "题数显示标签", kFace, 24, 40, 84, 18, "共计：  题"},
        {ControlKind::TransparentLabel, "正确题数量显示标签", kFace, 112, 40, 76, 18, "正确：  题"},
        {ControlKind::TransparentLabel, "错题数量显示标签", kFace, 192, 40, 84, 18, "错误：  题"},
        {ControlKind::ListView,
         kList,
         kFace,
         16,
         96,
         608,
         336,
         "",
         CtlFlag::FullRowSelect | CtlFlag::GridLines,
         {},
         kDefaultColour,
         kDefaultColour,
         {},
         -1,
         {{"题目", kTextColumnWidths[0]},
          {"正确答案", kTextColumnWidths[1]},
          {"您的答案", kTextColumnWidths[2]},
          {"结果", kMarkColumnWidth}}},
        {ControlKind::RadioButton, "清空答题记录单选框", kFace, 24, 448, 112, 20, "清空答题记录", CtlFlag::Checked},
        {ControlKind::RadioButton, "错题重做单选框", kFace, 144, 448, 96, 20, "错题重做"},
        // The buttons' pictures carry their words and cover the captions, which show where a picture does
        // not decode.
        {ControlKind::ImageButton, "确定按钮", kFace, 456, 445, 80, 26, "确定"},
        {ControlKind::ImageButton, "取消按钮", kFace, 544, 445, 80, 26, "取消"},
        {ControlKind::ImageButton, "退出软件按钮", kFace, 610, 6, 26, 18, "×"},
    };
}

// The window's own connection 数据库连接1 and record set 记录集1.
DbConnection &Connection()
{
    static DbConnection connection;
    return connection;
}

RecordSet &Records()
{
    static RecordSet records;
    return records;
}

std::set<std::string> &TestKeys()
{
    static std::set<std::string> keys;
    return keys;
}

// Set when OK started a redo test, which needs g_redoWrongOnly after the window has gone.
bool redoTestStarted = false;

std::vector<uint8_t> FileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The mark pictures that decode become the list's cell images.
void LoadMarkImages()
{
    std::vector<std::vector<uint8_t>> pictures;
    auto load = [&pictures](bool right) {
        std::vector<uint8_t> bytes = FileBytes(AnswerMarkPath(right));
        PictureBitmap picture;
        if (!picture.Load(bytes.data(), bytes.size()))
            return -1;
        pictures.push_back(std::move(bytes));
        return static_cast<int>(pictures.size()) - 1;
    };
    markImages.wrong = load(false);
    markImages.right = load(true);
    if (!ResultWindow_Form()[kList].SetCellImages(pictures, 16, 16))
        markImages = MarkImages{};
}

void ShowMark(Control &list, int row, bool right)
{
    const int image = right ? markImages.right : markImages.wrong;
    if (image >= 0)
        list.SetCellImage(row, kMarkColumn, image);
    else
        list.SetCell(row, kMarkColumn, AnswerMark_Text(right));
}

int InsideWidth(const Control &list)
{
    RECT inside{};
    GetClientRect(list.Handle(), &inside);
    return inside.right;
}

// Shares the list's inside among the columns, so that no column reaches past it and no horizontal bar shows.
void FitColumns(Control &list)
{
    // Losing the horizontal bar may take the vertical one with it: then the wider inside is shared again.
    for (int pass = 0; pass < 2; ++pass)
    {
        const int inside = InsideWidth(list);
        const int shared = std::max(0, inside - kMarkColumnWidth);
        const int designed = kTextColumnWidths[0] + kTextColumnWidths[1] + kTextColumnWidths[2];
        int given = 0;
        for (int column = 1; column < kMarkColumn; ++column)
        {
            const int width = shared * kTextColumnWidths[column] / designed;
            list.SetColumnWidth(column, width);
            given += width;
        }
        list.SetColumnWidth(0, shared - given);
        list.SetColumnWidth(kMarkColumn, kMarkColumnWidth);
        if (InsideWidth(list) == inside)
            return;
    }
}

void ShowPictures()
{
    Form &form = ResultWindow_Form();
    form[kFace].SetPicture(kResultFacePicture.data, kResultFacePicture.size);
    form["确定按钮"].SetPicture(kResultOkPicture.data, kResultOkPicture.size);
    form["取消按钮"].SetPicture(kResultCancelPicture.data, kResultCancelPicture.size);
    form["退出软件按钮"].SetPicture(kResultClosePicture.data, kResultClosePicture.size);
}

void OnClose(bool &)
{
    if (!redoTestStarted)
        g_redoWrongOnly = 0;
}

Form &CreateForm()
{
    static Form form(FormDef{"答题结果", 640, 480, FormBorder::None, FormStart::CentreOwner}, Controls());
    form.OnCreated(ResultWindow_OnCreate);
    form.OnClose(OnClose);
    form.OnClick("错题重做单选框", ResultWindow_OnRedoWrong);
    form.OnClick("确定按钮", ResultWindow_OnOk);
    form.OnClick("取消按钮", [] {
        ResultWindow_Form().Close();
    });
    form.OnClick("退出软件按钮", [] {
        ResultWindow_Form().Close();
    });
    return form;
}

} // namespace

Form &ResultWindow_Form()
{
    static Form &form = CreateForm();
    return form;
}

void ResultWindow_Show(HWND owner, const std::vector<std::string> &testKeys)
{
    TestKeys() = std::set<std::string>(testKeys.begin(), testKeys.end());
    ResultWindow_Form().ShowModal(owner);
}

void ResultWindow_OnCreate()
{
    redoTestStarted = false;
    g_redoWrongOnly = 0;
    ShowPictures();
    LoadMarkImages();
    ResultWindow_ShowResults();
}

void ResultWindow_ShowResults()
{
    Form &form = ResultWindow_Form();
    DbConnection &connection = Connection();
    RecordSet &records = Records();
    const std::set<std::string> &testKeys = TestKeys();
    connection.Open(ExerciseDatabase(), "");
    records.Bind(connection);

    g_sqlText = ExerciseWrongQuery(g_exerciseSetKey);
    records.Open(g_sqlText);
    g_wrongCount = 0;
    for (records.MoveFirst(); !records.IsEnd(); records.MoveNext())
        g_wrongCount += testKeys.count(records.Field(kExerciseItemKey)) ? 1 : 0;

    g_sqlText = ExerciseSetQuery(g_exerciseSetKey);
    records.Open(g_sqlText);
    records.MoveFirst();
    Control list = form[kList];
    list.ClearRows();
    int rightCount = 0;
    for (; !records.IsEnd(); records.MoveNext())
    {
        int row = list.AddRow({PracticeHall_ReadField(records, kExerciseQuestion),
                               PracticeHall_ReadField(records, kExerciseAnswer),
                               PracticeHall_ReadField(records, kExerciseChosen)});
        std::string result = PracticeHall_ReadField(records, kExerciseResult);
        if (result == kResultRight)
        {
            ShowMark(list, row, true);
            rightCount += testKeys.count(records.Field(kExerciseItemKey)) ? 1 : 0;
        }
        else if (result == kResultWrong)
        {
            ShowMark(list, row, false);
        }
        else if (result == kResultNotAnswered)
        {
            list.SetCell(row, kMarkColumn, "未做");
        }
    }
    FitColumns(list);
    form["错题数量显示标签"].SetText("错误：" + std::to_string(g_wrongCount) + "题");
    form["正确题数量显示标签"].SetText("正确：" + std::to_string(rightCount) + "题");
    form["题数显示标签"].SetText("共计：" + std::to_string(g_practiceCount) + "题");
    records.Close();
    connection.Close();
}

void ResultWindow_OnRedoWrong()
{
    g_redoWrongOnly = 1;
}

void ResultWindow_OnOk()
{
    Form &form = ResultWindow_Form();
    if (form["清空答题记录单选框"].Checked())
    {
        if (!ResultWindow_ClearRecords())
        {
            // The list still shows the records as stored; the learner may try again or leave.
            Forms_MessageBoxes().Show(form.Handle(),
                                      "答题记录未能清空，练习数据库可能正被其他程序占用：\r\n" + ExerciseDatabase() +
                                          "\r\n\r\n列表中仍是保存着的答题记录。",
                                      "温馨提示", MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
    }
    else if (g_wrongCount != 0)
    {
        redoTestStarted = true;
        ChoiceTest_Start();
    }
    else
    {
        g_redoWrongOnly = 0;
    }
    form.Close();
}

bool ResultWindow_ClearRecords()
{
    g_sqlText = ExerciseSetQuery(g_exerciseSetKey);
    return ExerciseSetReset(Connection(), Records(), g_exerciseSetKey);
}
