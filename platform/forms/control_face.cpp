// The face of a picture box as the background of the radios and check boxes standing on it, so that the
// picture shows around their text.
#include <windows.h>

#include "platform/forms/forms_internal.h"

namespace
{
// A bitmap of what the box shows now, at its client size. Caller owns it; nullptr on failure.
HBITMAP CaptureFace(const ControlRecord &box, int width, int height)
{
    HDC boxDc = GetDC(box.hwnd);
    if (boxDc == nullptr)
        return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(boxDc, width, height);
    HDC memory = CreateCompatibleDC(boxDc);
    ReleaseDC(box.hwnd, boxDc);
    if (bitmap != nullptr && memory != nullptr)
    {
        HGDIOBJ old = SelectObject(memory, bitmap);
        Forms_PaintPicture(box, memory);
        SelectObject(memory, old);
    }
    if (memory != nullptr)
        DeleteDC(memory);
    return bitmap;
}

int Wrap(int value, int period)
{
    return ((value % period) + period) % period;
}
} // namespace

HBRUSH Forms_FaceBrush(const ControlRecord &button, HDC dc)
{
    ControlRecord *box = button.parent;
    if (box == nullptr || box->def.kind != ControlKind::PictureBox || box->picture.IsEmpty() || box->hwnd == nullptr)
        return nullptr;
    RECT client;
    GetClientRect(box->hwnd, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return nullptr;
    if (!box->faceBrush || box->faceSize.cx != client.right || box->faceSize.cy != client.bottom)
    {
        Forms_DropFace(*box);
        box->faceBitmap.Reset(CaptureFace(*box, client.right, client.bottom));
        if (!box->faceBitmap)
            return nullptr;
        box->faceBrush.Reset(CreatePatternBrush(box->faceBitmap.Get()));
        if (!box->faceBrush)
            return nullptr;
        box->faceSize = {client.right, client.bottom};
    }
    // The button's top left in the box, and where the DC puts it: the face's pixel beneath each point.
    POINT inBox{0, 0};
    MapWindowPoints(button.hwnd, box->hwnd, &inBox, 1);
    POINT device{0, 0};
    LPtoDP(dc, &device, 1);
    SetBrushOrgEx(dc, Wrap(device.x - inBox.x, client.right), Wrap(device.y - inBox.y, client.bottom), nullptr);
    return box->faceBrush.Get();
}

void Forms_DropFace(ControlRecord &box)
{
    box.faceBrush.Reset();
    box.faceBitmap.Reset();
    box.faceSize = {};
}
