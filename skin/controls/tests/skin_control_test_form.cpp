/*
 * Reads, marks and compares pixels of a control through its window DC, so frames count as well as
 * client areas, and keeps the skin settings of one test from reaching the next. A test calls
 * NewForm, puts children on the form and then calls Attach, which has everything painted when it
 * returns. SetUp saves the global settings before it puts in the test theme, and TearDown restores
 * them before the base class cleans up.
 */
#include "skin/controls/tests/skin_control_test_form.h"

#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"

COLORREF Test_WindowPixel(HWND control, int x, int y)
{
    HDC dc = GetWindowDC(control);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return pixel;
}

void Test_MarkWindowPixel(HWND control, int x, int y, COLORREF colour)
{
    HDC dc = GetWindowDC(control);
    SetPixel(dc, x, y, colour);
    ReleaseDC(control, dc);
}

std::vector<COLORREF> Test_CaptureWindow(HWND control, const RECT &area)
{
    HDC dc = GetWindowDC(control);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(control, dc);
    return pixels;
}

// Compares only up to the shorter capture; a difference in length is not counted, so both should
// cover areas of equal size.
int Test_CountDifferent(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b, int tolerance)
{
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!Test_NearColour(a[i], b[i], tolerance))
            ++count;
    return count;
}

bool Test_IsThemed(COLORREF pixel)
{
    // Pure blue passes with a lead of 255, while a grey has equal channels and never does.
    return GetBValue(pixel) > GetRValue(pixel) + 40 && GetBValue(pixel) > GetGValue(pixel) + 40;
}

int Test_CountDarkPixels(HWND control, const RECT &area)
{
    HDC dc = GetWindowDC(control);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const COLORREF pixel = GetPixel(dc, x, y);
            // The sum is compared with 3 * 128 = 384, so a strong single colour such as pure red,
            // at 255, counts as dark too.
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128)
                ++count;
        }
    ReleaseDC(control, dc);
    return count;
}

void SkinControlFormTest::SetUp()
{
    SkinWindowTest::SetUp();
    skinChildControls_ = g_skinChildControls;
    transparentChildren_ = g_transparentChildren;
    trackBarFrame_ = g_trackBarFrame;
    veilAlpha_ = g_veilAlpha;
    themeColour_ = g_themeColour;
    g_themeColour = kTheme;
}

void SkinControlFormTest::TearDown()
{
    g_skinChildControls = skinChildControls_;
    g_transparentChildren = transparentChildren_;
    g_trackBarFrame = trackBarFrame_;
    g_veilAlpha = veilAlpha_;
    g_themeColour = themeColour_;
    SkinWindowTest::TearDown();
}

HWND SkinControlFormTest::NewForm(int width, int height)
{
    return AddWindow(30, 30, width, height);
}

SkinFormRecord &SkinControlFormTest::Attach(HWND form)
{
    SkinManager_AttachForm(form);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return *Skin_FormRecord(Skin_FindFormIndex(form));
}
