#pragma once
// The main program's global skin objects: the navigation bar, the tab panel, the two skinned lists and the
// button strip. They are created before the main window is loaded and released by the exit routine while
// GDI+ still runs. GUI thread only.
#include <windows.h>

#include <memory>

class ButtonStrip;
class NavBar;
class SkinListView;
class SkinPanel;

// A routine the bar, the lists and the strip call with the 1-based item; it removes its own argument.
using ControlCallback = INT_PTR(CALLBACK *)(INT_PTR item);

// The code address a control stores for a handler; only a ControlCallback is taken.
inline INT_PTR ControlCallback_Address(ControlCallback routine)
{
    return reinterpret_cast<INT_PTR>(routine);
}

extern std::unique_ptr<NavBar> g_mainNavBar;
extern std::unique_ptr<SkinPanel> g_mainTabPanel;
extern std::unique_ptr<SkinListView> g_basicsTopicList;
extern std::unique_ptr<SkinListView> g_practiceModeList;
// Made and released with the others; no window attaches it.
extern std::unique_ptr<ButtonStrip> g_mainButtonStrip;

// Creates each object that does not exist yet.
void TutorObjects_Create();
// Releases every object; their hosts must be gone (a host's final destroy message detaches its object).
void TutorObjects_Release();
