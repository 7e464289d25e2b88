#pragma once
// Message boxes behind a small interface, so that tests can answer them. Texts are code page 936.
#include <windows.h>

#include <string>

enum class MsgButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
};

enum class MsgIcon
{
    None,
    Information,
    Warning,
    Error,
    Question,
};

enum class MsgAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry,
};

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box over owner (nullptr: no owner) and returns the button chosen.
    virtual MsgAnswer Show(HWND owner, const std::string &text, const std::string &title,
                           MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
};

// The real boxes, over MessageBoxA.
class WinMessageBoxes : public MessageBoxes
{
public:
    MsgAnswer Show(HWND owner, const std::string &text, const std::string &title, MsgButtons buttons,
                   MsgIcon icon) override;
};

// The boxes the program uses: the real ones unless a test set others.
MessageBoxes &Forms_MessageBoxes();
// Replaces the boxes (not owned; must outlive their use); nullptr restores the real ones.
void Forms_SetMessageBoxes(MessageBoxes *boxes);
