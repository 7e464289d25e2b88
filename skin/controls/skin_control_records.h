#pragma once
// Records of the per-kind lists of a skinned form. Each starts with the common head; a list's
// placeholder record has window 0.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/helpers/skin_tooltip.h"

// The kind of the child control last painted in its hot look, kept in its form record.
enum class HotChildKind : int32_t
{
    HotButton = 0,
    HotEdit = 1,
    HotTrackBar = 2,
    HotCombo = 3,
    HotListControl = 4,
    HotUpDown = 8,
    HotHeader = 9,
};

enum class SkinButtonKind : int32_t
{
    PushButton = 0,
    ImageButton = 1,
    FourStateButton = 3,
    AutoRadioButton = 4,
    CheckBox = 5,
};

// The head of every per-kind record: the control and the window procedure its skin replaced.
struct SkinControlRecordHead
{
    HWND window = nullptr;
    WNDPROC previousProc = nullptr;
};

// One skinned button of any kind. Pictures are whole image files as bytes; empty means none.
struct SkinButtonRecord : SkinControlRecordHead
{
    SkinButtonKind kind = SkinButtonKind::PushButton;
    std::vector<uint8_t> normalImage;
    std::vector<uint8_t> hotImage;
    std::vector<uint8_t> pressedImage;
    std::vector<uint8_t> disabledImage;
    // An image button's layout: nonzero puts the picture left of the caption, 0 puts it above.
    int32_t imageLeftOfCaption = 0;
    // The button's window text.
    std::string caption;
    // 1 from WM_SETFOCUS to WM_KILLFOCUS.
    int32_t focused = 0;
    // Its window is made only when the button is registered with a tooltip text.
    ToolTip toolTip;
    // The caption font, read by the installers; empty and 0 for a button no installer saw.
    std::string fontName;
    int32_t fontSize = 0;
    int32_t fontStyle = 0;
};

struct SkinEditRecord : SkinControlRecordHead
{
    // 1 from WM_SETFOCUS to WM_KILLFOCUS.
    int32_t focused = 0;
    // 1 from WM_LBUTTONDOWN to WM_LBUTTONUP.
    int32_t leftButtonDown = 0;
};

struct SkinListRecord : SkinControlRecordHead
{
    // 1 from WM_SETFOCUS to WM_KILLFOCUS.
    int32_t focused = 0;
    // 1 from the hover repaint to WM_MOUSELEAVE.
    int32_t hot = 0;
    // 1 from an arrow key's WM_KEYDOWN to the next WM_KEYUP.
    int32_t arrowKeyDown = 0;
};

// Where a track bar's ticks lie, from its style at installation.
enum class SkinTickStyle : int32_t
{
    TopOrLeft = 0,
    BottomOrRight = 1,
    Both = 2,
    None = 3,
};

// The style fields are read once, at installation.
struct SkinTrackBarRecord : SkinControlRecordHead
{
    int32_t vertical = 0;
    SkinTickStyle tickStyle = SkinTickStyle::TopOrLeft;
    // 1 while the bar is painted in its hot look.
    int32_t hot = 0;
    int32_t selectionRange = 0;
};

struct SkinProgressRecord : SkinControlRecordHead
{
    // PBS_VERTICAL at installation; a later style change is not followed.
    int32_t vertical = 0;
};

struct SkinComboRecord : SkinControlRecordHead
{
    // 1 from WM_SETFOCUS to WM_KILLFOCUS.
    int32_t focused = 0;
};

// Which half of an up-down control: the upper or left one, the lower or right one.
enum class UpDownHalf : int32_t
{
    None = -1,
    First = 0,
    Second = 1,
};

struct SkinUpDownRecord : SkinControlRecordHead
{
    // 1 while the control is painted in its hot look.
    int32_t hot = 0;
    // The half under the mouse at the last hover repaint.
    UpDownHalf hotHalf = UpDownHalf::First;
    // 1 from WM_LBUTTONDOWN to WM_LBUTTONUP.
    int32_t pressed = 0;
    // UDS_HORZ at installation.
    int32_t horizontal = 0;
    // lParam of the last WM_LBUTTONDOWN or WM_LBUTTONUP: client x and y in the signed 16-bit halves.
    int32_t lastButtonPoint = 0;
};

// Items are numbered from 1, 0 meaning none. The style, font and image list are read at installation.
struct SkinHeaderRecord : SkinControlRecordHead
{
    // 1 while the mouse is over an item.
    int32_t mouseInside = 0;
    // The item under the mouse, and the hot item the header was last painted with.
    int32_t hotItem = 0;
    int32_t paintedHotItem = 0;
    // HDS_BUTTONS: the items show hover and pressed looks.
    int32_t hasButtons = 0;
    // The item under the mouse at WM_LBUTTONDOWN, 0 after WM_LBUTTONUP.
    int32_t pressedItem = 0;
    // 1 from WM_LBUTTONDOWN to WM_LBUTTONUP.
    int32_t buttonDown = 0;
    std::string fontName;
    int32_t fontStyle = 0;
    int32_t fontSize = 0;
    // The header's own image list (its owner keeps it); nullptr for none.
    HIMAGELIST imageList = nullptr;
};

struct SkinKeyedContainerRecord : SkinControlRecordHead
{
    // Pixels of this colour (0x00BBGGRR) in the control's own drawing show the skin's background.
    COLORREF keyColour = 0;
};
