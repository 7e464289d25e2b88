#pragma once
// The record of one skinned form and the records of its caption buttons and status items. A new record
// is zeroed, and every list but captionButtons holds its placeholder: one zeroed entry (window 0), which
// the first registration of a kind fills.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx_types.h"
#include "skin/controls/skin_control_records.h"
#include "skin/form/skin_frame_layer.h"
#include "skin/helpers/skin_tooltip.h"
#include "skin/manager/skin_child_record.h"
#include "skin/manager/skin_list.h"
#include "skin/manager/skin_settings.h"

enum class CaptionButtonKind : int32_t
{
    Close = 0,
    MaximizeRestore = 1,
    Minimize = 2,
    MainMenu = 3,
    Help = 4,
    Custom = 5,
};

struct CaptionButtonRecord
{
    int32_t width = 0;
    int32_t height = 0;
    // PNG image drawn on the button, and the one drawn instead while the form is maximized.
    std::vector<uint8_t> glyph;
    std::vector<uint8_t> alternateGlyph;
    CaptionButtonKind kind = CaptionButtonKind::Close;
    std::string toolTipText;
    // Code address of a custom button's routine, else 0.
    INT_PTR handler = 0;
    // The button in client coordinates.
    GfxRectF rect;
};

struct StatusItemRecord
{
    // Width in pixels; -1 stretches the item over the rest of the bar.
    int32_t width = 0;
    std::string text;
    // Picture drawn at the item's left; empty for none.
    std::vector<uint8_t> image;
    COLORREF textColour = 0;
};

// {left, top, width, height} in client coordinates.
struct SkinStripRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// A caption button's fade: the button and the step reached.
struct SkinButtonFade
{
    int32_t button = 0;
    int32_t step = 0;
};

// A background brush handed to a child control at WM_CTLCOLOR*, with the bitmap behind it (0 for the
// hollow brush). The form's record owns both.
struct SkinChildBrush
{
    HWND control = nullptr;
    HBRUSH brush = nullptr;
    HBITMAP bitmap = nullptr;
};

struct SkinFormRecord
{
    SkinFormRecord();
    SkinFormRecord(const SkinFormRecord &) = delete;
    SkinFormRecord &operator=(const SkinFormRecord &) = delete;

    HWND window = nullptr;
    int32_t captionHeight = 0;
    bool hasHelpButton = false;
    bool hasMenuButton = false;
    bool hasMinimizeBox = false;
    bool hasMaximizeBox = false;
    bool drawsTitle = false;
    bool captionGloss = false;
    WNDPROC previousProc = nullptr;
    // The form's own processed skin picture; empty: the form uses g_skinImageBytes.
    std::vector<uint8_t> formImage;
    SkinImageMode formImageMode = SkinImageMode::TopLeft;
    COLORREF averageColour = 0;
    SkinList<CaptionButtonRecord> captionButtons;
    SkinStripRect captionStrip;
    HBITMAP captionBandOldBitmap = nullptr;
    HBITMAP captionBandBitmap = nullptr;
    HBITMAP statusBandOldBitmap = nullptr;
    HBITMAP statusBandBitmap = nullptr;
    bool isMaximized = false;
    bool isMinimized = false;
    int32_t minTrackWidth = 0;
    int32_t minTrackHeight = 0;
    int32_t maxTrackWidth = 0;
    int32_t maxTrackHeight = 0;
    bool resizable = false;
    bool hasCaption = false;
    COLORREF titleColour = 0;
    COLORREF titleHaloColour = 0;
    std::string titleFontName;
    int32_t titleFontSize = 0;
    bool titleBold = false;
    // Caption button under the mouse, 0 for none.
    int32_t hoveredButton = 0;
    HotChildKind hotChildKind = HotChildKind::HotButton;
    HWND hotEditParent = nullptr;
    // Code addresses of the help and main-menu buttons' routines; 0 for none.
    INT_PTR helpHandler = 0;
    INT_PTR menuHandler = 0;
    // Tool i belongs to caption button i.
    ToolTip toolTip;
    // Height of the status bar, 0 for none.
    int32_t statusHeight = 0;
    GfxRect statusRect;
    SkinList<StatusItemRecord> statusItems;
    SkinList<GfxRect> statusItemRects;
    bool statusInverseText = false;
    bool statusGlow = false;
    COLORREF statusTextColour = 0;
    COLORREF statusGlowColour = 0;
    std::string statusFontName;
    int32_t statusFontSize = 0;
    SkinList<SkinButtonRecord> buttons;
    SkinList<SkinEditRecord> edits;
    SkinList<SkinListRecord> listControls;
    SkinList<SkinTrackBarRecord> trackBars;
    SkinList<SkinProgressRecord> progressBars;
    SkinList<SkinComboRecord> comboBoxes;
    SkinList<SkinUpDownRecord> upDowns;
    SkinList<SkinHeaderRecord> headers;
    SkinList<SkinKeyedContainerRecord> keyedContainers;
    // The next WM_PAINT recomposes the whole form.
    bool fullRedraw = false;
    HDC composedDc = nullptr;
    // Background and border of the last full redraw, reused while their inputs stay the same.
    SkinFrameLayer frameLayer;
    HDC captionBandDc = nullptr;
    HDC statusBandDc = nullptr;
    // Hot tracking of the control skins: list positions of the child last painted hot and of the one
    // that last had the mouse.
    int32_t hotChildPainted = 0;
    int32_t hotChildWindow = 0;
    SkinList<SkinChildRecord> containers;
    // Windows docked directly on the form.
    SkinList<DockedChildEntry> dockedChildren;
    bool mouseInside = false;
    SkinButtonFade fadeIn;
    SkinButtonFade fadeOut;
    bool fadeTimerOn = false;
    // The last brush pair handed to each control by the form and its containers; freed at the form's
    // WM_DESTROY, while the controls still exist.
    std::vector<SkinChildBrush> childBrushes;
};
