// Steps of the form window procedure seen from the form's previous procedure: WM_ERASEBKGND is answered
// by the skin and erases nothing, the fade timer is alive until WM_NCDESTROY and gone after the skin's
// step; and a full redraw presented while the program's first size is pending invalidates no child.
#include <windows.h>

#include <vector>

#include "skin/form/skin_form_paint.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
// Stands in as the form's previous procedure: notes the messages it gets and, at the message asked for,
// whether the fade timer still existed (KillTimer succeeds only on a live timer).
WNDPROC g_passOn = nullptr;
std::vector<UINT> g_seen;
UINT g_probeAt = 0;
// -1 means that the probed message has not arrived, 0 that the timer was gone, 1 that it was
// alive.
int g_timerAliveAtProbe = -1;

// Passes every message on to the real previous procedure, so the form behaves as usual while it is
// recorded.
LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_seen.push_back(message);
    // The fade timer's id is the window handle itself. The probe is destructive: a live timer is
    // stopped by it, so one form can be probed at one message only.
    if (message == g_probeAt)
        g_timerAliveAtProbe = KillTimer(window, reinterpret_cast<UINT_PTR>(window)) ? 1 : 0;
    return CallWindowProcA(g_passOn, window, message, wParam, lParam);
}

// Searches everything recorded since SetUp, whichever form received it.
bool Seen(UINT message)
{
    for (UINT m : g_seen)
        if (m == message)
            return true;
    return false;
}

class SkinFormMessageStepsTest : public SkinAttachedFormTest
{
protected:
    void SetUp() override
    {
        SkinAttachedFormTest::SetUp();
        // These globals outlive the fixture object, so without a reset the messages of one test
        // would be found by the next.
        g_seen.clear();
        g_probeAt = 0;
        g_timerAliveAtProbe = -1;
    }

    // Swaps the property after attachment, so messages sent while attaching are not recorded.
    // There is one g_passOn for all forms, so a recorded form must be destroyed before another is
    // made.
    Form &RecordedForm(std::vector<ControlDef> controls = {})
    {
        Form &form = AddSkinnedForm(30, 30, 400, 300, std::move(controls));
        // Must be read before the property is overwritten. In the other order g_passOn would be
        // Recorder, which would then call itself without end.
        g_passOn = Skin_GetPropHandle<WNDPROC>(form.Handle(), SkinProp::Hw_hProc);
        Skin_SetProp(form.Handle(), SkinProp::Hw_hProc, reinterpret_cast<INT_PTR>(Recorder));
        return form;
    }
};

TEST_F(SkinFormMessageStepsTest, EraseBackgroundIsAnsweredWithoutErasingOrPassingOn)
{
    Form &form = RecordedForm();
    HWND window = form.Handle();
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    // Made from the window's DC: a bitmap compatible with a fresh memory DC would be monochrome
    // and could not hold the mark colour.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 400, 300);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ReleaseDC(window, dc);
    RECT whole{0, 0, 400, 300};
    HBRUSH mark = CreateSolidBrush(RGB(1, 2, 3));
    FillRect(memory, &whole, mark);
    DeleteObject(mark);
    // Set to OPAQUE so that the TRANSPARENT found after the message must have been set by the
    // skin.
    SetBkMode(memory, OPAQUE);

    // A nonzero answer tells Windows that the background is dealt with, so it does not ask for
    // another erase.
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), 1);
    EXPECT_EQ(GetBkMode(memory), TRANSPARENT);
    EXPECT_EQ(GetPixel(memory, 200, 150), RGB(1, 2, 3)) << "nothing is erased";
    EXPECT_FALSE(Seen(WM_ERASEBKGND)) << "the previous procedure does not see it";

    // The bitmap has to leave the DC first, because GDI does not delete a bitmap that is still
    // selected.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(SkinFormMessageStepsTest, TheFadeTimerLivesUntilNcDestroyAndGoesThere)
{
    struct Case
    {
        UINT probeAt;
        // At WM_DESTROY the timer is still alive. At WM_NCDESTROY the skin stops it before passing
        // the message on, so the previous procedure finds it gone.
        int alive;
    } cases[] = {{WM_DESTROY, 1}, {WM_NCDESTROY, 0}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.probeAt);
        Form &form = RecordedForm();
        HWND window = form.Handle();
        const POINT over = Test_CaptionButtonCentre(window, 1);
        Test_SendMouse(window, WM_MOUSEMOVE, over.x, over.y);
        // Without a running timer the expected 0 at WM_NCDESTROY would hold for the wrong reason.
        ASSERT_TRUE(Test_RecordOf(window)->fadeTimerOn) << "the hover over the strip started the timer";
        g_probeAt = c.probeAt;
        // Reset for each pass: if the message never reaches Recorder the value stays -1 and
        // matches neither case.
        g_timerAliveAtProbe = -1;
        form.Destroy();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(g_timerAliveAtProbe, c.alive);
    }
}

TEST_F(SkinFormMessageStepsTest, WhileTheFirstSizeIsPendingAPresentedRedrawInvalidatesNoChild)
{
    Form &form = AddSkinnedForm(30, 30, 400, 300,
                                {{ControlKind::Button, "按钮", "", 20, 60, 80, 24, "按钮"},
                                 {ControlKind::Edit, "文本框", "", 20, 100, 120, 24, "文字"},
                                 {ControlKind::ComboBox, "组合框", "", 20, 140, 120, 120},
                                 {ControlKind::ListView, "列表", "", 160, 60, 200, 120}});
    const int formIndex = Skin_FindFormIndex(form.Handle());
    const SkinFormRecord &record = *Test_RecordOf(form.Handle());
    // Positions start at 1, so a value above 0 proves that the control is in the record's list.
    // The redraw invalidates controls from these lists.
    ASSERT_GT(record.buttons.Find(form["按钮"].Handle()), 0);
    ASSERT_GT(record.edits.Find(form["文本框"].Handle()), 0);
    ASSERT_GT(record.comboBoxes.Find(form["组合框"].Handle()), 0);
    ASSERT_GT(record.listControls.Find(form["列表"].Handle()), 0);
    const char *const names[] = {"按钮", "文本框", "组合框", "列表"};
    auto invalidatedAfterRedraw = [&](bool firstSizePending) {
        // Paints everything outstanding first. An update area found afterwards can come only from
        // the redraw under test.
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        g_firstSizePending = firstSizePending;
        SkinManager_PaintForm(formIndex, nullptr, true);
        std::vector<bool> invalidated;
        // FALSE only asks for the update area: nothing is erased and the area stays pending.
        for (const char *name : names)
            invalidated.push_back(GetUpdateRect(form[name].Handle(), nullptr, FALSE) != 0);
        return invalidated;
    };
    EXPECT_EQ(invalidatedAfterRedraw(true), std::vector<bool>(4, false));
    EXPECT_TRUE(g_firstSizePending) << "only a WM_SIZE clears it";
    // The counter-check: the same redraw without the pending flag does invalidate all four
    // controls, so the result above is due to the flag.
    EXPECT_EQ(invalidatedAfterRedraw(false), std::vector<bool>(4, true));
}
} // namespace
