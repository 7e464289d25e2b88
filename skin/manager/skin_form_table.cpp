/*
 * Holds the table of skinned forms and looks them up by index, window, ancestor or caption point.
 * Index 0 means "not found" throughout and Skin_FormRecord turns it into nullptr, so one lookup's
 * result can be passed straight to the next.
 */
#include "skin/manager/skin_form_table.h"

// Priority 101: built before and freed after g_skinManager, whose release hands the forms back.
SkinList<SkinFormRecord> g_skinFormTable __attribute__((init_priority(101)));

SkinFormRecord *Skin_FormRecord(int formIndex)
{
    return g_skinFormTable.At(formIndex);
}

int Skin_FindFormIndex(HWND window)
{
    return g_skinFormTable.Find(window);
}

int Skin_FindOwnerFormIndex(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    for (HWND w = window; w != nullptr && w != root;)
    {
        // The step to the parent comes before the test, so a skinned form passed in never finds
        // itself, and the root is still tested before the loop ends.
        w = GetParent(w);
        const int index = Skin_FindFormIndex(w);
        if (index > 0)
            return index;
    }
    return 0;
}

int Skin_FindChildIndex(int formIndex, HWND window)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? 0 : form->containers.Find(window);
}

bool Skin_IsInCaptionStrip(int formIndex, LPARAM lParam)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return false;
    // The signed casts keep points left of or above the client area negative: 0xFFFF reads as -1,
    // not 65535.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    const SkinStripRect &strip = form->captionStrip;
    return x >= strip.left - 2 && x <= strip.left + strip.width && y >= 0 && y <= strip.height;
}
