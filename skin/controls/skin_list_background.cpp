/*
 * Builds the buffer that list-type and keyed controls draw over: the background under the client
 * area with the white veil on top.
 */
#include "skin/controls/skin_list_control.h"

#include "gfx/gfx_brush.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_settings.h"

HDC SkinList_CreateClientBackground(HWND window)
{
    const RECT client = Skin_ClientRectInWindow(window);
    HDC buffer = Skin_CreateBackgroundDC(window, client);
    // Callers have to expect nullptr, and release any buffer they get with
    // Skin_ReleaseBackBufferDC.
    if (buffer == nullptr)
        return nullptr;
    if (g_veilAlpha != 0)
    {
        GfxGraphics graphics;
        graphics.CreateFromHdc(buffer);
        SkinDraw_FillWhiteVeil(graphics, 0.0f, 0.0f, static_cast<float>(client.right - client.left),
                               static_cast<float>(client.bottom - client.top), g_veilAlpha);
    }
    return buffer;
}
