// What a skin on a form relies on: containers pass their children's WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR* and
// WM_DRAWITEM on to the form window, where a subclass on the form answers them; the skinned border.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/tests/test_support.h"

namespace
{
struct Seen
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<Seen> g_seen;
WNDPROC g_formProc = nullptr;
constexpr LRESULT kAnswer = 0x5A5A;

bool IsWatched(UINT message)
{
    return message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM ||
           (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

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
    const Case cases[] = {{"图片框1", "图片标签"}, {"外形框1", "外形框标签"}, {"分组框1", "分组按钮"},
                          {"页2", "页按钮"}, {"宿主1", nullptr}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.container);
        HWND container = form[c.container].Handle();
        HWND child = c.child != nullptr ? form[c.child].Handle() : container;
        HDC dc = GetDC(child);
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
        for (const Seen &s : sent)
            EXPECT_EQ(SendMessageA(container, s.message, s.wParam, s.lParam), kAnswer)
                << "message 0x" << std::hex << s.message << " answered by the form";
        ReleaseDC(child, dc);
        ASSERT_EQ(g_seen.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ(g_seen[i].message, sent[i].message);
            EXPECT_EQ(g_seen[i].wParam, sent[i].wParam);
            EXPECT_EQ(g_seen[i].lParam, sent[i].lParam);
        }
    }
    SetWindowLongPtrA(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_formProc));
}

TEST(FormSkinHooksTest, SkinnedBorderIsAPopupWithBothBoxesAndNoFrame)
{
    StartFormsOnce();
    Form form(FormDef{"皮肤", 300, 200, FormBorder::Skinned}, {});
    ASSERT_TRUE(form.Create());
    const LONG_PTR style = GetWindowLongPtrA(form.Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION | WS_THICKFRAME),
              WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    EXPECT_EQ(form.ClientWidth(), 300) << "the client area is the whole window";
    EXPECT_EQ(form.ClientHeight(), 200);
}
} // namespace
