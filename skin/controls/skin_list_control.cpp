#include "skin/controls/skin_list_control.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "skin/controls/skin_control_paint.h"
#include "skin/controls/skin_edit.h"
#include "skin/controls/skin_installer.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/helpers/skin_background.h"
#include "skin/helpers/skin_window_utils.h"

namespace
{
// Sent by nothing in the program; a held arrow key then redraws the items without erasing.
constexpr UINT kArrowRepaintMessage = WM_APP + 2;

bool HasStyleBit(HWND window, LONG bit)
{
    return (GetWindowLongA(window, GWL_STYLE) & bit) != 0;
}

// The "ComboLBox" of each "ComboBox" child that is not owner-drawn fixed; a combo box without one (every
// drop-down kind) is passed over.
std::vector<HWND> ComboLists(HWND parent)
{
    std::vector<HWND> lists;
    for (HWND combo : SkinControl_ChildrenOfClass(parent, "ComboBox"))
        if (HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
            list != nullptr && !HasStyleBit(list, LBS_OWNERDRAWFIXED))
            lists.push_back(list);
    return lists;
}

std::vector<HWND> UnsortedListViews(HWND parent)
{
    std::vector<HWND> listViews;
    for (HWND listView : SkinControl_ChildrenOfClass(parent, WC_LISTVIEWA))
        if (!HasStyleBit(listView, LVS_SORTASCENDING))
            listViews.push_back(listView);
    return listViews;
}

// Looked up only by the messages that use it: the list's row messages come by the thousand.
SkinListRecord *RecordOf(HWND window)
{
    return SkinControl_FindRecord(window, &SkinFormRecord::listControls);
}

void Install(int formIndex, const std::vector<HWND> &children)
{
    SkinControl_InstallEach(formIndex, children, &SkinFormRecord::listControls, SkinList_WindowProc);
}

void PaintOwnFrame(HWND window, std::optional<bool> hot = std::nullopt)
{
    SkinList_PaintFrame(Skin_GetPropIndex(window, SkinProp::Hw_FuID), Skin_GetPropIndex(window, SkinProp::Hw_lbID),
                        hot);
}

bool IsArrowKey(WPARAM key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// The ring is the skin's; the system paints only the scroll bars, or nothing.
LRESULT OnNcPaint(HWND window, LPARAM lParam)
{
    PaintOwnFrame(window);
    return SkinEdit_PaintSystemScrollBars(window, lParam);
}

// Transparent mode. Tree views, list views and plain list boxes draw their items over the veil at
// WM_PAINT and erase nothing. IP-address and date-time controls get the veiled background here and report
// it erased. Owner-drawn list boxes and a combo box's list erase as they always did.
std::optional<LRESULT> OnEraseBackground(HWND window, HDC dc)
{
    const std::string className = Skin_GetClassName(window);
    if (className == WC_TREEVIEWA || className == WC_LISTVIEWA ||
        (className == "ListBox" && !Skin_IsOwnerDrawListBox(window)))
    {
        SetBkMode(dc, TRANSPARENT);
        return 1;
    }
    if (className == "ListBox" || className == "ComboLBox")
        return std::nullopt;
    SetBkMode(dc, TRANSPARENT);
    SkinEdit_PaintBackground(window, dc, true);
    SetTextColor(dc, static_cast<COLORREF>(Skin_GetProp(window, SkinProp::Kj_Ztys)));
    return 1;
}

// The tree draws itself into a buffer with its background in the key colour; the buffer goes over the
// veil, and the veil to the screen around the tree's children.
std::optional<LRESULT> PaintTreeOverVeil(HWND tree, LPARAM lParam)
{
    const RECT client = SkinControl_ClientArea(tree);
    HDC items = Skin_CreateBackgroundDC(tree, client);
    HDC veil = SkinList_CreateClientBackground(tree);
    if (items == nullptr || veil == nullptr)
    {
        Skin_ReleaseBackBufferDC(items);
        Skin_ReleaseBackBufferDC(veil);
        return std::nullopt;
    }
    SkinControl_PassOn(tree, WM_PAINT, reinterpret_cast<WPARAM>(items), lParam);
    TransparentBlt(veil, 0, 0, client.right, client.bottom, items, 0, 0, client.right, client.bottom, kSkinKeyColour);
    HDC screen = Skin_GetDcExcludingChildren(tree);
    BitBlt(screen, 0, 0, client.right, client.bottom, veil, 0, 0, SRCCOPY);
    ReleaseDC(tree, screen);
    Skin_ReleaseBackBufferDC(items);
    Skin_ReleaseBackBufferDC(veil);
    return DefWindowProcA(tree, WM_PAINT, 0, lParam);
}

// The control draws its items straight over the veil. Its children (a list view's header) paint themselves,
// the header while the control paints: the copy to the screen leaves them out.
std::optional<LRESULT> PaintItemsOverVeil(HWND list, LPARAM lParam)
{
    const RECT client = SkinControl_ClientArea(list);
    HDC veil = SkinList_CreateClientBackground(list);
    if (veil == nullptr)
        return std::nullopt;
    PAINTSTRUCT paint{};
    HDC screen = BeginPaint(list, &paint);
    SkinControl_PassOn(list, WM_PAINT, reinterpret_cast<WPARAM>(veil), lParam);
    Skin_GetDcExcludingChildren(list, screen);
    BitBlt(screen, 0, 0, client.right, client.bottom, veil, 0, 0, SRCCOPY);
    EndPaint(list, &paint);
    Skin_ReleaseBackBufferDC(veil);
    return DefWindowProcA(list, WM_PAINT, 0, lParam);
}

std::optional<LRESULT> OnTransparentPaint(HWND window, LPARAM lParam)
{
    const std::string className = Skin_GetClassName(window);
    if (className == WC_TREEVIEWA)
        return PaintTreeOverVeil(window, lParam);
    if (className == WC_LISTVIEWA || className == "ListBox")
        return PaintItemsOverVeil(window, lParam);
    return std::nullopt;
}
} // namespace

void SkinList_AttachAll(int formIndex, HWND parent)
{
    if (!g_skinChildControls || Skin_FormRecord(formIndex) == nullptr)
        return;
    Install(formIndex, SkinControl_ChildrenOfClass(parent, "ListBox"));
    Install(formIndex, ComboLists(parent));
    const std::vector<HWND> listViews = UnsortedListViews(parent);
    if (g_transparentChildren)
        for (HWND listView : listViews)
            SendMessageA(listView, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
    Install(formIndex, listViews);
    const std::vector<HWND> trees = SkinControl_ChildrenOfClass(parent, WC_TREEVIEWA);
    if (g_transparentChildren)
        for (HWND tree : trees)
            SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kSkinKeyColour));
    Install(formIndex, trees);
    for (const char *className : {"SysIPAddress32", "SysDateTimePick32"})
        Install(formIndex, SkinControl_ChildrenOfClass(parent, className));
}

LRESULT CALLBACK SkinList_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool transparent = g_transparentChildren;
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (SkinListRecord *record = RecordOf(window);
            record != nullptr && SkinControl_EnterHot(window, HotChildKind::HotListControl))
        {
            record->hot = 1;
            PaintOwnFrame(window, true);
        }
        break;
    case WM_MOUSELEAVE:
        SkinControl_LeaveHot(window);
        if (SkinListRecord *record = RecordOf(window))
        {
            record->hot = 0;
            PaintOwnFrame(window, false);
        }
        break;
    case WM_MOVE:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        if (transparent)
            InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_ERASEBKGND:
        if (!transparent)
            break;
        if (const std::optional<LRESULT> result = OnEraseBackground(window, reinterpret_cast<HDC>(wParam)))
            return *result;
        break;
    case WM_PAINT:
        PaintOwnFrame(window);
        if (!transparent)
            break;
        if (const std::optional<LRESULT> result = OnTransparentPaint(window, lParam))
            return *result;
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (SkinListRecord *record = RecordOf(window))
            record->focused = message == WM_SETFOCUS ? 1 : 0;
        PaintOwnFrame(window);
        break;
    case WM_NCPAINT:
        return OnNcPaint(window, lParam);
    case WM_KEYDOWN:
        if (SkinListRecord *record = RecordOf(window); record != nullptr && IsArrowKey(wParam))
            record->arrowKeyDown = 1;
        break;
    case WM_KEYUP:
        ReleaseCapture();
        if (SkinListRecord *record = RecordOf(window))
            record->arrowKeyDown = 0;
        break;
    case kArrowRepaintMessage:
        if (SkinListRecord *record = RecordOf(window); record != nullptr && transparent && record->arrowKeyDown == 1)
            InvalidateRect(window, nullptr, FALSE);
        break;
    default:
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}
