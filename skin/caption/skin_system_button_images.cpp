/*
 * Swaps the pictures of a form's minimize, maximize/restore and close buttons and redraws the
 * list. The buttons are found by counting back from the end of the list according to the window's
 * style bits; their kinds are not checked, so the list must end in that order.
 */
#include "skin/caption/skin_system_button_images.h"

#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_button_draw.h"
#include "skin/manager/skin_form_table.h"

namespace
{
// An absent image keeps the present bytes, whereas an empty vector that is given does replace
// them.
void Replace(std::vector<uint8_t> &bytes, const std::optional<std::vector<uint8_t>> &image)
{
    if (image.has_value())
        bytes = *image;
}

// The glyphs of button `number`; a number outside the list changes nothing.
void SetGlyphs(SkinFormRecord &form, int number, const std::optional<std::vector<uint8_t>> &glyph,
               const std::optional<std::vector<uint8_t>> &alternate = std::nullopt)
{
    CaptionButtonRecord *button = form.captionButtons.At(number);
    if (button == nullptr)
        return;
    Replace(button->glyph, glyph);
    Replace(button->alternateGlyph, alternate);
}
} // namespace

int SkinManager_SetSystemButtonImages(HWND window, const std::optional<std::vector<uint8_t>> &minimize,
                                      const std::optional<std::vector<uint8_t>> &maximize,
                                      const std::optional<std::vector<uint8_t>> &restore,
                                      const std::optional<std::vector<uint8_t>> &close)
{
    const int formIndex = Skin_FindFormIndex(window);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    const int n = form->captionButtons.Count();
    if (n < 1)
        return 0;
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    const bool minimizeBox = (style & WS_MINIMIZEBOX) != 0;
    const bool maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
    // With five buttons and both style bits set, close is 5, maximize 4 and minimize 3; with one
    // bit set, that button is 4.
    if (minimizeBox && maximizeBox)
    {
        SetGlyphs(*form, n - 1, maximize, restore);
        SetGlyphs(*form, n - 2, minimize);
    }
    else if (minimizeBox)
        SetGlyphs(*form, n - 1, minimize);
    else if (maximizeBox)
        SetGlyphs(*form, n - 1, maximize, restore);
    SetGlyphs(*form, n, close);
    // Before the first composed frame there is nothing to draw into, so the new glyphs are only
    // stored.
    if (form->composedDc != nullptr)
        for (int button = 1; button <= n; ++button)
        {
            GfxGraphics graphics;
            SkinManager_DrawCaptionButton(formIndex, button, graphics, false);
        }
    return 1;
}
