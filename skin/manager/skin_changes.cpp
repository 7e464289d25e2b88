// Run-time skin changes.
#include "skin/manager/skin_changes.h"

#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "gfx/gfx_image.h"
#include "skin/caption/skin_caption_buttons.h"
#include "skin/draw/skin_image_analysis.h"
#include "skin/form/skin_form_attach.h"
#include "skin/form/skin_form_paint.h"
#include "skin/form/skin_title.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"

namespace
{
// Passed as the theme colour, this value means that the theme takes over the base colour.
constexpr int kFollowBaseColour = -1;
// A COLORREF holds blue, green and red from the high byte down, so this is red 0x22, green 0xCA
// and blue 0xDD.
constexpr COLORREF kDefaultTheme = 0xDDCA22;
constexpr int kAverageSamples = 2000;

// A file that cannot be loaded gives an empty vector, the same value that stands for a skin
// without a picture.
std::vector<uint8_t> FileAsPng(const std::string &file)
{
    GfxImage image;
    if (!image.LoadFromFile(file))
        return {};
    return image.SaveToBytes(std::string(kGfxImageFormatPng));
}

// The two corner modes, and any picture given as bytes, go through Skin_PlacedImage, which is
// handed the base colour; g_baseColour must therefore be set before this is called. In the other
// modes a picture file is only converted to PNG, and the file takes precedence over the bytes.
std::vector<uint8_t> SkinPicture(const std::string &imageFile, const std::vector<uint8_t> &imageBytes,
                                 SkinImageMode mode)
{
    if (mode == SkinImageMode::TopLeft || mode == SkinImageMode::TopRight || imageFile.empty())
        return Skin_PlacedImage(imageBytes, mode, g_baseColour, imageFile);
    return FileAsPng(imageFile);
}

// Walks the table from 1, the index that SkinManager_PaintForm expects. Each visible form is
// painted with the new settings and then invalidated with its visible children and headers, which
// redraw when their paint messages arrive.
void RepaintVisibleForms()
{
    for (int i = 1; i <= g_skinFormTable.Count(); ++i)
    {
        const SkinFormRecord &form = *g_skinFormTable.At(i);
        if (!IsWindowVisible(form.window))
            continue;
        SkinManager_PaintForm(i, nullptr, false);
        InvalidateRect(form.window, nullptr, FALSE);
        Skin_InvalidateVisibleChildren(form.window);
        for (const auto &header : form.headers)
            if (header->window != nullptr)
                InvalidateRect(header->window, nullptr, FALSE);
    }
}

// Expects the new title settings to be in the record already. Without a composed DC there is no
// picture to draw the title into, so nothing happens.
void RedrawTitle(int formIndex, const SkinFormRecord &form)
{
    if (form.composedDc == nullptr)
        return;
    GfxGraphics graphics;
    SkinManager_DrawTitle(formIndex, graphics, false, Skin_GetWindowText(form.window));
}
} // namespace

// Replaces the skin shared by all forms. The theme colour is settled even when neither a picture
// nor a base colour is given; such a call changes nothing else and repaints no form.
void SkinManager_SetSkin(const std::string &imageFile, const std::vector<uint8_t> &imageBytes,
                         std::optional<COLORREF> baseColour, std::optional<int> themeColour,
                         std::optional<SkinImageMode> mode)
{
    // An empty optional is not equal to -1, so a missing theme colour ends up at the default and
    // not at the base colour.
    const bool followBase = themeColour == kFollowBaseColour;
    if (!followBase)
        g_themeColour = themeColour.has_value() ? static_cast<COLORREF>(*themeColour) : kDefaultTheme;
    const bool hasPicture = !imageFile.empty() || !imageBytes.empty();
    if (!hasPicture && !baseColour.has_value())
        return;
    if (hasPicture)
    {
        const COLORREF average = Skin_AverageColour(imageBytes, kAverageSamples, 0, 0, imageFile);
        // A given base colour wins over the picture's average. It and the mode are stored before
        // SkinPicture runs, because that function reads g_baseColour.
        g_baseColour = baseColour.value_or(average);
        g_skinImageMode = mode.value_or(SkinImageMode::MirrorTiled);
        g_skinImageBytes = SkinPicture(imageFile, imageBytes, g_skinImageMode);
    }
    else
    {
        g_skinImageBytes.clear();
        g_baseColour = *baseColour;
    }
    // Has to wait until here, since g_baseColour receives its new value only in the branches
    // above.
    if (followBase)
        g_themeColour = g_baseColour;
    RepaintVisibleForms();
}

// Arguments left out keep the record's present values, so a caller can change the size alone.
// Returns 1, or 0 when the window has no record.
int SkinManager_SetTitleFont(HWND window, const std::optional<std::string> &fontName, std::optional<int> fontSize,
                             std::optional<COLORREF> titleColour, std::optional<COLORREF> haloColour,
                             std::optional<bool> bold)
{
    const int formIndex = Skin_FindFormIndex(window);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    form->titleFontName = fontName.value_or(form->titleFontName);
    form->titleFontSize = fontSize.value_or(form->titleFontSize);
    form->titleColour = titleColour.value_or(form->titleColour);
    form->titleHaloColour = haloColour.value_or(form->titleHaloColour);
    form->titleBold = bold.value_or(form->titleBold);
    RedrawTitle(formIndex, *form);
    return 1;
}

// Gives one form its own picture. An empty picture is refused with 0, so this call cannot be used
// to remove one; a missing mode keeps the form's present mode.
int SkinManager_SetFormBackgroundImage(HWND window, const std::vector<uint8_t> &image,
                                       std::optional<SkinImageMode> mode)
{
    SkinFormRecord *form = Skin_FormRecord(Skin_FindFormIndex(window));
    if (form == nullptr || image.empty())
        return 0;
    form->formImageMode = mode.value_or(form->formImageMode);
    // The average comes first because Skin_PlacedImage is given it as the colour to go with the
    // picture.
    form->averageColour = Skin_AverageColour(image, kAverageSamples);
    form->formImage = Skin_PlacedImage(image, form->formImageMode, form->averageColour);
    // Set before the window is invalidated, so the flag is in place when the next paint comes.
    form->fullRedraw = true;
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}

int SkinManager_AddCaptionButton(HWND window, const std::vector<uint8_t> &glyph, const std::string &toolTipText,
                                 INT_PTR handler)
{
    const int formIndex = Skin_FindFormIndex(window);
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return 0;
    // The strip grows by the button's 26 pixels and one more.
    form->captionStrip.width += 27;
    // Inserting at 1 moves the existing buttons up by one, so the system buttons stay at the end
    // of the list, with the close button last.
    CaptionButtonRecord &button = *form->captionButtons.At(form->captionButtons.Insert(1));
    button.width = 26;
    button.height = 18;
    button.kind = CaptionButtonKind::Custom;
    button.glyph = glyph;
    button.toolTipText = toolTipText;
    button.handler = handler;
    // The tool's id is the new number of buttons, not the button's place: the fourth button gets
    // id 4 although it stands at 1. Its rectangle is still empty, as the button has no position
    // before the layout below.
    form->toolTip.AddTool(RECT{}, toolTipText, form->captionButtons.Count());
    SkinManager_LayoutCaptionButtons(formIndex);
    return 1;
}
