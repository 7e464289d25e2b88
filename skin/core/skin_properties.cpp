/*
 * Stores integers and handles as named window properties; an absent name reads as 0.
 */
#include "skin/core/skin_properties.h"

void Skin_SetProp(HWND window, const char *name, INT_PTR value)
{
    SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

INT_PTR Skin_GetProp(HWND window, const char *name)
{
    return reinterpret_cast<INT_PTR>(GetPropA(window, name));
}
