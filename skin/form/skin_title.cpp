// The title: icon and halo text.
#include "skin/form/skin_title.h"

#include "skin/draw/skin_draw.h"
#include "skin/form/skin_form_background.h"
#include "skin/helpers/skin_window_utils.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"

namespace
{
constexpr int kTitleHeight = 32;
constexpr int kIconSize = 17;
constexpr int kBoldStyle = 1;
} // namespace

RECT Skin_TitleBox(int formIndex)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return RECT{};
    RECT client{};
    GetClientRect(form->window, &client);
    const int m = g_skinManager.frameMargin;
    const int x = m + 6;
    const int y = m + 5;
    // Ends short of the caption buttons: with a client 400 wide, a strip of 90 and m = 4 the width
    // is 292, so the box runs from x 10 to 302.
    const int width = client.right - form->captionStrip.width - 10 - 2 * m;
    return RECT{x, y, x + width, y + kTitleHeight};
}

void SkinManager_DrawTitle(int formIndex, GfxGraphics &graphics, bool fromPaint, const std::optional<std::string> &text)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (form == nullptr)
        return;
    const RECT box = Skin_TitleBox(formIndex);
    if (!fromPaint)
    {
        graphics.Delete();
        graphics.CreateFromHdc(form->composedDc);
        // The halo text is drawn over what is there, so the old title has to be wiped first or a
        // shorter one would leave its end visible.
        SkinManager_RestoreFromBackground(formIndex, box);
    }
    // Goes straight to composedDc through GDI in both modes, not through `graphics`.
    if (g_appIcon != nullptr)
        DrawIconEx(form->composedDc, box.left, box.top - 3, g_appIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    // The text starts 20 pixels into the box, past the 17 pixel icon and a gap of 3.
    const GfxRectF layout{static_cast<float>(box.left + 20), static_cast<float>(box.top),
                          static_cast<float>(box.right - box.left), static_cast<float>(kTitleHeight)};
    // A given text is only drawn, not stored; a later call without one shows the window's text
    // again.
    SkinDraw_DrawHaloText(graphics, text.has_value() ? *text : Skin_GetWindowText(form->window), layout,
                          form->titleColour, form->titleHaloColour, 1, form->titleFontName,
                          form->titleBold ? kBoldStyle : 0, static_cast<float>(form->titleFontSize));
    if (fromPaint)
        return;
    // Waits for the text to reach composedDc, which BitBlt then reads directly.
    graphics.Flush(1);
    const int copyTop = g_skinManager.frameMargin + 3;
    HDC window = Skin_GetDcExcludingChildren(form->window);
    BitBlt(window, box.left, copyTop, box.right - box.left, kTitleHeight, form->composedDc, box.left, copyTop, SRCCOPY);
    graphics.Delete();
    ReleaseDC(form->window, window);
}
