// The tooltip wrapper on real windows: its window, its tools, and its end with the owner.
#include "skin/helpers/skin_tooltip.h"
#include "skin/tests/skin_test_windows.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{

HWND CreateOwner()
{
    return Test_CreateForm(0, 0, 200, 100);
}

// The tooltip control finds a tool by the pair of owner window and id, so both must match what the
// wrapper registered. The V1 size ends at lpszText, which older common controls accept as well.
TOOLINFOA ToolOf(HWND owner, int id)
{
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = owner;
    tool.uId = static_cast<UINT_PTR>(id);
    return tool;
}

std::string TextOf(HWND tip, HWND owner, int id)
{
    // The buffer starts zeroed, so an id the control does not know reads as an empty text.
    char text[256] = {};
    TOOLINFOA tool = ToolOf(owner, id);
    tool.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// Whether a tool of the tooltip lies under the owner's client point.
bool HitsTool(HWND tip, HWND owner, int x, int y)
{
    TTHITTESTINFOA hit = {};
    hit.hwnd = owner;
    hit.pt = POINT{x, y};
    hit.ti.cbSize = TTTOOLINFOA_V1_SIZE;
    return SendMessageA(tip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit)) != 0;
}

int ToolCount(HWND tip)
{
    return static_cast<int>(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0));
}

// Gives each test an owner form and a tooltip without tools. The assertions in SetUp keep a test
// body from running without a window.
class ToolTipTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner = CreateOwner();
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(tip.Create(owner), nullptr);
    }
    void TearDown() override
    {
        // The owner goes first and takes the tooltip's window with it. The wrapper's destructor
        // runs later, together with the fixture object, when its window is already gone.
        DestroyWindow(owner);
    }

    HWND owner = nullptr;
    ToolTip tip;
};

TEST(ToolTipCreate, StyleIsAlwaysTipPlusBalloonWhenAsked)
{
    const struct
    {
        bool balloon;
        LONG_PTR style;
    } cases[] = {{false, TTS_ALWAYSTIP}, {true, TTS_ALWAYSTIP | TTS_BALLOON}};
    for (const auto &c : cases)
    {
        HWND owner = CreateOwner();
        ToolTip tip;
        EXPECT_EQ(tip.GetHandle(), nullptr);
        HWND window = tip.Create(owner, c.balloon);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(tip.GetHandle(), window);
        // TTS_NOPREFIX is in the mask although no case expects it, so the comparison also proves
        // that the style is absent.
        EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & (TTS_ALWAYSTIP | TTS_BALLOON | TTS_NOPREFIX), c.style)
            << "balloon " << c.balloon;
        DestroyWindow(owner);
    }
}

TEST_F(ToolTipTools, AddedToolCarriesItsTextAndRectangle)
{
    tip.AddTool(RECT{10, 10, 50, 30}, "帮助", 1);
    EXPECT_EQ(ToolCount(tip.GetHandle()), 1);
    EXPECT_EQ(TextOf(tip.GetHandle(), owner, 1), "帮助");
    // Both points share y = 20, inside 10 to 30. Only x decides: 20 lies between 10 and 50, 60
    // does not.
    EXPECT_TRUE(HitsTool(tip.GetHandle(), owner, 20, 20));
    EXPECT_FALSE(HitsTool(tip.GetHandle(), owner, 60, 20));

    tip.SetToolText(1, "关闭");
    EXPECT_EQ(TextOf(tip.GetHandle(), owner, 1), "关闭");
}

TEST_F(ToolTipTools, MovedToolAnswersOnlyOverItsNewRectangle)
{
    tip.AddTool(RECT{10, 10, 50, 30}, "tip", 3);
    // The old and new rectangles do not overlap, so one point in each tells a move from an
    // enlargement.
    tip.SetToolRect(3, RECT{100, 40, 140, 60});
    EXPECT_FALSE(HitsTool(tip.GetHandle(), owner, 20, 20));
    EXPECT_TRUE(HitsTool(tip.GetHandle(), owner, 120, 50));
}

TEST_F(ToolTipTools, DeletingRemovesOnlyThatTool)
{
    tip.AddTool(RECT{0, 0, 10, 10}, "a", 1);
    tip.AddTool(RECT{20, 0, 30, 10}, "b", 2);
    // An id that was never added must leave both tools in place.
    tip.DeleteTool(7);
    EXPECT_EQ(ToolCount(tip.GetHandle()), 2);
    tip.DeleteTool(1);
    EXPECT_EQ(ToolCount(tip.GetHandle()), 1);
    EXPECT_EQ(TextOf(tip.GetHandle(), owner, 2), "b");
}

TEST_F(ToolTipTools, CallbackToolAsksTheOwnerForItsText)
{
    tip.AddCallbackTool(RECT{0, 0, 10, 10}, 5);
    char text[64] = {};
    TOOLINFOA tool = ToolOf(owner, 5);
    // For a tool with stored text the control would fill this buffer. For a callback tool the
    // pointer itself comes back as LPSTR_TEXTCALLBACKA, meaning that the owner is asked each time
    // the text is needed.
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageA(tip.GetHandle(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.lpszText, LPSTR_TEXTCALLBACKA);
    // With TTF_SUBCLASS the control watches the owner's mouse messages itself; without it the
    // owner would have to relay them.
    EXPECT_EQ(tool.uFlags & TTF_SUBCLASS, static_cast<UINT>(TTF_SUBCLASS));
}

TEST_F(ToolTipTools, SettersReachTheControl)
{
    tip.SetMaxWidth(400);
    // The setter returns the width that was in force before, here the 400 of the previous call.
    EXPECT_EQ(tip.SetMaxWidth(200), 400);
    tip.SetBackColour(RGB(1, 2, 3));
    tip.SetTextColour(RGB(4, 5, 6));
    EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETTIPBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(1, 2, 3)));
    EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETTIPTEXTCOLOR, 0, 0), static_cast<LRESULT>(RGB(4, 5, 6)));
}

TEST(ToolTipLifetime, DestroyingTheOwnersFormEndsTheTooltipWindow)
{
    // A tooltip made for a child control is owned by the child's top-level form.
    for (bool childOwner : {false, true})
    {
        // Counted before the form exists, so any window left behind raises the second count.
        const int before = Test_CountThreadWindows();
        HWND form = CreateOwner();
        HWND owner = childOwner ? Test_CreateChild(form, "BUTTON", BS_PUSHBUTTON, 10, 10, 60, 20) : form;
        ToolTip tip;
        HWND window = tip.Create(owner);
        ASSERT_NE(window, nullptr);
        // Windows makes the top-level ancestor the owner of a pop-up created for a child, so both
        // rounds expect the form.
        EXPECT_EQ(GetWindow(window, GW_OWNER), form) << "child owner " << childOwner;

        // Destroying a window also destroys the windows it owns. The wrapper is still alive here
        // and is destroyed at the end of the round with a handle that is no longer valid.
        DestroyWindow(form);
        EXPECT_FALSE(IsWindow(window)) << "child owner " << childOwner;
        EXPECT_EQ(Test_CountThreadWindows(), before) << "child owner " << childOwner;
    }
}

TEST(ToolTipLifetime, ReleasedBeforeItsOwnerTheTooltipDestroysItsWindow)
{
    HWND owner = CreateOwner();
    HWND window = nullptr;
    {
        ToolTip tip;
        window = tip.Create(owner);
        // The move hands the window over and empties the source. When the block ends both wrappers
        // are destroyed, but only the new one still holds the window.
        ToolTip moved = std::move(tip);
        EXPECT_EQ(tip.GetHandle(), nullptr);
        EXPECT_EQ(moved.GetHandle(), window);
        EXPECT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(IsWindow(owner));
    DestroyWindow(owner);
}

TEST(ToolTipLifetime, WithoutAWindowEveryOperationDoesNothing)
{
    // A wrapper on which Create was never called. The calls have no control to reach, so they must
    // simply return, and the width setter reports 0.
    ToolTip tip;
    tip.AddTool(RECT{0, 0, 10, 10}, "x", 1);
    tip.SetToolText(1, "y");
    tip.DeleteTool(1);
    EXPECT_EQ(tip.SetMaxWidth(100), 0);
    EXPECT_EQ(tip.GetHandle(), nullptr);
}

} // namespace
