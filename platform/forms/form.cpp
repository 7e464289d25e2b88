// Form: building the window from its table, life cycle, window properties, named timers.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "platform/forms/forms_internal.h"
#include "platform/forms/unknown_control_hook.h"

namespace
{
// Timer ids count up from here in order of first use, so the first named timer of a form gets
// 0x5100 and the second 0x5101.
constexpr UINT_PTR kFirstTimerId = 0x5100;

// None of these styles contains WS_VISIBLE, so a new window stays hidden until ShowWindow, which
// lets the created and resized handlers run before the user sees anything. Only
// WS_OVERLAPPEDWINDOW brings the thick frame that lets Windows itself resize the form.
DWORD FormStyle(FormBorder border)
{
    switch (border)
    {
    case FormBorder::None:
        return WS_POPUP;
    case FormBorder::Fixed:
        return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case FormBorder::FixedDialog:
        return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case FormBorder::Sizable:
        return WS_OVERLAPPEDWINDOW;
    case FormBorder::Skinned:
        return WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    }
    return WS_OVERLAPPEDWINDOW;
}

// Centring splits the spare space evenly. With a work area of 1920 by 1040 at the origin, a 629 by
// 80 form lands at left 645, top 480. A form larger than the area gets a negative offset and
// sticks out equally on both sides. CentreOwner without a living owner falls back to the work
// area, which leaves out the task bar.
POINT StartPosition(const FormDef &def, HWND owner)
{
    if (def.start == FormStart::Manual)
        return {def.left, def.top};
    RECT area{};
    if (def.start == FormStart::CentreOwner && owner != nullptr && IsWindow(owner))
        GetWindowRect(owner, &area);
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left + (area.right - area.left - def.width) / 2, area.top + (area.bottom - area.top - def.height) / 2};
}

// A null handle yields an all-zero rectangle, which is why Left, Top, Width and Height report 0
// while the form is closed.
RECT WindowRect(HWND hwnd)
{
    RECT r{};
    if (hwnd != nullptr)
        GetWindowRect(hwnd, &r);
    return r;
}
} // namespace

ControlRecord *FormState::Find(const std::string &name) const
{
    auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

// Builds records only; no window exists until Create. Records are held by unique_ptr, so the raw
// pointers in byName and in the children's parent fields stay valid when the vector moves its
// elements.
Form::Form(FormDef form, std::vector<ControlDef> controls) : state_(std::make_unique<FormState>())
{
    FormState &s = *state_;
    s.form = this;
    s.def = std::move(form);
    s.controls.reserve(controls.size());
    for (ControlDef &def : controls)
    {
        auto record = std::make_unique<ControlRecord>();
        record->def = std::move(def);
        record->form = &s;
        if (!record->def.parent.empty())
        {
            // Looked up before this control's own name is entered, so a parent must stand earlier
            // in the table. With an unknown name the parent stays null and the record is kept.
            record->parent = s.Find(record->def.parent);
            if (record->parent == nullptr)
                OutputDebugStringA(("forms: unknown parent " + record->def.parent).c_str());
        }
        // emplace never overwrites: with a repeated name the first control keeps it, and the later
        // one stays in the list but cannot be found by name.
        if (!s.byName.emplace(record->def.name, record.get()).second)
            OutputDebugStringA(("forms: control name used twice " + record->def.name).c_str());
        s.controls.push_back(std::move(record));
    }
    Forms_AssignRadioGroups(s);
}

Form::~Form()
{
    Destroy();
}

// ---- Events

void Form::OnCreated(FormHandler handler)
{
    state_->onCreated = std::move(handler);
}
void Form::OnResized(FormHandler handler)
{
    state_->onResized = std::move(handler);
}
void Form::OnClose(CloseHandler handler)
{
    state_->onClose = std::move(handler);
}
void Form::OnTimer(const std::string &timer, FormHandler handler)
{
    state_->timerHandlers[timer] = std::move(handler);
}

namespace
{
// The member pointer selects which handler of the record is set, so one routine serves all control
// events. Each slot holds one handler: attaching again replaces the earlier one. Handlers live in
// the record, not in the window, so they can be attached before Create.
template <typename Handler>
bool Attach(const FormState &state, const std::string &name, Handler ControlRecord::*slot, Handler handler)
{
    ControlRecord *record = state.Find(name);
    if (record == nullptr)
    {
        OutputDebugStringA(("forms: no control named " + name).c_str());
        return false;
    }
    record->*slot = std::move(handler);
    return true;
}
} // namespace

bool Form::OnClick(const std::string &c, FormHandler h)
{
    return Attach(*state_, c, &ControlRecord::onClick, std::move(h));
}
bool Form::OnMouseDown(const std::string &c, MouseHandler h)
{
    return Attach(*state_, c, &ControlRecord::onMouseDown, std::move(h));
}
bool Form::OnMouseUp(const std::string &c, MouseHandler h)
{
    return Attach(*state_, c, &ControlRecord::onMouseUp, std::move(h));
}
bool Form::OnKeyDown(const std::string &c, KeyHandler h)
{
    return Attach(*state_, c, &ControlRecord::onKeyDown, std::move(h));
}
bool Form::OnSelectionChanged(const std::string &c, IndexHandler h)
{
    return Attach(*state_, c, &ControlRecord::onSelectionChanged, std::move(h));
}
bool Form::OnRowClick(const std::string &c, IndexHandler h)
{
    return Attach(*state_, c, &ControlRecord::onRowClick, std::move(h));
}
bool Form::OnRowRightClick(const std::string &c, IndexHandler h)
{
    return Attach(*state_, c, &ControlRecord::onRowRightClick, std::move(h));
}

// ---- Controls

Control Form::operator[](const std::string &name) const
{
    ControlRecord *record = state_->Find(name);
    if (record == nullptr)
        Forms_ReportUnknownControl(state_->def.title, name);
    return Control(record);
}

bool Form::Has(const std::string &name) const
{
    return state_->Find(name) != nullptr;
}

// ---- Life cycle

bool Form::Create(HWND owner)
{
    // On an open form the call changes nothing, and a different owner passed here is ignored.
    if (IsOpen())
        return true;
    if (!Forms_RegisterClasses())
        return false;
    FormState &s = *state_;
    // Ownership works between top-level windows, so the handle of a child control is raised to its
    // root window first.
    s.owner = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    // Defaults go into the working copy, leaving the definition as given. Font and brush must be
    // ready before the window and its controls are created.
    s.fontSpec = s.def.font;
    if (s.fontSpec.face.empty())
        s.fontSpec.face = "宋体";
    if (s.fontSpec.pointSize <= 0)
        s.fontSpec.pointSize = 9;
    s.font.Reset(Forms_CreateFont(s.fontSpec));
    s.backBrush.Reset(CreateSolidBrush(s.def.backColour != kDefaultColour ? s.def.backColour : Forms_WindowColour()));

    DWORD exStyle = 0;
    if (s.def.flags & FormFlag::Topmost)
        exStyle |= WS_EX_TOPMOST;
    if (s.def.flags & FormFlag::NoTaskbar)
        exStyle |= WS_EX_TOOLWINDOW;
    if (s.def.border == FormBorder::FixedDialog)
        exStyle |= WS_EX_DLGMODALFRAME;
    POINT at = StartPosition(s.def, s.owner);
    // The state travels as the creation parameter, so the window procedure can pick it up from the
    // CREATESTRUCT while this call is still running.
    HWND hwnd = CreateWindowExA(exStyle, kFormClass, s.def.title.c_str(), FormStyle(s.def.border), at.x, at.y,
                                s.def.width, s.def.height, s.owner, nullptr, GetModuleHandleA(nullptr), &s);
    if (hwnd == nullptr)
        return false;
    for (auto &record : s.controls)
    {
        // What the last opening left behind goes with its windows.
        record->pages.clear();
        record->picture.Clear();
        record->buttonImage.Reset();
        record->cellImages.Reset();
        record->swallowChar = false;
    }
    // Table order puts a parent's window before those of its children. A control that fails is
    // only logged; the form still opens without it.
    for (auto &record : s.controls)
        if (!Forms_CreateControl(s, *record))
            OutputDebugStringA(("forms: could not create " + record->def.name).c_str());
    s.created = true;
    if (s.onCreated)
        Forms_Fire(s.onCreated);
    // The created handler may already have closed the form, so the open state is tested again here
    // and once more for the result.
    if (IsOpen())
    {
        RECT client;
        GetClientRect(hwnd_, &client);
        // A client rectangle starts at 0,0, so right and bottom are the size. It is stored before
        // the handler runs.
        s.lastClientWidth = client.right;
        s.lastClientHeight = client.bottom;
        if (s.onResized)
            Forms_Fire(s.onResized);
    }
    return IsOpen();
}

bool Form::Show(HWND owner)
{
    if (!Create(owner))
        return false;
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
    return true;
}

bool Form::ShowModal(HWND owner)
{
    if (!Create(owner))
        return false;
    FormState &s = *state_;
    s.modal = true;
    // An owner that is already disabled, for instance by an outer modal form, is left alone and
    // not marked, so closing this form does not enable it too early.
    if (s.owner != nullptr && IsWindowEnabled(s.owner))
    {
        EnableWindow(s.owner, FALSE);
        s.ownerDisabled = true;
    }
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
    while (IsOpen())
    {
        MSG msg;
        // The null filter takes messages for every window of the thread, so other forms keep
        // painting and their timers keep firing during the modal loop.
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0)
        {
            // WM_QUIT ends this loop too, and GetMessage has removed it from the queue. It is
            // posted again with the same exit code so that the enclosing loop also stops.
            Destroy();
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1)
            break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    s.modal = false;
    return true;
}

void Form::Hide()
{
    if (IsOpen())
        ShowWindow(hwnd_, SW_HIDE);
}

void Form::Close()
{
    if (IsOpen())
        SendMessageA(hwnd_, WM_CLOSE, 0, 0);
}

void Form::Destroy()
{
    if (!IsOpen())
        return;
    // The owner must be enabled before the window goes. Otherwise Windows finds it disabled and
    // may activate a window of another program instead.
    if (state_->ownerDisabled && IsWindow(state_->owner))
    {
        state_->ownerDisabled = false;
        EnableWindow(state_->owner, TRUE);
    }
    DestroyWindow(hwnd_);
}

bool Form::IsVisible() const
{
    return IsOpen() && IsWindowVisible(hwnd_);
}

// ---- Window

std::string Form::Title() const
{
    if (!IsOpen())
        return state_->def.title;
    int length = GetWindowTextLengthA(hwnd_);
    // The extra character makes room for the terminator. The length reported beforehand may be
    // larger than the text, so the count really copied trims the string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hwnd_, &text[0], length + 1)));
    return text;
}

void Form::SetTitle(const std::string &title)
{
    // Kept in the definition as well, so a title set while the form is closed is used by the next
    // Create.
    state_->def.title = title;
    if (IsOpen())
        SetWindowTextA(hwnd_, title.c_str());
}

int Form::Left() const
{
    return WindowRect(hwnd_).left;
}
int Form::Top() const
{
    return WindowRect(hwnd_).top;
}
int Form::Width() const
{
    RECT r = WindowRect(hwnd_);
    return r.right - r.left;
}
int Form::Height() const
{
    RECT r = WindowRect(hwnd_);
    return r.bottom - r.top;
}

int Form::ClientWidth() const
{
    RECT r{};
    if (IsOpen())
        GetClientRect(hwnd_, &r);
    return r.right;
}

int Form::ClientHeight() const
{
    RECT r{};
    if (IsOpen())
        GetClientRect(hwnd_, &r);
    return r.bottom;
}

void Form::Move(int left, int top)
{
    if (IsOpen())
        SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Resize(int width, int height)
{
    if (IsOpen())
        SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Form::IsTopmost() const
{
    return IsOpen() && (GetWindowLongPtrA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Form::SetTopmost(bool topmost)
{
    // SWP_NOZORDER must not be added here: it would make Windows ignore the topmost handle.
    if (IsOpen())
        SetWindowPos(hwnd_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetShape(HRGN region)
{
    if (!IsOpen())
    {
        if (region != nullptr)
            DeleteObject(region);
        return;
    }
    // The window owns the region from here on, also when the call fails.
    if (!SetWindowRgn(hwnd_, region, TRUE) && region != nullptr)
        DeleteObject(region);
}

void Form::BeginDrag()
{
    if (!IsOpen())
        return;
    // The control that received the button-down may hold the mouse capture, which would keep the
    // move from starting. The send returns only when the drag has ended.
    ReleaseCapture();
    SendMessageA(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// ---- Timers

bool Form::StartTimer(const std::string &timer, int intervalMs)
{
    if (!IsOpen())
        return false;
    FormState &s = *state_;
    auto found = s.timerIds.find(timer);
    UINT_PTR id;
    if (found == s.timerIds.end())
    {
        // StopTimer leaves the name and its id in the maps, so the count keeps growing and a
        // restarted timer gets its old id back.
        id = kFirstTimerId + s.timerIds.size();
        s.timerIds.emplace(timer, id);
        s.timerNames.emplace(id, timer);
    }
    else
        id = found->second;
    // The lower bound of 1 keeps a negative interval from turning into a huge unsigned one.
    // Setting a running id again restarts its interval.
    if (SetTimer(hwnd_, id, static_cast<UINT>(std::max(intervalMs, 1)), nullptr) == 0)
        return false;
    s.timerRunning[id] = true;
    return true;
}

bool Form::StopTimer(const std::string &timer)
{
    if (!IsOpen())
        return false;
    auto found = state_->timerIds.find(timer);
    // A timer that was never started counts as stopped, so this is a success.
    if (found == state_->timerIds.end())
        return true;
    KillTimer(hwnd_, found->second);
    state_->timerRunning.erase(found->second);
    return true;
}

bool Form::IsTimerRunning(const std::string &timer) const
{
    // Running means having an entry in timerRunning; a stopped timer still has its id.
    auto found = state_->timerIds.find(timer);
    return IsOpen() && found != state_->timerIds.end() && state_->timerRunning.count(found->second) != 0;
}

int Forms_ScreenWidth()
{
    return GetSystemMetrics(SM_CXSCREEN);
}
int Forms_ScreenHeight()
{
    return GetSystemMetrics(SM_CYSCREEN);
}
COLORREF Forms_WindowColour()
{
    return GetSysColor(COLOR_BTNFACE);
}
