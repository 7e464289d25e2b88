// The five basics topics on the skinned list of page 2.
#include "app/main/basics_window.h"

#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/main/tutor_pictures.h"
#include "platform/forms/form.h"
#include "skin/widgets/skin_list_view.h"

// Fills the list behind g_basicsTopicList, which must be set beforehand, with one row per topic
// title under a shared icon. Rows keep the title order because BasicsWindow_OnTopic turns its
// 1-based item back into a title.
void BasicsWindow_SetupTopicList()
{
    SkinListView &list = *g_basicsTopicList;
    list.AttachReport(MainWindow_Form()["入门基础列表标签"].Handle(), 35, 0, 0, 0, 0, 1, RGB(245, 245, 245), 250);
    list.SetHighlightAlphas(150, 155);
    for (int topic = 0; topic < kBasicsTopicCount; ++topic)
        list.InsertItem(-1, TutorPicture_Bytes(kBasicsTopicIcon), BasicsWindow_TopicTitles()[topic]);
    list.SetItemClickHandler(ControlCallback_Address(BasicsWindow_OnTopic));
}
