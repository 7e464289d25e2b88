#pragma once
// A shown, attached skinned form for the control-skin tests: children are made first, then the form is
// attached (the installers run) and painted. The fixture keeps the skin settings of each test to itself.
// Pixels are read from a control's own window DC.
#include <windows.h>

#include <vector>

#include "skin/manager/skin_form_record.h"
#include "skin/tests/skin_test_windows.h"

// A pixel (0x00BBGGRR) of the control's window DC, window coordinates.
COLORREF Test_WindowPixel(HWND control, int x, int y);
// Overwrites one pixel of the control's window DC, to see whether a later step repaints it.
void Test_MarkWindowPixel(HWND control, int x, int y, COLORREF colour);
// The pixels of a rectangle of the control's window DC, row by row.
std::vector<COLORREF> Test_CaptureWindow(HWND control, const RECT &area);
// How many pixels of two captures differ by more than the tolerance in some channel.
int Test_CountDifferent(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b, int tolerance = 12);
// Whether the pixel is dominated by blue, the test theme colour.
bool Test_IsThemed(COLORREF pixel);
// Pixels that are darker than mid grey in the rectangle of the control's window DC.
int Test_CountDarkPixels(HWND control, const RECT &area);

class SkinControlFormTest : public SkinWindowTest
{
protected:
    // Pure blue: a pixel of the theme is easy to tell from the greys of the skin.
    static constexpr COLORREF kTheme = RGB(0, 0, 255);

    void SetUp() override;
    void TearDown() override;

    // An unattached, shown top-level window to put children on.
    HWND NewForm(int width, int height);
    // Attaches the form (its children are skinned) and paints it and its children.
    SkinFormRecord &Attach(HWND form);

private:
    bool skinChildControls_ = true;
    bool transparentChildren_ = false;
    bool trackBarFrame_ = true;
    int veilAlpha_ = 160;
    COLORREF themeColour_ = 0;
};
