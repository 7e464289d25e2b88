#include "app/main/basics_window_viewer.h"

#include <windows.h>

#include "app/data/path_text.h"

namespace
{

const char kFlashHint[] = "温馨提示：请确保您的电脑已安装flashplayer，方能正确播放flash";

} // namespace

void BasicsAnimationViewer::Navigate(const std::string &path)
{
    path_ = path;
    const std::string folder = PathText_Parent(path);
    const std::string fileName = folder.empty() ? path : path.substr(folder.size() + 1);
    label_.SetText(topic_ + "\r\n\r\n" + fileName + "\r\n\r\n" + kFlashHint);
}

void BasicsAnimationViewer::Redraw()
{
    if (HWND window = label_.Handle())
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void BasicsAnimationViewer::Move(int left, int top, int width, int height)
{
    label_.Move(left, top, width, height);
}
