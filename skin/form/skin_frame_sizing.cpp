// The frame zones of a skinned form and what a press or a mouse move in them does.
#include "skin/form/skin_frame_sizing.h"

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"

namespace
{
struct SizingZone
{
    const char *cursor;
    // SC_SIZE with the dragged edge or corner in its low four bits, 1 to 8.
    WPARAM command;
};

POINT PointOf(LPARAM lParam)
{
    // The casts to short keep the sign: a low word of 0xFFFF is x = -1, left of the client area,
    // and not 65535.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The first zone, in the table's order, that holds the point; nullptr for none. Edges are the frame
// margin wide and keep 10 pixels off the corners; corners are 10 x 10.
const SizingZone *FindZone(POINT p, const RECT &client)
{
    static const SizingZone kLeft{IDC_SIZEWE, 0xF001}, kRight{IDC_SIZEWE, 0xF002}, kTop{IDC_SIZENS, 0xF003},
        kBottom{IDC_SIZENS, 0xF006}, kTopLeft{IDC_SIZENWSE, 0xF004}, kTopRight{IDC_SIZENESW, 0xF005},
        kBottomLeft{IDC_SIZENESW, 0xF007}, kBottomRight{IDC_SIZENWSE, 0xF008};
    const int m = g_skinManager.frameMargin;
    const int r = client.right;
    const int b = client.bottom;
    // Strict on both sides, while the corner tests include their limits, so no row is left between
    // them: in a client 300 high the side edges own y 11 to 289, and the corners y up to 10 and
    // from 290.
    const bool besideCorners = 10 < p.y && p.y < b - 10;
    const bool belowCorners = 10 < p.x && p.x < r - 10;
    if (p.x <= m && besideCorners)
        return &kLeft;
    if (p.x >= r - m && besideCorners)
        return &kRight;
    if (belowCorners && p.y <= m)
        return &kTop;
    if (belowCorners && p.y >= b - m)
        return &kBottom;
    if (p.x <= 10 && p.y <= 10)
        return &kTopLeft;
    if (p.x >= r - 10 && p.y <= 10)
        return &kTopRight;
    if (p.x <= 10 && p.y >= b - 10)
        return &kBottomLeft;
    if (p.x >= r - 10 && p.y >= b - 10)
        return &kBottomRight;
    return nullptr;
}

void ShowCursorOf(const SizingZone &zone)
{
    SetCursor(LoadCursorA(nullptr, zone.cursor));
}

void Drag(HWND form)
{
    SendMessageA(form, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}
} // namespace

void SkinManager_BeginMoveOrResize(int formIndex, LPARAM lParam, const RECT &clientRect)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const POINT p = PointOf(lParam);
    const SkinStripRect &strip = form->captionStrip;
    // Rows 0 to 2 above the buttons fall through, so the top edge can still be dragged there.
    if (strip.left <= p.x && p.x <= strip.left + strip.width && 3 <= p.y && p.y <= strip.height)
        return;
    if (!form->hasCaption)
        return;
    const bool inCaption = p.y <= form->captionHeight;
    // Decided before the zones are looked at, so in a fixed-size form the edge beside the caption
    // drags as well: a press at (1, 12) moves it.
    if (!form->resizable)
    {
        if (inCaption)
            Drag(form->window);
        return;
    }
    // Zones come before the caption band, which they overlap; the other way round, the top edge
    // would move the form instead of sizing it.
    if (const SizingZone *zone = FindZone(p, clientRect))
    {
        // Set before the message, because the sizing loop runs inside SendMessageA and returns
        // only when the drag is over.
        form->fullRedraw = true;
        ShowCursorOf(*zone);
        SendMessageA(form->window, WM_SYSCOMMAND, zone->command, 0);
        return;
    }
    if (inCaption)
        Drag(form->window);
}

void SkinManager_SetSizingCursor(int formIndex, LPARAM lParam, const RECT &clientRect)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr || !form->resizable)
        return;
    if (const SizingZone *zone = FindZone(PointOf(lParam), clientRect))
        ShowCursorOf(*zone);
}
