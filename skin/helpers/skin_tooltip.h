#pragma once
// ToolTip: one Windows tooltip control ("ToolTips_class32") for one owner window. Tools are rectangles in
// the owner's client coordinates, named by ids the owner code chooses; the control watches the owner's
// mouse messages itself (TTF_SUBCLASS). The tooltip window is created with the owner as its parent, so it
// ends with the owner's top-level window; a ToolTip destroyed first destroys it. GUI thread only.
#include <windows.h>

#include <string>

class ToolTip
{
public:
    ToolTip() = default;
    ToolTip(ToolTip &&other) noexcept;
    ToolTip &operator=(ToolTip &&other) noexcept;
    ToolTip(const ToolTip &) = delete;
    ToolTip &operator=(const ToolTip &) = delete;
    ~ToolTip();

    // Stores the owner and creates the tooltip window, style TTS_ALWAYSTIP (with balloon also
    // TTS_BALLOON). Returns the window, 0 when creation failed.
    HWND Create(HWND owner, bool balloon = false);
    // Texts are code page 936; the control keeps its own copy.
    void AddTool(const RECT &rect, const std::string &text, int id);
    // The control asks the owner for the text (TTN_GETDISPINFO) each time it shows the tip.
    void AddCallbackTool(const RECT &rect, int id);
    LRESULT SetBackColour(COLORREF colour);
    LRESULT SetTextColour(COLORREF colour);
    // Longer texts wrap; returns the previous maximum width.
    int SetMaxWidth(int width);
    void DeleteTool(int id);
    void SetToolRect(int id, const RECT &rect);
    void SetToolText(int id, const std::string &text);
    // 0 before Create.
    HWND GetHandle() const
    {
        return window_;
    }

private:
    void DestroyWindowIfAlive();
    LRESULT SendTool(UINT message, int id, const RECT &rect, const char *text) const;

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
};
