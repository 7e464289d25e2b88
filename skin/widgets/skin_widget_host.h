#pragma once
// Steps every widget that lives on a host window shares: the window-procedure thunk and the subclassing of
// the host, WM_PAINT answered from the back buffer, WM_ERASEBKGND, and the renewal and copy of the buffer.
// GUI thread only.
#include <windows.h>

#include <cstdint>

#include "skin/thunk/skin_thunk.h"

// A window-procedure thunk that reaches `Method` of `object`; empty when the pool is used up.
// The thunk must outlive the subclassing it is installed by.
template <auto Method, class Object> MethodThunk SkinWidget_BuildWindowThunk(Object *object)
{
    return Skin_BuildMethodThunk(object, &SkinMemberMethod<Method>::Call, 4);
}

// Installs the thunk's entry as the host's window procedure and returns the procedure it replaced, which
// the caller passes the host's messages on to. The thunk must not be empty.
WNDPROC SkinWidget_SubclassHost(HWND host, const MethodThunk &thunk);

// Answers WM_PAINT between BeginPaint and EndPaint: while `dirty` is not 0 object->Render(dc), then dirty
// is 0; otherwise object->Present(dc). The paint DC stays the window's. Returns DefWindowProcA's answer.
template <auto Render, auto Present, class Object>
LRESULT SkinWidget_Paint(Object *object, int32_t &dirty, HWND window, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    if (dirty != 0)
    {
        (object->*Render)(dc);
        dirty = 0;
    }
    else
    {
        (object->*Present)(dc);
    }
    EndPaint(window, &paint);
    return DefWindowProcA(window, WM_PAINT, wParam, lParam);
}

// Answers WM_ERASEBKGND: the DC in wParam (the caller's) draws text with a transparent background and
// nothing is erased, the back buffer covering the host. Returns 1.
LRESULT SkinWidget_EraseBackground(WPARAM wParam);

// Releases `buffer` (a registered back buffer, or 0) and puts in it a new one holding what lies under
// `area` of the host; the new one is the caller's. 0 when no skinned form owns the host.
void SkinWidget_RenewBackBuffer(HWND host, const RECT &area, HDC &buffer);
// SkinWidget_RenewBackBuffer over the host's whole client area; returns that area.
// The buffer is the caller's, 0 when no skinned form owns the host.
RECT SkinWidget_RenewClientBackBuffer(HWND host, HDC &buffer);

// Copies the host's whole client area from `buffer` through a DC got for the host and released again.
// The buffer stays the caller's; a failed copy leaves the host as it was.
void SkinWidget_PresentClient(HWND host, HDC buffer);
// Copies width x height from the origin of `buffer` to `dc`, or when it is 0 to a DC got for the host
// without its children (Skin_GetDcExcludingChildren) and released again. A DC passed in stays the caller's.
void SkinWidget_CopyToHostAroundChildren(HWND host, HDC dc, int width, int height, HDC buffer);
