// Colour-keyed containers on a shown, skinned form: both paint variants leave no key colour on the screen and
// stop painting, registration is kept once, and a keyed window with children is also a container.
#include <windows.h>

#include "skin/controls/skin_keyed_container.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"

namespace
{
// WM_PAINT messages that reached the control's own procedure, counted by a subclass under the skin's.
int g_paints = 0;
WNDPROC g_countedProc = nullptr;

LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        ++g_paints;
    return CallWindowProcA(g_countedProc, window, message, wParam, lParam);
}

void CountPaintsOf(HWND window)
{
    g_paints = 0;
    g_countedProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountPaints)));
}

// Dispatches the thread's messages for a second.
void PumpForASecond()
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1000)
    {
        MSG message{};
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        else
            Sleep(5);
    }
}

WNDPROC ProcOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// The form's picture takes a base colour of its own, so that only the controls' drawing can show the key:
// the platform's window colour, which the key defaults to.
class SkinKeyedContainerTest : public SkinControlFormTest
{
protected:
    void SetUp() override
    {
        SkinControlFormTest::SetUp();
        baseColour_ = g_baseColour;
        g_baseColour = RGB(90, 130, 170);
    }
    void TearDown() override
    {
        g_baseColour = baseColour_;
        SkinControlFormTest::TearDown();
    }

private:
    COLORREF baseColour_ = 0;
};

TEST_F(SkinKeyedContainerTest, BothVariantsLeaveNoKeyColourOnScreenAndStopPainting)
{
    const COLORREF key = GetSysColor(COLOR_BTNFACE);
    struct Case
    {
        const char *className;
        DWORD style;
    } cases[] = {{"Button", BS_PUSHBUTTON}, {"Static", SS_LEFT}};
    HWND form = NewForm(300, 200);
    Attach(form);
    int y = 20;
    for (const Case &c : cases)
    {
        // Made after attachment, so that no control skin takes it first.
        HWND control = Test_CreateChild(form, c.className, c.style, 20, y, 120, 30, 0, "Keyed");
        y += 50;
        CountPaintsOf(control);
        g_skinManager.SkinKeyedContainer(control);
        ASSERT_EQ(ProcOf(control), SkinContainer_KeyedWindowProc) << c.className;
        InvalidateRect(control, nullptr, TRUE);
        PumpForASecond();
        EXPECT_GE(g_paints, 1) << c.className;
        EXPECT_LE(g_paints, 3) << c.className << ": every paint leaves the control valid";
        EXPECT_FALSE(GetUpdateRect(control, nullptr, FALSE)) << c.className;

        int keyPixels = 0;
        for (int py = 0; py < 30; ++py)
            for (int px = 0; px < 120; ++px)
                if (Test_WindowPixel(control, px, py) == key)
                    ++keyPixels;
        EXPECT_EQ(keyPixels, 0) << c.className;
    }
}

TEST_F(SkinKeyedContainerTest, RegisteringTwiceKeepsOneRecordAndOneSubclassing)
{
    HWND form = NewForm(300, 200);
    SkinFormRecord &record = Attach(form);
    HWND control = Test_CreateChild(form, "Static", SS_LEFT, 20, 20, 120, 30);
    const WNDPROC own = ProcOf(control);
    g_skinManager.SkinKeyedContainer(control, RGB(255, 0, 255));
    g_skinManager.SkinKeyedContainer(control);

    ASSERT_EQ(record.keyedContainers.Count(), 1) << "the placeholder is taken";
    const SkinKeyedContainerRecord &keyed = *record.keyedContainers.At(1);
    EXPECT_EQ(keyed.window, control);
    EXPECT_EQ(keyed.keyColour, RGB(255, 0, 255)) << "the first registration's key stays";
    EXPECT_EQ(keyed.previousProc, own);
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(control, SkinProp::Kj_hProc), own);
    EXPECT_EQ(Skin_GetPropIndex(control, SkinProp::Kj_lbID), 1);
    EXPECT_EQ(Skin_GetPropIndex(control, SkinProp::Kj_FuID), Skin_FindFormIndex(form));
    EXPECT_EQ(record.containers.At(1)->window, nullptr) << "no children: no container record";
}

TEST_F(SkinKeyedContainerTest, AKeyedWindowWithChildrenIsAlsoAContainerThatDoesNotPaintItself)
{
    HWND form = NewForm(300, 200);
    SkinFormRecord &record = Attach(form);
    HWND keyed = Test_CreateChild(form, nullptr, 0, 10, 10, 200, 150);
    HWND button = Test_CreateChild(keyed, "Button", BS_PUSHBUTTON, 10, 10, 80, 24, 0, "OK");
    g_skinManager.SkinKeyedContainer(keyed, std::nullopt, RGB(0, 200, 0));

    ASSERT_EQ(record.containers.Count(), 1);
    const SkinChildRecord &container = *record.containers.At(1);
    EXPECT_EQ(container.window, keyed);
    EXPECT_EQ(container.paintsSelf, 0);
    EXPECT_EQ(container.fillColour, RGB(0, 200, 0));
    EXPECT_EQ(container.fillAlpha, 0) << "an omitted alpha counts as 0";
    EXPECT_EQ(record.buttons.Find(button), 1) << "the children are skinned";
    EXPECT_EQ(Skin_GetPropHandle<WNDPROC>(keyed, SkinProp::Hw_hProc), SkinContainer_KeyedWindowProc)
        << "the container procedure lies in front of the keyed one";
}
} // namespace
