#pragma once
// Window properties of the skin engine. Every value is pointer-sized: an index, a colour, a handle or a
// window procedure stored as the property's handle; an absent property reads 0.
#include <windows.h>

namespace SkinProp
{
// On a skinned form: its form index. On a skinned control or container: its position in its list.
constexpr char Hw_lbID[] = "Hw_lbID";
// On a skinned control or container: the form index of its form.
constexpr char Hw_FuID[] = "Hw_FuID";
// On a form or skinned control: the window procedure it had before the skin.
constexpr char Hw_hProc[] = "Hw_hProc";
// On a colour-key container: its position in keyedContainers, its form index, its previous procedure.
constexpr char Kj_lbID[] = "Kj_lbID";
constexpr char Kj_FuID[] = "Kj_FuID";
constexpr char Kj_hProc[] = "Kj_hProc";
// On a skinned control: its text colour (COLORREF).
constexpr char Kj_Ztys[] = "Kj_Ztys";
// On a child control: the brush answered to WM_CTLCOLOR* and the bitmap behind it.
constexpr char Kj_dxjb[] = "Kj_dxjb";
constexpr char Kj_wtjb[] = "Kj_wtjb";
// On a skinned form: the bitmap first selected into its composed DC, and the one selected now.
constexpr char Ck_Ycjdx[] = "Ck_Ycjdx";
constexpr char Ck_wtjbdx[] = "Ck_wtjbdx";
// On a panel host: 1, and the HDC of its rendered background.
constexpr char Wxk_Zpf[] = "Wxk_Zpf";
constexpr char Wxk_Cj[] = "Wxk_Cj";
// On a container or panel host: the nearest ancestor panel host, 0 for none.
constexpr char Mb_zpf[] = "Mb_zpf";
} // namespace SkinProp

// SetPropA with a pointer-sized value. The value is also kept in a table of this process, which the reads
// use: under Wine every GetPropA is a round trip to the server. Any thread may call these.
void Skin_SetProp(HWND window, const char *name, INT_PTR value);
// The value last set; 0 when the property is absent or the window is gone.
INT_PTR Skin_GetProp(HWND window, const char *name);
// RemovePropA, and the property dropped from the table.
void Skin_RemoveProp(HWND window, const char *name);
// A handle kept in a property (HDC, HBITMAP, HBRUSH, HWND, WNDPROC).
template <class Handle> Handle Skin_GetPropHandle(HWND window, const char *name)
{
    return reinterpret_cast<Handle>(Skin_GetProp(window, name));
}
// An index kept in a property; values beyond 32 bits never occur.
inline int Skin_GetPropIndex(HWND window, const char *name)
{
    return static_cast<int>(Skin_GetProp(window, name));
}
