// What a skin on a form relies on: containers pass their children's WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR* and
// WM_DRAWITEM on to the form window, where a subclass on the form answers them; pages and colourless picture
// boxes erase with that answer; siblings clip each other; text colours reach a hook; the skinned border.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/gdi_handle.h"
#include "platform/forms/tests/test_support.h"

namespace
{
// Serves both as the list of messages to send and as the log of what reached the form, so the test
// can compare the two index by index.
struct Seen
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Filled by WatchingProc and emptied before each container's round, so its length tells whether a
// message was lost or passed on twice.
std::vector<Seen> g_seen;
WNDPROC g_formProc = nullptr;
// Non-zero on purpose: a container that handled a message itself and returned 0 could not pass for
// one that handed back the form's answer.
constexpr LRESULT kAnswer = 0x5A5A;

bool IsWatched(UINT message)
{
    // The WM_CTLCOLOR* numbers are consecutive, with WM_CTLCOLORMSGBOX first and WM_CTLCOLORSTATIC
    // last, so the range also covers edit, list box, button, dialog and scroll bar.
    return message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM ||
           (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

// Watched messages stop here and do not reach the form's own procedure; the rest go on to
// g_formProc. That goes through CallWindowProcA because SetWindowLongPtrA may return a special
// handle instead of a callable address.
LRESULT CALLBACK WatchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsWatched(message))
    {
        g_seen.push_back({message, wParam, lParam});
        return kAnswer;
    }
    return CallWindowProcA(g_formProc, window, message, wParam, lParam);
}

TEST(FormSkinHooksTest, ContainersPassTheirChildrensNotificationsToTheFormSubclass)
{
    StartFormsOnce();
    Form form(FormDef{"转发", 560, 400}, AllKindsTable());
    ASSERT_TRUE(form.Show());
    g_formProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingProc)));

    struct Case
    {
        const char *container;
        const char *child;
    };
    // 页2 is itself a child of 选择夹1, so its messages have to pass the tab control too. 宿主1 has no
    // child in the table, so the test names the host itself as the sender.
    const Case cases[] = {{"图片框1", "图片标签"},
                          {"外形框1", "外形框标签"},
                          {"分组框1", "分组按钮"},
                          {"页2", "页按钮"},
                          {"宿主1", nullptr}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.container);
        HWND container = form[c.container].Handle();
        HWND child = c.child != nullptr ? form[c.child].Handle() : container;
        HDC dc = GetDC(child);
        // header and item must live until the comparison below: their addresses are sent as
        // lParam, and equal values there show that the pointer itself arrived.
        NMHDR header{child, 7, NM_CLICK};
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = child;
        const std::vector<Seen> sent = {
            {WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), reinterpret_cast<LPARAM>(child)},
            {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)},
            {WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)},
            {WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)},
            {WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)},
            {WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)},
            {WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&item)},
        };
        g_seen.clear();
        // Sent straight to the container, as a child control would notify its parent; the value
        // returned shows that the form's answer travels back the same way.
        for (const Seen &s : sent)
            EXPECT_EQ(SendMessageA(container, s.message, s.wParam, s.lParam), kAnswer)
                << "message 0x" << std::hex << s.message << " answered by the form";
        ReleaseDC(child, dc);
        // Must hold before the loop, which indexes g_seen by the positions in sent.
        ASSERT_EQ(g_seen.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ(g_seen[i].message, sent[i].message);
            EXPECT_EQ(g_seen[i].wParam, sent[i].wParam);
            EXPECT_EQ(g_seen[i].lParam, sent[i].lParam);
        }
    }
    // Puts the form's own procedure back before the form goes out of scope, so nothing later runs
    // through WatchingProc.
    SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_formProc));
}

TEST(FormSkinHooksTest, SkinnedBorderIsAPopupWithBothBoxesAndNoFrame)
{
    StartFormsOnce();
    Form form(FormDef{"皮肤", 300, 200, FormBorder::Skinned}, {});
    ASSERT_TRUE(form.Create());
    const LONG_PTR style = GetWindowLongPtrA(form.Handle(), GWL_STYLE);
    // The mask also names WS_CAPTION and WS_THICKFRAME, while the expected value leaves them out,
    // so the equality fails if a single bit of either is set.
    EXPECT_EQ(style & (WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION | WS_THICKFRAME),
              WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    EXPECT_EQ(form.ClientWidth(), 300) << "the client area is the whole window";
    EXPECT_EQ(form.ClientHeight(), 200);
}

// The background answer of a subclass on the form: a brush of its own, or none at all.
HBRUSH g_backAnswer = nullptr;
WNDPROC g_answeringPrevious = nullptr;

// Reads g_backAnswer at each WM_CTLCOLORSTATIC, so the test switches between a brush and none
// without subclassing again. A null brush becomes the result 0.
LRESULT CALLBACK AnsweringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(g_backAnswer);
    return CallWindowProcA(g_answeringPrevious, window, message, wParam, lParam);
}

// Takes client coordinates from what is on the screen, so the window must be shown and painted
// first; GetPixel gives CLR_INVALID for a point outside the clipping region.
COLORREF WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

TEST(FormSkinHooksTest, PagesAndColourlessPictureBoxesEraseWithTheParentsAnswer)
{
    StartFormsOnce();
    const COLORREF own = RGB(200, 30, 30);
    const COLORREF frameColour = RGB(30, 30, 200);
    const COLORREF answered = RGB(40, 180, 90);
    // The last colour in a row is the background: 有色图片框 and 色框 have one, the other rows leave it
    // at the default and depend on their parent.
    Form form(FormDef{"透底", 400, 220, FormBorder::None, FormStart::Manual, 20, 20},
              {{ControlKind::TabControl, "夹", "", 0, 0, 300, 200, "", CtlFlag::NoTabHeaders},
               {ControlKind::TabPage, "页", "夹", 0, 0, 0, 0, "页"},
               {ControlKind::PictureBox, "无色图片框", "页", 10, 10, 40, 40},
               {ControlKind::PictureBox, "有色图片框", "页", 60, 10, 40, 40, "", 0, {}, kDefaultColour, own},
               {ControlKind::Frame, "色框", "", 310, 0, 80, 80, "", 0, {}, kDefaultColour, frameColour},
               {ControlKind::PictureBox, "框内图片框", "色框", 10, 10, 40, 40}});
    ASSERT_TRUE(form.Show());
    // g_backAnswer only borrows this handle, so the brush has to exist for as long as
    // AnsweringProc may return it.
    GdiObject<HBRUSH> brush(CreateSolidBrush(answered));

    struct Case
    {
        const char *control;
        int x, y;
        COLORREF today;     // the form's own answer, and a parent that answers with no brush
        COLORREF withBrush; // a parent that answers with `answered`
    };
    // A colour of its own beats any answer, so 有色图片框 expects `own` twice. 框内图片框 shows the frame's
    // colour until the form answers with a brush, which then wins over the frame.
    const Case cases[] = {
        {"页", 150, 150, Forms_WindowColour(), answered},
        {"无色图片框", 20, 20, Forms_WindowColour(), answered},
        {"有色图片框", 20, 20, own, own},
        {"框内图片框", 20, 20, frameColour, answered},
    };
    auto check = [&](const char *situation, bool brushAnswered) {
        // RDW_UPDATENOW paints before the call returns, so the pixels read next already show the
        // current answer.
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        for (const Case &c : cases)
        {
            const COLORREF expected = brushAnswered ? c.withBrush : c.today;
            const COLORREF seen = WindowPixel(form[c.control].Handle(), c.x, c.y);
            EXPECT_TRUE(NearColour(seen, expected, 4))
                << situation << ": " << c.control << " shows 0x" << std::hex << seen << ", not 0x" << expected;
        }
    };
    check("the form's own answer", false);

    g_answeringPrevious = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnsweringProc)));
    g_backAnswer = brush.Get();
    check("a brush answered", true);
    // With no brush the colours must fall back to those seen before the subclass was installed.
    g_backAnswer = nullptr;
    check("no brush answered", false);
    SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_answeringPrevious));
}

TEST(FormSkinHooksTest, EveryControlClipsItsSiblings)
{
    StartFormsOnce();
    const std::vector<ControlDef> table = AllKindsTable();
    Form form(FormDef{"兄弟", 560, 400}, table);
    ASSERT_TRUE(form.Create());
    // Create() is enough here, as the style bits can be read without showing the form.
    for (const ControlDef &def : table)
        EXPECT_TRUE(GetWindowLongPtrA(form[def.name].Handle(), GWL_STYLE) & WS_CLIPSIBLINGS) << def.name;
}

struct ColourCall
{
    HWND control;
    COLORREF colour;
    COLORREF recordedBefore; // the control's TextColour() as the hook ran
};
std::vector<ColourCall> g_colourCalls;
// The hook receives only a window and a colour, so RecordTextColour reads the control's stored
// colour through this global.
Control g_hookedControl;

void RecordTextColour(HWND control, COLORREF colour)
{
    g_colourCalls.push_back({control, colour, g_hookedControl.TextColour()});
}

TEST(FormSkinHooksTest, TextColourReachesTheHookAfterTheControlTookIt)
{
    StartFormsOnce();
    Form form(FormDef{"文字色", 300, 200}, {{ControlKind::Label, "标签", "", 10, 10, 80, 20, "字"}});
    // Fetched before Create(), yet it must follow the control once the window exists, since the
    // hook reads TextColour() through it.
    g_hookedControl = form["标签"];
    g_colourCalls.clear();
    Forms_SetTextColourHook(RecordTextColour);
    form["标签"].SetTextColour(RGB(1, 2, 3)); // not open: no window to follow
    ASSERT_TRUE(form.Create());
    form["标签"].SetTextColour(RGB(10, 20, 30));
    form["标签"].SetTextColour(kDefaultColour);
    form["没有这个"].SetTextColour(RGB(1, 1, 1));
    Forms_SetTextColourHook(nullptr);
    form["标签"].SetTextColour(RGB(40, 50, 60));

    HWND label = form["标签"].Handle();
    // Five SetTextColour calls, two records: the call before Create(), the one on an unknown name
    // and the one after the hook was removed stay silent.
    ASSERT_EQ(g_colourCalls.size(), 2u);
    EXPECT_EQ(g_colourCalls[0].control, label);
    EXPECT_EQ(g_colourCalls[0].colour, RGB(10, 20, 30));
    EXPECT_EQ(g_colourCalls[0].recordedBefore, RGB(10, 20, 30));
    EXPECT_EQ(g_colourCalls[1].control, label);
    EXPECT_EQ(g_colourCalls[1].colour, GetSysColor(COLOR_WINDOWTEXT)) << "the default as it shows";
    // The control stores kDefaultColour itself, while the hook is handed the system colour it
    // resolves to.
    EXPECT_EQ(g_colourCalls[1].recordedBefore, kDefaultColour);
    // The global outlives the form, so it is emptied here.
    g_hookedControl = Control();
}
} // namespace
