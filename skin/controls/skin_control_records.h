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
    // The painter draws the caption of an image button only when this is not 0.
    int32_t captionShown = 0;
    // The button's window text.
    std::string caption;
    // Its window is made only when the button is registered with a tooltip text.
    ToolTip toolTip;
};

struct SkinEditRecord : SkinControlRecordHead
{
};

struct SkinListRecord : SkinControlRecordHead
{
};

struct SkinTrackBarRecord : SkinControlRecordHead
{
};

struct SkinProgressRecord : SkinControlRecordHead
{
};

struct SkinComboRecord : SkinControlRecordHead
{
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
