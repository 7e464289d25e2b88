// Caption buttons: the strip's geometry, the hit boundaries, the buttons' tools, the restore glyph of a
// maximized form, and the actions of a press and of each button kind on a form whose procedure records
// WM_SYSCOMMAND and WM_NCLBUTTONDOWN without passing them on (so no system loop starts).
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "skin/caption/skin_caption_button_draw.h"
#include "skin/caption/skin_caption_buttons.h"
#include "skin/caption/skin_caption_glyphs.h"
#include "skin/form/skin_form_paint.h"
#include "skin/form/skin_frame_sizing.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_form_fixture.h"

namespace
{
// What a test compares of a caught message; the lParam is not kept.
struct SentMessage
{
    UINT message;
    WPARAM wParam;
};

// A window procedure has no access to the test object, so the results are kept in globals that
// SetUp resets.
std::vector<SentMessage> g_sent;
// There is a single slot, so a test should subclass only one form through RecordingForm.
WNDPROC g_previousProc = nullptr;
int g_routineCalls = 0;

// As the caught commands go no further, the window never really maximizes, minimizes or closes.
// Flags that a test reads afterwards were therefore set by the code under test and not by a change
// of the window's size.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND || message == WM_NCLBUTTONDOWN)
    {
        g_sent.push_back({message, wParam});
        return 0;
    }
    return CallWindowProcA(g_previousProc, window, message, wParam, lParam);
}

// Serves as help, main-menu and custom routine alike; the tests tell them apart by clicking one at
// a time and watching the count.
INT_PTR CALLBACK CountedRoutine()
{
    ++g_routineCalls;
    return 0;
}

// Adds to the shared form fixture a form that records its commands, and a helper for the client
// rectangle that the press and cursor functions take as an argument.
class SkinCaptionButtonsTest : public SkinFormTest
{
protected:
    void SetUp() override
    {
        SkinFormTest::SetUp();
        // The globals outlive a test, so what the previous one recorded has to be dropped.
        g_sent.clear();
        g_routineCalls = 0;
    }

    // A 400 x 300 form whose procedure records the two messages.
    int RecordingForm(const TestFormOptions &options = {})
    {
        const int formIndex = AddSkinnedForm(50, 50, 400, 300, options);
        HWND window = Skin_FormRecord(formIndex)->window;
        // The form is subclassed after it has been skinned, so the saved procedure is the one it
        // had by then, and other messages still reach it.
        g_previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
        return formIndex;
    }

    static RECT ClientOf(int formIndex)
    {
        RECT client{};
        GetClientRect(Skin_FormRecord(formIndex)->window, &client);
        return client;
    }
};

// The expected numbers follow from the layout. Three buttons give a strip of 2 * 27 + 41 = 95,
// which starts at 400 - 95 + 1 = 306, and the first button stands 2 further right at 308. Five
// buttons give 149 and 252, two give 68 and 333. The close button comes out at 362 in each case,
// as the strip grows to the left.
TEST_F(SkinCaptionButtonsTest, LayoutPlacesTheStripAtTheRightEdge)
{
    struct Case
    {
        const char *name;
        TestFormOptions options;
        int stripLeft;
        int stripWidth;
        std::vector<int> xs;
    };
    // The default options give the usual three buttons; the other two cases add the help and
    // main-menu buttons or drop the maximize box.
    TestFormOptions usual;
    TestFormOptions all;
    all.attach.helpButton = true;
    all.attach.menuButton = true;
    TestFormOptions minimizeOnly;
    minimizeOnly.maximizeBox = false;
    const Case cases[] = {
        {"minimize, maximize, close", usual, 306, 95, {308, 335, 362}},
        {"help, menu, minimize, maximize, close", all, 252, 149, {254, 281, 308, 335, 362}},
        {"minimize, close", minimizeOnly, 333, 68, {335, 362}},
    };
    for (const Case &c : cases)
    {
        const SkinFormRecord &form = *Skin_FormRecord(AddSkinnedForm(50, 50, 400, 300, c.options));
        EXPECT_EQ(form.captionStrip.left, c.stripLeft) << c.name;
        EXPECT_EQ(form.captionStrip.width, c.stripWidth) << c.name;
        EXPECT_EQ(form.captionStrip.height, 22) << c.name;
        // Must stop the test on a mismatch, because the loop below indexes xs by the button count.
        ASSERT_EQ(form.captionButtons.Count(), static_cast<int>(c.xs.size())) << c.name;
        for (int i = 1; i <= form.captionButtons.Count(); ++i)
        {
            const CaptionButtonRecord &button = *form.captionButtons.At(i);
            // The button list counts from 1 and xs from 0. Comparing the floats exactly is fine
            // here, as whole numbers of this size are represented without rounding.
            EXPECT_EQ(button.rect.x, c.xs[i - 1]) << c.name << " button " << i;
            EXPECT_EQ(button.rect.y, 1.0f) << c.name;
            EXPECT_EQ(button.rect.width, i == form.captionButtons.Count() ? 40.0f : 26.0f) << c.name;
            EXPECT_EQ(button.rect.height, 18.0f) << c.name;
        }
    }
}

// Tries both sides of each kind of edge. Button 1 spans x 308 to 334 and y 1 to 19, so 309, 333, 2
// and 18 hit while the edge values miss. 334 and 335 are the right edge of button 1 and the left
// edge of button 2. The close button reaches 362 + 40 = 402, so 401 still counts although the
// client area is only 400 wide.
TEST_F(SkinCaptionButtonsTest, HitTestBoundsAreStrict)
{
    const int form = AddSkinnedForm(50, 50, 400, 300);
    struct Case
    {
        int x, y, button;
    };
    const Case cases[] = {
        {305, 10, 0}, {308, 10, 0}, {309, 10, 1}, {333, 10, 1}, {334, 10, 0}, {335, 10, 0},
        {336, 10, 2}, {362, 10, 0}, {363, 10, 3}, {401, 10, 3}, {402, 10, 0}, {320, 1, 0},
        {320, 2, 1},  {320, 18, 1}, {320, 19, 0}, {320, -1, 0}, {100, 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SkinManager_HitTestCaptionButton(form, c.x, c.y), c.button) << c.x << ", " << c.y;
    EXPECT_EQ(SkinManager_FindMaxRestoreButton(form), 2);
    // Without a maximize box there is no such button to find, which has to give 0 and not a
    // neighbour's number.
    TestFormOptions noMaximize;
    noMaximize.maximizeBox = false;
    EXPECT_EQ(SkinManager_FindMaxRestoreButton(AddSkinnedForm(50, 50, 400, 300, noMaximize)), 0);
    // The point would hit button 1 on a real form, so the 0 comes from the unknown form index.
    EXPECT_EQ(SkinManager_HitTestCaptionButton(99, 320, 10), 0);
}

// Reads each tool back from the tooltip control by window and id, which shows that the ids are the
// button numbers and that layout has moved the tools along with the buttons.
TEST_F(SkinCaptionButtonsTest, ToolRectanglesAreTheButtonRectangles)
{
    TestFormOptions all;
    all.attach.helpButton = true;
    all.attach.menuButton = true;
    const SkinFormRecord &form = *Skin_FormRecord(AddSkinnedForm(50, 50, 400, 300, all));
    ASSERT_NE(form.toolTip.GetHandle(), nullptr);
    for (int i = 1; i <= form.captionButtons.Count(); ++i)
    {
        const CaptionButtonRecord &button = *form.captionButtons.At(i);
        char text[64] = {};
        TOOLINFOA tool{};
        // The size of the oldest structure layout is accepted by older common controls as well as
        // by version 6.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = form.window;
        tool.uId = static_cast<UINT_PTR>(i);
        // The control writes the tool's text into this buffer.
        tool.lpszText = text;
        ASSERT_TRUE(SendMessageA(form.toolTip.GetHandle(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
        EXPECT_EQ(tool.rect.left, static_cast<LONG>(button.rect.x)) << i;
        EXPECT_EQ(tool.rect.top, static_cast<LONG>(button.rect.y)) << i;
        // The sum is formed in float and then cut to a whole number, the same way as in the
        // layout, so the two can't differ by rounding.
        EXPECT_EQ(tool.rect.right, static_cast<LONG>(button.rect.x + button.rect.width)) << i;
        EXPECT_EQ(tool.rect.bottom, static_cast<LONG>(button.rect.y + button.rect.height)) << i;
        EXPECT_EQ(std::string(text), button.toolTipText) << i;
    }
}

// Compares three forms pixel by pixel. The maximized one must look like a form whose normal glyph
// is the restore picture, and unlike an ordinary one. The second check matters because the first
// would also pass if no glyph were drawn at all.
TEST_F(SkinCaptionButtonsTest, MaximizedFormShowsTheRestoreGlyphPlainAndPressed)
{
    // Form 1 is maximized; form 2 is not, but its maximize button carries the restore glyph itself.
    const int maximized = AddSkinnedForm(50, 50, 400, 300);
    const int lookalike = AddSkinnedForm(50, 400, 400, 300);
    const int normal = AddSkinnedForm(500, 50, 400, 300);
    // Only the flag is set and the window keeps its size, so the button stays at the same
    // coordinates on the three forms.
    Skin_FormRecord(maximized)->isMaximized = true;
    Skin_FormRecord(lookalike)->captionButtons.At(2)->glyph = Skin_RestoreGlyph();
    // Collects the area around button 2, which starts at x 335: columns 334 to 361 and rows 1 to
    // 19. The pixels come from the composed frame, so the forms' places on the screen don't
    // matter. GdiFlush makes sure that batched drawing is finished before they are read.
    auto buttonPixels = [](int formIndex) {
        std::vector<COLORREF> pixels;
        GdiFlush();
        for (int y = 1; y < 20; ++y)
            for (int x = 334; x < 362; ++x)
                pixels.push_back(GetPixel(Skin_FormRecord(formIndex)->composedDc, x, y));
        return pixels;
    };
    // State 0 takes the plain path and 1 the pressed one; each chooses the glyph through the same
    // helper but draws it at a different width.
    for (const int state : {0, 1})
    {
        for (const int form : {maximized, lookalike, normal})
        {
            // A full paint first gives every form a fresh composed frame, so nothing of the
            // previous state is left in the comparison.
            SkinManager_PaintForm(form, nullptr, false);
            GfxGraphics graphics;
            SkinManager_DrawCaptionButton(form, 2, graphics, false, state);
        }
        EXPECT_EQ(buttonPixels(maximized), buttonPixels(lookalike)) << "state " << state;
        EXPECT_NE(buttonPixels(maximized), buttonPixels(normal)) << "state " << state;
    }
}

// Uses button 1 for the theme colour and button 3, the close button, for red, and checks the
// composed frame first and then the window.
TEST_F(SkinCaptionButtonsTest, HoverFacesTakeTheThemeOrRedAndReachTheWindow)
{
    // Grey has equal channels and the theme is pure green, so a clear lead of one channel can only
    // come from the hover face.
    g_baseColour = RGB(128, 128, 128);
    g_themeColour = RGB(0, 255, 0);
    const int form = AddSkinnedForm(50, 50, 400, 300);
    const SkinFormRecord &record = *Skin_FormRecord(form);
    SkinManager_PaintForm(form, nullptr, true);
    // Plain pixels low in the minimize button (no glyph there) and in the close button.
    GdiFlush();
    const COLORREF plainMinimize = GetPixel(record.composedDc, 312, 6);
    const COLORREF plainClose = GetPixel(record.composedDc, 366, 6);
    for (const int alpha : {0, 120, 240})
    {
        // One context serves both calls: the first deletes it after copying, and the second
        // creates it again.
        GfxGraphics graphics;
        SkinManager_DrawCaptionButton(form, 1, graphics, false, std::nullopt, alpha);
        SkinManager_DrawCaptionButton(form, 3, graphics, false, std::nullopt, alpha);
        EXPECT_EQ(graphics.GetNativeHandle(), nullptr) << "the context is deleted again";
        GdiFlush();
        const COLORREF minimize = GetPixel(record.composedDc, 312, 6);
        const COLORREF close = GetPixel(record.composedDc, 366, 6);
        if (alpha == 0)
        {
            EXPECT_EQ(minimize, plainMinimize) << "strength 0 is the plain button";
            EXPECT_EQ(close, plainClose);
        }
        else
        {
            // The required lead grows with the strength, 20 at 120 and 40 at 240. It is well below
            // the strength itself because the face is translucent, fades downwards and lies under
            // the sheen.
            EXPECT_GT(GetGValue(minimize), GetRValue(minimize) + alpha / 6) << alpha;
            EXPECT_GT(GetRValue(close), GetGValue(close) + alpha / 6) << alpha;
        }
        HDC window = GetDC(record.window);
        // The window is compared with the composed frame and not with fixed colours, so this
        // checks the copy alone.
        EXPECT_EQ(GetPixel(window, 312, 6), minimize) << "the button's rectangle is copied to the window";
        EXPECT_EQ(GetPixel(window, 366, 6), close);
        ReleaseDC(record.window, window);
    }
    GfxGraphics graphics;
    // A pressed button other than close starts with translucent black at the top, and row 6 is
    // near enough to the top to come out darker than the plain button.
    SkinManager_DrawCaptionButton(form, 1, graphics, false, 1);
    GdiFlush();
    EXPECT_LT(GetGValue(GetPixel(record.composedDc, 312, 6)), GetGValue(plainMinimize)) << "pressed darkens";
}

// Sizing commands are SC_SIZE (0xF000) plus the direction: 1 left, 2 right, 3 top, 4 top left, 5
// top right, 6 bottom, 7 bottom left, 8 bottom right. Presses on the caption start a move instead.
// The point 350, 2 lies over the maximize button but in the top border, and the border wins; at
// 350, 10 the button is pressed and neither message is sent.
TEST_F(SkinCaptionButtonsTest, PressesStartTheZoneSizingOrTheMove)
{
    // Marks the cases in which no message is expected.
    constexpr UINT kNone = 0;
    struct Case
    {
        int x, y;
        UINT message;
        WPARAM wParam;
    };
    const Case cases[] = {
        {1, 150, WM_SYSCOMMAND, 0xF001},
        {398, 150, WM_SYSCOMMAND, 0xF002},
        {200, 2, WM_SYSCOMMAND, 0xF003},
        {200, 298, WM_SYSCOMMAND, 0xF006},
        {2, 5, WM_SYSCOMMAND, 0xF004},
        {398, 2, WM_SYSCOMMAND, 0xF005},
        {5, 295, WM_SYSCOMMAND, 0xF007},
        {395, 295, WM_SYSCOMMAND, 0xF008},
        {350, 2, WM_SYSCOMMAND, 0xF003},
        {100, 15, WM_NCLBUTTONDOWN, HTCAPTION},
        {350, 10, kNone, 0},
        {200, 150, kNone, 0},
    };
    const int form = RecordingForm();
    for (const Case &c : cases)
    {
        g_sent.clear();
        // Reset for each case, so the last check shows that this very press asked for a full
        // redraw: sizing does, dragging does not.
        Skin_FormRecord(form)->fullRedraw = false;
        SkinManager_BeginMoveOrResize(form, MAKELPARAM(c.x, c.y), ClientOf(form));
        if (c.message == kNone)
        {
            EXPECT_TRUE(g_sent.empty()) << c.x << ", " << c.y;
            // With nothing recorded there is no first message for the checks below to look at.
            continue;
        }
        ASSERT_EQ(g_sent.size(), 1u) << c.x << ", " << c.y;
        EXPECT_EQ(g_sent[0].message, c.message) << c.x << ", " << c.y;
        EXPECT_EQ(g_sent[0].wParam, c.wParam) << c.x << ", " << c.y;
        EXPECT_EQ(Skin_FormRecord(form)->fullRedraw, c.message == WM_SYSCOMMAND) << c.x << ", " << c.y;
    }
}

// Covers the two flags that limit a press. Without `resizable` the borders do nothing and the
// caption still drags; without `hasCaption` neither works.
TEST_F(SkinCaptionButtonsTest, FixedFormIsOnlyDraggedAndFormWithoutCaptionNeither)
{
    TestFormOptions fixed;
    fixed.attach.resizable = false;
    const int form = RecordingForm(fixed);
    // Left border, bottom border and interior: the first two would start sizing on a resizable
    // form.
    for (const POINT p : {POINT{1, 150}, POINT{200, 298}, POINT{200, 150}})
        SkinManager_BeginMoveOrResize(form, MAKELPARAM(p.x, p.y), ClientOf(form));
    EXPECT_TRUE(g_sent.empty());
    // The same point starts top left sizing on a resizable form; here the corner counts as plain
    // caption.
    SkinManager_BeginMoveOrResize(form, MAKELPARAM(2, 5), ClientOf(form));
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0].message, static_cast<UINT>(WM_NCLBUTTONDOWN));

    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // A known cursor is set first, so that an unchanged one can be recognised.
    SetCursor(arrow);
    SkinManager_SetSizingCursor(form, MAKELPARAM(1, 150), ClientOf(form));
    EXPECT_EQ(GetCursor(), arrow) << "no sizing cursor on a fixed form";
    // The flag is switched on the existing record, which shows that it is read at each call and
    // not fixed when the form is attached.
    Skin_FormRecord(form)->resizable = true;
    SkinManager_SetSizingCursor(form, MAKELPARAM(1, 150), ClientOf(form));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
    SkinManager_SetSizingCursor(form, MAKELPARAM(2, 5), ClientOf(form));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENWSE));

    // `resizable` is still on from the cursor checks, so the silence at the left border is due to
    // the missing caption alone.
    g_sent.clear();
    Skin_FormRecord(form)->hasCaption = false;
    SkinManager_BeginMoveOrResize(form, MAKELPARAM(100, 15), ClientOf(form));
    SkinManager_BeginMoveOrResize(form, MAKELPARAM(1, 150), ClientOf(form));
    EXPECT_TRUE(g_sent.empty());
}

// Clicks go straight to the action function by number, without a hit test. The routine buttons
// come first and must send no command; then the system buttons must send theirs in order and leave
// the routine count alone.
TEST_F(SkinCaptionButtonsTest, EachButtonKindActs)
{
    TestFormOptions all;
    all.attach.helpButton = true;
    all.attach.menuButton = true;
    const int form = RecordingForm(all);
    SkinFormRecord &record = *Skin_FormRecord(form);
    // Buttons: 1 help, 2 main menu, 3 minimize, 4 maximize, 5 close, 6 custom.
    CaptionButtonRecord &custom = *record.captionButtons.At(record.captionButtons.Append());
    custom.kind = CaptionButtonKind::Custom;

    SkinManager_OnCaptionButtonClick(form, 1);
    SkinManager_OnCaptionButtonClick(form, 2);
    SkinManager_OnCaptionButtonClick(form, 6);
    EXPECT_EQ(g_routineCalls, 0) << "no handlers yet";
    SkinManager_SetHelpButtonHandler(record.window, reinterpret_cast<INT_PTR>(CountedRoutine));
    SkinManager_OnCaptionButtonClick(form, 1);
    EXPECT_EQ(g_routineCalls, 1);
    SkinManager_SetMenuButtonHandler(record.window, reinterpret_cast<INT_PTR>(CountedRoutine));
    SkinManager_OnCaptionButtonClick(form, 2);
    EXPECT_EQ(g_routineCalls, 2);
    custom.handler = reinterpret_cast<INT_PTR>(CountedRoutine);
    SkinManager_OnCaptionButtonClick(form, 6);
    EXPECT_EQ(g_routineCalls, 3);
    // The window is not skinned, so its 0 must not reach the form's record and wipe the handler
    // stored there.
    SkinManager_SetHelpButtonHandler(AddWindow(0, 0, 50, 50), 0);
    EXPECT_NE(record.helpHandler, 0) << "a window that is not a skinned form changes nothing";
    EXPECT_TRUE(g_sent.empty());

    SkinManager_OnCaptionButtonClick(form, 3);
    EXPECT_TRUE(record.isMinimized);
    // Maximizing after minimizing also has to clear the minimized flag.
    SkinManager_OnCaptionButtonClick(form, 4);
    EXPECT_TRUE(record.isMaximized);
    EXPECT_FALSE(record.isMinimized);
    EXPECT_TRUE(record.fullRedraw);
    // The same button again: as the flag is now set, this click restores.
    SkinManager_OnCaptionButtonClick(form, 4);
    EXPECT_FALSE(record.isMaximized);
    EXPECT_FALSE(record.isMinimized);
    SkinManager_OnCaptionButtonClick(form, 5);
    // 0 and 7 lie just outside the six buttons and must add nothing to the recorded list. The form
    // is still there to take them because the close command was caught.
    SkinManager_OnCaptionButtonClick(form, 0);
    SkinManager_OnCaptionButtonClick(form, 7);
    const std::vector<WPARAM> expected{SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE};
    // Stops here on a mismatch, since the loop reads g_sent by the expected count.
    ASSERT_EQ(g_sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(g_sent[i].message, static_cast<UINT>(WM_SYSCOMMAND));
        EXPECT_EQ(g_sent[i].wParam, expected[i]);
    }
    EXPECT_EQ(g_routineCalls, 3);
}
} // namespace
