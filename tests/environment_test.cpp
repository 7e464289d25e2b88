// The machine set-up the programs rely on: the ANSI code page and the CJK font replacement.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

TEST(Environment, AnsiCodePageIs936)
{
    EXPECT_EQ(GetACP(), 936u);
}

TEST(Environment, GdiplusFindsSongTiFamily)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    Gdiplus::GpFontFamily *family = nullptr;
    EXPECT_EQ(Gdiplus::DllExports::GdipCreateFontFamilyFromName(L"宋体", nullptr, &family), Gdiplus::Ok);
    if (family)
        Gdiplus::DllExports::GdipDeleteFontFamily(family);
    Gdiplus::GdiplusShutdown(token);
}
