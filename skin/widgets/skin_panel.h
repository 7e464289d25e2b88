#pragma once
// SkinPanel: turns a host window into a skinned surface. It subclasses the host and renders, into a back
// buffer that already holds what lies under the host, a shape with an optional edge glow, background
// picture, gradient overlay, image and text items and double border, then copies the buffer to the host.
// Every render publishes the buffer as the host's Wxk_Cj before it draws, so that the host's skinned
// children (a host with children is registered as a container and marked Wxk_Zpf) take their backgrounds
// from the panel. An animated picture may play inside a rectangle on a worker thread that draws straight
// onto the host's window DC. Items are numbered from 1; a number outside 1..count is refused. The host's
// WM_NCDESTROY stops the animation and resets the panel, which may then attach to another host and renders on
// that host's first paint. GUI thread only, except AnimationThread.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gfx_graphics.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_path.h"
#include "gfx/gfx_types.h"
#include "skin/draw/skin_draw.h"
#include "skin/thunk/skin_thunk.h"

// Shapes: 0 rectangle, 1 rounded rectangle (corner = edge size), 2 horizontal etched line, 3 vertical
// etched line, 4 ellipse.
enum PanelShape : int32_t
{
    PanelShape_Rectangle = 0,
    PanelShape_RoundRect = 1,
    PanelShape_HorizontalLine = 2,
    PanelShape_VerticalLine = 3,
    PanelShape_Ellipse = 4,
};

// Glow edges: 0 all four, 1 top, 2 bottom, 3 left, 4 right, 5 none (the content is the whole client area).
enum PanelEdgeSide : int32_t
{
    PanelEdgeSide_All = 0,
    PanelEdgeSide_Top = 1,
    PanelEdgeSide_Bottom = 2,
    PanelEdgeSide_Left = 3,
    PanelEdgeSide_Right = 4,
    PanelEdgeSide_None = 5,
};

// Picture layouts: 0 natural size at the content origin, 1 top right when narrower than the content,
// 2 centred, 3 stretched over the content, 4 tiled over the content.
enum PanelImageLayout : int32_t
{
    PanelImageLayout_Natural = 0,
    PanelImageLayout_TopRight = 1,
    PanelImageLayout_Centred = 2,
    PanelImageLayout_Stretch = 3,
    PanelImageLayout_Tile = 4,
};

// The animated picture and the rectangle every frame is stretched into (host client pixels).
struct PanelAnimation
{
    GfxImage image;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct PanelImageItem
{
    // Any picture GDI+ decodes, stretched to width x height at (x, y).
    std::vector<uint8_t> imageBytes;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct PanelTextItem
{
    std::string text;
    std::string fontName = kSkinDefaultFontName;
    float fontSize = 12.0f;
    // GDI+ FontStyle bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
    int32_t fontStyle = 0;
    COLORREF textColour = 0;
    int32_t glow = 0;
    // Wins over glow.
    int32_t halo = 0;
    COLORREF effectColour = 0xFFFFFF;
    // GDI+ StringAlignment: 0 near, 1 centre, 2 far.
    int32_t align = 0;
    int32_t lineAlign = 0;
    RECT rect{};
};

// The values a text item takes when added or changed; each one not given takes its default on add and
// stays as it was on a change (width and height are measured again, see SkinPanel::SetTextItem).
struct PanelTextOptions
{
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<COLORREF> textColour;
    std::optional<int> fontStyle;
    std::optional<int> align;
    std::optional<int> lineAlign;
    std::optional<int> glow;
    std::optional<COLORREF> effectColour;
    std::optional<int> halo;
};

class SkinPanel
{
public:
    // A zeroed panel after Init; the stop and start events of the animation are made here.
    SkinPanel();
    ~SkinPanel();
    SkinPanel(const SkinPanel &) = delete;
    SkinPanel &operator=(const SkinPanel &) = delete;

    // dirty = 1 and both thunks built again, replacing those held.
    void Init();
    // The host's window procedure, reached through windowProcThunk.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The animation's thread procedure, reached through threadThunk; `data` is not read.
    DWORD AnimationThread(void *data);

    // Stores the look, registers a host that has a child (while child skinning is on) as a container that
    // does not paint itself with Wxk_Zpf and Mb_zpf, then subclasses the host. Neither renders nor
    // invalidates. Returns the host's previous procedure; nullptr and nothing done while attached.
    WNDPROC Attach(HWND host, int shape = PanelShape_RoundRect, int edgeSide = PanelEdgeSide_None, int border = 0,
                   COLORREF lineColour = 0, const std::vector<uint8_t> &imageBytes = {}, int imageLayout = 0);
    // 1 when the window has a child window.
    static int HasChildWindow(HWND window);
    // Values not given stay; alphas keep their low byte. No repaint.
    void SetGradient(std::optional<int> mode = std::nullopt, std::optional<COLORREF> colour1 = std::nullopt,
                     std::optional<int> alpha1 = std::nullopt, std::optional<COLORREF> colour2 = std::nullopt,
                     std::optional<int> alpha2 = std::nullopt);
    void SetEdge(int side, int size, COLORREF colour, int alpha);
    // No repaint; the border is not switched on.
    void SetBorderColour(std::optional<COLORREF> colour = std::nullopt, std::optional<int> alpha = std::nullopt);
    // The next WM_PAINT renders.
    void Invalidate();
    // Copies the whole buffer to `dc` around the host's opaque visible children; the DC stays the caller's
    // (its clip region loses the children).
    void Present(HDC dc);
    // A new back buffer with every layer, published in Wxk_Cj and copied to `dc`, or with `dc` 0 to a DC of
    // the host with its opaque visible children clipped out.
    void Render(HDC dc);
    // Restores what lies under the host and the panel picture inside `rect` of the buffer; `graphics` is
    // already created on the buffer when graphicsReady is nonzero. blit nonzero copies `rect` to the host.
    void RenderBackgroundRect(const RECT &rect, GfxGraphics &graphics, int graphicsReady, int blit = 0);
    void DrawEdgeGlow(GfxGraphics &graphics, int side);
    void DrawGradientOverlay(GfxGraphics &graphics, const GfxPath &path);
    // Releases the buffer, clears the look and frees the items; the handlers, the thunks and the animation
    // stay, and no window procedure is restored.
    void Reset();
    void BlitRect(HDC dc, const RECT &rect);
    HWND GetWindow() const;
    // The content rectangle of a width x height client by edgeSide and edgeSize; all 0 for other sides.
    GfxRectF ContentRect(int width, int height) const;

    // Items and animation (skin_panel_items.cpp, skin_panel_animation.cpp).
    void SetMouseEnterHandler(INT_PTR routine);
    void SetMouseLeaveHandler(INT_PTR routine);
    void SetBackgroundImage(const std::vector<uint8_t> &imageBytes, int layout = 0);
    // Nothing while an animation runs. The picture's own size is used for a size not given.
    void StartAnimation(const std::vector<uint8_t> &imageBytes, int x, int y, std::optional<int> width = std::nullopt,
                        std::optional<int> height = std::nullopt);
    // The old rectangle shows what lies under the host; the next frame is drawn at the new place.
    void MoveAnimation(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                       std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
    // Ends the thread and waits for it, then releases the DC, the picture and the graphics, and invalidates.
    void StopAnimation();
    // The new item number; 0 (nothing added) for empty bytes. The picture's size for a size not given.
    int AddImageItem(const std::vector<uint8_t> &imageBytes, int x, int y, std::optional<int> width = std::nullopt,
                     std::optional<int> height = std::nullopt, int draw = 0);
    int RedrawImageItem(int number);
    void SetImageItem(int number, const std::optional<std::vector<uint8_t>> &imageBytes = std::nullopt,
                      std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                      std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
    // withinRender 1: `graphics` draws into the buffer as part of a render. 0: the item's rectangle is
    // restored first and then copied to the host. The number must be valid.
    void DrawImageItem(int number, GfxGraphics &graphics, int withinRender);
    int GetImageItemCount() const;
    // The new item number. Width: the measured text; height: trunc(fontSize + 5). Not drawn.
    int AddTextItem(const std::string &text, const PanelTextOptions &options = {});
    int GetTextItemCount() const;
    // "" for a number outside 1..count.
    std::string GetTextItemText(int number = 1) const;
    int RedrawTextItem(int number);
    // 0 for a number outside 1..count. Width and height not given are measured again on the new font.
    int SetTextItem(int number, const std::optional<std::string> &text, const PanelTextOptions &change);
    void DrawTextItem(int number, GfxGraphics &graphics, int withinRender);

    WNDPROC oldWindowProc = nullptr;
    int32_t buttonDown = 0;
    int32_t dirty = 0;
    MethodThunk windowProcThunk;
    INT_PTR windowProcEntry = 0;
    // Registered back buffer (Skin_CreateBackgroundDC); 0 before the first render.
    HDC backBuffer = nullptr;
    HWND host = nullptr;
    int32_t shape = 0;
    int32_t edgeSide = 0;
    COLORREF edgeColour = 0;
    int32_t edgeAlpha = 0;
    int32_t edgeSize = 0;
    // 1 draws the double border.
    int32_t border = 0;
    COLORREF borderColour = 0;
    int32_t borderAlpha = 0;
    COLORREF lineColour = 0;
    std::vector<uint8_t> imageBytes;
    int32_t imageLayout = 0;
    int32_t registeredAsContainer = 0;
    // 0 none; 1..6 as DrawGradientOverlay draws them.
    int32_t gradientMode = 0;
    COLORREF gradientColour1 = 0;
    COLORREF gradientColour2 = 0;
    int32_t gradientAlpha1 = 0;
    int32_t gradientAlpha2 = 0;
    INT_PTR onMouseEnter = 0;
    INT_PTR onMouseLeave = 0;
    int32_t hovering = 0;
    // Created on animationDc by the animation thread, deleted by StopAnimation.
    GfxGraphics graphics;
    PanelAnimation animation;
    // The host's window DC while an animation runs: the running flag the thread reads.
    std::atomic<HDC> animationDc{nullptr};
    MethodThunk threadThunk;
    INT_PTR threadEntry = 0;
    std::vector<PanelImageItem> imageItems;
    std::vector<PanelTextItem> textItems;
    // Held by the GUI thread while it replaces or releases backBuffer or moves the animation, and by the
    // animation thread while it draws one frame.
    std::mutex bufferLock;

private:
    // Adds the figure of `shape` on the rectangle; shapes 2, 3 and others add nothing.
    void AddShapeFigure(GfxPath &path, float x, float y, float width, float height) const;
    // Render step 9 and RenderBackgroundRect: the picture drawn by imageLayout inside the content.
    void DrawPicture(GfxGraphics &graphics, const GfxImage &picture, const GfxRectF &content) const;
    // Shapes 2 and 3: the path becomes the 4-pixel strip, clipped, with its dark and white lines.
    void DrawEtchedLine(GfxGraphics &graphics, GfxPath &path, int width, int height) const;
    void DrawBorder(GfxGraphics &graphics, const GfxRectF &content) const;
    // Copies `rect` of the buffer to a DC of the host with its opaque visible children clipped out.
    void BlitToHost(const RECT &rect);
    // An item drawn alone: `rect` restored before, copied to the host after.
    void BeginItemDraw(GfxGraphics &graphics, const RECT &rect);
    void EndItemDraw(GfxGraphics &graphics, const RECT &rect);
    // The thread's copy and frame at the current rectangle, under bufferLock.
    void DrawFrame(HDC dc, int frame, bool selectFrame);

    // Manual-reset: set by StopAnimation, waited on by the thread between frames.
    HANDLE stopEvent_ = nullptr;
    // Set by the thread once threadHandle_ holds its own handle.
    HANDLE startedEvent_ = nullptr;
    HANDLE threadHandle_ = nullptr;
    // SHCreateThread started the thread of the running animation.
    bool threadStarted_ = false;
};
