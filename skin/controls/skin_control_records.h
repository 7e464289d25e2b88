#pragma once
// Records of the per-kind lists of a skinned form. Each starts with the common head; a list's
// placeholder record has window 0. The kinds' own fields follow as each control skin is completed.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/core/skin_tooltip.h"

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
    int32_t captionShown = 0;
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

struct SkinUpDownRecord : SkinControlRecordHead
{
};

struct SkinHeaderRecord : SkinControlRecordHead
{
};

struct SkinKeyedContainerRecord : SkinControlRecordHead
{
};
