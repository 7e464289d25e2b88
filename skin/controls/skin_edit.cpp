#include "skin/controls/skin_edit.h"

#include "skin/controls/skin_installer.h"
#include "skin/core/skin_settings.h"

namespace
{
void InstallEdit(SkinFormRecord &form, int formIndex, HWND edit)
{
    SkinControl_Install(form.edits, formIndex, edit, SkinEdit_WindowProc);
    Skin_SetProp(edit, SkinProp::Kj_Ztys, 0);
}
} // namespace

void SkinEdit_AttachEditsAndCombos(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND edit : SkinControl_ChildrenOfClass(parent, "Edit"))
        if (SkinEdit_FindIndex(formIndex, edit) == 0)
            InstallEdit(*form, formIndex, edit);
    for (HWND combo : SkinControl_ChildrenOfClass(parent, "ComboBox"))
    {
        SkinControl_Install(form->comboBoxes, formIndex, combo, SkinCombo_WindowProc);
        HWND innerEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
        if (innerEdit != nullptr && g_transparentChildren)
            InstallEdit(*form, formIndex, innerEdit);
    }
}

int SkinEdit_FindIndex(int formIndex, HWND edit)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    return form == nullptr ? 0 : form->edits.Find(edit);
}

LRESULT CALLBACK SkinEdit_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}

LRESULT CALLBACK SkinCombo_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SkinControl_PassOn(window, message, wParam, lParam);
}
