// The panel's gradient overlay in every mode: which end takes the first colour, the triangular blends
// that return to it at both ends, and the modes that lay no overlay.
#include <windows.h>

#include <vector>

#include "skin/widgets/tests/skin_panel_test_hosts.h"

namespace
{
struct Expect
{
    POINT at;
    int level; // the green channel
    int tolerance;
};

// White at the first colour, black at the second, the grey ground half-way and where no overlay lies.
constexpr int kWhite = 255;
constexpr int kBlack = 0;
constexpr int kHalf = 128;

Expect White(int x, int y)
{
    return {{x, y}, kWhite, 25};
}
Expect Black(int x, int y)
{
    return {{x, y}, kBlack, 25};
}
Expect Half(int x, int y)
{
    return {{x, y}, kHalf, 20};
}
Expect Ground(int x, int y)
{
    return {{x, y}, GetGValue(kTestGround), 3};
}

TEST_F(PanelTest, EachGradientModeRunsItsWay)
{
    // A 100 x 50 panel; points near the top (y 1), bottom (48), left (x 1), right (98) and the middle.
    const struct
    {
        int mode;
        const char *way;
        std::vector<Expect> expects;
    } cases[] = {
        {1, "first colour at the top", {White(50, 1), Black(50, 48), Half(50, 25)}},
        {2, "first colour at the bottom", {Black(50, 1), White(50, 48), Half(50, 25)}},
        {3, "first colour at the left", {White(1, 25), Black(98, 25), Half(50, 25), Half(50, 2)}},
        {4, "first colour at the right", {Black(1, 25), White(98, 25), Half(50, 25)}},
        {5, "across, the first colour at both ends", {White(1, 25), White(98, 25), Half(50, 25), Half(50, 2)}},
        {6, "down, the first colour at both ends", {White(50, 1), White(50, 48), Half(50, 25), Half(2, 25)}},
        {7, "no overlay", {Ground(1, 1), Ground(50, 25), Ground(98, 48)}},
        {0, "no overlay", {Ground(1, 1), Ground(50, 25), Ground(98, 48)}},
    };
    for (const auto &c : cases)
    {
        AttachPanel(100, 50);
        panel.SetGradient(c.mode, 0xFFFFFF, 255, 0x000000, 255);
        panel.Invalidate();
        Paint();
        for (const Expect &e : c.expects)
        {
            const COLORREF pixel = BufferPixel(e.at.x, e.at.y);
            EXPECT_NEAR(GetGValue(pixel), e.level, e.tolerance)
                << "mode " << c.mode << " (" << c.way << ") at " << e.at.x << ", " << e.at.y;
        }
        DestroyWindow(host);
    }
}

TEST_F(PanelTest, GradientAlphasBlendOverTheGround)
{
    AttachPanel(100, 50);
    // Only the alphas change: white at 0 over the top, white at 255 at the bottom.
    panel.SetGradient(2, 0xFFFFFF, 255, 0xFFFFFF, 0);
    panel.Invalidate();
    Paint();
    EXPECT_NEAR(GetGValue(BufferPixel(50, 1)), GetGValue(kTestGround), 10) << "the second colour at alpha 0";
    EXPECT_GT(GetGValue(BufferPixel(50, 48)), 240);
    panel.SetGradient(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 255);
    EXPECT_EQ(panel.gradientMode, 2) << "values not given stay";
    EXPECT_EQ(panel.gradientColour1, 0xFFFFFFu);
    EXPECT_EQ(panel.gradientAlpha2, 255);
}
} // namespace
