// Mouse steps of the form window procedure: the caption double click, the hover and fade of the caption
// buttons on the form's own 20 ms timer (id = the window handle's value), press and click.
#include "gfx/gfx_graphics.h"
#include "skin/caption/skin_caption_button_draw.h"
#include "skin/caption/skin_caption_buttons.h"
#include "skin/form/skin_form_messages.h"
#include "skin/form/skin_frame_sizing.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"

namespace
{
// A fade runs 8 steps at 20 ms, about 160 ms in all. The strongest alpha is 8 * 30 = 240, which
// stays within a byte.
constexpr UINT kFadeInterval = 20;
constexpr int kFadeSteps = 8;
constexpr int kFadeAlphaStep = 30;

// The cast to short keeps the sign. Coordinates left of or above the client area are negative: a
// low word of 0xFFFB has to come out as -5, not 65531.
int PointX(LPARAM lParam)
{
    return static_cast<short>(LOWORD(lParam));
}

int PointY(LPARAM lParam)
{
    return static_cast<short>(HIWORD(lParam));
}

// The handle's value serves as the id, so a repeated SetTimer restarts the one timer instead of
// adding another, and teardown can kill it without a stored id.
UINT_PTR FadeTimerId(HWND window)
{
    return reinterpret_cast<UINT_PTR>(window);
}

// Draws one caption button into the composed frame and copies it to the window; nothing before the form
// has a frame or for button 0.
void DrawButton(int formIndex, const SkinFormRecord &form, int button, std::optional<int> state,
                std::optional<int> alpha)
{
    if (button < 1 || !SkinForm_HasFrame(form))
        return;
    GfxGraphics graphics;
    SkinManager_DrawCaptionButton(formIndex, button, graphics, false, state, alpha);
}

// Takes the hover from one caption button to the next. It only sets up the two fade slots and the
// timer; the drawing of the steps is left to FadeTick.
void HoverRule(int formIndex, SkinFormRecord &form, LPARAM lParam)
{
    if (Skin_IsInCaptionStrip(formIndex, lParam))
    {
        if (!form.fadeTimerOn)
        {
            SetTimer(form.window, FadeTimerId(form.window), kFadeInterval, nullptr);
            form.fadeTimerOn = true;
        }
    }
    else
        form.fadeTimerOn = false; // the timer runs on until the stop rule ends it
    const int hit = SkinManager_HitTestCaptionButton(formIndex, PointX(lParam), PointY(lParam));
    // Shared with SkinForm_OnButtonUp, so a release acts on the button last found under the
    // pointer, which need not be the one pressed.
    g_skinManager.hitCaptionButton = hit;
    if (form.hoveredButton > 0 && form.hoveredButton != hit)
    {
        // There is a single fade-out slot. Going from button 2 to 3 while 1 is still fading draws
        // 1 at alpha 0 at once, then gives the slot to 2; otherwise 1 would stay half lit.
        if (form.fadeOut.step < kFadeSteps)
            DrawButton(formIndex, form, form.fadeOut.button, 0, 0);
        form.fadeOut = SkinButtonFade{form.hoveredButton, 0};
    }
    // Moves within the same button leave the running fade-in alone; restarting it on each move
    // would hold it near its first step.
    if (hit > 0 && hit != form.hoveredButton)
        form.fadeIn = SkinButtonFade{hit, 0};
    form.hoveredButton = hit;
}

// Moves both fades on by one step. Fading in, step 1 draws alpha 30 and step 8 draws 240; fading
// out, step 1 draws 30 * 7 = 210 and step 8 draws 0. A slot at step 8 is finished and draws
// nothing more.
void FadeTick(int formIndex, SkinFormRecord &form)
{
    if (form.fadeIn.button > 0 && form.fadeIn.step < kFadeSteps)
    {
        ++form.fadeIn.step;
        DrawButton(formIndex, form, form.fadeIn.button, 0, kFadeAlphaStep * form.fadeIn.step);
    }
    if (form.fadeOut.button > 0 && form.fadeOut.step < kFadeSteps)
    {
        ++form.fadeOut.step;
        DrawButton(formIndex, form, form.fadeOut.button, 0, kFadeAlphaStep * (kFadeSteps - form.fadeOut.step));
    }
    // The timer ends once the pointer has left the form or the caption strip, but not before a
    // running fade-out has reached alpha 0. A fade-in does not hold it back.
    if ((!form.mouseInside || !form.fadeTimerOn) && (form.fadeOut.step >= kFadeSteps || form.fadeOut.button == 0))
    {
        form.fadeTimerOn = false;
        KillTimer(form.window, FadeTimerId(form.window));
        // With no hovered button and empty slots, the next move over any button counts as a new
        // hover and fades it in from the start.
        form.hoveredButton = 0;
        form.fadeIn = SkinButtonFade{};
        form.fadeOut = SkinButtonFade{};
    }
}
} // namespace

SkinAnswer SkinForm_OnDoubleClick(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    // The row at captionHeight itself still counts: with a height of 30, y = 30 acts and y = 31
    // does not. A form with no such button, where the search gives 0, ignores the double click.
    if (PointY(m.lParam) <= form.captionHeight && form.resizable)
        if (const int button = SkinManager_FindMaxRestoreButton(formIndex); button > 0)
            SkinManager_OnCaptionButtonClick(formIndex, button);
    return std::nullopt;
}

SkinAnswer SkinForm_OnMouseMove(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    RECT client{};
    GetClientRect(m.window, &client);
    // Tracking is asked for again on each move until WM_MOUSEHOVER sets mouseInside. WM_MOUSELEAVE
    // ends the tracking and clears the flag, so the next entry asks anew.
    if (!form.mouseInside)
    {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m.window, 1};
        TrackMouseEvent(&track);
    }
    if (!form.hasCaption)
        return std::nullopt;
    HoverRule(formIndex, form, m.lParam);
    if (!form.isMaximized)
        SkinManager_SetSizingCursor(formIndex, m.lParam, client);
    return std::nullopt;
}

// Turns the hovered button into the fading-out one. The timer is left running: FadeTick sees
// mouseInside cleared, plays the 8 steps and then stops it.
SkinAnswer SkinForm_OnMouseLeave(int formIndex, SkinFormRecord &form)
{
    form.mouseInside = false;
    if (formIndex < 1 || form.hoveredButton <= 0 || !form.hasCaption)
        return std::nullopt;
    // With both fades unfinished, the older fade-out is about to lose its slot, so its button is
    // drawn once more without a fade alpha. The fade-in is dropped, or it would brighten the
    // button that now fades out.
    if (form.fadeOut.step < kFadeSteps && form.fadeIn.step < kFadeSteps)
    {
        DrawButton(formIndex, form, form.fadeOut.button, std::nullopt, std::nullopt);
        form.fadeIn = SkinButtonFade{};
    }
    form.fadeOut = SkinButtonFade{form.hoveredButton, 0};
    form.hoveredButton = 0;
    return std::nullopt;
}

SkinAnswer SkinForm_OnTimer(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    // Other timers of the window pass through untouched to the previous procedure.
    if (m.wParam == FadeTimerId(m.window))
        FadeTick(formIndex, form);
    return std::nullopt;
}

SkinAnswer SkinForm_OnButtonDown(int formIndex, SkinFormRecord &form, const SkinFormMessage &m)
{
    RECT client{};
    GetClientRect(m.window, &client);
    // Stops the fade-in, whose next tick would draw state 0 over the pressed picture.
    form.fadeIn.button = 0;
    if (!form.hasCaption)
        return std::nullopt;
    if (!form.isMaximized && !form.isMinimized)
    {
        // The system's move or size loop may run here, and with it anything, even the form's end.
        SkinManager_BeginMoveOrResize(formIndex, m.lParam, client);
        if (!IsWindow(m.window))
            return std::nullopt;
        // Forms closed during the loop shift the numbers of later ones, so the index passed in may
        // now name another form.
        formIndex = Skin_FindFormIndex(m.window);
        if (formIndex < 1)
            return std::nullopt;
    }
    const int hit = SkinManager_HitTestCaptionButton(formIndex, PointX(m.lParam), PointY(m.lParam));
    g_skinManager.hitCaptionButton = hit;
    if (hit > 0)
        DrawButton(formIndex, form, hit, 1, std::nullopt);
    return std::nullopt;
}

SkinAnswer SkinForm_OnButtonUp(int formIndex, SkinFormRecord &form)
{
    // The button of the last hit test acts; a close button ends the form, and the record with it.
    const int button = g_skinManager.hitCaptionButton;
    // The hit is shared by all forms, so it is checked against this form's own button count before
    // use.
    if (g_skinManager.captionClickEntry != 0 && button >= 1 && button <= form.captionButtons.Count() && form.hasCaption)
        SkinManager_OnCaptionButtonClick(formIndex, button);
    return std::nullopt;
}
