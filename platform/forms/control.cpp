// Control: the operations every kind shares, check boxes, combo boxes, tabs, ranges and pictures.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/forms/font_dialog.h"
#include "platform/forms/forms_internal.h"

namespace
{
// Name() returns a reference, so a null Control needs a string that outlives the call.
const std::string kNoName;
TextColourHook g_textColourHook = nullptr;

// The window's outer rectangle in the client coordinates of its parent. GetWindowRect answers in
// screen coordinates, and mapping both corners from the screen (nullptr) to the parent makes them
// comparable with what MoveWindow takes.
RECT RectInParent(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    HWND parent = GetParent(hwnd);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// A transparent label leaves what lies beneath to its parent: repaint that part.
void RepaintBeneath(const ControlRecord &record)
{
    // Other kinds need no help from the parent. For this one, a repaint of the label alone would
    // leave its old text or look in place.
    if (record.def.kind != ControlKind::TransparentLabel)
        return;
    HWND parent = GetParent(record.hwnd);
    RECT r = RectInParent(record.hwnd);
    RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

std::string WindowText(HWND hwnd)
{
    int length = GetWindowTextLengthA(hwnd);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    // The reported length can be larger than the real text, so the string is cut to the count
    // actually copied, which also drops the terminator's place.
    text.resize(static_cast<size_t>(GetWindowTextA(hwnd, &text[0], length + 1)));
    return text;
}

// Brings a push button in line with its record's picture. The record owns the composed bitmap,
// because the button only refers to the handle it is sent and does not free it.
void ShowButtonImage(ControlRecord &record)
{
    HWND hwnd = record.hwnd;
    LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    if (record.picture.IsEmpty())
    {
        // The button lets go of the bitmap before the record destroys it.
        SendMessageA(hwnd, BM_SETIMAGE, IMAGE_BITMAP, 0);
        SetWindowLongPtrA(hwnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(BS_BITMAP));
        record.buttonImage.Reset();
    }
    else
    {
        // Composed at the picture's natural size over the button face colour, so that see-through
        // parts blend with the button.
        record.buttonImage.Reset(
            record.picture.CreateComposed(record.picture.Width(), record.picture.Height(), GetSysColor(COLOR_BTNFACE)));
        // The plain button shows the picture in place of its caption; the caption stays its window text.
        SetWindowLongPtrA(hwnd, GWL_STYLE, style | BS_BITMAP);
        SendMessageA(hwnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(record.buttonImage.Get()));
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

// To be called after each change of record.picture. Image buttons get a new bitmap; for other
// kinds the face is dropped and the window invalidated, so that the next paint works from the new
// picture.
void PictureChanged(ControlRecord &record)
{
    if (record.def.kind == ControlKind::ImageButton)
    {
        ShowButtonImage(record);
        return;
    }
    Forms_DropFace(record);
    // Without WS_CLIPCHILDREN the box's children repaint too, over the new face.
    InvalidateRect(record.hwnd, nullptr, TRUE);
}
} // namespace

void Forms_SetTextColourHook(TextColourHook hook)
{
    g_textColourHook = hook;
}

// Opens a method that needs a live window: it returns value when the Control is null or its form
// is not open, and otherwise declares hwnd for the rest of the body. LIVE_OR() leaves value empty
// for void methods. It expands to several statements, so it must stand at the top level of a body
// and not under an unbraced if. The (void) silences the unused warning where hwnd is not needed.
#define LIVE_OR(value)                                                                                                 \
    if (record_ == nullptr || record_->hwnd == nullptr)                                                                \
        return value;                                                                                                  \
    HWND hwnd = record_->hwnd;                                                                                         \
    (void)hwnd;

const std::string &Control::Name() const
{
    return record_ != nullptr ? record_->def.name : kNoName;
}

ControlKind Control::Kind() const
{
    // A null Control reports Label, so callers that must tell the two apart need IsNull().
    return record_ != nullptr ? record_->def.kind : ControlKind::Label;
}

HWND Control::Handle() const
{
    return record_ != nullptr ? record_->hwnd : nullptr;
}

std::string Control::Text() const
{
    LIVE_OR({});
    return WindowText(hwnd);
}

void Control::SetText(const std::string &text)
{
    LIVE_OR();
    // These kinds keep their content as entries or rows, so the window text is left alone.
    if (Kind() == ControlKind::ComboBox || Kind() == ControlKind::ListView)
        return;
    SetWindowTextA(hwnd, text.c_str());
    RepaintBeneath(*record_);
}

bool Control::Enabled() const
{
    LIVE_OR(false);
    return IsWindowEnabled(hwnd) != FALSE;
}

void Control::SetEnabled(bool enabled)
{
    LIVE_OR();
    EnableWindow(hwnd, enabled);
}

bool Control::Visible() const
{
    LIVE_OR(false);
    // Reads the style bit itself; IsWindowVisible would also demand that all ancestors are
    // visible.
    return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Control::SetVisible(bool visible)
{
    LIVE_OR();
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void Control::Focus()
{
    LIVE_OR();
    SetFocus(hwnd);
}

void Control::SetRedraw(bool redraw)
{
    LIVE_OR();
    SendMessageA(hwnd, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
    // Turning drawing back on does not repaint by itself, so whatever changed in the meantime is
    // invalidated here.
    if (redraw)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Control::BringToFront()
{
    LIVE_OR();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int Control::Left() const
{
    LIVE_OR(0);
    return RectInParent(hwnd).left;
}

int Control::Top() const
{
    LIVE_OR(0);
    return RectInParent(hwnd).top;
}

int Control::Width() const
{
    LIVE_OR(0);
    RECT r = RectInParent(hwnd);
    return r.right - r.left;
}

int Control::Height() const
{
    LIVE_OR(0);
    RECT r = RectInParent(hwnd);
    return r.bottom - r.top;
}

void Control::Move(int left, int top, int width, int height)
{
    // Callers pass the closed height of a combo box, and the drop-down part is added on each call.
    // SetLeft, SetTop and SetWidth may therefore hand Height() straight back without the box
    // growing.
    LIVE_OR();
    // A combo box's window height includes its drop-down list.
    if (Kind() == ControlKind::ComboBox)
        height += kComboDropHeight;
    MoveWindow(hwnd, left, top, width, height, TRUE);
    RepaintBeneath(*record_);
}

void Control::SetLeft(int left)
{
    // The setters for a single edge read the other three values from the window and go through
    // Move, so its combo box and label handling applies to them as well.
    Move(left, Top(), Width(), Height());
}
void Control::SetTop(int top)
{
    Move(Left(), top, Width(), Height());
}
void Control::SetWidth(int width)
{
    Move(Left(), Top(), width, Height());
}
void Control::SetHeight(int height)
{
    Move(Left(), Top(), Width(), height);
}

FontSpec Control::Font() const
{
    // Comes from the record and not from the window, so it also answers while the form is closed.
    return record_ != nullptr ? record_->font : FontSpec{};
}

void Control::SetFont(const FontSpec &font)
{
    LIVE_OR();
    // Missing parts are filled in from the current font: with 9 points in use, a spec that has
    // only a face name keeps the 9 points.
    FontSpec spec = font;
    if (spec.face.empty())
        spec.face = record_->font.face;
    if (spec.pointSize <= 0)
        spec.pointSize = record_->font.pointSize;
    HFONT created = Forms_CreateFont(spec);
    if (created == nullptr)
        return;
    // The control must take the new font first, because ownFont.Reset then releases the previous
    // one, which the control was using until now. If creation failed above, both the font and the
    // record stay as they were.
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    record_->ownFont.Reset(created);
    record_->font = spec;
    RepaintBeneath(*record_);
}

void Control::SetFont(const LOGFONTA &font)
{
    LIVE_OR();
    HFONT created = CreateFontIndirectA(&font);
    if (created == nullptr)
        return;
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    record_->ownFont.Reset(created);
    // Stored as a FontSpec, so that Font() and a later partial SetFont start from this font.
    record_->font = Forms_FontSpec(font);
    RepaintBeneath(*record_);
}

COLORREF Control::TextColour() const
{
    return record_ != nullptr ? record_->textColour : kDefaultColour;
}

COLORREF Control::BackColour() const
{
    return record_ != nullptr ? record_->backColour : kDefaultColour;
}

void Control::SetTextColour(COLORREF colour)
{
    LIVE_OR();
    record_->textColour = colour;
    // The hook needs a real colour, so the default marker is replaced by the system's window text
    // colour; the record keeps the marker.
    if (g_textColourHook != nullptr)
        g_textColourHook(hwnd, colour != kDefaultColour ? colour : GetSysColor(COLOR_WINDOWTEXT));
    InvalidateRect(hwnd, nullptr, TRUE);
    RepaintBeneath(*record_);
}

void Control::SetBackColour(COLORREF colour)
{
    LIVE_OR();
    record_->backColour = colour;
    // The default colour has no brush of its own. The face is dropped before the redraw so that it
    // is not painted again in the old colour.
    record_->backBrush.Reset(colour != kDefaultColour ? CreateSolidBrush(colour) : nullptr);
    Forms_DropFace(*record_);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Control::Checked() const
{
    LIVE_OR(false);
    return SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Control::SetChecked(bool checked)
{
    LIVE_OR();
    // BM_SETCHECK would be meaningless or misleading for other buttons and windows.
    if (Kind() != ControlKind::CheckBox && Kind() != ControlKind::RadioButton)
        return;
    SendMessageA(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // BM_SETCHECK changes only the button it is sent to, so the rest of the group is cleared by
    // hand. Unchecking a radio leaves the others alone, and a group may then have none checked.
    if (checked && Kind() == ControlKind::RadioButton)
        for (auto &other : record_->form->controls)
            if (other.get() != record_ && other->radioGroup == record_->radioGroup && other->hwnd != nullptr)
                SendMessageA(other->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
}

void Control::AddItem(const std::string &text)
{
    LIVE_OR();
    if (Kind() == ControlKind::ComboBox)
        SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Control::ClearItems()
{
    LIVE_OR();
    if (Kind() == ControlKind::ComboBox)
        SendMessageA(hwnd, CB_RESETCONTENT, 0, 0);
}

int Control::ItemCount() const
{
    LIVE_OR(0);
    if (Kind() == ControlKind::ComboBox)
        return static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0));
    if (Kind() == ControlKind::TabControl)
        return static_cast<int>(SendMessageA(hwnd, TCM_GETITEMCOUNT, 0, 0));
    return 0;
}

std::string Control::ItemText(int index) const
{
    LIVE_OR({});
    // ItemCount() is 0 for kinds without entries, so they leave here and only combo boxes and tab
    // controls go on.
    if (index < 0 || index >= ItemCount())
        return {};
    if (Kind() == ControlKind::ComboBox)
    {
        LRESULT length = SendMessageA(hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // Covers both an empty entry and CB_ERR, which is -1.
        if (length <= 0)
            return {};
        // CB_GETLBTEXT also writes a terminator that the length does not count, hence the extra
        // byte, which the resize removes.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        LRESULT got = SendMessageA(hwnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return text;
    }
    // Tab titles come back cut to 255 bytes and the terminator. The zeroed buffer gives "" if the
    // message fails.
    char buffer[256] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof(buffer);
    SendMessageA(hwnd, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

int Control::SelectedIndex() const
{
    LIVE_OR(-1);
    if (Kind() == ControlKind::ComboBox)
        return static_cast<int>(SendMessageA(hwnd, CB_GETCURSEL, 0, 0));
    if (Kind() == ControlKind::TabControl)
        return static_cast<int>(SendMessageA(hwnd, TCM_GETCURSEL, 0, 0));
    return -1;
}

void Control::SetSelectedIndex(int index)
{
    LIVE_OR();
    // -1, or an index past the end, clears a combo box's selection, while a tab control ignores
    // such an index.
    if (Kind() == ControlKind::ComboBox)
        SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    else if (Kind() == ControlKind::TabControl && index >= 0 && index < ItemCount())
    {
        // TCM_SETCURSEL sends no change notification, so the page has to be switched explicitly.
        SendMessageA(hwnd, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
        Forms_ShowPage(*record_, index);
    }
}

void Control::SetRange(int minimum, int maximum)
{
    LIVE_OR();
    switch (Kind())
    {
    case ControlKind::ProgressBar:
        SendMessageA(hwnd, PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
        break;
    case ControlKind::TrackBar:
        // Only the second message asks for a redraw, so the track bar paints once with both limits
        // in place.
        SendMessageA(hwnd, TBM_SETRANGEMIN, FALSE, minimum);
        SendMessageA(hwnd, TBM_SETRANGEMAX, TRUE, maximum);
        break;
    case ControlKind::UpDown:
        SendMessageA(hwnd, UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
        break;
    default:
        break;
    }
}

void Control::SetMaximum(int maximum)
{
    // These controls take both limits together, so the current lower one is read back and sent
    // again.
    SetRange(Minimum(), maximum);
}

int Control::Minimum() const
{
    LIVE_OR(0);
    switch (Kind())
    {
    case ControlKind::ProgressBar:
        // For PBM_GETRANGE, TRUE asks for the lower limit and FALSE, as in Maximum(), for the
        // upper.
        return static_cast<int>(SendMessageA(hwnd, PBM_GETRANGE, TRUE, 0));
    case ControlKind::TrackBar:
        return static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMIN, 0, 0));
    case ControlKind::UpDown: {
        // The up-down control returns its limits through pointers; both start at 0 in case nothing
        // is written.
        int low = 0, high = 0;
        SendMessageA(hwnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        return low;
    }
    default:
        return 0;
    }
}

int Control::Maximum() const
{
    LIVE_OR(0);
    switch (Kind())
    {
    case ControlKind::ProgressBar:
        return static_cast<int>(SendMessageA(hwnd, PBM_GETRANGE, FALSE, 0));
    case ControlKind::TrackBar:
        return static_cast<int>(SendMessageA(hwnd, TBM_GETRANGEMAX, 0, 0));
    case ControlKind::UpDown: {
        int low = 0, high = 0;
        SendMessageA(hwnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        return high;
    }
    default:
        return 0;
    }
}

int Control::Position() const
{
    LIVE_OR(0);
    switch (Kind())
    {
    case ControlKind::ProgressBar:
        return static_cast<int>(SendMessageA(hwnd, PBM_GETPOS, 0, 0));
    case ControlKind::TrackBar:
        return static_cast<int>(SendMessageA(hwnd, TBM_GETPOS, 0, 0));
    case ControlKind::UpDown:
        // The 32-bit messages are used for range and position alike, so values beyond 16 bits
        // survive.
        return static_cast<int>(SendMessageA(hwnd, UDM_GETPOS32, 0, 0));
    default:
        return 0;
    }
}

void Control::SetPosition(int position)
{
    LIVE_OR();
    switch (Kind())
    {
    case ControlKind::ProgressBar:
        SendMessageA(hwnd, PBM_SETPOS, static_cast<WPARAM>(position), 0);
        break;
    case ControlKind::TrackBar:
        // TRUE makes the track bar redraw its slider at the new position.
        SendMessageA(hwnd, TBM_SETPOS, TRUE, position);
        break;
    case ControlKind::UpDown:
        SendMessageA(hwnd, UDM_SETPOS32, 0, position);
        break;
    default:
        break;
    }
}

bool Control::SetPicture(const void *data, size_t size)
{
    LIVE_OR(false);
    if (Kind() != ControlKind::PictureBox && Kind() != ControlKind::ImageButton)
        return false;
    bool ok = record_->picture.Load(data, size);
    // Runs after a failed load too, so the window shows whatever the record's picture now holds.
    PictureChanged(*record_);
    return ok;
}

bool Control::LoadPictureFile(const std::string &path)
{
    LIVE_OR(false);
    if (Kind() != ControlKind::PictureBox && Kind() != ControlKind::ImageButton)
        return false;
    bool ok = record_->picture.LoadFile(path);
    PictureChanged(*record_);
    return ok;
}

void Control::ClearPicture()
{
    LIVE_OR();
    record_->picture.Clear();
    PictureChanged(*record_);
}

bool Control::HasPicture() const
{
    // The picture belongs to the record, so this and the two size getters need no open window.
    return record_ != nullptr && !record_->picture.IsEmpty();
}

int Control::PictureWidth() const
{
    return record_ != nullptr ? record_->picture.Width() : 0;
}

int Control::PictureHeight() const
{
    return record_ != nullptr ? record_->picture.Height() : 0;
}
