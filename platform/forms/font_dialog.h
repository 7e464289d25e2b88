#pragma once
// The font dialog behind a small interface, so that tests can answer it. Apply a choice with
// Control::SetFont(choice.logFont) and Control::SetTextColour(choice.colour).
#include <windows.h>

#include <string>
#include <utility>

#include "platform/forms/form_def.h"

struct FontChoice
{
    FontChoice(FontSpec font = {}, COLORREF colour = 0) : font(std::move(font)), colour(colour)
    {
    }

    FontSpec font;       // face, point size, bold, italic, underline, strike-out
    COLORREF colour = 0; // text colour
    LOGFONTA logFont{};  // the same font as the dialog gives it (filled by Choose)
};

class FontDialogs
{
public:
    virtual ~FontDialogs() = default;
    // Shows the dialog over owner with a title, preset from choice (font and colour). Returns true
    // and fills choice when the learner confirmed; returns false and leaves choice as it was on cancel.
    virtual bool Choose(HWND owner, const std::string &title, FontChoice &choice) = 0;
};

// The real dialog, over ChooseFontA with effects (colour, underline, strike-out).
class WinFontDialogs : public FontDialogs
{
public:
    bool Choose(HWND owner, const std::string &title, FontChoice &choice) override;
};

// A thin fake: records the titles and presets and answers with a set choice or a cancel.
class FakeFontDialogs : public FontDialogs
{
public:
    // Answer with this choice (confirm) from now on.
    void SetAnswer(const FontChoice &answer)
    {
        answer_ = answer;
        confirm_ = true;
    }
    // Answer with cancel from now on (the default).
    void SetCancel()
    {
        confirm_ = false;
    }
    int CallCount() const
    {
        return calls_;
    }
    const std::string &LastTitle() const
    {
        return lastTitle_;
    }
    const FontChoice &LastPreset() const
    {
        return lastPreset_;
    }

    bool Choose(HWND, const std::string &title, FontChoice &choice) override;

private:
    bool confirm_ = false;
    FontChoice answer_;
    int calls_ = 0;
    std::string lastTitle_;
    FontChoice lastPreset_;
};

// The LOGFONT of a FontSpec at the screen's resolution (character set GB2312 for a Chinese face).
LOGFONTA Forms_LogFont(const FontSpec &font);
// The FontSpec of a LOGFONT (point size rounded).
FontSpec Forms_FontSpec(const LOGFONTA &font);

// The dialog the program uses: the real one unless a test set another.
FontDialogs &Forms_FontDialogs();
// Replaces the dialog (not owned; must outlive its use); nullptr restores the real one.
void Forms_SetFontDialogs(FontDialogs *dialogs);
