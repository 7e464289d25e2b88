/*
 * Lets the user choose a font and colour, and converts between FontSpec and the LOGFONTA of
 * Windows. Callers get their dialogs from Forms_FontDialogs, which hands out the real one unless
 * Forms_SetFontDialogs has put another in its place, such as the fake. In both versions of Choose
 * the choice is preset and result in one, and it stays unchanged when the answer is false.
 */
#include "platform/forms/font_dialog.h"

#include <commdlg.h>

namespace
{
// Not owned: the object set here must live until it is replaced or reset with nullptr.
FontDialogs *g_fontDialogs = nullptr;

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// Sets the dialog's title once it exists; the title travels in lCustData.
UINT_PTR CALLBACK TitleHook(HWND dialog, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg == WM_INITDIALOG)
    {
        const auto *choose = reinterpret_cast<const CHOOSEFONTA *>(lParam);
        const auto *title = reinterpret_cast<const std::string *>(choose->lCustData);
        if (title != nullptr && !title->empty())
            SetWindowTextA(dialog, title->c_str());
    }
    return 0;
}
} // namespace

LOGFONTA Forms_LogFont(const FontSpec &font)
{
    LOGFONTA log{};
    // A negative height means the character height without internal leading. At 96 dpi, 9 points
    // give 9 * 96 / 72 = 12, stored as -12; a size of 0 or less counts as 9.
    log.lfHeight = -MulDiv(font.pointSize > 0 ? font.pointSize : 9, ScreenDpi(), 72);
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfItalic = font.italic;
    log.lfUnderline = font.underline;
    log.lfStrikeOut = font.strikeOut;
    log.lfCharSet = DEFAULT_CHARSET;
    // Cuts a long face name to 31 characters and terminates it.
    lstrcpynA(log.lfFaceName, font.face.c_str(), LF_FACESIZE);
    return log;
}

FontSpec Forms_FontSpec(const LOGFONTA &font)
{
    FontSpec spec;
    spec.face = font.lfFaceName;
    int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    spec.pointSize = MulDiv(height, 72, ScreenDpi());
    spec.bold = font.lfWeight >= FW_BOLD;
    spec.italic = font.lfItalic != 0;
    spec.underline = font.lfUnderline != 0;
    spec.strikeOut = font.lfStrikeOut != 0;
    return spec;
}

bool WinFontDialogs::Choose(HWND owner, const std::string &title, FontChoice &choice)
{
    LOGFONTA log = Forms_LogFont(choice.font);
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &log;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    dialog.rgbColors = choice.colour;
    // Only the address of the title is passed, which suffices because ChooseFontA returns after
    // the dialog has closed.
    dialog.lCustData = reinterpret_cast<LPARAM>(&title);
    dialog.lpfnHook = TitleHook;
    if (!ChooseFontA(&dialog))
        return false;
    choice.logFont = log;
    choice.font = Forms_FontSpec(log);
    // The dialog reports tenths of a point, which avoids the rounding of the way back from pixels;
    // 105 becomes 11.
    if (dialog.iPointSize > 0)
        choice.font.pointSize = (dialog.iPointSize + 5) / 10;
    choice.colour = dialog.rgbColors;
    return true;
}

bool FakeFontDialogs::Choose(HWND, const std::string &title, FontChoice &choice)
{
    ++calls_;
    lastTitle_ = title;
    // Recorded before the answer is decided, so a cancelled call can be checked too.
    lastPreset_ = choice;
    if (!confirm_)
        return false;
    choice = answer_;
    choice.logFont = Forms_LogFont(answer_.font);
    return true;
}

FontDialogs &Forms_FontDialogs()
{
    static WinFontDialogs real;
    return g_fontDialogs != nullptr ? *g_fontDialogs : real;
}

void Forms_SetFontDialogs(FontDialogs *dialogs)
{
    g_fontDialogs = dialogs;
}
