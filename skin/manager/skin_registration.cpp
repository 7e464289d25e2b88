// Registration of image buttons, four-state buttons and containers.
#include "skin/manager/skin_registration.h"

#include "skin/controls/skin_button.h"
#include "skin/controls/skin_container.h"
#include "skin/controls/skin_installer.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"

namespace
{
// The button's record in its owning form's buttons list: found, or taken and installed; nullptr for a
// button on no skinned form.
SkinButtonRecord *ButtonRecord(HWND button)
{
    const int formIndex = Skin_FindOwnerFormIndex(button);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return nullptr;
    // A button registered before gets its existing record back, so the install step is not
    // repeated and the caller just overwrites the fields it sets.
    int index = SkinButton_FindIndex(formIndex, button);
    if (index == 0)
        index = SkinControl_Install(form->buttons, formIndex, button, SkinButton_WindowProc);
    return form->buttons.At(index);
}

void SetToolTip(SkinButtonRecord &record, const std::string &text)
{
    // An empty text leaves a tool tip set earlier as it is; it does not remove it.
    if (text.empty())
        return;
    // An existing tool tip window means tool 1 was already added, so only its text changes; the
    // tool's rectangle stays the client area measured at the first call.
    if (record.toolTip.GetHandle() != nullptr)
    {
        record.toolTip.SetToolText(1, text);
        return;
    }
    RECT client{};
    GetClientRect(record.window, &client);
    record.toolTip.Create(record.window);
    record.toolTip.AddTool(client, text, 1);
}
} // namespace

int SkinManager_SkinImageButton(HWND button, const std::vector<uint8_t> &image, int captionShown,
                                const std::string &toolTipText)
{
    SkinButtonRecord *record = ButtonRecord(button);
    if (record == nullptr)
        return 0;
    record->kind = SkinButtonKind::ImageButton;
    record->normalImage = image;
    record->imageLeftOfCaption = captionShown;
    // The caption is a snapshot of the window text; registering the button again refreshes it.
    record->caption = Skin_GetWindowText(button);
    SetToolTip(*record, toolTipText);
    // Comes last, when the record already holds what painting the button needs.
    SkinButton_MakeOwnerDrawn(button);
    return 1;
}

int SkinManager_SkinFourStateButton(HWND button, const std::vector<uint8_t> &normal, const std::vector<uint8_t> &hot,
                                    const std::vector<uint8_t> &pressed, const std::vector<uint8_t> &disabled,
                                    const std::string &toolTipText)
{
    SkinButtonRecord *record = ButtonRecord(button);
    if (record == nullptr)
        return 0;
    // The record may come from an earlier registration as an image button: the kind switches here,
    // while its caption and imageLeftOfCaption keep their old values.
    record->kind = SkinButtonKind::FourStateButton;
    record->normalImage = normal;
    record->hotImage = hot;
    record->pressedImage = pressed;
    record->disabledImage = disabled;
    SetToolTip(*record, toolTipText);
    SkinButton_MakeOwnerDrawn(button);
    return 1;
}

void SkinManager_SkinContainer(HWND container, std::optional<int> paintsSelf, COLORREF fillColour,
                               std::optional<int> fillAlpha, std::optional<int> frameStyle)
{
    const int formIndex = Skin_FindOwnerFormIndex(container);
    // Unlike a button, a container registered a second time is ignored, so its first fill, frame
    // and paintsSelf stay.
    if (formIndex == 0 || Skin_FindChildIndex(formIndex, container) > 0)
        return;
    // Left out, the options mean a container that paints itself, with an opaque fill and no frame.
    // Only the low byte of the alpha counts: 256 becomes 0 and -1 becomes 255.
    SkinContainer_Register(container, paintsSelf.value_or(1), fillColour, fillAlpha.value_or(255) & 0xFF,
                           frameStyle.value_or(0));
}

void SkinManager_SetContainerFillAlpha(HWND container, int alpha)
{
    // The two properties lead to the record without a search; on a window that has neither, both
    // read 0 and the record ends up nullptr.
    SkinFormRecord *form = Skin_FormRecord(Skin_GetPropIndex(container, SkinProp::Hw_FuID));
    SkinChildRecord *record =
        form == nullptr ? nullptr : form->containers.At(Skin_GetPropIndex(container, SkinProp::Hw_lbID));
    // Positions shift when an earlier entry is removed from a list, so the window is compared
    // before the record is changed. A fill colour of 0 means no fill, which leaves the alpha
    // nothing to act on.
    if (record == nullptr || record->window != container || record->fillColour == 0)
        return;
    record->fillAlpha = static_cast<uint8_t>(alpha & 0xFF);
    InvalidateRect(container, nullptr, FALSE);
}

RECT SkinManager_GetCaptionStripRect(HWND window)
{
    const SkinFormRecord *form = Skin_FormRecord(Skin_FindFormIndex(window));
    if (form == nullptr)
        return RECT{};
    const SkinStripRect &strip = form->captionStrip;
    // Turns width and height into right and bottom edges: left 300, top 0, width 80 and height 18
    // give {300, 0, 380, 18}.
    return RECT{strip.left, strip.top, strip.left + strip.width, strip.top + strip.height};
}
