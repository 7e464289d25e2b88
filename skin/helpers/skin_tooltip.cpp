/*
 * Keeps one tooltip window alive for its owner and translates the calls into tooltip messages.
 * Create must come first; the tool calls then go through SendTool, which names a tool by the owner
 * window together with the id, so the id given when adding a tool must be given again to move,
 * retext or delete it. The colour and width calls go straight to the control and apply to all its
 * tools.
 */
#include "skin/helpers/skin_tooltip.h"

#include <commctrl.h>

#include <utility>

ToolTip::ToolTip(ToolTip &&other) noexcept
    : window_(std::exchange(other.window_, nullptr)), owner_(std::exchange(other.owner_, nullptr))
{
}

ToolTip &ToolTip::operator=(ToolTip &&other) noexcept
{
    // Assigned to itself, the object would otherwise destroy its own tooltip window.
    if (this != &other)
    {
        DestroyWindowIfAlive();
        window_ = std::exchange(other.window_, nullptr);
        owner_ = std::exchange(other.owner_, nullptr);
    }
    return *this;
}

ToolTip::~ToolTip()
{
    DestroyWindowIfAlive();
}

void ToolTip::DestroyWindowIfAlive()
{
    // The owner's end may have taken the window already.
    if (window_ != nullptr && IsWindow(window_))
        DestroyWindow(window_);
    window_ = nullptr;
}

HWND ToolTip::Create(HWND owner, bool balloon)
{
    // The tooltip class must be registered before CreateWindowExA can find it.
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);

    owner_ = owner;
    DWORD style = TTS_ALWAYSTIP;
    if (balloon)
        style |= TTS_BALLOON;
    window_ = CreateWindowExA(0, TOOLTIPS_CLASSA, "", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    return window_;
}

LRESULT ToolTip::SendTool(UINT message, int id, const RECT &rect, const char *text) const
{
    TOOLINFOA tool = {};
    // The version 1 size leaves out the later fields, so common controls older than version 6
    // accept the structure too.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = owner_;
    tool.uId = static_cast<UINT_PTR>(id);
    tool.rect = rect;
    tool.lpszText = const_cast<char *>(text);
    return SendMessageA(window_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTip::AddTool(const RECT &rect, const std::string &text, int id)
{
    SendTool(TTM_ADDTOOLA, id, rect, text.c_str());
}

void ToolTip::AddCallbackTool(const RECT &rect, int id)
{
    SendTool(TTM_ADDTOOLA, id, rect, LPSTR_TEXTCALLBACKA);
}

LRESULT ToolTip::SetBackColour(COLORREF colour)
{
    return SendMessageA(window_, TTM_SETTIPBKCOLOR, colour, 0);
}

LRESULT ToolTip::SetTextColour(COLORREF colour)
{
    return SendMessageA(window_, TTM_SETTIPTEXTCOLOR, colour, 0);
}

int ToolTip::SetMaxWidth(int width)
{
    return static_cast<int>(SendMessageA(window_, TTM_SETMAXTIPWIDTH, 0, width));
}

void ToolTip::DeleteTool(int id)
{
    // The control finds the tool by owner and id, so the rectangle may stay empty.
    SendTool(TTM_DELTOOLA, id, RECT{}, nullptr);
}

void ToolTip::SetToolRect(int id, const RECT &rect)
{
    SendTool(TTM_NEWTOOLRECTA, id, rect, nullptr);
}

void ToolTip::SetToolText(int id, const std::string &text)
{
    SendTool(TTM_UPDATETIPTEXTA, id, RECT{}, text.c_str());
}
