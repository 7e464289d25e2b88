/*
 * Gives the forms tests their pictures, pixel checks and a ready table of controls. The pictures
 * are complete files built in memory, so no test data is needed on disk: the JPEG goes through a
 * GDI+ encoder, the icon is written byte by byte. To check painting, a test reads a pixel with
 * PaintedPixel and compares it through NearColour, which allows for small deviations. The only
 * state kept between calls is the flag of StartFormsOnce; MakeJpeg opens and closes a GDI+ session
 * of its own.
 */
#include "platform/forms/tests/test_support.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/forms/forms_program.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

void StartFormsOnce()
{
    // A static local is initialised on the first call only, so Forms_Startup runs once per process
    // however many tests call this.
    static bool started = Forms_Startup();
    (void)started;
}

// Returns an empty vector when GDI+ does not start, no JPEG encoder is found, or the bitmap or the
// saving fails. JPEG is lossy, so compare its colours with a tolerance.
std::vector<uint8_t> MakeJpeg(int width, int height, COLORREF colour)
{
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    if (GdiplusStartup(&token, &input, nullptr) != Ok)
        return {};
    std::vector<uint8_t> result;
    UINT count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    // Sized in bytes, not in entries: GDI+ puts the strings behind the array, and MimeType points
    // into this same buffer, which must therefore outlive the search.
    std::vector<BYTE> buffer(size);
    auto *codecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
    CLSID jpeg{};
    bool found = false;
    if (size > 0 && GdipGetImageEncoders(count, size, codecs) == Ok)
        for (UINT i = 0; i < count; ++i)
            if (wcscmp(codecs[i].MimeType, L"image/jpeg") == 0)
            {
                jpeg = codecs[i].Clsid;
                found = true;
            }
    GpBitmap *bitmap = nullptr;
    if (found && GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) == Ok)
    {
        // COLORREF keeps red in the lowest byte, ARGB keeps blue there. RGB(200, 30, 10) is
        // 0x000A1EC8 and becomes 0xFFC81E0A, fully opaque.
        ARGB argb = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                GdipBitmapSetPixel(bitmap, x, y, argb);
        IStream *stream = SHCreateMemStream(nullptr, 0);
        if (stream != nullptr && GdipSaveImageToStream(bitmap, stream, &jpeg, nullptr) == Ok)
        {
            STATSTG stat{};
            stream->Stat(&stat, STATFLAG_NONAME);
            result.resize(static_cast<size_t>(stat.cbSize.QuadPart));
            LARGE_INTEGER zero{};
            // Saving leaves the position at the end of the stream; without going back, Read would
            // deliver nothing.
            stream->Seek(zero, STREAM_SEEK_SET, nullptr);
            ULONG read = 0;
            stream->Read(result.data(), static_cast<ULONG>(result.size()), &read);
            result.resize(read);
        }
        if (stream != nullptr)
            stream->Release();
        // The bitmap has to go before GdiplusShutdown, after which no GDI+ object may be used.
        GdipDisposeImage(bitmap);
    }
    GdiplusShutdown(token);
    return result;
}

// Writes a one-image, 32-bit icon: directory, bitmap header, colour pixels, mask. The size is
// stored in one byte, so 256 becomes 0, which is how the format spells 256.
std::vector<uint8_t> MakeIco(int size, COLORREF left, COLORREF right)
{
    // The format is little-endian: low byte first, and in put32 the low half first.
    auto put16 = [](std::vector<uint8_t> &v, unsigned x) {
        v.push_back(static_cast<uint8_t>(x));
        v.push_back(static_cast<uint8_t>(x >> 8));
    };
    auto put32 = [&](std::vector<uint8_t> &v, unsigned x) {
        put16(v, x & 0xFFFF);
        put16(v, x >> 16);
    };
    const unsigned pixels = static_cast<unsigned>(size * size) * 4;
    // Mask rows hold one bit per pixel, padded to 4 bytes. Size 128 gives 16 bytes a row, so image
    // is 40 + 65536 + 2048 = 67624.
    const unsigned maskRow = ((static_cast<unsigned>(size) + 31) / 32) * 4;
    const unsigned image = 40 + pixels + maskRow * static_cast<unsigned>(size);
    std::vector<uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1); // icon
    put16(ico, 1); // one image
    ico.push_back(static_cast<uint8_t>(size));
    ico.push_back(static_cast<uint8_t>(size));
    ico.push_back(0);
    ico.push_back(0);
    put16(ico, 1);
    put16(ico, 32);
    put32(ico, image);
    // Offset of the image: 6 bytes of header plus the 16 bytes of the single directory entry.
    put32(ico, 22);
    put32(ico, 40); // BITMAPINFOHEADER, height doubled for the mask
    put32(ico, static_cast<unsigned>(size));
    put32(ico, static_cast<unsigned>(size * 2));
    put16(ico, 1);
    put16(ico, 32);
    put32(ico, 0);
    put32(ico, pixels + maskRow * static_cast<unsigned>(size));
    put32(ico, 0);
    put32(ico, 0);
    put32(ico, 0);
    put32(ico, 0);
    for (int i = 0; i < size * size; ++i)
    {
        // Bitmap rows run bottom-up, which does not matter as all rows are alike. With an odd size
        // the right part is one column wider.
        COLORREF colour = (i % size) < size / 2 ? left : right;
        ico.push_back(GetBValue(colour));
        ico.push_back(GetGValue(colour));
        ico.push_back(GetRValue(colour));
        ico.push_back(0xFF);
    }
    // Zero mask bits mark no pixel as transparent.
    ico.insert(ico.end(), maskRow * static_cast<unsigned>(size), 0);
    return ico;
}

// Has the control draw itself into an off-screen bitmap, so the result does not depend on the
// window being visible or uncovered. Coordinates are client ones; outside the bitmap GetPixel
// gives CLR_INVALID.
COLORREF PaintedPixel(const Control &control, int x, int y)
{
    RECT client{};
    GetClientRect(control.Handle(), &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC, because a fresh memory DC holds a monochrome bitmap and would pass
    // that format on. At least 1 × 1, so an empty client area still gets a usable bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(control.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    COLORREF pixel = GetPixel(dc, x, y);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixel;
}

// Each channel is judged alone and the limit is included: with tolerance 4, red 200 matches 204
// but not 205.
bool NearColour(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Parents stand before their children, whose positions count from the parent. Other tests look
// controls up by these names and open the table on a 560 × 400 form; the rows reach 504 across and
// 320 down.
std::vector<ControlDef> AllKindsTable()
{
    return {
        {ControlKind::Label, "标签1", "", 8, 8, 80, 20, "标签"},
        {ControlKind::TransparentLabel, "透明标签1", "", 96, 8, 80, 20, "透明"},
        {ControlKind::Button, "按钮1", "", 184, 8, 80, 24, "按钮"},
        {ControlKind::ImageButton, "图片按钮1", "", 272, 8, 80, 24, "图片按钮"},
        {ControlKind::CheckBox, "选择框1", "", 8, 40, 80, 20, "选择"},
        {ControlKind::RadioButton, "单选框1", "", 96, 40, 80, 20, "单选1", CtlFlag::Checked},
        {ControlKind::RadioButton, "单选框2", "", 184, 40, 80, 20, "单选2"},
        {ControlKind::ComboBox,
         "组合框1",
         "",
         272,
         40,
         80,
         20,
         "",
         0,
         {},
         kDefaultColour,
         kDefaultColour,
         {"1", "2", "3"},
         0},
        {ControlKind::Edit, "文本框1", "", 8, 72, 160, 48, "", CtlFlag::MultiLine},
        {ControlKind::ListView,
         "列表框1",
         "",
         176,
         72,
         200,
         120,
         "",
         CtlFlag::FullRowSelect,
         {},
         kDefaultColour,
         kDefaultColour,
         {},
         -1,
         {{"日文", 90}, {"中文", 90}}},
        {ControlKind::TabControl, "选择夹1", "", 8, 200, 200, 120},
        {ControlKind::TabPage, "页1", "选择夹1", 0, 0, 0, 0, "第一页"},
        {ControlKind::TabPage, "页2", "选择夹1", 0, 0, 0, 0, "第二页"},
        {ControlKind::Button, "页按钮", "页2", 8, 8, 80, 24, "页按钮"},
        {ControlKind::ProgressBar, "进度条1", "", 216, 200, 160, 16},
        {ControlKind::TrackBar, "滑块1", "", 216, 224, 160, 24},
        {ControlKind::UpDown, "微调1", "", 216, 256, 16, 24},
        {ControlKind::PictureBox, "图片框1", "", 384, 8, 64, 64},
        {ControlKind::Label, "图片标签", "图片框1", 4, 40, 50, 16, "图上"},
        {ControlKind::Frame, "外形框1", "", 384, 80, 100, 60},
        {ControlKind::Label, "外形框标签", "外形框1", 4, 4, 80, 16, "框内", 0, {}, RGB(200, 0, 0), RGB(0, 0, 200)},
        {ControlKind::GroupBox, "分组框1", "", 384, 150, 120, 70, "分组"},
        {ControlKind::Button, "分组按钮", "分组框1", 10, 20, 80, 24, "分组按钮"},
        {ControlKind::Host, "宿主1", "", 384, 230, 100, 60},
    };
}
