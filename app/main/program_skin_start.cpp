#include "app/main/program_skin_start.h"

#include "skin/manager/skin_manager.h"

bool ProgramSkin_Start()
{
    Skin_Startup();
    return true;
}
