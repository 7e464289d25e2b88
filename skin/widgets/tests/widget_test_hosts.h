#pragma once
// Support of the widget tests: a skinned form whose composed picture is one known grey, host windows on it,
// icons as PNG bytes, routines that note the callbacks they get, and sent mouse messages.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "skin/tests/skin_test_windows.h"

// The grey of the composed picture under every host.
constexpr COLORREF kTestGround = 0x808080;

// An opaque size x size PNG in one colour.
std::vector<uint8_t> Test_IconPng(int size, COLORREF colour);

// Every argument a noted routine got, in order; cleared by WidgetTest::SetUp.
extern std::vector<INT_PTR> g_notedArguments;
// A ControlCallback (one argument) that notes its argument.
INT_PTR Test_NotingRoutine();

// The pointer-sized lParam of a client point, as mouse messages carry it.
LPARAM Test_Point(int x, int y);

// The DC and the bitmap of a registered back buffer; {0, 0} when the DC is not registered.
struct TestBackBufferHandles
{
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
};
TestBackBufferHandles Test_BackBufferHandles(HDC dc);

// A form entered in the table with a composed picture of kTestGround; hosts are children of it (or of a
// container on it). The form's windows go in TearDown, before the fixture's members.
class WidgetTest : public SkinWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The form (700 x 400 at 40, 40), made on first use; its form index is FormIndex().
    HWND Form();
    int FormIndex() const
    {
        return formIndex_;
    }
    // A visible child of the test class.
    HWND AddHost(HWND parent, int x, int y, int width, int height);
    // A pixel of a DC, 0x00BBGGRR.
    static COLORREF PixelOf(HDC dc, int x, int y);

private:
    HWND form_ = nullptr;
    int formIndex_ = 0;
    std::unique_ptr<TestMemoryDc> composed_;
};
