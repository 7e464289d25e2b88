// The main program's entry: the start values, the global objects, the exit routine, the skin's and the run
// time's start-up, the main window and its message loop.
#include <windows.h>

#include "app/main/program_skin_start.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/media/media_player.h"
#include "skin/manager/skin_manager.h"

namespace
{

// Releases what the program holds open: the main record set, its connection, the player's file and the
// global skin objects, then the skin itself, which shuts GDI+ down.
void ReleaseProgramObjects()
{
    MainWindow_Records().Close();
    MainWindow_Connection().Close();
    MainWindow_Player().Open("");
    TutorObjects_Release();
    g_skinManager.Shutdown();
}

int ProgramEntry()
{
    ProgramState_Reset();
    TutorObjects_Create();
    Forms_AtExit(ReleaseProgramObjects);
    if (!ProgramSkin_Start())
        return 1;
    if (!Forms_Startup())
        return 1;
    return Forms_Run(MainWindow_Form());
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return ProgramEntry();
}
