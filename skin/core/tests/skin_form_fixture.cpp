/*
 * Gives tests a form whose skin record is filled from a set of options. AddSkinnedForm makes the
 * window, finds its record and has Test_BuildFormRecord set the metrics, image, caption buttons,
 * tool tip and status bar. The skin's settings are globals, so SetUp saves them and TearDown puts
 * them back for the next test. TearDown also frees the bitmaps and DCs that painting left in the
 * records.
 */
#include "skin/core/tests/skin_form_fixture.h"

#include "skin/core/skin_caption_buttons.h"
#include "skin/core/skin_form_attach.h"
#include "skin/core/skin_caption_glyphs.h"
#include "skin/core/skin_form_table.h"
#include "skin/core/skin_image_analysis.h"
#include "skin/core/skin_manager.h"
#include "skin/core/skin_properties.h"
#include "skin/core/skin_status_bar.h"

namespace
{
void ReleasePaintState(SkinFormRecord &form)
{
    // A null DC means the band holds nothing to free. The old bitmap is selected back first,
    // because GDI does not delete a bitmap that is still selected into a DC.
    auto releaseBand = [](HDC &dc, HBITMAP &oldBitmap, HBITMAP &ownBitmap) {
        if (dc == nullptr)
            return;
        SelectObject(dc, oldBitmap);
        DeleteObject(ownBitmap);
        DeleteDC(dc);
        dc = nullptr;
    };
    releaseBand(form.captionBandDc, form.captionBandOldBitmap, form.captionBandBitmap);
    releaseBand(form.statusBandDc, form.statusBandOldBitmap, form.statusBandBitmap);
    if (form.composedDc != nullptr)
    {
        // Both bitmaps are read from properties of the window, so this must run while form.window
        // still exists.
        SelectObject(form.composedDc, Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_Ycjdx));
        DeleteObject(Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_wtjbdx));
        DeleteDC(form.composedDc);
        form.composedDc = nullptr;
    }
}
} // namespace

// The record must already exist and hold its window, since the client width and the tool tip
// depend on it.
void Test_BuildFormRecord(int formIndex, const TestFormOptions &options)
{
    SkinFormRecord &form = *Skin_FormRecord(formIndex);
    g_skinManager.frameMargin = 3;
    // Heights below 25 are raised: 20 becomes 25, while 30 stays 30.
    form.captionHeight = options.captionHeight < 25 ? 25 : options.captionHeight;
    form.hasHelpButton = options.helpButton;
    form.hasMenuButton = options.menuButton;
    form.hasMinimizeBox = options.minimizeBox;
    form.hasMaximizeBox = options.maximizeBox;
    form.hasCaption = options.hasCaption;
    form.resizable = options.resizable;
    form.drawsTitle = options.drawsTitle;
    form.captionGloss = options.captionGloss;
    form.formImageMode = options.imageMode.value_or(g_skinImageMode);
    form.minTrackWidth = 200;
    form.minTrackHeight = 150;
    form.maxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
    form.maxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
    if (!options.image.empty())
    {
        // The average is taken before the fade, which needs it as an argument. Only the two corner
        // modes fade the image; the others keep its bytes unchanged.
        form.averageColour = Skin_AverageColour(options.image, 2000);
        if (form.formImageMode == SkinImageMode::TopLeft || form.formImageMode == SkinImageMode::TopRight)
            form.formImage = Skin_FadeImageEdges(options.image, std::nullopt, form.averageColour,
                                                 form.formImageMode == SkinImageMode::TopLeft);
        else
            form.formImage = options.image;
    }
    form.titleColour = 0xFFFFFF;
    form.titleHaloColour = 0x808080;
    form.titleFontName = "宋体";
    form.titleFontSize = 12;
    form.titleBold = true;

    Skin_AddCaptionButtons(form);
    int widths = 0;
    for (const auto &button : form.captionButtons)
        widths += button->width;
    const int count = form.captionButtons.Count();
    RECT client{};
    GetClientRect(form.window, &client);
    // One pixel between neighbouring buttons and 3 more at the end: three buttons of 30 give 90 +
    // 2 + 3 = 95. In a client area 300 wide with margin 3, left is then 300 - 3 - 95 - 2 = 200.
    form.captionStrip.width = widths + (count - 1) + 3;
    form.captionStrip.height = 22;
    form.captionStrip.top = 0;
    form.captionStrip.left = client.right - g_skinManager.frameMargin - form.captionStrip.width - 2;

    form.toolTip.Create(form.window);
    // Positions count from 1, and each serves as the tool's id too. The tools are added with empty
    // rectangles, before the buttons are laid out.
    for (int i = 1; i <= count; ++i)
        form.toolTip.AddTool(RECT{}, form.captionButtons.At(i)->toolTipText, i);
    SkinManager_LayoutCaptionButtons(formIndex);
    if (options.statusHeight > 0)
    {
        SkinManager_SetupStatusBar(formIndex, options.statusHeight, options.statusItems);
        form.statusTextColour = 0;
        form.statusGlowColour = 0xFFFFFF;
        form.statusFontName = "宋体";
        form.statusFontSize = 12;
    }
    SkinManager_LayoutStatusBar(formIndex);
    form.fullRedraw = true;
}

void SkinFormTest::SetUp()
{
    SkinWindowTest::SetUp();
    baseColour_ = g_baseColour;
    themeColour_ = g_themeColour;
    imageMode_ = g_skinImageMode;
    imageBytes_ = g_skinImageBytes;
    firstSizePending_ = g_firstSizePending;
    frameMargin_ = g_skinManager.frameMargin;
}

// Paint state goes first, while the records and windows are still there; the base class tears down
// last.
void SkinFormTest::TearDown()
{
    for (const auto &form : g_skinFormTable)
        ReleasePaintState(*form);
    g_baseColour = baseColour_;
    g_themeColour = themeColour_;
    g_skinImageMode = imageMode_;
    g_skinImageBytes = imageBytes_;
    g_firstSizePending = firstSizePending_;
    g_skinManager.frameMargin = frameMargin_;
    SkinWindowTest::TearDown();
}

// The index is looked up from the new window, so AddForm must have entered it in the form table.
int SkinFormTest::AddSkinnedForm(int x, int y, int width, int height, const TestFormOptions &options)
{
    const int formIndex = Skin_FindFormIndex(AddForm(x, y, width, height));
    Test_BuildFormRecord(formIndex, options);
    return formIndex;
}
