// Skinned forms of the forms run time, saved for a person to look at and checked where a pixel can be named:
// no pixel of the form in the key colour, and the colours of a few parts the skin draws.
// skin_controls.png: one control of each button, edit, combo box and bar kind (push and image button, check
// box, radio, edit, multi-line edit with both scroll bars, drop-down list and drop-down combo box, progress
// bar, track bar with a selection), and skin_controls_hot.png with the mouse over the push button.
// skin_containers.png: list box, report list view with its header, tree view, IP-address and date-time
// controls, an up-down, a group box, a framed container and a tab control under a skinned panel.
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
#include "skin/controls/skin_control_paint.h"
#include "skin/controls/tests/skin_control_test_form.h"
#include "skin/draw/skin_draw.h"
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_registration.h"
#include "skin/manager/skin_settings.h"
#include "skin/widgets/skin_panel.h"

namespace
{
// Adds g_baseColour to the settings that are put back after each test, since the base fixture does
// not save it and both tests change it.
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
        // The inner block ends the graphics object, and with it all drawing on the bitmap, before
        // the bitmap is encoded below.
        GfxGraphics graphics;
        graphics.CreateFromImage(bitmap);
        graphics.SetSmoothingMode(4);
        GfxSolidBrush brush;
        brush.Create(SkinDraw_RgbToArgb(RGB(240, 140, 30), 255));
        // The disc runs from 2 to 30 in both directions, which leaves a transparent margin of 2
        // pixels inside the 32 x 32 picture.
        graphics.FillEllipse(brush, 2.0f, 2.0f, 28.0f, 28.0f);
    }
    return bitmap.SaveToBytes(std::string(kGfxImageFormatPng));
}

// A child the forms run time has no kind for, in `font`.
HWND AddChild(HWND form, HFONT font, const char *className, DWORD style, DWORD exStyle, const RECT &place,
              const char *text)
{
    // The right and bottom of place are used as width and height, not as edges: RECT{20, 185, 215,
    // 100} makes a child 215 wide and 100 high at (20, 185).
    HWND child = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right, place.bottom, form, nullptr, GetModuleHandleA(nullptr), nullptr);
    // A new window starts with the system font. The handle is only lent to the child and is shared
    // by all that are added, so no child may delete it.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// Pixels of the form's window DC in the key colour, outside the four corners (3 x 3 pixels each) where the
// rounded window region and the rounded frame meet.
int KeyColouredPixels(HWND form)
{
    RECT frame{};
    GetWindowRect(form, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The window is copied once into memory and read there. Calling GetPixel on the screen for
    // each of the 480 x 400 = 192,000 pixels would be far slower, and the picture could change
    // between two reads.
    TestMemoryDc copy(width, height);
    HDC dc = GetWindowDC(form);
    BitBlt(copy.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ReleaseDC(form, dc);
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // A pixel is left out only when it is near an edge in both directions. At a width of
            // 480 the columns are 0 to 2 and 477 to 479, so the straight parts of the frame are
            // still checked.
            const bool corner = (x < 3 || x >= width - 3) && (y < 3 || y >= height - 3);
            count += !corner && copy.Pixel(x, y) == kSkinKeyColour ? 1 : 0;
        }
    return count;
}

// Green and blue well above red: the tick and dot of the skin, the theme colour 0xDDCA22 under the veil.
bool IsTeal(COLORREF pixel)
{
    // A COLORREF keeps red in its lowest byte, so 0xDDCA22 is red 34, green 202 and blue 221.
    // Green leads red by 168 and blue by 187, so the margin of 40 holds even when the veil pales
    // the colour.
    return GetGValue(pixel) > GetRValue(pixel) + 40 && GetBValue(pixel) > GetRValue(pixel) + 40;
}
bool IsNotTeal(COLORREF pixel)
{
    return !IsTeal(pixel);
}
// The empty field of a check box.
bool IsLightField(COLORREF pixel)
{
    // The lower limit for green is needed because a dark outline or dark text is not teal either.
    return !IsTeal(pixel) && GetGValue(pixel) > 200;
}
// The disc of the image button's picture.
bool IsOrange(COLORREF pixel)
{
    return Test_NearColour(pixel, RGB(240, 140, 30), 6);
}
// The fills of the group box and of the framed container.
bool IsWhite(COLORREF pixel)
{
    return Test_NearColour(pixel, RGB(255, 255, 255));
}
bool IsFrameGrey(COLORREF pixel)
{
    return Test_NearColour(pixel, RGB(236, 236, 236));
}
// The list view header's theme gradient, against the pale rows under the veil.
bool IsBluish(COLORREF pixel)
{
    return GetBValue(pixel) > GetRValue(pixel) + 30;
}
bool IsNotBluish(COLORREF pixel)
{
    return !IsBluish(pixel);
}

struct NamedPixel
{
    const char *control;
    // Counted from the corner of the control's window, frame included, because the pixel is read
    // from its window DC.
    POINT at;
    bool (*holds)(COLORREF);
};

void ExpectPixels(Form &form, const std::vector<NamedPixel> &pixels)
{
    for (const NamedPixel &p : pixels)
    {
        const COLORREF pixel = Test_WindowPixel(form[p.control].Handle(), p.at.x, p.at.y);
        EXPECT_TRUE(p.holds(pixel)) << p.control << " (" << p.at.x << ", " << p.at.y << "): " << std::hex << pixel;
    }
}

void RedrawAll(HWND form)
{
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Forms_PumpMessages(300, {});
}

TEST_F(SkinControlsScreenshotTest, AFormWithEachControlKindShowsTheSkinsLook)
{
    // A function static, so that running this test repeatedly in one process starts the forms run
    // time once; a failed start is remembered as well and stops every later run at the assertion.
    static const bool formsStarted = Forms_Startup();
    ASSERT_TRUE(formsStarted);
    // The colours and the transparency are set before the form is shown, since the attaching and
    // the first painting happen on the way and use them.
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
        {ControlKind::ComboBox,
         "下拉列表",
         "",
         270,
         50,
         180,
         200,
         "",
         0,
         {},
         kDefaultColour,
         kDefaultColour,
         {"第一课", "第二课", "第三课"},
         1},
        {ControlKind::ProgressBar, "进度条", "", 20, 300, 430, 12},
        {ControlKind::TrackBar, "滑块", "", 20, 325, 430, 34},
    };
    std::unique_ptr<Form> form =
        std::make_unique<Form>(FormDef{"控件皮肤", 480, 400, FormBorder::Skinned, FormStart::Manual, 40, 40}, controls);
    // The callback has to be in place before Show. It adds the remaining children and sets their
    // state first and attaches the form last, because attaching skins the children that exist by
    // then.
    form->OnCreated([&] {
        HWND window = form->Handle();
        HFONT font = reinterpret_cast<HFONT>(SendMessageA((*form)["文本框"].Handle(), WM_GETFONT, 0, 0));
        AddChild(
            window, font, "Edit", ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL,
            WS_EX_CLIENTEDGE, RECT{20, 185, 215, 100},
            "第一行：有两个滚动条的多行文本框，这一行很长很长很长\r\n第二行\r\n第三行\r\n第四行\r\n第五行\r\n第六行");
        HWND comboBox = AddChild(window, font, "ComboBox", CBS_DROPDOWN | WS_VSCROLL, 0, RECT{270, 90, 180, 200}, "");
        for (const char *item : {"甲", "乙"})
            SendMessageA(comboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SetWindowTextA(comboBox, "可以输入");
        HWND track = (*form)["滑块"].Handle();
        // The track bar ignores TBM_SETSEL without this style, so it has to be added before the
        // selection is sent.
        SetWindowLongA(track, GWL_STYLE, GetWindowLongA(track, GWL_STYLE) | TBS_ENABLESELRANGE);
        // The range comes before the selection and the position, as both are limited to the range
        // in force when they are set.
        SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        SendMessageA(track, TBM_SETSEL, TRUE, MAKELPARAM(20, 70));
        SendMessageA(track, TBM_SETPOS, TRUE, 45);
        // In the default range of 0 to 100 this fills about 60 % of the 430 pixels, up to x = 258.
        // The checks below therefore find the theme colour at 250 and not at 400.
        SendMessageA((*form)["进度条"].Handle(), PBM_SETPOS, 60, 0);
        SkinManager_AttachForm(window);
        SkinManager_SkinImageButton((*form)["图片按钮"].Handle(), DiscPicture(), 1);
    });
    ASSERT_TRUE(form->Show());
    HWND window = form->Handle();
    RedrawAll(window);
    Test_SaveWindowPng(window, "skin_controls.png", true);
    EXPECT_EQ(KeyColouredPixels(window), 0);
    // The check boxes and the radio buttons are read in pairs at the same point, one checked and
    // one not, so the difference can only come from the tick or dot. The picture is saved before
    // this, and so exists even when a check fails.
    ExpectPixels(*form, {{"复选框", {5, 12}, IsTeal},
                         {"空复选框", {5, 12}, IsLightField},
                         {"单选按钮", {6, 10}, IsTeal},
                         {"另一单选", {6, 10}, IsNotTeal},
                         {"进度条", {250, 6}, IsTeal},
                         {"进度条", {400, 6}, IsNotTeal},
                         {"图片按钮", {17, 17}, IsOrange}});

    HWND button = (*form)["按钮"].Handle();
    const RECT face{0, 0, 90, 26};
    const std::vector<COLORREF> normal = Test_CaptureWindow(button, face);
    // The message goes straight to the button, so the real mouse need not be moved and the result
    // does not depend on where it stands.
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    Forms_PumpMessages(100, {});
    Test_SaveWindowPng(window, "skin_controls_hot.png", true);
    // The face has 90 * 26 = 2340 pixels and more than 1170 of them must change, so a new border
    // or focus line alone is not enough.
    EXPECT_GT(Test_CountDifferent(normal, Test_CaptureWindow(button, face)), 90 * 26 / 2) << "the hot face";
    // The form goes while the test's settings still stand; TearDown puts the old ones back only
    // after this.
    form.reset();
}

TEST_F(SkinControlsScreenshotTest, AFormWithEachListAndContainerKindShowsTheSkinsLook)
{
    static const bool formsStarted = Forms_Startup();
    ASSERT_TRUE(formsStarted);
    g_themeColour = 0xDDCA22;
    g_baseColour = RGB(196, 214, 236);
    g_transparentChildren = true;
    const std::vector<ControlDef> controls = {
        {ControlKind::ListView,
         "报表",
         "",
         20,
         46,
         260,
         110,
         "",
         0,
         {},
         kDefaultColour,
         kDefaultColour,
         {},
         -1,
         {{"日文", 90}, {"中文", 90}}},
        {ControlKind::GroupBox, "分组框", "", 300, 40, 160, 70, "分组"},
        {ControlKind::CheckBox, "组内复选框", "分组框", 12, 26, 120, 20, "组里的选项", CtlFlag::Checked},
        {ControlKind::Frame, "外形框", "", 300, 120, 160, 40},
        {ControlKind::Label, "框内标签", "外形框", 10, 12, 140, 18, "框里的标签"},
        {ControlKind::Edit, "数字框", "", 300, 172, 60, 24, "12"},
        {ControlKind::UpDown, "微调", "", 362, 172, 18, 24},
        {ControlKind::TabControl, "选择夹", "", 20, 290, 440, 90},
        {ControlKind::TabPage, "页一", "选择夹", 0, 0, 0, 0, "第一页"},
        {ControlKind::TabPage, "页二", "选择夹", 0, 0, 0, 0, "第二页"},
        {ControlKind::Label, "页内标签", "页一", 10, 10, 200, 18, "选择夹里的标签"},
        {ControlKind::Edit, "页内文本框", "页一", 10, 34, 200, 22, "选择夹里的文本框"},
    };
    // Declared before the form so that it outlives it: the panel is attached to the form's tab
    // control and must still exist while that window is destroyed.
    SkinPanel panel;
    panel.Init();
    std::unique_ptr<Form> form = std::make_unique<Form>(
        FormDef{"列表与容器", 480, 400, FormBorder::Skinned, FormStart::Manual, 40, 40}, controls);
    form->OnCreated([&] {
        HWND window = form->Handle();
        HFONT font = reinterpret_cast<HFONT>(SendMessageA((*form)["数字框"].Handle(), WM_GETFONT, 0, 0));
        HWND list =
            AddChild(window, font, "ListBox", LBS_NOTIFY | WS_VSCROLL, WS_EX_CLIENTEDGE, RECT{20, 166, 120, 110}, "");
        for (const char *item : {"第一课", "第二课", "第三课", "第四课", "第五课", "第六课", "第七课"})
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        HWND tree = AddChild(window, font, WC_TREEVIEWA, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                             WS_EX_CLIENTEDGE, RECT{150, 166, 130, 110}, "");
        // Zeroed, so the first insertion has no parent and becomes a root item. The same structure
        // then serves the two children, with only the parent and the text replaced.
        TVINSERTSTRUCTA insert{};
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char *>("入门基础");
        HTREEITEM root =
            reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
        for (const char *item : {"日语的发音", "声调和语调"})
        {
            insert.hParent = root;
            insert.item.pszText = const_cast<char *>(item);
            SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
        }
        // Comes after the children are in, because an item without children has nothing to expand.
        SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
        AddChild(window, font, "SysIPAddress32", 0, WS_EX_CLIENTEDGE, RECT{300, 206, 160, 24}, "");
        AddChild(window, font, "SysDateTimePick32", 0, WS_EX_CLIENTEDGE, RECT{300, 240, 160, 24}, "");
        Control report = (*form)["报表"];
        for (const auto &row :
             std::vector<std::vector<std::string>>{{"学生", "学生"}, {"先生", "老师"}, {"学校", "学校"}})
            report.AddRow(row);
        SendMessageA((*form)["微调"].Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>((*form)["数字框"].Handle()), 0);
        // The containers and the panel below are set up after the form is attached, when it
        // already has its record.
        SkinManager_AttachForm(window);
        SkinManager_SkinContainer((*form)["分组框"].Handle(), 1, RGB(255, 255, 255), 255);
        SkinManager_SkinContainer((*form)["外形框"].Handle(), 1, RGB(236, 236, 236), 255, 1);
        // The page does not paint itself, so the search for the fill behind its label and text box
        // goes on past it, towards what lies under the page.
        SkinManager_SkinContainer((*form)["页一"].Handle(), 0, 0);
        panel.Attach((*form)["选择夹"].Handle(), PanelShape_Rectangle, PanelEdgeSide_None, 1, 0, {}, 3);
    });
    ASSERT_TRUE(form->Show());
    HWND window = form->Handle();
    RedrawAll(window);
    Test_SaveWindowPng(window, "skin_containers.png", true);
    EXPECT_EQ(KeyColouredPixels(window), 0) << "the list frames and the tree's background are keyed away";
    // The point in the framed container is just past its label, which covers x 10 to 149 and y 12
    // to 29. In the report, (60, 12) is in the header's first column, and x = 200 lies right of
    // both 90 pixel columns, so no cell text can get in the way.
    ExpectPixels(*form, {{"分组框", {80, 40}, IsWhite},
                         {"外形框", {150, 30}, IsFrameGrey},
                         {"报表", {60, 12}, IsBluish},
                         {"报表", {200, 80}, IsNotBluish}});
    // Ends the form explicitly, ahead of the panel and of the settings that TearDown restores.
    form.reset();
}
} // namespace
