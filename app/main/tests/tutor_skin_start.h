#pragma once
// The skin as the program starts it, once per test program: the global skin objects, then Skin_Startup.
#include "app/main/tutor_objects.h"
#include "skin/manager/skin_manager.h"

inline void Test_StartTutorSkin()
{
    static const bool started = (TutorObjects_Create(), Skin_Startup(), true);
    (void)started;
}
