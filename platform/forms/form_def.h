#pragma once
// Form and control tables: what a form looks like before it is created. Texts are code page 936,
// geometry is in pixels, colours are 0x00BBGGRR.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

enum class ControlKind
{
    Label,            // "Static" with SS_NOTIFY; mouse button down/up events
    TransparentLabel, // as Label, drawn without a background over whatever lies beneath
    Button,           // "Button", push button; click
    ImageButton,      // "Button", push button showing a picture (Control::SetPicture); click
    CheckBox,         // "Button", BS_AUTOCHECKBOX; click
    RadioButton,      // "Button", BS_AUTORADIOBUTTON; click; grouped with its radio siblings
    ComboBox,         // "ComboBox", drop-down list (CBS_DROPDOWNLIST); selection changed
    Edit,             // "Edit"; key down (can consume the key)
    ListView,         // "SysListView32", LVS_REPORT; columns, cells, rows; row click, right click, selection
    TabControl,       // "SysTabControl32"; its TabPage children are the pages, in table order
    TabPage,          // container of our own class; parent must be a TabControl; text is the tab title
    ProgressBar,      // "msctls_progress32"
    TrackBar,         // "msctls_trackbar32"
    UpDown,           // "msctls_updown32"
    PictureBox,       // "Static" with SS_NOTIFY showing a JPEG/ICO/BMP/GIF/PNG picture; container
    Frame,            // "Static" with SS_NOTIFY, a plain shape frame; container
    GroupBox,         // "Button" with BS_GROUPBOX; container
    Host,             // container of our own class that takes mouse input: host of self-drawn controls
};

// Control flags, or-ed into ControlDef::flags.
namespace CtlFlag
{
constexpr unsigned Hidden = 1u << 0;
constexpr unsigned Disabled = 1u << 1;
constexpr unsigned Checked = 1u << 2;          // check boxes and radio buttons
constexpr unsigned NewGroup = 1u << 3;         // this radio starts a new group even after a radio
constexpr unsigned MultiLine = 1u << 4;        // edit boxes
constexpr unsigned ReadOnly = 1u << 5;         // edit boxes
constexpr unsigned NoBorder = 1u << 6;         // edit boxes and list views have a sunken border unless set
constexpr unsigned Border = 1u << 7;           // labels, picture boxes, frames, hosts: a thin border
constexpr unsigned AlignCentre = 1u << 8;      // labels, edit boxes
constexpr unsigned AlignRight = 1u << 9;       // labels, edit boxes
constexpr unsigned FullRowSelect = 1u << 10;   // list views
constexpr unsigned GridLines = 1u << 11;       // list views
constexpr unsigned NoColumnHeaders = 1u << 12; // list views
constexpr unsigned MultiSelect = 1u << 13;     // list views (single selection otherwise)
constexpr unsigned NoTabHeaders = 1u << 14;    // tab controls: pages cover the whole control, switched from code
constexpr unsigned StretchPicture = 1u << 15;  // picture boxes: the picture fills the box (natural size otherwise)
} // namespace CtlFlag

// Means "not set": the kind's or the parent's default colour.
constexpr COLORREF kDefaultColour = 0xFFFFFFFFu;

// A font by face name and point size. An empty face means "the form's font".
struct FontSpec
{
    FontSpec(std::string face = {}, int pointSize = 0, bool bold = false, bool italic = false, bool underline = false,
             bool strikeOut = false)
        : face(std::move(face)), pointSize(pointSize), bold(bold), italic(italic), underline(underline),
          strikeOut(strikeOut)
    {
    }

    std::string face;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct ListColumn
{
    ListColumn(std::string title = {}, int width = 80) : title(std::move(title)), width(width)
    {
    }

    std::string title;
    int width = 80;
};

// One row of a form's control table. Parent is the name of a container defined earlier in the
// table (a picture box, frame, group box, tab page or host), or "" for the form itself.
// Left and top are relative to the parent's client area. Trailing arguments may be left out:
//   {ControlKind::Label, "日文显示标签", "Pocketlet图片框", 72, 8, 540, 32, "", 0, {"宋体", 12}}
struct ControlDef
{
    ControlDef() = default;
    ControlDef(ControlKind kind, std::string name, std::string parent = {}, int left = 0, int top = 0, int width = 0,
               int height = 0, std::string text = {}, unsigned flags = 0, FontSpec font = {},
               COLORREF textColour = kDefaultColour, COLORREF backColour = kDefaultColour,
               std::vector<std::string> items = {}, int selected = -1, std::vector<ListColumn> columns = {})
        : kind(kind), name(std::move(name)), parent(std::move(parent)), left(left), top(top), width(width),
          height(height), text(std::move(text)), flags(flags), font(std::move(font)), textColour(textColour),
          backColour(backColour), items(std::move(items)), selected(selected), columns(std::move(columns))
    {
    }

    ControlKind kind = ControlKind::Label;
    std::string name;
    std::string parent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;   // caption, label text, edit text, tab title
    unsigned flags = 0; // CtlFlag bits
    FontSpec font;      // empty face: the form's font
    COLORREF textColour = kDefaultColour;
    COLORREF backColour = kDefaultColour;
    std::vector<std::string> items;  // combo box entries
    int selected = -1;               // combo box entry selected at creation
    std::vector<ListColumn> columns; // list view columns
};

enum class FormBorder
{
    None,        // a pop-up without caption or border (shaped windows, bars)
    Fixed,       // caption with close and minimize boxes, not resizable
    FixedDialog, // caption with a close box only, not resizable
    Sizable,     // caption, minimize and maximize boxes, resizable
    Skinned,     // a pop-up with minimize and maximize boxes but no caption or thick frame: the skin engine
                 // draws the whole frame and resizes it by SC_SIZE with a WMSZ edge
};

enum class FormStart
{
    Manual,       // left and top as given (screen coordinates)
    CentreScreen, // centred in the work area
    CentreOwner,  // centred over the owner (the work area without one)
};

namespace FormFlag
{
constexpr unsigned Topmost = 1u << 0;   // always on top from creation
constexpr unsigned NoTaskbar = 1u << 1; // tool window: no task bar button
} // namespace FormFlag

// The form itself. Width and height are the outer size of the window. Trailing arguments may be left out.
struct FormDef
{
    FormDef(std::string title = {}, int width = 400, int height = 300, FormBorder border = FormBorder::Sizable,
            FormStart start = FormStart::CentreScreen, int left = 0, int top = 0, unsigned flags = 0,
            FontSpec font = {"宋体", 9}, COLORREF backColour = kDefaultColour)
        : title(std::move(title)), width(width), height(height), border(border), start(start), left(left), top(top),
          flags(flags), font(std::move(font)), backColour(backColour)
    {
    }

    std::string title;
    int width = 400;
    int height = 300;
    FormBorder border = FormBorder::Sizable;
    FormStart start = FormStart::CentreScreen;
    int left = 0;
    int top = 0;
    unsigned flags = 0;                   // FormFlag bits
    FontSpec font{"宋体", 9};             // default font of the controls
    COLORREF backColour = kDefaultColour; // default: the system's window colour (Forms_WindowColour)
};
