/*
 * Drives the real pointer with SendInput and pumps the thread's messages until the expected effect
 * shows. Injected input arrives asynchronously, so a caller sends it first and then waits with
 * PumpUntil.
 */
#include "skin/widgets/tests/pointer/pointer_input.h"

namespace
{
constexpr DWORD kDeadline = 10000;

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    return input;
}
} // namespace

bool PumpUntil(const std::function<bool()> &done)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        // Tested only once the queue is empty, and at least once before giving up.
        if (done())
            return true;
        // The unsigned difference stays right when the tick count wraps.
        if (GetTickCount() - start > kDeadline)
            return false;
        Sleep(10);
    }
}

POINT Test_ScreenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

void Test_MovePointer(HWND window, POINT client)
{
    const POINT screen = Test_ScreenPoint(window, client);
    // Absolute moves use a 0 to 65535 scale; adding 65535 rounds up so the pixel survives the way
    // back. At 1920 wide, x 100 gives 3447, which maps to 100.98; plain division gives 3413, or
    // 99.99.
    INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                            static_cast<LONG>((screen.x * 65536 + 65535) / GetSystemMetrics(SM_CXSCREEN)),
                            static_cast<LONG>((screen.y * 65536 + 65535) / GetSystemMetrics(SM_CYSCREEN)));
    SendInput(1, &move, sizeof(INPUT));
}

void Test_ClickPointer()
{
    INPUT presses[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)};
    SendInput(2, presses, sizeof(INPUT));
}
