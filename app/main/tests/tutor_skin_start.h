#pragma once
// The skin as the program starts it, once per test program: the global skin objects, then Skin_Startup.
#include "app/main/tutor_objects.h"
#include "skin/manager/skin_manager.h"

// Whether the skin started (GDI+ runs).
inline bool Test_StartTutorSkin()
{
    static const bool started = (TutorObjects_Create(), Skin_Startup());
    return started;
}
