// See-through backgrounds of child controls: the veiled pattern brush of an edit, its replacement at the
// next message, the hollow brush, what is passed on (the edit of a combo box, owner-drawn list boxes,
// switches off), the repaint after notifications, and a label inside a picture box the skin does not know.
#include <windows.h>
#include <commctrl.h>

#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_attached_form_fixture.h"
#include "skin/tests/skin_test_pictures.h"

namespace
{
// Common ground for the tests below, which look at two window properties of a control: Kj_dxjb
// holds the brush made for it and Kj_wtjb the bitmap behind that brush. The skin switches are
// globals and some tests change them in their body, so each test relies on SetUp to write them
// anew.
class SkinChildBrushesTest : public SkinAttachedFormTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, so the four values below are the ones in force when the
        // test body starts.
        SkinAttachedFormTest::SetUp();
        g_skinChildControls = true;
        g_transparentChildren = true;
        // Over the black base colour the veil's strength can be read straight off a pixel: 255 *
        // 160 / 255 = 160, the grey that the edit test expects.
        g_veilAlpha = 160;
        g_baseColour = RGB(0, 0, 0);
    }

    Form &FormWithControls()
    {
        // The text after a control's name is its parent. The last label sits inside the picture
        // box, so its 10, 10 counts from the box and not from the form.
        return AddSkinnedForm(20, 20, 400, 300,
                              {{ControlKind::Edit, "文本框", "", 20, 60, 120, 24, ""},
                               {ControlKind::Label, "标签", "", 20, 100, 120, 20, ""},
                               {ControlKind::PictureBox, "图片框", "", 200, 60, 150, 100},
                               {ControlKind::Label, "框内标签", "图片框", 10, 10, 100, 30, ""}});
    }

    static LRESULT ControlColour(HWND form, UINT message, HWND control)
    {
        // Sends the message as the control itself would, with the control's own DC. SendMessageA
        // returns only when the form has answered, so the DC can be released before the brush is
        // looked at; colours set in the DC are not checked.
        HDC dc = GetDC(control);
        const LRESULT brush =
            SendMessageA(form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
        ReleaseDC(control, dc);
        return brush;
    }
};

TEST_F(SkinChildBrushesTest, AnEditGetsTheVeiledBackgroundAndTheNextMessageReplacesIt)
{
    Form &form = FormWithControls();
    HWND edit = form["文本框"].Handle();
    const LRESULT first = ControlColour(form.Handle(), WM_CTLCOLOREDIT, edit);
    // Read before the second request, because that request replaces the property and deletes this
    // bitmap.
    HBITMAP bitmap = Skin_GetPropHandle<HBITMAP>(edit, SkinProp::Kj_wtjb);
    EXPECT_EQ(first, Skin_GetProp(edit, SkinProp::Kj_dxjb));
    ASSERT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_TRUE(Test_NearColour(Test_BitmapPixel(bitmap, 5, 5), RGB(160, 160, 160), 4))
        << std::hex << Test_BitmapPixel(bitmap, 5, 5);

    // The same question again must give a new brush, not the stored one.
    const LRESULT second = ControlColour(form.Handle(), WM_CTLCOLOREDIT, edit);
    EXPECT_NE(second, first);
    // GetObjectType gives 0 for a handle that no longer names a GDI object, which is how the
    // deletion is seen here.
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), 0u) << "the previous brush is deleted";
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "and its bitmap";

    HBITMAP last = Skin_GetPropHandle<HBITMAP>(edit, SkinProp::Kj_wtjb);
    // A button colour message for the same edit takes the hollow path. The stock brush needs no
    // bitmap, so the one left from the previous answer has to go.
    const LRESULT hollow = ControlColour(form.Handle(), WM_CTLCOLORBTN, edit);
    EXPECT_EQ(hollow, reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetObjectType(last), 0u) << "the hollow path deletes the previous bitmap too";
    // The property must be cleared along with the bitmap, or it would name an object that no
    // longer exists.
    EXPECT_EQ(Skin_GetProp(edit, SkinProp::Kj_wtjb), 0);
}

TEST_F(SkinChildBrushesTest, TheEditOfAComboBoxAndOwnerDrawnListBoxesArePassedOn)
{
    Form &form = FormWithControls();
    HWND combo = Test_CreateChild(form.Handle(), "ComboBox", CBS_DROPDOWN, 20, 150, 120, 100);
    // A drop-down combo box creates its own Edit child, whose parent is the combo box and not the
    // form. The form is asked about it directly here.
    HWND innerEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    ASSERT_NE(innerEdit, nullptr);
    ControlColour(form.Handle(), WM_CTLCOLOREDIT, innerEdit);
    EXPECT_EQ(Skin_GetProp(innerEdit, SkinProp::Kj_dxjb), 0);

    HWND ownerDrawn = Test_CreateChild(form.Handle(), "ListBox", LBS_OWNERDRAWFIXED, 150, 150, 40, 60);
    // The counterpart to the owner-drawn box: the same message gets the hollow brush, so it is the
    // owner-draw style that makes the difference.
    HWND plain = Test_CreateChild(form.Handle(), "ListBox", 0, 200, 180, 40, 60);
    ControlColour(form.Handle(), WM_CTLCOLORLISTBOX, ownerDrawn);
    EXPECT_EQ(Skin_GetProp(ownerDrawn, SkinProp::Kj_dxjb), 0) << "an owner-drawn list box gets nothing";
    EXPECT_EQ(ControlColour(form.Handle(), WM_CTLCOLORLISTBOX, plain),
              reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));

    g_transparentChildren = false;
    HWND label = form["标签"].Handle();
    // The label may already hold a brush from an earlier paint, so the test compares with the
    // value found here instead of with 0.
    const INT_PTR brush = Skin_GetProp(label, SkinProp::Kj_dxjb);
    EXPECT_NE(ControlColour(form.Handle(), WM_CTLCOLORSTATIC, label), brush);
    EXPECT_EQ(Skin_GetProp(label, SkinProp::Kj_dxjb), brush) << "without see-through children";
}

TEST_F(SkinChildBrushesTest, ALabelInAPictureBoxTheSkinDoesNotKnowShowsTheFormsPicture)
{
    // Without a veil the label must show the picture's own colours.
    g_veilAlpha = 0;
    SkinAttachOptions options;
    // The picture has the form's 400 x 300 size, and its red patch covers x 200 to 259 and y 60 to
    // 99 on blue.
    options.image = Test_PicturePng(400, 300, RGB(30, 90, 200), {{200, 60, 60, 40, RGB(220, 40, 40)}});
    options.imageMode = SkinImageMode::Stretched;
    Form &form = AddSkinnedForm(20, 20, 400, 300,
                                {{ControlKind::PictureBox, "图片框", "", 190, 50, 150, 100},
                                 {ControlKind::Label, "框内标签", "图片框", 5, 5, 100, 60, ""}},
                                options);
    HWND label = form["框内标签"].Handle();
    // RDW_UPDATENOW makes the label paint before the call returns, so its WM_CTLCOLORSTATIC has
    // been answered when the property and the pixels are read.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_NE(Skin_GetProp(label, SkinProp::Kj_dxjb), 0) << "the picture box passed WM_CTLCOLORSTATIC on";
    HDC dc = GetDC(label);
    // In form coordinates these points are (197, 57), (215, 75) and (275, 105): blue, red and blue
    // again. A background shifted by the label's offset would miss the patch.
    for (const POINT p : {POINT{2, 2}, POINT{20, 20}, POINT{80, 50}})
    {
        // The label starts at 190 + 5 = 195 across and 50 + 5 = 55 down in the form.
        const COLORREF composed = Test_ComposedPixel(form.Handle(), 195 + p.x, 55 + p.y);
        EXPECT_TRUE(Test_NearColour(GetPixel(dc, p.x, p.y), composed, 6))
            << p.x << "," << p.y << ": " << std::hex << GetPixel(dc, p.x, p.y) << " over " << composed;
    }
    ReleaseDC(label, dc);
}

TEST_F(SkinChildBrushesTest, NotificationsRepaintSeeThroughControls)
{
    Form &form = FormWithControls();
    HWND edit = form["文本框"].Handle();
    // Validating first clears any update region still pending, so a non-empty one afterwards comes
    // from the message just sent.
    auto invalidatedBy = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        ValidateRect(edit, nullptr);
        SendMessageA(form.Handle(), message, wParam, lParam);
        return GetUpdateRect(edit, nullptr, FALSE) != 0;
    };
    EXPECT_TRUE(invalidatedBy(WM_COMMAND, MAKEWPARAM(1, EN_CHANGE), reinterpret_cast<LPARAM>(edit)));
    EXPECT_FALSE(invalidatedBy(WM_COMMAND, MAKEWPARAM(1, EN_SETFOCUS), reinterpret_cast<LPARAM>(edit)));
    // The edit poses as the sender of a tree view notification, which shows that the repaint goes
    // by the code and the sending window, not by the sender's class.
    NMHDR expanded{edit, 1, static_cast<UINT>(TVN_ITEMEXPANDEDA)};
    EXPECT_TRUE(invalidatedBy(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&expanded)));
    g_transparentChildren = false;
    EXPECT_FALSE(invalidatedBy(WM_COMMAND, MAKEWPARAM(1, EN_CHANGE), reinterpret_cast<LPARAM>(edit)));
    EXPECT_TRUE(invalidatedBy(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&expanded))) << "whatever the switches";
}
} // namespace
