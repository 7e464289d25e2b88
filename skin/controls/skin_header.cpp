/*
 * Hooks header controls into the skin: the direct header children of a window, then those inside
 * its list views, each get a record and the skin's window procedure. Mouse messages keep the hot
 * and pressed item in that record and SkinHeader_Paint reads them, so a field has to change before
 * the paint that should show it. Item numbers are 1-based with 0 for none, while the header's own
 * messages count from 0.
 */
#include "skin/controls/skin_header.h"

#include <commctrl.h>

#include "skin/controls/skin_control_font.h"
#include "skin/controls/skin_installer.h"

namespace
{
// The first header of each list view child; a list view without one is passed over.
std::vector<HWND> ListViewHeaders(HWND parent)
{
    std::vector<HWND> headers;
    for (HWND listView : SkinControl_ChildrenOfClass(parent, WC_LISTVIEWA))
        if (HWND header = FindWindowExA(listView, nullptr, WC_HEADERA, nullptr); header != nullptr)
            headers.push_back(header);
    return headers;
}

void Install(SkinFormRecord &form, int formIndex, HWND header)
{
    const ControlFontInfo font = SkinControl_ReadFont(header);
    const LONG style = GetWindowLongA(header, GWL_STYLE);
    // From here on the header's messages reach SkinHeader_WindowProc, so the HDM_GETIMAGELIST
    // below travels through it to the previous procedure.
    const int position = SkinControl_Install(form.headers, formIndex, header, SkinHeader_WindowProc);
    SkinHeaderRecord &record = *form.headers.At(position);
    record.hasButtons = (style & HDS_BUTTONS) != 0 ? 1 : 0;
    record.fontName = font.fontName;
    record.fontStyle = font.fontStyle;
    record.fontSize = font.fontSize;
    record.imageList = reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
}

void PaintOwn(HWND header)
{
    SkinHeader_Paint(Skin_GetPropIndex(header, SkinProp::Hw_FuID), Skin_GetPropIndex(header, SkinProp::Hw_lbID));
}

// Follows the item under the mouse: entering an item of a header whose button is up paints its hot look
// once; the 5-pixel zone at an item edge, or the stretch past the last item, clears it.
void OnMouseMove(HWND header, SkinHeaderRecord &record, LPARAM lParam)
{
    // The result is not needed, since repainting is decided per item below. The call matters for
    // its WM_MOUSELEAVE request, without which the hot look would stay after the mouse has gone.
    SkinControl_EnterHot(header, HotChildKind::HotHeader);
    record.mouseInside = 1;
    record.hotItem = SkinHeader_HitTest(Skin_GetPropIndex(header, SkinProp::Hw_FuID),
                                        Skin_GetPropIndex(header, SkinProp::Hw_lbID), lParam);
    if (record.hotItem > 0 && record.hotItem != record.paintedHotItem && record.buttonDown == 0)
    {
        PaintOwn(header);
        record.paintedHotItem = record.hotItem;
    }
    else if (record.hotItem == 0)
    {
        // Forgetting the painted item lets a return to the same item paint its hot look again.
        record.paintedHotItem = 0;
        record.mouseInside = 0;
        PaintOwn(header);
    }
}
} // namespace

void SkinHeader_AttachAll(int formIndex, HWND parent)
{
    SkinFormRecord *form = Skin_FormRecord(formIndex);
    if (!g_skinChildControls || form == nullptr)
        return;
    for (HWND header : SkinControl_ChildrenOfClass(parent, WC_HEADERA))
        Install(*form, formIndex, header);
    for (HWND header : ListViewHeaders(parent))
        Install(*form, formIndex, header);
}

LRESULT CALLBACK SkinHeader_WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SkinHeaderRecord *record = SkinControl_FindRecord(window, &SkinFormRecord::headers);
    if (record == nullptr)
        return SkinControl_PassOn(window, message, wParam, lParam);
    switch (message)
    {
    case WM_MOUSEMOVE:
        OnMouseMove(window, *record, lParam);
        break;
    case WM_MOUSELEAVE:
        SkinControl_LeaveHot(window);
        record->paintedHotItem = 0;
        record->hotItem = 0;
        record->mouseInside = 0;
        PaintOwn(window);
        break;
    case WM_MOVE:
        PaintOwn(window);
        break;
    case WM_ERASEBKGND:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
    // BeginPaint clears the update region, or WM_PAINT would come again at once. PaintOwn draws
    // through a DC of its own, so the items are painted whatever the update region was. The
    // previous procedure is left out, as it would draw its own look over the skin's.
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        PaintOwn(window);
        EndPaint(window, &paint);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_LBUTTONDOWN:
        record->buttonDown = 1;
        if (record->hotItem > 0)
            record->pressedItem = record->hotItem;
        break;
    case WM_LBUTTONUP:
        record->buttonDown = 0;
        record->pressedItem = 0;
        break;
    default:
        break;
    }
    return SkinControl_PassOn(window, message, wParam, lParam);
}

int SkinHeader_HitTest(int formIndex, int headerIndex, LPARAM lParam)
{
    const SkinFormRecord *form = Skin_FormRecord(formIndex);
    const SkinHeaderRecord *record = form == nullptr ? nullptr : form->headers.At(headerIndex);
    if (record == nullptr || record->window == nullptr)
        return 0;
    const int x = static_cast<short>(LOWORD(lParam));
    const int count = static_cast<int>(SendMessageA(record->window, HDM_GETITEMCOUNT, 0, 0));
    for (int item = 1; item <= count; ++item)
    {
        RECT r{};
        SendMessageA(record->window, HDM_GETITEMRECT, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&r));
        // Items spanning 0 to 100 and 100 to 200 accept x from 5 to 95 and from 105 to 195; 98
        // gives 0. An item narrower than 10 pixels can never match.
        if (r.left + 5 <= x && x <= r.right - 5)
            return item;
    }
    return 0;
}
