#pragma once
// Support of the skin tests: the skin started once, plain windows to skin, form records entered in
// g_skinFormTable as attachment enters them, memory DCs to paint into, and a fixture that leaves no
// window, record or back buffer behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Skin_Startup, once for the test program.
void StartSkinOnce();

// A visible pop-up of the test class (DefWindowProcA) at (x, y), not activated.
HWND Test_CreateForm(int x, int y, int width, int height);
// A visible child window; `className` nullptr gives the test class.
HWND Test_CreateChild(HWND parent, const char *className, DWORD style, int x, int y, int width, int height,
                      DWORD exStyle = 0, const char *text = "");
// Appends a fresh record for the window to g_skinFormTable and sets its Hw_lbID; returns the form index.
int Test_AddFormRecord(HWND form);
// Windows of this thread, counted with EnumThreadWindows (top-level only).
int Test_CountThreadWindows();
// Processes this process started that still run.
int Test_CountChildProcesses();

// A memory DC with a 32-bit top-down DIB selected; everything is released with the object.
class TestMemoryDc
{
public:
    TestMemoryDc(int width, int height, COLORREF fill = 0);
    ~TestMemoryDc();
    TestMemoryDc(const TestMemoryDc &) = delete;
    TestMemoryDc &operator=(const TestMemoryDc &) = delete;

    HDC Dc() const
    {
        return dc_;
    }
    HBITMAP Bitmap() const
    {
        return bitmap_;
    }
    // 0x00BBGGRR of a pixel.
    COLORREF Pixel(int x, int y) const;
    void Fill(const RECT &rect, COLORREF colour);
    // Every pixel takes colour(x, y).
    void Paint(COLORREF (*colour)(int x, int y));

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    DWORD *bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// A pixel (0x00BBGGRR) of a bitmap, read through GetDIBits.
COLORREF Test_BitmapPixel(HBITMAP bitmap, int x, int y);
// Whether each channel of two colours differs by at most `tolerance`.
bool Test_NearColour(COLORREF a, COLORREF b, int tolerance = 3);
// Saves what the window shows as a PNG file, for a person to look at: its whole window DC, or only its
// client DC.
void Test_SaveWindowPng(HWND window, const std::string &file, bool wholeWindow);

// Base of the tests that make windows: the skin is started; afterwards the windows made through it are
// destroyed and the table emptied, no back buffer may be left registered and no other top-level window
// of the thread may survive.
class SkinWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A form of the test class entered in the table; returns its window.
    HWND AddForm(int x, int y, int width, int height);
    // A top-level window of the test class that no table holds.
    HWND AddWindow(int x, int y, int width, int height);

private:
    int windowsBefore_ = 0;
    std::vector<HWND> windows_;
};
