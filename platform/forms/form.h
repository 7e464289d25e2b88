#pragma once
// A window built from a table of named controls, with event handlers attached by control name.
//
//   // The table: kind, name, parent ("" = the form), left, top, width, height, text, flags, font...
//   static const std::vector<ControlDef> kBarControls = {
//       {ControlKind::PictureBox, "Pocketlet图片框", "", 0, 0, 629, 80},
//       {ControlKind::Label, "日文显示标签", "Pocketlet图片框", 72, 8, 540, 32, "", 0, {"宋体", 12}},
//       {ControlKind::ComboBox, "朗读次数组合框", "Pocketlet图片框", 8, 48, 48, 20, "", 0, {}, kDefaultColour,
//        kDefaultColour, {"1", "2", "3"}, 0},
//       {ControlKind::ListView, "逐句跟读顺序列表框", "", 0, 0, 100, 100, "", CtlFlag::Hidden, {}, kDefaultColour,
//        kDefaultColour, {}, -1, {{"biaoshi", 100}}},
//   };
//   Form bar(FormDef{"Pocketlet", 629, 80, FormBorder::None, FormStart::Manual, 0, 0, FormFlag::Topmost},
//            kBarControls);
//
//   // Handlers: plain routines or lambdas over the program state.
//   bar.OnCreated(Compact_OnCreate);
//   bar.OnMouseDown("Pocketlet图片框", [](const MouseEvent &e) { if (e.button == MouseButton::Right) ...; });
//   bar.OnSelectionChanged("朗读次数组合框", [](int) { Compact_OnRepeatCombo(); });
//   bar.OnTimer("逐句跟读自动下一题时钟", Compact_OnNextTimer);
//   bar.OnKeyDown("打字输入框", [](int key) { return key == VK_RETURN; });   // true: the edit never sees it
//
//   // Controls by name (a hash lookup; keep the Control if it is used often).
//   bar["日文显示标签"].SetText(jp);
//   int rows = bar["逐句跟读顺序列表框"].RowCount();
//   bar.StartTimer("逐句跟读自动下一题时钟", 1500);    // starting a running timer restarts it
//
//   // Program start: Forms_Startup(); Forms_Run(bar) shows the form and runs the message loop.
//   // A modal form: courseWindow.ShowModal(bar.Handle()) returns once courseWindow has closed.
//
// Every event runs on the GUI thread inside the message loop, one at a time. A handler may close
// or re-open forms and start or stop timers; it must not destroy the Form object whose event runs.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form_def.h"

struct FormState;

enum class MouseButton
{
    Left,
    Right,
    Middle,
};

// A mouse button going down or up on a control; x and y are in the control's client coordinates.
struct MouseEvent
{
    MouseButton button = MouseButton::Left;
    int x = 0;
    int y = 0;
    bool shift = false;
    bool control = false;
};

using FormHandler = std::function<void()>;
using CloseHandler = std::function<void(bool &cancel)>; // set cancel to keep the form open
using MouseHandler = std::function<void(const MouseEvent &)>;
using KeyHandler = std::function<bool(int virtualKey)>; // true consumes the key (and its character)
using IndexHandler = std::function<void(int index)>;    // a row, an entry or a page, 0-based; -1 none

class Form
{
public:
    Form(FormDef form, std::vector<ControlDef> controls);
    ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // ---- Events. Attaching to an unknown control name returns false and attaches nothing.
    // Created runs after every control exists, before the form is shown.
    void OnCreated(FormHandler handler);
    // Resized runs once right after Created, then on every change of the client size (not on minimizing).
    void OnResized(FormHandler handler);
    // Close runs for the close box, Alt+F4 and Close(); it can cancel.
    void OnClose(CloseHandler handler);
    void OnTimer(const std::string &timer, FormHandler handler);
    // Buttons, image buttons, check boxes (after the check changed) and radio buttons.
    bool OnClick(const std::string &control, FormHandler handler);
    // Any control that receives the mouse (labels, picture boxes, frames, hosts, ...).
    bool OnMouseDown(const std::string &control, MouseHandler handler);
    bool OnMouseUp(const std::string &control, MouseHandler handler);
    bool OnKeyDown(const std::string &control, KeyHandler handler);
    // Combo box: the chosen entry; list view: a row that became selected; tab control: the page
    // now shown (after a click on its header).
    bool OnSelectionChanged(const std::string &control, IndexHandler handler);
    // List view: left and right click; the row under the mouse, -1 beside the rows.
    bool OnRowClick(const std::string &control, IndexHandler handler);
    bool OnRowRightClick(const std::string &control, IndexHandler handler);

    // ---- Controls.
    Control operator[](const std::string &name) const; // a null Control for an unknown name, see unknown_control_hook.h
    bool Has(const std::string &name) const;

    // ---- Life cycle. Create builds the window and its controls hidden and runs Created; the
    // others create it first when it is not open. Owner is the owning window or nullptr.
    // Returns false when the window could not be created.
    bool Create(HWND owner = nullptr);
    bool Show(HWND owner = nullptr);
    // Disables the owner and runs a message loop until this form has closed.
    // Returns false when the window could not be created.
    bool ShowModal(HWND owner);
    void Hide();
    // As the close box: the close handler may cancel. Destroy closes without asking.
    void Close();
    void Destroy();
    bool IsOpen() const
    {
        return hwnd_ != nullptr;
    }
    bool IsVisible() const;
    HWND Handle() const
    {
        return hwnd_;
    }

    // ---- Window. Outer size and screen position; client size.
    std::string Title() const;
    void SetTitle(const std::string &title);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void Move(int left, int top);
    void Resize(int width, int height);
    bool IsTopmost() const;
    void SetTopmost(bool topmost);
    // Cuts the window to a region in window coordinates; the form takes ownership. nullptr removes it.
    void SetShape(HRGN region);
    // Cuts the window to the pixels of a picture box's picture that differ from `key` by more than
    // `tolerance` in some channel. Returns false when the control shows no picture.
    bool SetShapeFromPicture(const Control &pictureBox, COLORREF key, int tolerance = 24);
    // Starts moving the window with the mouse as if its caption were pressed (call from a button-down).
    void BeginDrag();

    // ---- Named timers; Start and Stop return false while the form is not open.
    bool StartTimer(const std::string &timer, int intervalMs);
    bool StopTimer(const std::string &timer);
    bool IsTimerRunning(const std::string &timer) const;

private:
    friend struct FormState;
    std::unique_ptr<FormState> state_;
    HWND hwnd_ = nullptr;
};

int Forms_ScreenWidth();
int Forms_ScreenHeight();
// The system's window background colour that forms use by default.
COLORREF Forms_WindowColour();
