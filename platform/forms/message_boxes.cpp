/*
 * Turns the program's own button, icon and answer values into those of MessageBoxA and back.
 * Callers reach the boxes through Forms_MessageBoxes, which looks at the replacement pointer on
 * each call, so a change made by Forms_SetMessageBoxes holds from the next call on.
 */
#include "platform/forms/message_boxes.h"

namespace
{
MessageBoxes *g_messageBoxes = nullptr;

UINT ButtonsFlag(MsgButtons buttons)
{
    switch (buttons)
    {
    case MsgButtons::Ok:
        return MB_OK;
    case MsgButtons::OkCancel:
        return MB_OKCANCEL;
    case MsgButtons::YesNo:
        return MB_YESNO;
    case MsgButtons::YesNoCancel:
        return MB_YESNOCANCEL;
    case MsgButtons::RetryCancel:
        return MB_RETRYCANCEL;
    }
    return MB_OK;
}

UINT IconFlag(MsgIcon icon)
{
    switch (icon)
    {
    case MsgIcon::None:
        return 0;
    case MsgIcon::Information:
        return MB_ICONINFORMATION;
    case MsgIcon::Warning:
        return MB_ICONWARNING;
    case MsgIcon::Error:
        return MB_ICONERROR;
    case MsgIcon::Question:
        return MB_ICONQUESTION;
    }
    return 0;
}
} // namespace

MsgAnswer WinMessageBoxes::Show(HWND owner, const std::string &text, const std::string &title, MsgButtons buttons,
                                MsgIcon icon)
{
    switch (MessageBoxA(owner, text.c_str(), title.c_str(), ButtonsFlag(buttons) | IconFlag(icon)))
    {
    case IDYES:
        return MsgAnswer::Yes;
    case IDNO:
        return MsgAnswer::No;
    case IDRETRY:
        return MsgAnswer::Retry;
    case IDOK:
        return MsgAnswer::Ok;
    // Besides the Cancel button this takes in the 0 that MessageBoxA returns when it fails, so a
    // box that could not be shown counts as cancelled.
    default:
        return MsgAnswer::Cancel;
    }
}

MessageBoxes &Forms_MessageBoxes()
{
    static WinMessageBoxes real;
    return g_messageBoxes != nullptr ? *g_messageBoxes : real;
}

void Forms_SetMessageBoxes(MessageBoxes *boxes)
{
    g_messageBoxes = boxes;
}
