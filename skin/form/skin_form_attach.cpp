// SkinManager_AttachForm: the record, caption buttons, tooltips, status bar and subclassing of a form.
#include "skin/form/skin_form_attach.h"

#include "skin/caption/skin_caption_buttons.h"
#include "skin/caption/skin_caption_glyphs.h"
#include "skin/controls/skin_installer.h"
#include "skin/draw/skin_image_analysis.h"
#include "skin/form/skin_status_bar.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"

namespace
{
// Turns a window into a skinned form: a record in g_skinFormTable is filled first, then the
// window's messages are routed to the skin manager's procedure. SkinManager_AttachForm appends the
// record, lets Skin_BuildFormRecord fill it, runs the child installers and subclasses the window
// after that. Inside the build, the flags decide the buttons, and the buttons decide the strip,
// the tooltips and the layout, so those steps cannot change places. Form indexes and button
// numbers count from 1.
constexpr int kMinCaptionHeight = 25;
constexpr int kAverageSamples = 2000;

void AddCaptionButton(SkinFormRecord &form, CaptionButtonKind kind, const char *toolTipText)
{
    CaptionButtonRecord &button = *form.captionButtons.At(form.captionButtons.Append());
    button.width = kind == CaptionButtonKind::Close ? 38 : 26;
    button.height = 18;
    button.kind = kind;
    button.glyph = Skin_CaptionGlyph(kind);
    if (kind == CaptionButtonKind::MaximizeRestore)
        button.alternateGlyph = Skin_RestoreGlyph();
    button.toolTipText = toolTipText;
}

void PlaceCaptionStrip(SkinFormRecord &form, const RECT &client)
{
    int widths = 0;
    for (const auto &button : form.captionButtons)
        widths += button->width;
    SkinStripRect &strip = form.captionStrip;
    // One pixel between neighbouring buttons and 3 extra. Minimize, maximize and close give 26 +
    // 26 + 38 + 2 + 3 = 95. The close button is present in every form, so the count is at least 1.
    strip.width = widths + (form.captionButtons.Count() - 1) + 3;
    strip.height = 22;
    strip.top = 0;
    // Needs frameMargin to be set already. With a client width of 800, margin 3 and a strip of 95,
    // the strip starts at 700.
    strip.left = client.right - g_skinManager.frameMargin - strip.width - 2;
}

void FillRecord(SkinFormRecord &form, HWND window, LONG_PTR style, const SkinAttachOptions &options)
{
    form.window = window;
    form.captionHeight = options.captionHeight < kMinCaptionHeight ? kMinCaptionHeight : options.captionHeight;
    form.hasHelpButton = options.helpButton;
    form.hasMenuButton = options.menuButton;
    form.hasMinimizeBox = (style & WS_MINIMIZEBOX) != 0;
    form.hasMaximizeBox = (style & WS_MAXIMIZEBOX) != 0;
    form.hasCaption = options.hasCaption;
    form.resizable = options.resizable;
    form.drawsTitle = options.drawsTitle;
    form.captionGloss = options.captionGloss;
    // The mode is settled here, so a later change of g_skinImageMode does not reach this field.
    form.formImageMode = options.imageMode.value_or(g_skinImageMode);
    form.minTrackWidth = 200;
    form.minTrackHeight = 150;
    form.maxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
    form.maxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
    if (!options.image.empty())
    {
        // The average comes from the unfaded picture and must be known first, because the placed
        // copy fades its edges into that colour.
        form.averageColour = Skin_AverageColour(options.image, kAverageSamples);
        form.formImage = Skin_PlacedImage(options.image, form.formImageMode, form.averageColour);
    }
    form.titleColour = 0xFFFFFF;
    form.titleHaloColour = 0x808080;
    form.titleFontName = "宋体";
    form.titleFontSize = 12;
    form.titleBold = true;
}
} // namespace

void Skin_AddCaptionButtons(SkinFormRecord &form)
{
    // Emptying the list first lets the buttons be rebuilt after a flag changes without doubling
    // them. Button numbers depend on the flags: without help and menu, minimize is button 1.
    form.captionButtons.Clear();
    if (form.hasHelpButton)
        AddCaptionButton(form, CaptionButtonKind::Help, "帮助");
    if (form.hasMenuButton)
        AddCaptionButton(form, CaptionButtonKind::MainMenu, "主菜单");
    if (form.hasMinimizeBox)
        AddCaptionButton(form, CaptionButtonKind::Minimize, "最小化");
    if (form.hasMaximizeBox)
        AddCaptionButton(form, CaptionButtonKind::MaximizeRestore, "最大化");
    AddCaptionButton(form, CaptionButtonKind::Close, "关闭");
}

std::vector<uint8_t> Skin_PlacedImage(const std::vector<uint8_t> &image, SkinImageMode mode, COLORREF fadeColour,
                                      const std::string &file)
{
    // Only the two corner placements fade the picture and read `file`; the other modes return the
    // bytes they were given.
    if (mode == SkinImageMode::TopLeft || mode == SkinImageMode::TopRight)
        return Skin_FadeImageEdges(image, std::nullopt, fadeColour, mode == SkinImageMode::TopLeft, file);
    return image;
}

void Skin_BuildFormRecord(int formIndex, HWND window, LONG_PTR style, const SkinAttachOptions &options)
{
    SkinFormRecord &form = *g_skinFormTable.At(formIndex);
    RECT client{};
    GetClientRect(window, &client);
    // Shared by all forms and set before PlaceCaptionStrip, which subtracts it from the client
    // width.
    g_skinManager.frameMargin = 3;
    FillRecord(form, window, style, options);
    Skin_AddCaptionButtons(form);
    PlaceCaptionStrip(form, client);

    form.toolTip.Create(window);
    // Tool i over button i; the buttons are still unplaced, and the layout gives the tools their places.
    for (int i = 1; i <= form.captionButtons.Count(); ++i)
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

void SkinManager_AttachForm(HWND window, const SkinAttachOptions &options)
{
    // Attaching twice would store the skin's own procedure as previousProc, and a message passed
    // on would come back to it without end.
    if (Skin_FindFormIndex(window) >= 1)
        return;
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    const int formIndex = g_skinFormTable.Append();
    Skin_BuildFormRecord(formIndex, window, style, options);
    // Uses the style read before the build, so the record's minimize and maximize flags and the
    // window agree.
    SetWindowLongPtrA(window, GWL_STYLE, style | WS_SYSMENU);
    SkinControl_RunInstallers(formIndex, window);

    SkinFormRecord &form = *g_skinFormTable.At(formIndex);
    // Subclassing waits until the record is filled, since from here on messages arrive at the
    // skin's procedure. The call returns the procedure it replaced, which must be kept for the
    // messages the skin passes on.
    form.previousProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        window, GWLP_WNDPROC, static_cast<LONG_PTR>(Skin_GetThunkEntry(g_skinManager.formProcThunk))));
    Skin_SetProp(window, SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(form.previousProc));
    Skin_SetProp(window, SkinProp::Hw_lbID, formIndex);
}
