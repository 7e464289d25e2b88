/*
 * Keeps memory DCs and their bitmaps in one registry, so that a DC handle is enough to free both.
 * Registration stores the bitmap together with the one it displaced; release finds the entry, puts
 * the displaced bitmap back, deletes bitmap and DC and drops the entry. Turning a buffer into a
 * plain bitmap ends in that same release, so its DC is gone afterwards.
 */
#include "skin/helpers/skin_back_buffer.h"

#include <algorithm>

// Priority 101: built before and freed after g_skinManager.
std::vector<BackBufferEntry> g_backBufferRegistry __attribute__((init_priority(101)));

namespace
{
std::vector<BackBufferEntry>::iterator FindEntry(HDC dc)
{
    return std::find_if(g_backBufferRegistry.begin(), g_backBufferRegistry.end(), [dc](const BackBufferEntry &entry) {
        return entry.dc == dc;
    });
}
} // namespace

void Skin_RegisterBackBuffer(HDC dc, HBITMAP bitmap, HBITMAP previousBitmap)
{
    auto entry = FindEntry(dc);
    if (entry == g_backBufferRegistry.end())
    {
        g_backBufferRegistry.push_back(BackBufferEntry{dc, bitmap, previousBitmap});
        return;
    }
    entry->bitmap = bitmap;
    entry->previousBitmap = previousBitmap;
}

int Skin_ReleaseBackBufferDC(HDC dc)
{
    if (dc == nullptr)
        return 0;
    auto entry = FindEntry(dc);
    if (entry == g_backBufferRegistry.end())
        return 0;
    // A buffer whose bitmap could not be made never swapped bitmaps: there is nothing to select back.
    if (entry->previousBitmap != nullptr)
        SelectObject(dc, entry->previousBitmap);
    // By now the bitmap is out of the DC; GDI does not delete one that is still selected.
    if (entry->bitmap != nullptr)
        DeleteObject(entry->bitmap);
    DeleteDC(dc);
    g_backBufferRegistry.erase(entry);
    return 1;
}

HBITMAP Skin_CreateClearBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    // A new section's memory is zero: every pixel is transparent black.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP Skin_BitmapFromBackBuffer(HDC dc, int width, int height)
{
    HDC copyDc = CreateCompatibleDC(nullptr);
    // Made compatible with dc, not copyDc: a fresh memory DC holds a monochrome bitmap and would
    // give a monochrome copy.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ own = SelectObject(copyDc, bitmap);
    BitBlt(copyDc, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(copyDc, own);
    DeleteDC(copyDc);
    Skin_ReleaseBackBufferDC(dc);
    return bitmap;
}
