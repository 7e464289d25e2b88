// Layout, hit test and actions of the caption buttons.
#include "skin/caption/skin_caption_buttons.h"

#include "skin/manager/skin_form_table.h"
#include "skin/thunk/skin_thunk.h"

namespace
{
// One more than kButtonWidth, which leaves a pixel column between neighbours.
constexpr int kButtonStep = 27;
constexpr float kButtonWidth = 26.0f;
// Wider than the step, so the close button has room only as the last one: anywhere else its
// rectangle would overlap the next button's.
constexpr float kCloseHitWidth = 40.0f;
constexpr float kButtonHeight = 18.0f;

void SendSysCommand(HWND form, WPARAM command)
{
    SendMessageA(form, WM_SYSCOMMAND, command, 0);
}
} // namespace

// The strip's width must be set before this runs, as only left and height are worked out here. A
// client 400 wide and a strip 95 wide give left = 306, so three buttons start at 308, 335 and 362.
// A record without a window keeps its stored left and height, and the buttons are placed from
// those.
void SkinManager_LayoutCaptionButtons(int formIndex)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    SkinStripRect &strip = form->captionStrip;
    if (form->window != nullptr)
    {
        RECT client{};
        GetClientRect(form->window, &client);
        strip.left = client.right - strip.width + 1;
        strip.height = 22;
    }
    const int x = strip.left + 2;
    const int y = strip.top + 1;
    int number = 0;
    for (const auto &button : form->captionButtons)
    {
        // The count doubles as the tool's id, so the tools must have been added in the same order,
        // numbered from 1.
        ++number;
        const bool close = button->kind == CaptionButtonKind::Close;
        button->rect = GfxRectF{static_cast<float>(x + kButtonStep * (number - 1)), static_cast<float>(y),
                                close ? kCloseHitWidth : kButtonWidth, kButtonHeight};
        const RECT tool{static_cast<LONG>(button->rect.x), static_cast<LONG>(button->rect.y),
                        static_cast<LONG>(button->rect.x + button->rect.width),
                        static_cast<LONG>(button->rect.y + button->rect.height)};
        form->toolTip.SetToolRect(number, tool);
        form->toolTip.SetToolText(number, button->toolTipText);
    }
}

// Relies on the rectangles of the last layout. The strip check is a quick way out and has no
// right-hand limit; the rectangles decide the rest. A button at x 308, 26 wide, is hit from 309 to
// 333, so the edges and the gap between two buttons give 0.
int SkinManager_HitTestCaptionButton(int formIndex, int x, int y)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    const SkinStripRect &strip = form->captionStrip;
    if (x < strip.left || y < strip.top || y > strip.top + strip.height)
        return 0;
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    int number = 0;
    for (const auto &button : form->captionButtons)
    {
        ++number;
        const GfxRectF &r = button->rect;
        if (r.x < px && px < r.x + r.width && r.y < py && py < r.y + r.height)
            return number;
    }
    return 0;
}

// Looks by kind, since the position varies with the buttons in front: 2 in a minimize, maximize,
// close list, 4 when help and main menu come first.
int SkinManager_FindMaxRestoreButton(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    int number = 0;
    for (const auto &button : form->captionButtons)
    {
        ++number;
        if (button->kind == CaptionButtonKind::MaximizeRestore)
            return number;
    }
    return 0;
}

// The flags are changed before the command is sent, because the form's procedure runs inside the
// send and should already see the new state.
void SkinManager_OnCaptionButtonClick(int formIndex, int button)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const CaptionButtonRecord *record = form->captionButtons.At(button);
    if (record == nullptr)
        return;
    switch (record->kind)
    {
    case CaptionButtonKind::Close:
        // Closing may destroy the window before the send returns, so neither the form nor the
        // button record is used after it.
        SendSysCommand(form->window, SC_CLOSE);
        break;
    case CaptionButtonKind::MaximizeRestore:
        form->fullRedraw = true;
        form->isMinimized = false;
        // The record's own flag, not the window's actual state, decides between restore and
        // maximize, so it has to be kept in step when the window changes by other means.
        if (form->isMaximized)
        {
            form->isMaximized = false;
            SendSysCommand(form->window, SC_RESTORE);
        }
        else
        {
            form->isMaximized = true;
            SendSysCommand(form->window, SC_MAXIMIZE);
        }
        break;
    case CaptionButtonKind::Minimize:
        form->isMinimized = true;
        SendSysCommand(form->window, SC_MINIMIZE);
        break;
    case CaptionButtonKind::Help:
        Skin_CallRoutineWithArgs(form->helpHandler, {});
        break;
    case CaptionButtonKind::MainMenu:
        Skin_CallRoutineWithArgs(form->menuHandler, {});
        break;
    // A custom button carries its own routine, while help and main menu use the one stored for the
    // whole form.
    case CaptionButtonKind::Custom:
        Skin_CallRoutineWithArgs(record->handler, {});
        break;
    }
}

// The routine is read at the time of the click, so it may be set or replaced whether or not the
// form has a help button yet.
void SkinManager_SetHelpButtonHandler(HWND form, INT_PTR routine)
{
    if (SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(form)))
        record->helpHandler = routine;
}

void SkinManager_SetMenuButtonHandler(HWND form, INT_PTR routine)
{
    if (SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(form)))
        record->menuHandler = routine;
}
