#pragma once
// What the run time's own files share: the record behind each Control and the state behind each Form.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/gdi_handle.h"
#include "platform/forms/picture_bitmap.h"

constexpr char kFormClass[] = "QuendleForm";
constexpr char kTabPageClass[] = "QuendleTabPage";
constexpr char kHostClass[] = "QuendleHost";
// Height of a combo box's drop-down list, added to its closed height.
constexpr int kComboDropHeight = 200;

struct ControlRecord
{
    ControlDef def;
    FormState *form = nullptr;
    ControlRecord *parent = nullptr; // nullptr: on the form
    HWND hwnd = nullptr;
    WNDPROC previousProc = nullptr;
    int radioGroup = 0;                 // radios: their group's number, 0 otherwise
    bool groupMark = false;             // carries WS_GROUP
    std::vector<ControlRecord *> pages; // tab controls: their pages in order

    FontSpec font;            // current font (face and size filled in)
    GdiObject<HFONT> ownFont; // nullptr: the form's font
    COLORREF textColour = kDefaultColour;
    COLORREF backColour = kDefaultColour;
    GdiObject<HBRUSH> backBrush; // brush of backColour when set
    PictureBitmap picture;
    GdiObject<HBITMAP> buttonImage; // image buttons: the picture as the button shows it
    // Picture boxes: what they show, of faceSize, as the background of the radios and check boxes on them.
    // Made on first use, dropped when the picture or the colour changes.
    GdiObject<HBITMAP> faceBitmap;
    GdiObject<HBRUSH> faceBrush;
    SIZE faceSize{};
    ImageList cellImages;
    bool swallowChar = false; // a consumed key-down: drop its character

    FormHandler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    KeyHandler onKeyDown;
    IndexHandler onSelectionChanged;
    IndexHandler onRowClick;
    IndexHandler onRowRightClick;
};

struct FormState
{
    Form *form = nullptr;
    FormDef def;
    std::vector<std::unique_ptr<ControlRecord>> controls; // table order
    std::unordered_map<std::string, ControlRecord *> byName;

    FormHandler onCreated;
    FormHandler onResized;
    CloseHandler onClose;
    std::map<std::string, FormHandler> timerHandlers;
    std::map<std::string, UINT_PTR> timerIds;
    std::map<UINT_PTR, std::string> timerNames;
    std::map<UINT_PTR, bool> timerRunning;

    HWND owner = nullptr;
    bool modal = false;
    bool ownerDisabled = false;
    bool created = false; // Created has run for this opening
    bool quitOnDestroy = false;
    int lastClientWidth = -1;
    int lastClientHeight = -1;
    FontSpec fontSpec;
    GdiObject<HFONT> font;
    GdiObject<HBRUSH> backBrush;

    HWND Hwnd() const
    {
        return form->hwnd_;
    }
    void SetHwnd(HWND hwnd)
    {
        form->hwnd_ = hwnd;
    }
    ControlRecord *Find(const std::string &name) const;
};

// The record of one of our controls, nullptr for other windows.
ControlRecord *Forms_RecordOf(HWND hwnd);
// The state of one of our forms, nullptr for other windows.
FormState *Forms_StateOf(HWND hwnd);

// Window classes of the run time; registered once by Forms_Startup (and on first use).
bool Forms_RegisterClasses();
LRESULT CALLBACK Forms_FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK Forms_ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Creates the window of one record under its parent (already created) and subclasses it.
bool Forms_CreateControl(FormState &form, ControlRecord &record);
// Radio groups and group marks of a whole table, before creation.
void Forms_AssignRadioGroups(FormState &form);
// Kinds that pass their children's notifications on to the form.
bool Forms_IsContainer(ControlKind kind);

// Paints what a picture box shows (its background, then its picture) into a caller's DC.
void Forms_PaintPicture(const ControlRecord &pictureBox, HDC dc);
// The background of a radio or check box standing on a picture box with a picture: that box's face, its
// origin set in dc so that the face lines up with the box. nullptr on anything else. The brush stays the box's.
HBRUSH Forms_FaceBrush(const ControlRecord &button, HDC dc);
// Drops the face a picture box made for its buttons (its picture, size or colour changed).
void Forms_DropFace(ControlRecord &pictureBox);

// Tab controls: sizes the pages to the display area and shows page `index` only.
void Forms_LayoutPages(ControlRecord &tab);
void Forms_ShowPage(ControlRecord &tab, int index);

// The brush and colour a control's background takes: its own, else its nearest container's,
// else the form's.
HBRUSH Forms_EffectiveBackBrush(const ControlRecord &record);
COLORREF Forms_EffectiveBackColour(const ControlRecord &record);
// The font that `font` describes (point size at the screen's resolution). Caller owns it.
HFONT Forms_CreateFont(const FontSpec &font);

// Calls a handler through a copy, so that the handler may replace itself.
template <typename Handler, typename... Args> auto Forms_Fire(const Handler &handler, Args &&...args)
{
    Handler copy = handler;
    return copy(std::forward<Args>(args)...);
}

// The record of each control window and the state of each form window the run time made, set at its
// creation and dropped at its WM_NCDESTROY. A table of the process: a window property would cost a round
// trip to the Wine server on every message.
void Forms_RegisterControl(HWND hwnd, ControlRecord *record);
void Forms_RegisterForm(HWND hwnd, FormState *state);
void Forms_Unregister(HWND hwnd);
