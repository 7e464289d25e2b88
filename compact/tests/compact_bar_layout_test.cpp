// The bar's left column: the repeat box and its caption lie whole inside the bar, one above the other, clear
// of the face's title and of the white panel that carries the item's texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "compact/compact_bar.h"
#include "compact/compact_pictures.h"
#include "compact/tests/bar_fixture.h"
#include "platform/forms/picture_bitmap.h"

namespace
{

constexpr int kMargin = 4;    // from the bar's edges
constexpr int kClearance = 8; // from the text panel

bool White(COLORREF colour)
{
    return GetRValue(colour) > 235 && GetGValue(colour) > 235 && GetBValue(colour) > 235;
}

// A control's window rectangle in the bar's client coordinates.
RECT PlaceInBar(Form &bar, const char *name)
{
    RECT place{};
    GetWindowRect(bar[name].Handle(), &place);
    MapWindowPoints(HWND_DESKTOP, bar.Handle(), reinterpret_cast<POINT *>(&place), 2);
    return place;
}

// The size of a control's own text in its font.
SIZE TextSize(const Control &control)
{
    const std::string text = control.Text();
    HDC dc = GetDC(control.Handle());
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control.Handle(), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control.Handle(), dc);
    return size;
}

} // namespace

TEST_F(BarTest, TheRepeatBoxAndItsCaptionLieWholeInTheBarClearOfTheTextPanel)
{
    ShowBar();
    PictureBitmap face;
    ASSERT_TRUE(face.Load(kBarFacePicture.data, kBarFacePicture.size));
    // The panel's left edge: the first white pixel of the face's middle row.
    int panelLeft = 0;
    while (panelLeft < face.Width() && !White(face.PixelColour(panelLeft, 40)))
        ++panelLeft;
    ASSERT_GT(panelLeft, 48);
    ASSERT_LT(panelLeft, 100);

    RECT client{};
    GetClientRect(bar().Handle(), &client);
    ASSERT_EQ(client.right, 629);
    ASSERT_EQ(client.bottom, 80);
    const RECT caption = PlaceInBar(bar(), kRepeatCaption);
    const RECT combo = PlaceInBar(bar(), kRepeatCombo);
    EXPECT_EQ(bar()[kRepeatCaption].Text(), "重复次数");

    for (const RECT &place : {caption, combo})
    {
        EXPECT_GE(place.left, kMargin);
        EXPECT_GE(place.top, kMargin);
        EXPECT_LE(place.bottom, client.bottom - kMargin);
        EXPECT_LE(place.right + kClearance, panelLeft);
        // Nothing of the face's white title lies under the control.
        int covered = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x)
                covered += White(face.PixelColour(x, y)) ? 1 : 0;
        EXPECT_EQ(covered, 0) << "at " << place.left << "," << place.top;
    }
    EXPECT_LE(caption.bottom, combo.top);

    // The caption's text fits its label, the box shows its entry at its closed height.
    const SIZE text = TextSize(bar()[kRepeatCaption]);
    EXPECT_LE(text.cx, caption.right - caption.left);
    EXPECT_LE(text.cy, caption.bottom - caption.top);
    EXPECT_GE(combo.bottom - combo.top, TextSize(bar()[kRepeatCombo]).cy);
}
