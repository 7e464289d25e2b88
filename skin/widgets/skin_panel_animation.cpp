// The skinned panel's animated picture: started, moved and stopped on the GUI thread, stepped frame by
// frame on its own thread straight onto the host's window DC.
#include <shlwapi.h>

#include "gfx/gfx_encoders.h"
#include "skin/helpers/skin_background.h"
#include "skin/widgets/skin_panel.h"

void SkinPanel::SetBackgroundImage(const std::vector<uint8_t> &bytes, int layout)
{
    imageBytes = bytes;
    imageLayout = layout;
    Invalidate();
}

void SkinPanel::StartAnimation(const std::vector<uint8_t> &bytes, int x, int y, std::optional<int> width,
                               std::optional<int> height)
{
    // Without a host GetDC would hand out the screen.
    if (animationDc.load() != nullptr || host == nullptr)
        return;
    animationDc = GetDC(host);
    animation.image.LoadFromBytes(bytes);
    animation.x = x;
    animation.y = y;
    animation.width = width.value_or(static_cast<int>(animation.image.GetWidth()));
    animation.height = height.value_or(static_cast<int>(animation.image.GetHeight()));
    ResetEvent(stopEvent_);
    ResetEvent(startedEvent_);
    threadStarted_ =
        SHCreateThread(reinterpret_cast<LPTHREAD_START_ROUTINE>(threadEntry), nullptr, 0, nullptr) != FALSE;
}

void SkinPanel::MoveAnimation(std::optional<int> x, std::optional<int> y, std::optional<int> width,
                              std::optional<int> height)
{
    HDC dc = animationDc.load();
    const std::lock_guard<std::mutex> lock(bufferLock);
    const RECT old{animation.x, animation.y, animation.x + animation.width, animation.y + animation.height};
    animation.x = x.value_or(animation.x);
    animation.y = y.value_or(animation.y);
    animation.width = width.value_or(animation.width);
    animation.height = height.value_or(animation.height);
    CancelDC(dc);
    Skin_PaintParentBackground(host, dc, old);
}

void SkinPanel::StopAnimation()
{
    HDC dc = animationDc.exchange(nullptr);
    if (dc != nullptr)
    {
        SetEvent(stopEvent_);
        if (threadStarted_)
        {
            WaitForSingleObject(startedEvent_, INFINITE);
            WaitForSingleObject(threadHandle_, INFINITE);
            CloseHandle(threadHandle_);
            threadHandle_ = nullptr;
            threadStarted_ = false;
        }
        ReleaseDC(host, dc);
        animation.image.Dispose();
        graphics.Delete();
    }
    Invalidate();
}

namespace
{
// Milliseconds frame `frame` shows: its delay in hundredths of a second, read only for a frame that has
// one; a missing or 0 delay waits one tick of 10 ms.
DWORD FrameWait(const std::vector<int> &delays, int frame)
{
    const int delay = frame < static_cast<int>(delays.size()) ? delays[static_cast<size_t>(frame)] : 0;
    return delay > 0 ? static_cast<DWORD>(delay * 10.0) : 10;
}
} // namespace

void SkinPanel::DrawFrame(HDC dc, int frame, bool selectFrame)
{
    const std::lock_guard<std::mutex> lock(bufferLock);
    const RECT r{animation.x, animation.y, animation.x + animation.width, animation.y + animation.height};
    if (selectFrame)
        animation.image.SelectActiveFrame(kGfxFrameDimensionTime, frame);
    BlitRect(dc, r);
    graphics.DrawImageRect(animation.image, static_cast<float>(animation.x), static_cast<float>(animation.y),
                           static_cast<float>(animation.width), static_cast<float>(animation.height));
}

DWORD SkinPanel::AnimationThread(void *)
{
    HANDLE self = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, SYNCHRONIZE, FALSE, 0);
    threadHandle_ = self;
    SetEvent(startedEvent_);
    HDC dc = animationDc.load();
    graphics.CreateFromHdc(dc);
    const int count = animation.image.GetFrameCount(kGfxFrameDimensionTime);
    // A still picture, or one without frames, is drawn as its one frame.
    const bool animated = count > 1;
    const int frames = animated ? count : 1;
    std::vector<int> delays;
    animation.image.GetFrameDelays(delays);
    while (animationDc.load() != nullptr)
    {
        for (int i = 0; i < frames && animationDc.load() != nullptr; ++i)
        {
            DrawFrame(dc, i, animated);
            WaitForSingleObject(stopEvent_, FrameWait(delays, i));
        }
    }
    return 0;
}
