// Entry of the compact program: the bar and its message loop.
#include <windows.h>

#include "compact/compact_bar.h"
#include "platform/forms/forms_program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Forms_Startup();
    return Forms_Run(Compact_BarForm());
}
