// The main program's entry: the run time's start-up, the exit routine, the main window and its message loop.
#include <windows.h>

#include "app/main/program_state.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "platform/media/media_player.h"

namespace {

// Releases what the program holds open: the main record set, its connection and the player's file.
void ReleaseProgramObjects()
{
    MainWindow_Records().Close();
    MainWindow_Connection().Close();
    MainWindow_Player().Open("");
}

int ProgramEntry()
{
    Forms_AtExit(ReleaseProgramObjects);
    if (!Forms_Startup())
        return 1;
    return Forms_Run(MainWindow_Form());
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return ProgramEntry();
}
