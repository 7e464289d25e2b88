#pragma once
// Back buffers: memory DCs with a 32-bit bitmap, kept in g_backBufferRegistry so that a buffer is
// released by its DC alone. GUI thread only.
#include <windows.h>

#include <vector>

struct BackBufferEntry
{
    // The memory DC: the key of the entry.
    HDC dc = nullptr;
    // The bitmap selected into dc; belongs to the entry.
    HBITMAP bitmap = nullptr;
    // What dc held before bitmap was selected.
    HBITMAP previousBitmap = nullptr;
};

// Every back buffer of the process in the order of registration; no DC is listed twice.
extern std::vector<BackBufferEntry> g_backBufferRegistry;

// The entry of this DC takes the new bitmap pair; without one a new entry is appended.
void Skin_RegisterBackBuffer(HDC dc, HBITMAP bitmap, HBITMAP previousBitmap);
// Selects the previous bitmap back, deletes the buffer's bitmap and the DC, and drops the entry: 1.
// A null DC or one that is not listed is left alone: 0.
int Skin_ReleaseBackBufferDC(HDC dc);
// A 32-bit bottom-up DIB section of that size, every pixel transparent black: the bitmap GDI+ hands out for a
// new ARGB bitmap (GetHbitmap with background 0), made without GDI+. Caller owns it; nullptr for an empty size.
HBITMAP Skin_CreateClearBitmap(int width, int height);
// Copies a back buffer's picture into a new bitmap owned by the caller, then releases the buffer.
HBITMAP Skin_BitmapFromBackBuffer(HDC dc, int width, int height);
