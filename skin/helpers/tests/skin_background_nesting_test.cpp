// Backgrounds of nested hosts: a panel host inside another panel, a panel host inside a filled container
// with controls in it, and group boxes inside a filled container and inside a panel. Pixels of back
// buffers and of DCs painted straight, over a form and panels whose pictures name each position.
#include <functional>
#include <memory>

#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kPurple = RGB(128, 0, 128);
constexpr COLORREF kCyan = RGB(0, 200, 200);

// The form's composed picture and the outer panel's picture: each pixel names its position.
COLORREF FormPattern(int x, int y)
{
    // The position can be read back from a wrong pixel: (160, 20) gives RGB(160, 20, 128). Columns
    // 256 to 299 of the 300-pixel form repeat the colours of columns 0 to 43.
    return RGB(x % 256, y % 256, 0x80);
}
COLORREF OuterPanelPattern(int x, int y)
{
    // The position sits in green and blue and red is fixed at 0x30, so a sample tells this picture
    // from the form's, whose blue is fixed at 0x80.
    return RGB(0x30, x % 256, y % 256);
}

// Builds the window tree, the pictures and the container records that both tests sample.
// Properties and records hold bare DC handles, so the pictures are members and stay alive while a
// test paints.
class SkinBackgroundNestingTest : public SkinWindowTest
{
protected:
    void SetUp() override
    {
        SkinWindowTest::SetUp();
        form = AddForm(100, 100, 300, 200);
        composed_ = std::make_unique<TestMemoryDc>(300, 200);
        composed_->Paint(FormPattern);
        Skin_FormRecord(1)->composedDc = composed_->Dc();

        // A panel at (10, 10) of the form with another panel at (30, 20) in it.
        outerPanel = Test_CreateChild(form, nullptr, 0, 10, 10, 130, 90);
        innerPanel = Test_CreateChild(outerPanel, nullptr, 0, 30, 20, 80, 50);
        outerPicture_ = std::make_unique<TestMemoryDc>(130, 90);
        outerPicture_->Paint(OuterPanelPattern);
        // The inner panel's own picture is purple, a colour that no sample expects: a host's
        // background is what lies under it, not its own picture.
        innerPicture_ = std::make_unique<TestMemoryDc>(80, 50, kPurple);
        MarkPanel(outerPanel, outerPicture_->Dc(), nullptr);
        MarkPanel(innerPanel, innerPicture_->Dc(), outerPanel);
        // A panel host registered with a fill still gets none.
        Register(innerPanel, kRed, false);

        // A blue container at (150, 10) holding a panel at (10, 10) of it; in the panel a control, a
        // container that paints nothing and a control in that, and a group box.
        blueBox = Test_CreateChild(form, nullptr, 0, 150, 10, 140, 120);
        // On the form this panel starts at (150 + 10, 10 + 10) = (160, 20), the origin the samples
        // use for the form's picture under it.
        panelInBox = Test_CreateChild(blueBox, nullptr, 0, 10, 10, 120, 100);
        inPanel = Test_CreateChild(panelInBox, nullptr, 0, 5, 5, 20, 20);
        quietBox = Test_CreateChild(panelInBox, nullptr, 0, 30, 5, 40, 30);
        inQuietBox = Test_CreateChild(quietBox, nullptr, 0, 5, 5, 20, 20);
        groupInPanel = Test_CreateChild(panelInBox, "Button", BS_GROUPBOX, 5, 40, 110, 55);
        panelPicture_ = std::make_unique<TestMemoryDc>(120, 100, kCyan);
        MarkPanel(panelInBox, panelPicture_->Dc(), nullptr);
        Register(blueBox, kBlue, false);
        // With paintsSelf 0 the purple must not show up; a control inside has to come out in the
        // panel's cyan.
        Register(quietBox, kPurple, false, 0);
        // Links the container to its panel host. The control inside carries no such property, so
        // the host must be found by way of this container.
        Skin_SetProp(quietBox, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(panelInBox));
        Register(groupInPanel, kRed, true);

        // A blue container at (10, 120) holding a red group box at (10, 5) of it.
        boxAroundGroup = Test_CreateChild(form, nullptr, 0, 10, 120, 130, 70);
        groupInBox = Test_CreateChild(boxAroundGroup, "Button", BS_GROUPBOX, 10, 5, 110, 60);
        Register(boxAroundGroup, kBlue, false);
        Register(groupInBox, kRed, true);
    }

    // Gives a window the properties of a panel host: the mark, the DC of its picture and the host
    // around it. A null outerHost is stored as 0, for a panel that lies in no other panel.
    static void MarkPanel(HWND host, HDC picture, HWND outerHost)
    {
        Skin_SetProp(host, SkinProp::Wxk_Zpf, 1);
        Skin_SetProp(host, SkinProp::Wxk_Cj, reinterpret_cast<INT_PTR>(picture));
        Skin_SetProp(host, SkinProp::Mb_zpf, reinterpret_cast<INT_PTR>(outerHost));
    }

    // Adds a container record to form 1, the fixture's only form. Alpha 255 makes the fill opaque,
    // so the samples can expect the pure fill colour with nothing of the picture mixed in.
    static void Register(HWND window, COLORREF fill, bool isGroupBox, int paintsSelf = 1)
    {
        SkinList<SkinChildRecord> &containers = Skin_FormRecord(1)->containers;
        SkinChildRecord &record = *containers.At(containers.TakeOrAppend());
        record.window = window;
        record.fillColour = fill;
        record.fillAlpha = 255;
        record.paintsSelf = paintsSelf;
        record.isGroupBox = isGroupBox;
    }

public:
    // Public because the sample tables name these windows through pointers to members.
    HWND form = nullptr, outerPanel = nullptr, innerPanel = nullptr;
    HWND blueBox = nullptr, panelInBox = nullptr, inPanel = nullptr, quietBox = nullptr, inQuietBox = nullptr;
    HWND groupInPanel = nullptr, boxAroundGroup = nullptr, groupInBox = nullptr;

private:
    std::unique_ptr<TestMemoryDc> composed_;
    std::unique_ptr<TestMemoryDc> outerPicture_;
    std::unique_ptr<TestMemoryDc> innerPicture_;
    std::unique_ptr<TestMemoryDc> panelPicture_;
};

using Expected = std::function<COLORREF(POINT at)>;

// The origin is the control's place on the form. FormFrom(160, 20) at (50, 50) expects
// FormPattern(210, 70), which is RGB(210, 70, 128).
Expected FormFrom(int left, int top)
{
    return [left, top](POINT at) {
        return FormPattern(left + at.x, top + at.y);
    };
}

// The same for the outer panel's picture, with the origin counted from the panel's corner: (7, 3)
// from (30, 20) expects RGB(48, 37, 23).
Expected OuterPanelFrom(int left, int top)
{
    return [left, top](POINT at) {
        return OuterPanelPattern(left + at.x, top + at.y);
    };
}

Expected Solid(COLORREF colour)
{
    return [colour](POINT) {
        return colour;
    };
}

// One pixel check: the text shown on failure, the window, the point and a function giving the
// colour expected there.
struct Sample
{
    const char *what;
    HWND SkinBackgroundNestingTest::*control;
    POINT at;
    Expected expected;
};

RECT WholeWindow(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

using T = SkinBackgroundNestingTest;

TEST_F(SkinBackgroundNestingTest, BackBuffersOfNestedHosts)
{
    // In a back buffer row 4 of the group box still shows the panel, whereas the painting test
    // below expects the fill from row 4 on. The two ways of getting a background differ here, so
    // their tables cannot be shared.
    const Sample samples[] = {
        {"a panel in a panel shows the outer panel's picture", &T::innerPanel, {7, 3}, OuterPanelFrom(30, 20)},
        {"and no fill, though registered with one", &T::innerPanel, {60, 40}, OuterPanelFrom(30, 20)},
        {"a panel in a filled container shows the form's picture", &T::panelInBox, {50, 50}, FormFrom(160, 20)},
        {"a control in that panel gets the panel's picture, not the fill above it",
         &T::inPanel,
         {10, 10},
         Solid(kCyan)},
        {"so does a control in a container of the panel that paints nothing", &T::inQuietBox, {10, 10}, Solid(kCyan)},
        {"a group box in a panel: its top rows show the panel", &T::groupInPanel, {50, 4}, Solid(kCyan)},
        {"below them its own fill", &T::groupInPanel, {50, 7}, Solid(kRed)},
        {"a group box in a container is filled from its first row", &T::groupInBox, {50, 0}, Solid(kRed)},
        {"and down to its last", &T::groupInBox, {50, 59}, Solid(kRed)},
    };
    for (const Sample &sample : samples)
    {
        HWND control = this->*sample.control;
        HDC dc = Skin_CreateBackgroundDC(control, WholeWindow(control));
        ASSERT_NE(dc, nullptr) << sample.what;
        const COLORREF pixel = GetPixel(dc, sample.at.x, sample.at.y);
        EXPECT_TRUE(Test_NearColour(pixel, sample.expected(sample.at))) << sample.what << ": " << std::hex << pixel;
        // A result of 1 means the DC was found in the registry and freed, so each round ends with
        // its buffer given back.
        EXPECT_EQ(Skin_ReleaseBackBufferDC(dc), 1) << sample.what;
    }
}

TEST_F(SkinBackgroundNestingTest, PaintingNestedHostsIntoADc)
{
    const Sample samples[] = {
        {"a panel in a panel", &T::innerPanel, {7, 3}, OuterPanelFrom(30, 20)},
        {"a panel in a filled container", &T::panelInBox, {50, 50}, FormFrom(160, 20)},
        {"a control in that panel", &T::inPanel, {10, 10}, Solid(kCyan)},
        {"a control in a quiet container of that panel", &T::inQuietBox, {10, 10}, Solid(kCyan)},
        {"a group box in a panel: rows 0 to 3 show the panel", &T::groupInPanel, {50, 3}, Solid(kCyan)},
        {"from row 4 its fill", &T::groupInPanel, {50, 4}, Solid(kRed)},
        {"a group box in a container is filled from its first row", &T::groupInBox, {50, 0}, Solid(kRed)},
    };
    // An area away from (0, 0) shows whether the painting lands at the area's place. For the 80 by
    // 50 inner panel the target is 83 by 52 and the area {3, 2, 83, 52}.
    const POINT offset{3, 2};
    for (const Sample &sample : samples)
    {
        HWND control = this->*sample.control;
        const RECT whole = WholeWindow(control);
        TestMemoryDc target(whole.right + offset.x, whole.bottom + offset.y, RGB(1, 2, 3));
        const RECT area{offset.x, offset.y, whole.right + offset.x, whole.bottom + offset.y};
        Skin_PaintParentBackground(control, target.Dc(), area);
        // The area's point `at` shows what lies under the control's point offset + at.
        const POINT under{offset.x + sample.at.x, offset.y + sample.at.y};
        const COLORREF pixel = target.Pixel(under.x, under.y);
        EXPECT_TRUE(Test_NearColour(pixel, sample.expected(under))) << sample.what << ": " << std::hex << pixel;
        EXPECT_EQ(target.Pixel(0, 0), RGB(1, 2, 3)) << sample.what << ": outside the area";
    }
    // Painting straight into a DC must leave no back buffer registered behind it.
    EXPECT_TRUE(g_backBufferRegistry.empty());
}
} // namespace
