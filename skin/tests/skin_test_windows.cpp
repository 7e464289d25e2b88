/*
 * Supplies the windows, form records, memory DCs and pixel readers that the skin tests stand on.
 * The skin and the window class are each set up once, on first use, and then shared by the whole
 * test program. SkinWindowTest counts the thread's windows before a test, keeps a list of those it
 * makes, and afterwards destroys them, clears the form table and checks that the count is the same
 * again. A global picture additionally checks at exit that GDI+ outlives the objects that need it.
 */
#include "skin/tests/skin_test_windows.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_encoders.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"

namespace
{
constexpr char kTestClass[] = "SkinTestWindow";

void RegisterTestClassOnce()
{
    // The static makes this run on the first call and never again. The common control classes are
    // registered as well, so that tests can create such controls by class name.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kTestClass;
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        return RegisterClassA(&windowClass) != 0;
    }();
    (void)registered;
}

// A global object that holds a graphics object, as the program's controls do. Its object file is linked
// after the skin's, so without the manager's own ordering it would be released after the manager: at exit
// GDI+ must still run when it lets its picture go, or the program ends with code 3.
struct GlobalPicture
{
    ~GlobalPicture()
    {
        // Without a native picture, as when the skin was never started in this run, there is
        // nothing to release and no order to check.
        if (bitmap.GetNativeHandle() == nullptr)
            return;
        if (g_gdiplusToken == 0 || !bitmap.Dispose())
        {
            std::fputs("GDI+ was shut down before a global object released its picture\n", stderr);
            // _exit does not flush the C streams, so the message is pushed out first. It also
            // skips the remaining global destructors, so code 3 is what the caller sees.
            std::fflush(stderr);
            _exit(3);
        }
    }
    GfxBitmap bitmap;
} g_globalPicture;

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int *>(count);
    // TRUE keeps the enumeration going; FALSE would stop it at the first window.
    return TRUE;
}
} // namespace

void StartSkinOnce()
{
    static const bool started = [] {
        // The picture needs a running GDI+, so it is created after the start-up and skipped when
        // that fails.
        return Skin_Startup() && g_globalPicture.bitmap.Create(4, 4);
    }();
    EXPECT_TRUE(started) << "GDI+ runs once the skin has started";
    RegisterTestClassOnce();
}

// The window belongs to the caller, who must destroy it; SkinWindowTest::AddWindow does this by
// putting it on its list.
HWND Test_CreateForm(int x, int y, int width, int height)
{
    RegisterTestClassOnce();
    HWND form = CreateWindowExA(WS_EX_TOOLWINDOW, kTestClass, "", WS_POPUP | WS_CLIPCHILDREN, x, y, width, height,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(form, SW_SHOWNOACTIVATE);
    return form;
}

HWND Test_CreateChild(HWND parent, const char *className, DWORD style, int x, int y, int width, int height,
                      DWORD exStyle, const char *text)
{
    RegisterTestClassOnce();
    return CreateWindowExA(exStyle, className == nullptr ? kTestClass : className, text, WS_CHILD | WS_VISIBLE | style,
                           x, y, width, height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

int Test_AddFormRecord(HWND form)
{
    const int index = g_skinFormTable.Append();
    g_skinFormTable.At(index)->window = form;
    // Links the window back to its record: the table leads from index to window, and this property
    // from window to index.
    Skin_SetProp(form, SkinProp::Hw_lbID, index);
    return index;
}

int Test_CountThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

int Test_CountChildProcesses()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    // Process32First fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof entry;
    int children = 0;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (entry.th32ParentProcessID == GetCurrentProcessId())
            ++children;
    CloseHandle(snapshot);
    return children;
}

TestMemoryDc::TestMemoryDc(int width, int height, COLORREF fill) : width_(width), height_(height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 is the top one. With 32 bits a pixel the
    // rows need no padding, and pixel (x, y) lies at y * width + x, which Paint relies on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<DWORD *>(bits);
    previous_ = SelectObject(dc_, bitmap_);
    Fill(RECT{0, 0, width, height}, fill);
}

TestMemoryDc::~TestMemoryDc()
{
    // The bitmap has to leave the DC before it can be deleted, which is why the constructor kept
    // the previous one.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF TestMemoryDc::Pixel(int x, int y) const
{
    GdiFlush();
    return GetPixel(dc_, x, y);
}

void TestMemoryDc::Fill(const RECT &rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

void TestMemoryDc::Paint(COLORREF (*colour)(int x, int y))
{
    // Paint writes straight into the bitmap's memory, so earlier GDI drawing must be finished or
    // it could land on top of the new pixels.
    GdiFlush();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
        {
            const COLORREF c = colour(x, y);
            // A DIB pixel has red and blue the other way round from a COLORREF: RGB(1, 2, 3) is
            // 0x030201 as a COLORREF and is stored as 0x010203.
            bits_[y * width_ + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
}

COLORREF Test_BitmapPixel(HBITMAP bitmap, int x, int y)
{
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    // Holds the whole bitmap, converted to 32 bits whatever its own depth. In a bitmap 32 wide,
    // pixel (16, 16) is entry 16 * 32 + 16 = 528. The point must lie inside the bitmap, as it is
    // not checked.
    std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    HDC screen = GetDC(nullptr);
    // GetDIBits requires that the bitmap is not selected into a DC at the time of the call.
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    const DWORD pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(info.bmWidth) + static_cast<size_t>(x)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Test_NearColour(COLORREF a, COLORREF b, int tolerance)
{
    // The channels widen to int, so a difference can be negative and both directions are tested.
    // With tolerance 3, 10 and 13 match while 10 and 14 do not.
    auto within = [tolerance](int x, int y) {
        return x - y <= tolerance && y - x <= tolerance;
    };
    return within(GetRValue(a), GetRValue(b)) && within(GetGValue(a), GetGValue(b)) &&
           within(GetBValue(a), GetBValue(b));
}

void SkinWindowTest::SetUp()
{
    StartSkinOnce();
    // Counted after the start-up, so that any window it creates belongs to the baseline and is not
    // taken for a leftover.
    windowsBefore_ = Test_CountThreadWindows();
}

void SkinWindowTest::TearDown()
{
    // Newest first, so a window goes before those made ahead of it. The table is cleared
    // afterwards, so the records are still there while the windows are being destroyed.
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window)
        DestroyWindow(*window);
    windows_.clear();
    g_skinFormTable.Clear();
    EXPECT_TRUE(g_backBufferRegistry.empty()) << "a back buffer was left registered";
    EXPECT_EQ(Test_CountThreadWindows(), windowsBefore_) << "a window outlived its test";
}

HWND SkinWindowTest::AddForm(int x, int y, int width, int height)
{
    HWND form = AddWindow(x, y, width, height);
    Test_AddFormRecord(form);
    return form;
}

HWND SkinWindowTest::AddWindow(int x, int y, int width, int height)
{
    windows_.push_back(Test_CreateForm(x, y, width, height));
    return windows_.back();
}

void Test_SaveWindowPng(HWND window, const std::string &file, bool wholeWindow)
{
    RECT area{};
    if (wholeWindow)
    {
        GetWindowRect(window, &area);
        // GetWindowRect gives screen coordinates, but the code below uses right and bottom as
        // width and height. Left 20 and right 320 become 0 and 300.
        OffsetRect(&area, -area.left, -area.top);
    }
    else
        GetClientRect(window, &area);
    HDC source = wholeWindow ? GetWindowDC(window) : GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, area.right, area.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    // GDI+ must not be given a bitmap that is still selected into a DC, so it is taken out before
    // the conversion.
    SelectObject(memory, previous);
    GfxBitmap picture;
    // When the conversion fails no file is written, and the caller is not told.
    if (picture.CreateFromHbitmap(bitmap))
        picture.SaveToFile(file, kGfxImageFormatPng);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
}
