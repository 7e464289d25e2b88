#pragma once
// g_skinFormTable: the skinned forms in the order of attachment, numbered from 1 (the form index, kept
// in the form's Hw_lbID), and the lookups that find a form or a container. GUI thread only.
#include <windows.h>

#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_list.h"

extern SkinList<SkinFormRecord> g_skinFormTable;

// The record of a form index; nullptr outside 1..count.
SkinFormRecord *Skin_FormRecord(int formIndex);
// Form index of a skinned form; 0 for any other window.
int Skin_FindFormIndex(HWND window);
// Form index of the nearest skinned form among the ancestors of a control; 0 for none.
int Skin_FindOwnerFormIndex(HWND window);
// Position of a window in the form's containers list; 0 when it is not registered there.
int Skin_FindChildIndex(int formIndex, HWND window);
// Whether the client point in lParam (signed 16-bit halves) lies in the form's caption strip, two
// pixels to its left and its right and bottom borders included.
bool Skin_IsInCaptionStrip(int formIndex, LPARAM lParam);
