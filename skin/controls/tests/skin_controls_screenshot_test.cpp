// Saves a skinned form of the forms run time with one control of each kind of these skins (push and image
// button, check box, radio, edit, multi-line edit with both scroll bars, drop-down list and drop-down combo
// box, progress bar, track bar with a selection) as skin_controls.png in the working folder, and again with
// the mouse over the push button as skin_controls_hot.png, for a person to look at. Nothing is asserted on
// the pictures.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/gfx_bitmap.h"
#include "gfx/gfx_brush.h"
#include "gfx/gfx_encoders.h"
#include "gfx/gfx_graphics.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/core/skin_draw.h"
#include "skin/core/skin_form_attach.h"
#include "skin/core/skin_registration.h"
#include "skin/core/skin_settings.h"

namespace
{
class SkinControlsScreenshotTest : public SkinControlFormTest
{
protected:
    void SetUp() override
    {
        SkinControlFormTest::SetUp();
        baseColour_ = g_baseColour;
    }

    void TearDown() override
    {
        g_baseColour = baseColour_;
        SkinControlFormTest::TearDown();
    }

private:
    COLORREF baseColour_ = 0;
};

// A 32 x 32 PNG: an orange disc on a transparent ground.
std::vector<uint8_t> DiscPicture()
{
    GfxBitmap bitmap;
    if (!bitmap.Create(32, 32))
        return {};
    {
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        graphics.SetSmoothingMode(4);
        GfxSolidBrush brush;
        brush.Create(SkinDraw_RgbToArgb(RGB(240, 140, 30), 255));
        graphics.FillEllipse(brush, 2.0f, 2.0f, 28.0f, 28.0f);
    }
    return bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
}

// A child the forms run time has no kind for, in `font`.
HWND AddChild(HWND form, HFONT font, const char *className, DWORD style, DWORD exStyle, const RECT &place,
              const char *text)
{
    HWND child = CreateWindowExA(exStyle, className, text,
                                 WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.right, place.bottom, form,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void SaveWindow(HWND window, const std::string &file)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    const int w = frame.right - frame.left;
    const int h = frame.bottom - frame.top;
    HDC source = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, w, h);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, source, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    GfxBitmap picture;
    if (picture.CreateFromHbitmap(bitmap))
        picture.SaveToFile(file, kGfxImageFormatPng);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
}

void RedrawAll(HWND form)
{
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Forms_PumpMessages(300, {});
}

TEST_F(SkinControlsScreenshotTest, SavesAFormWithEachControlKind)
{
    static const bool formsStarted = Forms_Startup();
    ASSERT_TRUE(formsStarted);
    g_themeColour = 0xDDCA22;
    g_baseColour = RGB(196, 214, 236);
    g_transparentChildren = true;
    const std::vector<ControlDef> controls = {
        {ControlKind::Button, "按钮", "", 20, 50, 90, 26, "确定"},
        {ControlKind::ImageButton, "图片按钮", "", 125, 46, 110, 34, "图片"},
        {ControlKind::CheckBox, "复选框", "", 20, 92, 110, 20, "复选框", CtlFlag::Checked},
        {ControlKind::CheckBox, "空复选框", "", 140, 92, 110, 20, "未选"},
        {ControlKind::RadioButton, "单选按钮", "", 20, 120, 110, 20, "单选按钮", CtlFlag::Checked},
        {ControlKind::RadioButton, "另一单选", "", 140, 120, 110, 20, "另一个"},
        {ControlKind::Edit, "文本框", "", 20, 150, 215, 24, "有边框的文本框"},
        {ControlKind::ComboBox, "下拉列表", "", 270, 50, 180, 200, "", 0, {}, kDefaultColour, kDefaultColour,
         {"第一课", "第二课", "第三课"}, 1},
        {ControlKind::ProgressBar, "进度条", "", 20, 300, 430, 12},
        {ControlKind::TrackBar, "滑块", "", 20, 325, 430, 34},
    };
    std::unique_ptr<Form> form = std::make_unique<Form>(
        FormDef{"控件皮肤", 480, 400, FormBorder::Skinned, FormStart::Manual, 40, 40}, controls);
    form->OnCreated([&] {
        HWND window = form->Handle();
        HFONT font = reinterpret_cast<HFONT>(SendMessageA((*form)["文本框"].Handle(), WM_GETFONT, 0, 0));
        AddChild(window, font, "Edit", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL,
                 WS_EX_CLIENTEDGE, RECT{20, 185, 215, 100},
                 "第一行：有两个滚动条的多行文本框，这一行很长很长很长\r\n第二行\r\n第三行\r\n第四行\r\n第五行\r\n第六行");
        HWND comboBox = AddChild(window, font, "ComboBox", CBS_DROPDOWN | WS_VSCROLL, 0, RECT{270, 90, 180, 200}, "");
        for (const char *item : {"甲", "乙"})
            SendMessageA(comboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SetWindowTextA(comboBox, "可以输入");
        HWND track = (*form)["滑块"].Handle();
        SetWindowLongA(track, GWL_STYLE, GetWindowLongA(track, GWL_STYLE) | TBS_ENABLESELRANGE);
        SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        SendMessageA(track, TBM_SETSEL, TRUE, MAKELPARAM(20, 70));
        SendMessageA(track, TBM_SETPOS, TRUE, 45);
        SendMessageA((*form)["进度条"].Handle(), PBM_SETPOS, 60, 0);
        SkinManager_AttachForm(window);
        SkinManager_SkinImageButton((*form)["图片按钮"].Handle(), DiscPicture(), 1);
    });
    ASSERT_TRUE(form->Show());
    HWND window = form->Handle();
    RedrawAll(window);
    SaveWindow(window, "skin_controls.png");

    SendMessageA((*form)["按钮"].Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    Forms_PumpMessages(100, {});
    SaveWindow(window, "skin_controls_hot.png");
    form.reset();
}
} // namespace
