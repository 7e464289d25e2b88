#include "skin/controls/skin_container.h"

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_control_font.h"
#include "skin/controls/skin_installer.h"
#include "skin/core/skin_window_utils.h"

void SkinContainer_Register(HWND container, int drawsBackground, COLORREF fillColour, int fillAlpha, int framed)
{
    const int formIndex = Skin_FindOwnerFormIndex(container);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr || form->containers.Find(container) > 0)
        return;
    const int position = form->containers.TakeOrAppend();
    SkinChildRecord &record = *form->containers.At(position);
    record.window = container;
    record.fillColour = fillColour;
    record.fillAlpha = static_cast<uint8_t>(fillAlpha);
    record.framed = framed;
    record.drawsBackground = drawsBackground;
    if (SkinContainer_IsGroupBox(container))
    {
        record.isGroupBox = 1;
        ControlFontInfo font = SkinControl_ReadFont(container);
        record.captionFontName = font.fontName;
        record.captionFontSize = font.fontSize;
        record.captionFontStyle = font.fontStyle;
    }
    SkinControl_RunInstallers(formIndex, container);
    record.dirty = 1;
    record.previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(container, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinContainer_WindowProc)));
    Skin_SetProp(container, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(record.previousProc));
    Skin_SetProp(container, SkinProp::Hw_lbID, position);
    Skin_SetProp(container, SkinProp::Hw_FuID, formIndex);
    Skin_SetProp(container, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(SkinContainer_FindPanelAncestor(container)));
}

bool SkinContainer_IsGroupBox(HWND window)
{
    return Skin_GetClassName(window) == "Button" && (GetWindowLongA(window, GWL_STYLE) & 0x4) != 0;
}

HWND SkinContainer_FindPanelAncestor(HWND window)
{
    for (HWND w = GetParent(window); w != nullptr; w = GetParent(w))
        if (Skin_GetProp(w, SkinProp::Wxk_Zpf) == 1)
            return w;
    return nullptr;
}

LRESULT CALLBACK SkinContainer_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM &&
        SkinButton_OnDrawItem(Skin_GetPropIndex(window, SkinProp::Hw_FuID),
                              *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam)))
        return TRUE;
    return SkinControl_PassOn(window, message, wParam, lParam);
}
