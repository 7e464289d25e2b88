#pragma once
// The steps of the skinned form window procedure, by message group. Each returns the skin's own answer,
// or nullopt when the message goes on to the form's previous procedure. `form` is the record of
// `formIndex`; a step that can lose the form (a caption click, the system's move or size loop) touches it
// only while the window still lives. GUI thread only.
#include <windows.h>

#include <optional>

#include "skin/manager/skin_form_record.h"

struct SkinFormMessage
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using SkinAnswer = std::optional<LRESULT>;

// Whether the form has a composed frame to draw single buttons and the title into.
bool SkinForm_HasFrame(const SkinFormRecord &form);

// Frame: showing, painting, the maximized size and the size limits, size and position changes, the
// system commands, the title.
SkinAnswer SkinForm_OnShowWindow(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnPaint(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnGetMinMaxInfo(SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnWindowPosChanged(int formIndex, SkinFormRecord &form);
SkinAnswer SkinForm_OnSize(int formIndex, SkinFormRecord &form);
SkinAnswer SkinForm_OnSysCommand(SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnSetText(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);

// Mouse: the caption double click, hover and fades of the caption buttons, press and click.
SkinAnswer SkinForm_OnDoubleClick(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnMouseMove(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnMouseLeave(int formIndex, SkinFormRecord &form);
SkinAnswer SkinForm_OnTimer(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnButtonDown(int formIndex, SkinFormRecord &form, const SkinFormMessage &m);
SkinAnswer SkinForm_OnButtonUp(int formIndex, SkinFormRecord &form);

// Child controls: owner-drawn buttons, see-through backgrounds, repaints after notifications.
SkinAnswer SkinForm_OnDrawItem(int formIndex, const SkinFormMessage &m);
SkinAnswer SkinForm_OnControlColour(int formIndex, const SkinFormMessage &m);
SkinAnswer SkinForm_OnCommand(const SkinFormMessage &m);
SkinAnswer SkinForm_OnNotify(const SkinFormMessage &m);
