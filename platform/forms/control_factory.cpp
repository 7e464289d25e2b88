// Creating the window of each control kind: its Windows class, styles and first contents.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/forms/forms_internal.h"

namespace
{
// Turns control definitions into live child windows. SpecOf picks the window class and the styles
// of a kind; Forms_CreateControl adds the state flags and the group mark, puts its own window
// procedure in front, applies colours and font, and lets FillContents load the first contents. A
// parent must have its window before its children are created, since they need its handle.
// Forms_AssignRadioGroups has to run before creation, because WS_GROUP is taken from the marks it
// leaves in the records.
struct WindowSpec
{
    const char *className;
    DWORD style;
    DWORD exStyle;
};

// Centre wins when both flags are set; with neither, the text is left aligned.
DWORD LabelAlignment(unsigned flags)
{
    if (flags & CtlFlag::AlignCentre)
        return SS_CENTER;
    if (flags & CtlFlag::AlignRight)
        return SS_RIGHT;
    return SS_LEFT;
}

DWORD EditAlignment(unsigned flags)
{
    if (flags & CtlFlag::AlignCentre)
        return ES_CENTER;
    if (flags & CtlFlag::AlignRight)
        return ES_RIGHT;
    return ES_LEFT;
}

// Gives only what depends on the kind. Child, clipping, visibility, disabled and group styles are
// added by Forms_CreateControl.
WindowSpec SpecOf(const ControlDef &def)
{
    const unsigned f = def.flags;
    const DWORD border = (f & CtlFlag::Border) ? WS_BORDER : 0;
    // The two edges have opposite defaults: the thin border must be asked for, while the sunken
    // edge of edits and lists is there unless NoBorder is set.
    const DWORD sunken = (f & CtlFlag::NoBorder) ? 0 : WS_EX_CLIENTEDGE;
    switch (def.kind)
    {
    case ControlKind::Label:
        // Without SS_NOTIFY a static control lets the mouse through to the window beneath, and its
        // mouse handlers would not run. SS_NOPREFIX shows an ampersand as it is.
        return {"Static", SS_NOTIFY | SS_NOPREFIX | LabelAlignment(f) | border, 0};
    case ControlKind::TransparentLabel:
        return {"Static", SS_NOTIFY | SS_NOPREFIX | LabelAlignment(f) | border, WS_EX_TRANSPARENT};
    case ControlKind::Button:
    case ControlKind::ImageButton:
        return {"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::CheckBox:
        return {"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::RadioButton:
        // No tab stop is given here: the button class itself moves WS_TABSTOP to a radio when it
        // is checked.
        return {"Button", BS_AUTORADIOBUTTON, 0};
    case ControlKind::ComboBox:
        return {"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::Edit:
        if (f & CtlFlag::MultiLine)
            return {"Edit",
                    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP | EditAlignment(f) |
                        ((f & CtlFlag::ReadOnly) ? ES_READONLY : 0),
                    sunken};
        return {"Edit", ES_AUTOHSCROLL | WS_TABSTOP | EditAlignment(f) | ((f & CtlFlag::ReadOnly) ? ES_READONLY : 0),
                sunken};
    case ControlKind::ListView:
        // LVS_SHAREIMAGELISTS keeps the list from destroying its image list; the record's
        // cellImages owns it.
        return {WC_LISTVIEWA,
                static_cast<DWORD>(LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP |
                                   ((f & CtlFlag::MultiSelect) ? 0 : LVS_SINGLESEL) |
                                   ((f & CtlFlag::NoColumnHeaders) ? LVS_NOCOLUMNHEADER : 0)),
                sunken};
    case ControlKind::TabControl:
        return {WC_TABCONTROLA, WS_TABSTOP, 0};
    case ControlKind::TabPage:
        // WS_EX_CONTROLPARENT lets keyboard navigation go into the children of this window, as for
        // the other containers below.
        return {kTabPageClass, 0, WS_EX_CONTROLPARENT};
    case ControlKind::ProgressBar:
        return {PROGRESS_CLASSA, 0, 0};
    case ControlKind::TrackBar:
        return {TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP, 0};
    case ControlKind::UpDown:
        return {UPDOWN_CLASSA, UDS_ARROWKEYS, 0};
    case ControlKind::PictureBox:
    case ControlKind::Frame:
        return {"Static", SS_NOTIFY | SS_NOPREFIX | border, WS_EX_CONTROLPARENT};
    case ControlKind::GroupBox:
        return {"Button", BS_GROUPBOX, WS_EX_CONTROLPARENT};
    case ControlKind::Host:
        return {kHostClass, border, WS_EX_CONTROLPARENT};
    }
    return {"Static", 0, 0};
}

void FillContents(ControlRecord &record)
{
    const ControlDef &def = record.def;
    HWND hwnd = record.hwnd;
    switch (def.kind)
    {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        if (def.flags & CtlFlag::Checked)
            SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        break;
    case ControlKind::ComboBox:
        for (const std::string &item : def.items)
            SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        // A negative index leaves the combo box without a selection. The list is unsorted, so the
        // index counts in the order of def.items.
        if (def.selected >= 0)
            SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(def.selected), 0);
        break;
    case ControlKind::ListView: {
        DWORD ex = 0;
        if (def.flags & CtlFlag::FullRowSelect)
            ex |= LVS_EX_FULLROWSELECT;
        if (def.flags & CtlFlag::GridLines)
            ex |= LVS_EX_GRIDLINES;
        // The same bits serve as mask and value, so these styles are switched on and other
        // extended styles stay as they are.
        if (ex != 0)
            SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, ex, ex);
        // The Control methods ignore a record without a window, so record.hwnd must be set before
        // this.
        Control control(&record);
        for (const ListColumn &column : def.columns)
            control.AddColumn(column.title, column.width);
        break;
    }
    case ControlKind::ProgressBar:
        SendMessageA(hwnd, PBM_SETRANGE32, 0, 100);
        break;
    default:
        break;
    }
}
} // namespace

// Forms_ControlProc also uses this to decide whose child notifications go on to the form.
bool Forms_IsContainer(ControlKind kind)
{
    switch (kind)
    {
    case ControlKind::PictureBox:
    case ControlKind::Frame:
    case ControlKind::GroupBox:
    case ControlKind::TabControl:
    case ControlKind::TabPage:
    case ControlKind::Host:
        return true;
    default:
        return false;
    }
}

void Forms_AssignRadioGroups(FormState &form)
{
    // Consecutive radios of one parent form a group. Later siblings lie above earlier ones, so the
    // group's last radio comes first in the window order and carries WS_GROUP.
    std::unordered_map<ControlRecord *, ControlRecord *> lastChild;
    int groups = 0;
    for (auto &owned : form.controls)
    {
        ControlRecord &record = *owned;
        // The last sibling seen under this parent, of whatever kind; nullptr for the first one. A
        // label between two radios therefore splits them into two groups.
        ControlRecord *&previous = lastChild[record.parent];
        if (record.def.kind == ControlKind::RadioButton)
        {
            // For radios A, B and C, with NewGroup on C: A starts group 1, B joins it and takes
            // the mark from A, C starts group 2. The marks end up on B and C.
            bool joins = previous != nullptr && previous->def.kind == ControlKind::RadioButton &&
                         !(record.def.flags & CtlFlag::NewGroup);
            if (joins)
            {
                record.radioGroup = previous->radioGroup;
                previous->groupMark = false;
            }
            else
                record.radioGroup = ++groups;
            record.groupMark = true;
        }
        else
            record.groupMark = true;
        previous = &record;
    }
}

// Returns false when the parent has no window or the window cannot be created; record.hwnd is then
// not touched.
bool Forms_CreateControl(FormState &form, ControlRecord &record)
{
    const ControlDef &def = record.def;
    HWND parent = record.parent != nullptr ? record.parent->hwnd : form.Hwnd();
    if (parent == nullptr)
        return false;
    WindowSpec spec = SpecOf(def);
    // Overlapping siblings never paint over each other.
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | spec.style | (record.groupMark ? WS_GROUP : 0);
    // A page is created hidden; Forms_ShowPage at the end decides whether it shows.
    bool page = def.kind == ControlKind::TabPage;
    if (!(def.flags & CtlFlag::Hidden) && !page)
        style |= WS_VISIBLE;
    if (def.flags & CtlFlag::Disabled)
        style |= WS_DISABLED;
    // The height given to a combo box covers its opened list as well, so room for the list is
    // added to the height of the definition.
    int height = def.height + (def.kind == ControlKind::ComboBox ? kComboDropHeight : 0);
    const char *text = def.kind == ControlKind::ListView ? "" : def.text.c_str();
    HWND hwnd = CreateWindowExA(spec.exStyle, spec.className, text, style, def.left, def.top, def.width, height, parent,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    if (hwnd == nullptr)
        return false;
    record.hwnd = hwnd;
    // Registration comes before the procedure is swapped: Forms_ControlProc finds the record by
    // handle and gives messages of an unknown handle to DefWindowProcA, past the control's own
    // class.
    Forms_RegisterControl(hwnd, &record);
    record.previousProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Forms_ControlProc)));
    // A later row lies above the earlier ones.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    record.textColour = def.textColour;
    record.backColour = def.backColour;
    record.backBrush.Reset(def.backColour != kDefaultColour ? CreateSolidBrush(def.backColour) : nullptr);
    record.font = form.fontSpec;
    // A face or a size makes a font of its own; bold or italic alone does not, and the control
    // then shares the form's font.
    if (!def.font.face.empty() || def.font.pointSize > 0)
    {
        Control(&record).SetFont(def.font);
    }
    else
    {
        record.ownFont.Reset();
        SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form.font.Get()), FALSE);
    }
    FillContents(record);

    if (page && record.parent != nullptr && record.parent->def.kind == ControlKind::TabControl)
    {
        ControlRecord &tab = *record.parent;
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char *>(def.text.c_str());
        // The new header goes to the end, just as the page does in tab.pages, so both have the
        // same index, which Forms_ShowPage relies on. With two pages present, the third gets index
        // 2 in both.
        int index = static_cast<int>(tab.pages.size());
        SendMessageA(tab.hwnd, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        tab.pages.push_back(&record);
        Forms_LayoutPages(tab);
        // Shows the page of the selected tab and hides the others, so a page added behind it stays
        // hidden.
        Forms_ShowPage(tab, static_cast<int>(SendMessageA(tab.hwnd, TCM_GETCURSEL, 0, 0)));
    }
    return true;
}
