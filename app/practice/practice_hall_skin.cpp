// The skin of the practice page: its frames as skinned containers and the five practice modes on the
// skinned list g_practiceModeList.
#include "app/practice/practice_hall.h"

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/main/tutor_pictures.h"
#include "platform/forms/form.h"
#include "skin/manager/skin_registration.h"
#include "skin/widgets/skin_list_view.h"

namespace
{

const char *const kModes[] = {"听读音辨日文", "按日文选中文", "按中文选日文", "回想练习", "打字练习"};

struct FramedContainer
{
    const char *name;
    bool windowColour; // filled in the window colour, else white
};

// Every one draws its background, opaque and framed.
const FramedContainer kQuestionFrames[] = {
    {"题目分组框", false},     {"选项A分组框", false},       {"选项B分组框", false},    {"选项C分组框", false},
    {"选项D分组框", false},    {"练习大厅回想分组框", true}, {"回想日文分组框", false}, {"回想中文分组框", false},
    {"回想控制分组框", false}, {"练习大厅打字分组框", true}, {"打字控制分组框", false}, {"打字功能分组框", false},
};

HWND Window(const char *name)
{
    return MainWindow_Form()[name].Handle();
}

} // namespace

void PracticeHall_SkinPage()
{
    SkinManager_SkinContainer(Window("练习大厅分组框"), 1, Forms_WindowColour(), 255, 1);
    SkinManager_SkinContainer(Window("练习大厅控制框"), 1, 0xFFFFFF, 255);

    SkinListView &list = *g_practiceModeList;
    list.AttachReport(Window("练习大厅列表标签"), 35, 0, 0, 0, 0, 1, RGB(245, 245, 245), 250);
    list.SetHighlightAlphas(150, 155);
    for (int mode = 0; mode < 5; ++mode)
        list.InsertItem(-1, TutorPicture_Bytes(*kPracticeModeIcons[mode]), kModes[mode]);

    for (const FramedContainer &frame : kQuestionFrames)
        SkinManager_SkinContainer(Window(frame.name), 1, frame.windowColour ? Forms_WindowColour() : 0xFFFFFF, 255, 1);
}
