// Frame steps of the form window procedure: show, paint, size limits and the maximized size, size and
// position changes, system commands, the title.
#include <string>

#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_buttons.h"
#include "skin/form/skin_form_messages.h"
#include "skin/form/skin_form_paint.h"
#include "skin/form/skin_status_bar.h"
#include "skin/form/skin_taskbar.h"
#include "skin/form/skin_title.h"
#include "skin/helpers/skin_docking.h"
#include "skin/manager/skin_settings.h"

namespace
{
SIZE ScreenSize()
{
    return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The screen less the task bar: the size of a maximized form.
SIZE MaximizedSize()
{
    const SIZE screen = ScreenSize();
    return SIZE{screen.cx, screen.cy - Skin_TaskbarHeight()};
}
} // namespace

SkinAnswer SkinForm_OnShowWindow(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    if (m.wParam != 1)
        return std::nullopt;
    if (form.isMinimized)
    {
        form.isMinimized = false;
        return std::nullopt;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m.window, &paint);
    SkinManager_PaintForm(formIndex, dc, true);
    EndPaint(m.window, &paint);
    return std::nullopt;
}

SkinAnswer SkinForm_OnPaint(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(m.window, &paint);
    if (!form.isMinimized)
    {
        if (form.fullRedraw)
        {
            SkinManager_PaintForm(formIndex, dc, true);
            form.fullRedraw = false;
        }
        else
            SkinManager_PresentForm(formIndex, dc);
    }
    EndPaint(m.window, &paint);
    return DefWindowProcA(m.window, WM_PAINT, m.wParam, m.lParam);
}

SkinAnswer SkinForm_OnGetMinMaxInfo(SkinFormRecord &form, const SkinFormMessage &m)
{
    auto *info = reinterpret_cast<MINMAXINFO *>(m.lParam);
    const SIZE maximum = form.isMaximized ? MaximizedSize() : SIZE{form.maxTrackWidth, form.maxTrackHeight};
    info->ptMinTrackSize = POINT{form.minTrackWidth, form.minTrackHeight};
    info->ptMaxTrackSize = POINT{maximum.cx, maximum.cy};
    return std::nullopt;
}

SkinAnswer SkinForm_OnWindowPosChanged(int formIndex, SkinFormRecord &form)
{
    RECT client{};
    GetClientRect(form.window, &client);
    const SIZE screen = ScreenSize();
    if (form.hasMaximizeBox && client.right == screen.cx && client.bottom == screen.cy)
    {
        // Maximized by the system over the whole screen: leave the task bar free. Not moved again when the
        // window already has that place (no task bar), which would only repeat this message.
        form.isMaximized = true;
        const SIZE maximized = MaximizedSize();
        RECT outer{};
        GetWindowRect(form.window, &outer);
        if (outer.left != 0 || outer.top != 0 || outer.right != maximized.cx || outer.bottom != maximized.cy)
            SetWindowPos(form.window, nullptr, 0, 0, maximized.cx, maximized.cy, SWP_NOZORDER | SWP_NOOWNERZORDER);
    }
    SkinManager_LayoutCaptionButtons(formIndex);
    if (form.statusHeight > 0)
        SkinManager_LayoutStatusBar(formIndex);
    return std::nullopt;
}

SkinAnswer SkinForm_OnSize(int formIndex, SkinFormRecord &form)
{
    form.hoveredButton = 0;
    if (g_firstSizePending)
    {
        form.fullRedraw = false;
        g_firstSizePending = false;
    }
    else
        form.fullRedraw = true;
    SkinManager_LayoutDockedChildren(formIndex);
    return std::nullopt;
}

SkinAnswer SkinForm_OnSysCommand(SkinFormRecord &form, const SkinFormMessage &m)
{
    // The whole command: a move or size command with its low bits set is none of these.
    switch (m.wParam)
    {
    case SC_MAXIMIZE:
        form.isMaximized = true;
        form.fullRedraw = true;
        break;
    case SC_RESTORE:
        form.fullRedraw = true;
        form.isMinimized = false;
        break;
    case SC_MINIMIZE:
        form.fullRedraw = true;
        form.isMinimized = true;
        break;
    default:
        break;
    }
    return std::nullopt;
}

SkinAnswer SkinForm_OnSetText(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    if (!form.drawsTitle || !form.hasCaption || !SkinForm_HasFrame(form))
        return std::nullopt;
    // A null text sets the empty title.
    const char *text = reinterpret_cast<const char *>(m.lParam);
    GfxGraphics graphics;
    SkinManager_DrawTitle(formIndex, graphics, false, std::string(text != nullptr ? text : ""));
    return std::nullopt;
}
