/*
 * Owns the skin objects the main program shares through global pointers: one call fills the empty
 * pointers, the other destroys the objects in reverse order. The widget headers are needed because
 * creating and deleting through unique_ptr takes complete types, which tutor_objects.h only
 * declares.
 */
#include "app/main/tutor_objects.h"

#include "skin/widgets/skin_button_strip.h"
#include "skin/widgets/skin_list_view.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/skin_panel.h"

std::unique_ptr<NavBar> g_mainNavBar;
std::unique_ptr<SkinPanel> g_mainTabPanel;
std::unique_ptr<SkinListView> g_basicsTopicList;
std::unique_ptr<SkinListView> g_practiceModeList;
std::unique_ptr<ButtonStrip> g_mainButtonStrip;

namespace
{

template <typename T> void CreateOnce(std::unique_ptr<T> &object)
{
    // A second call keeps the existing object, so pointers to it stay valid.
    if (!object)
        object = std::make_unique<T>();
}

} // namespace

void TutorObjects_Create()
{
    CreateOnce(g_mainNavBar);
    CreateOnce(g_mainTabPanel);
    CreateOnce(g_basicsTopicList);
    CreateOnce(g_practiceModeList);
    CreateOnce(g_mainButtonStrip);
}

void TutorObjects_Release()
{
    g_mainButtonStrip.reset();
    g_practiceModeList.reset();
    g_basicsTopicList.reset();
    g_mainTabPanel.reset();
    g_mainNavBar.reset();
}
