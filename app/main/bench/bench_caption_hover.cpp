/*
 * Plays a pointer visit to the last caption button by sending the form its mouse and timer
 * messages directly, and times each timer message. After every tick the button's pixels are read
 * back from the window and compared with those of the tick before. The form must be skinned and on
 * screen, since both the skin record and the visible pixels are used.
 */
#include "app/main/bench/bench_caption_hover.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main/bench/bench_timing.h"
#include "skin/manager/skin_form_record.h"
#include "skin/manager/skin_form_table.h"

namespace
{

// Ticks sent in each direction. A fade shorter than this leaves ticks without a change, and a
// longer one is still running at the final check; either fails the bench.
constexpr int kFadeTicks = 8;

// The pixels of a client rectangle of the window as it shows them, 32 bits each.
std::vector<uint32_t> WindowPixels(HWND window, const RECT &r)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so the pixels come out in reading order.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HDC dc = GetDC(window);
    BitBlt(memory, 0, 0, width, height, dc, r.left, r.top, SRCCOPY);
    ReleaseDC(window, dc);
    // GDI may still hold the BitBlt in its batch; the bits may be read directly only after the
    // flush.
    GdiFlush();
    // Rows of 32-bit pixels have no padding, so one block of width * height covers the picture. It
    // is copied before DeleteObject frees the bits.
    std::vector<uint32_t> pixels(static_cast<const uint32_t *>(bits),
                                 static_cast<const uint32_t *>(bits) + static_cast<size_t>(width) * height);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return pixels;
}

} // namespace

double BenchHover_FadeTick(HWND form)
{
    const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(form));
    if (!Bench_Check(record != nullptr && record->captionButtons.Count() > 0, "the skinned form has no caption button"))
        return 0;
    // The buttons count from 1, so At(Count()) is the last one.
    const GfxRectF &b = record->captionButtons.At(record->captionButtons.Count())->rect;
    const RECT button{static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.width),
                      static_cast<int>(b.y + b.height)};
    const LPARAM on = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    const LPARAM off = MAKELPARAM((button.left + button.right) / 2, button.bottom + 40);
    // The fade timer's id is the window handle itself.
    const WPARAM fadeTimer = reinterpret_cast<WPARAM>(form);

    std::vector<double> ticks;
    int unchanged = 0;
    std::vector<uint32_t> shown = WindowPixels(form, button);
    const auto tick = [&] {
        ticks.push_back(Bench_TimeOnce([&] {
            SendMessageA(form, WM_TIMER, fadeTimer, 0);
        }));
        std::vector<uint32_t> now = WindowPixels(form, button);
        unchanged += now == shown ? 1 : 0;
        shown = std::move(now);
    };
    SendMessageA(form, WM_MOUSEMOVE, 0, on);
    SendMessageA(form, WM_MOUSEHOVER, 0, on);
    for (int i = 0; i < kFadeTicks; ++i)
        tick();
    SendMessageA(form, WM_MOUSEMOVE, 0, off);
    SendMessageA(form, WM_MOUSELEAVE, 0, 0);
    for (int i = 0; i < kFadeTicks; ++i)
        tick();
    Bench_Check(unchanged == 0, std::to_string(unchanged) + " of " + std::to_string(ticks.size()) +
                                    " fade ticks left the close button's pixels unchanged");
    // A hovered button of 0 means none.
    Bench_Check(!record->fadeTimerOn && record->hoveredButton == 0, "the fade did not end after the pointer left");
    std::sort(ticks.begin(), ticks.end());
    // With 8 ticks each way there are 16 samples, and index 8 takes the upper of the two middle
    // ones.
    return ticks[ticks.size() / 2];
}
