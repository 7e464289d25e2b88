// The skinned panel's object and its host's window procedure: attach, the look setters, reset and the
// messages the panel answers.
#include "skin/widgets/skin_panel.h"

#include "skin/controls/skin_container.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_widget_host.h"

SkinPanel::SkinPanel()
{
    // Manual-reset and unsignalled at first: once set, an event lets every wait through until
    // StartAnimation resets it.
    stopEvent_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    startedEvent_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    Init();
}

SkinPanel::~SkinPanel()
{
    // The thread uses this object and waits on stopEvent_, so it must have ended before the
    // handles are closed.
    StopAnimation();
    CloseHandle(stopEvent_);
    CloseHandle(startedEvent_);
}

void SkinPanel::Init()
{
    dirty = 1;
    // Both thunks carry this object's address, so the panel must stay where it is while a window
    // or thread can call them.
    windowProcThunk = SkinWidget_BuildWindowThunk<&SkinPanel::WindowProc>(this);
    windowProcEntry = Skin_GetThunkEntry(windowProcThunk);
    threadThunk = Skin_BuildMethodThunk(this, &SkinMemberMethod<&SkinPanel::AnimationThread>::Call, 1);
    threadEntry = Skin_GetThunkEntry(threadThunk);
}

WNDPROC SkinPanel::Attach(HWND newHost, int newShape, int newEdgeSide, int newBorder, COLORREF newLineColour,
                          const std::vector<uint8_t> &newImageBytes, int newImageLayout)
{
    // A second attach would overwrite the previous procedure of the host already held, which
    // WindowProc still calls.
    if (host != nullptr || windowProcEntry == 0)
        return nullptr;
    host = newHost;
    shape = newShape;
    edgeSide = newEdgeSide;
    border = newBorder;
    lineColour = newLineColour;
    imageBytes = newImageBytes;
    imageLayout = newImageLayout;
    edgeSize = 6;
    edgeAlpha = 255;
    edgeColour = 0;
    borderColour = 0;
    borderAlpha = 150;
    gradientColour1 = gradientColour2 = 0xFFFFFF;
    gradientAlpha1 = gradientAlpha2 = 120;
    // Children are looked for only at this moment; one created later does not make the host a
    // container.
    if (HasChildWindow(newHost) != 0 && g_skinChildControls)
    {
        SkinContainer_Register(newHost, 0, 0);
        Skin_SetProp(newHost, SkinProp::Wxk_Zpf, 1);
        Skin_SetProp(newHost, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(SkinContainer_FindPanelAncestor(newHost)));
        registeredAsContainer = 1;
    }
    // Subclassing comes last, because messages may reach WindowProc from here on and must find the
    // look already stored.
    oldWindowProc = SkinWidget_SubclassHost(newHost, windowProcThunk);
    return oldWindowProc;
}

int SkinPanel::HasChildWindow(HWND window)
{
    // With no class and no title given, the search matches the first direct child of any kind.
    return FindWindowExA(window, nullptr, nullptr, nullptr) != nullptr ? 1 : 0;
}

void SkinPanel::SetGradient(std::optional<int> mode, std::optional<COLORREF> colour1, std::optional<int> alpha1,
                            std::optional<COLORREF> colour2, std::optional<int> alpha2)
{
    if (mode)
        gradientMode = *mode;
    if (colour1)
        gradientColour1 = *colour1;
    if (alpha1)
        gradientAlpha1 = *alpha1 & 0xFF;
    // The low byte alone is kept above and below, so an alpha of 300 becomes 44.
    if (colour2)
        gradientColour2 = *colour2;
    if (alpha2)
        gradientAlpha2 = *alpha2 & 0xFF;
}

void SkinPanel::SetEdge(int side, int size, COLORREF colour, int alpha)
{
    edgeSide = side;
    edgeSize = size;
    edgeColour = colour;
    edgeAlpha = alpha;
    Invalidate();
}

void SkinPanel::SetBorderColour(std::optional<COLORREF> colour, std::optional<int> alpha)
{
    if (colour)
        borderColour = *colour;
    if (alpha)
        borderAlpha = *alpha;
}

void SkinPanel::Invalidate()
{
    dirty = 1;
    // Without a host InvalidateRect would invalidate every window.
    if (host != nullptr)
        InvalidateRect(host, nullptr, FALSE);
}

void SkinPanel::Reset()
{
    {
        // The animation thread copies from this buffer while it draws a frame, so release and
        // clearing must happen as one step under the lock.
        const std::lock_guard<std::mutex> lock(bufferLock);
        Skin_ReleaseBackBufferDC(backBuffer);
        backBuffer = nullptr;
    }
    oldWindowProc = nullptr;
    buttonDown = dirty = 0;
    // An empty host is what lets Attach accept a new window.
    host = nullptr;
    shape = edgeSide = edgeSize = edgeAlpha = 0;
    border = 0;
    borderColour = 0;
    borderAlpha = 0;
    lineColour = 0;
    imageLayout = 0;
    registeredAsContainer = 0;
    gradientMode = 0;
    gradientColour1 = gradientColour2 = 0;
    gradientAlpha1 = gradientAlpha2 = 0;
    imageBytes.clear();
    imageItems.clear();
    textItems.clear();
}

HWND SkinPanel::GetWindow() const
{
    return host;
}

void SkinPanel::SetMouseEnterHandler(INT_PTR routine)
{
    onMouseEnter = routine;
}

void SkinPanel::SetMouseLeaveHandler(INT_PTR routine)
{
    onMouseLeave = routine;
}

LRESULT SkinPanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Painting and erasing are answered here; the cases that break go on to the host's previous
    // procedure.
    switch (message)
    {
    case WM_PAINT:
        return SkinWidget_Paint<&SkinPanel::Render, &SkinPanel::Present>(this, dirty, window, wParam, lParam);
    case WM_ERASEBKGND:
        return SkinWidget_EraseBackground(wParam);
    case WM_MOVE: {
        // The previous procedure runs first. The panel then renders at once, as the picture
        // includes what lies under the host and that changes with its position.
        const LRESULT result = CallWindowProcA(oldWindowProc, window, message, wParam, lParam);
        HDC dc = Skin_GetDcExcludingChildren(window);
        Render(dc);
        ReleaseDC(window, dc);
        return result;
    }
    case WM_SIZE:
        // Only marks the picture as stale; the next WM_PAINT builds it at the new size.
        dirty = 1;
        break;
    case WM_MOUSEMOVE:
        if (hovering == 0)
        {
            // Windows drops a tracking request once it is fulfilled, so it is made again until the
            // hover arrives. The hover time of 1 ms makes that message serve as mouse enter, and
            // hovering then keeps the handler to one call per visit.
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, window, 1};
            TrackMouseEvent(&track);
        }
        break;
    case WM_MOUSEHOVER:
        hovering = 1;
        Skin_CallRoutineWithArgs(onMouseEnter, {});
        break;
    case WM_MOUSELEAVE:
        // A button released outside the host may send no WM_LBUTTONUP here, so leaving ends the
        // press too.
        buttonDown = 0;
        hovering = 0;
        Skin_CallRoutineWithArgs(onMouseLeave, {});
        break;
    case WM_LBUTTONDOWN:
        buttonDown = 1;
        break;
    case WM_LBUTTONUP:
        buttonDown = 0;
        break;
    case WM_NCDESTROY: {
        // The order matters: StopAnimation needs the host to release its DC, and the previous
        // procedure must be saved before Reset clears it, since the message still has to be passed
        // on.
        StopAnimation();
        const WNDPROC previous = oldWindowProc;
        Reset();
        // The next host starts without a picture and without the pointer over it.
        dirty = 1;
        hovering = 0;
        return CallWindowProcA(previous, window, message, wParam, lParam);
    }
    default:
        break;
    }
    return CallWindowProcA(oldWindowProc, window, message, wParam, lParam);
}
