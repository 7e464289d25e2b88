/*
 * Carries the program from start-up through its message loop to its end. Forms_Run marks the main
 * form so that its destruction posts WM_QUIT, which ends the loop and brings the exit code; the
 * exit routines then run in reverse order, and the picture decoder stops last. Forms_PumpMessages
 * is a second, time-limited loop for waiting while windows stay responsive.
 */
#include "platform/forms/forms_program.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_internal.h"
#include "platform/forms/picture_bitmap.h"
#include "platform/forms/random_numbers.h"

namespace
{
std::vector<std::function<void()>> &ExitRoutines()
{
    static std::vector<std::function<void()>> routines;
    return routines;
}
} // namespace

bool Forms_Startup()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES |
                     ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    Forms_SeedRandomFromClock();
    return Forms_RegisterClasses();
}

void Forms_AtExit(std::function<void()> routine)
{
    ExitRoutines().push_back(std::move(routine));
}

int Forms_Run(Form &mainForm)
{
    int exitCode = 0;
    if (mainForm.Show())
    {
        FormState *state = Forms_StateOf(mainForm.Handle());
        if (state != nullptr)
            state->quitOnDestroy = true;
        MSG msg;
        BOOL got;
        while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0 && got != -1)
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (got == 0)
            exitCode = static_cast<int>(msg.wParam);
    }
    else
        exitCode = 1;
    std::vector<std::function<void()>> routines;
    // Taking the list out first keeps the iteration valid if a routine registers another one; such
    // a late routine is not run here.
    routines.swap(ExitRoutines());
    for (auto routine = routines.rbegin(); routine != routines.rend(); ++routine)
        if (*routine)
            (*routine)();
    PictureBitmap_ShutdownDecoder();
    return exitCode;
}

void Forms_Quit(int exitCode)
{
    PostQuitMessage(exitCode);
}

bool Forms_PumpMessages(DWORD maxMs, const std::function<bool()> &until)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        if (until && until())
            return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                // Taking WM_QUIT off the queue would hide it from the outer loop, so it is posted
                // again.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return until ? until() : false;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            if (until && until())
                return true;
        }
        // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 gives
        // 32 ms.
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= maxMs)
            return until ? until() : false;
        // Short slices: a condition can change without a message to this thread (another process, a player).
        const DWORD slice = until ? 50 : maxMs - elapsed;
        // Wakes early on new input. With maxMs 120 and 100 ms gone, the wait is min(50, 20) = 20
        // ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(slice, maxMs - elapsed), QS_ALLINPUT);
    }
}
