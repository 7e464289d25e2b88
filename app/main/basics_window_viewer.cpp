#include "app/main/basics_window_viewer.h"

#include <windows.h>

#include <algorithm>

#include "app/data/path_text.h"

namespace
{

const char kFlashHint[] = "温馨提示：请确保您的电脑已安装flashplayer，方能正确播放flash";

// The empty lines that move `text` in the label below `faceTop` in the window, centred in the rest of the
// label where there is room: lines as high and the text broken at the label's width as the label draws them.
std::string PaddingBelow(HWND label, int labelTop, int faceTop, const std::string &text)
{
    RECT client{};
    GetClientRect(label, &client);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT block = client;
    DrawTextA(dc, text.c_str(), -1, &block, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);

    const int dark = std::max(0, faceTop - labelTop);
    const int offset = dark + std::max(0, static_cast<int>(client.bottom - dark - (block.bottom - block.top)) / 2);
    const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight));
    std::string padding;
    for (int lines = (offset + lineHeight - 1) / lineHeight; lines > 0; --lines)
        padding += "\r\n";
    return padding;
}

} // namespace

void BasicsAnimationViewer::Navigate(const std::string &path)
{
    path_ = path;
    ShowText();
}

void BasicsAnimationViewer::Redraw()
{
    if (HWND window = label_.Handle())
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void BasicsAnimationViewer::Move(int left, int top, int width, int height)
{
    label_.Move(left, top, width, height);
    ShowText();
}

void BasicsAnimationViewer::ShowText()
{
    const std::string folder = PathText_Parent(path_);
    const std::string fileName = folder.empty() ? path_ : path_.substr(folder.size() + 1);
    const std::string text = topic_ + "\r\n\r\n" + fileName + "\r\n\r\n" + kFlashHint;
    HWND window = label_.Handle();
    label_.SetText(window == nullptr ? text : PaddingBelow(window, label_.Top(), faceTop_, text) + text);
}
