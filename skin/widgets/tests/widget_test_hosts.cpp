/*
 * Builds the surroundings the widget tests draw on and looks into the results. The first Form()
 * call creates the form and points its table record at a grey picture the fixture owns; later
 * calls return the same form. Noted callbacks go to one global list, which SetUp empties so that
 * nothing carries over between tests.
 */
#include "skin/widgets/tests/widget_test_hosts.h"

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "skin/draw/skin_draw.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"

std::vector<INT_PTR> g_notedArguments;

namespace
{
INT_PTR CALLBACK NoteArgument(INT_PTR argument)
{
    g_notedArguments.push_back(argument);
    return 0;
}
} // namespace

std::vector<uint8_t> Test_IconPng(int size, COLORREF colour)
{
    GfxBitmap bitmap;
    bitmap.Create(size, size);
    {
        // The inner scope ends the drawing object before the bitmap is encoded.
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        graphics.Clear(SkinDraw_RgbToArgb(colour));
    }
    return bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
}

INT_PTR Test_NotingRoutine()
{
    return reinterpret_cast<INT_PTR>(&NoteArgument);
}

LPARAM Test_Point(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

TestBackBufferHandles Test_BackBufferHandles(HDC dc)
{
    for (const BackBufferEntry &entry : g_backBufferRegistry)
        if (entry.dc == dc && dc != nullptr)
            return TestBackBufferHandles{entry.dc, entry.bitmap};
    return {};
}

void WidgetTest::SetUp()
{
    SkinWindowTest::SetUp();
    g_notedArguments.clear();
}

void WidgetTest::TearDown()
{
    // The windows go first, because the form's record names the DC of `composed_`, which is freed
    // next.
    SkinWindowTest::TearDown();
    composed_.reset();
    form_ = nullptr;
    formIndex_ = 0;
}

HWND WidgetTest::Form()
{
    if (form_ == nullptr)
    {
        form_ = AddForm(40, 40, 700, 400);
        formIndex_ = Skin_FindFormIndex(form_);
        composed_ = std::make_unique<TestMemoryDc>(700, 400, kTestGround);
        Skin_FormRecord(formIndex_)->composedDc = composed_->Dc();
    }
    return form_;
}

HWND WidgetTest::AddHost(HWND parent, int x, int y, int width, int height)
{
    return Test_CreateChild(parent, nullptr, 0, x, y, width, height);
}

COLORREF WidgetTest::PixelOf(HDC dc, int x, int y)
{
    // GDI may batch drawing calls, so they are flushed before the pixel is read.
    GdiFlush();
    return GetPixel(dc, x, y);
}
