// Teardown: the renumbering of the surviving forms and their controls, the release of every GDI object
// a form made (its children's backgrounds included) over repeated openings, and the exit that hands the
// forms back their own procedures.
#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "skin/form/skin_form_teardown.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"
#include "skin/manager/skin_registration.h"
#include "skin/tests/skin_attached_form_fixture.h"

namespace
{
// Exercises the end of a skinned form's life in three ways: destroying forms in different orders,
// opening and destroying one form twenty times, and releasing the skin while the window lives on.
// The checks compare the form table, the window properties and the GDI handles, which have to
// agree after each step. Handles and procedures are copied out of the record first, because the
// record is gone after the teardown that is being tested. The set nests one button inside the
// picture box, so a child that is not directly on the form is covered too.
std::vector<ControlDef> ButtonAndContainer()
{
    return {{ControlKind::Button, "按钮", "", 20, 60, 80, 24, "按钮"},
            {ControlKind::PictureBox, "图片框", "", 120, 60, 120, 80},
            {ControlKind::Button, "框内按钮", "图片框", 10, 10, 80, 24, "框内"},
            {ControlKind::Edit, "文本框", "", 20, 100, 80, 24, "文字"},
            {ControlKind::Label, "标签", "", 20, 140, 80, 20, "标签"}};
}

class SkinFormTeardownTest : public SkinAttachedFormTest
{
protected:
    // The picture box is made a container after the form is attached; the status height gives the
    // form the status band whose DC and bitmap the handle test looks for.
    Form &AddForm(int x)
    {
        SkinAttachOptions options;
        options.statusHeight = 25;
        Form &form = AddSkinnedForm(x, 20, 280, 180, ButtonAndContainer(), options);
        SkinManager_SkinContainer(form["图片框"].Handle(), 1, RGB(0, 0, 255), 100);
        return form;
    }

    // Checks the number from both sides: the table search by window and the index stored as a
    // property must agree, and the children, the nested button included, must carry the same
    // number.
    static void ExpectIndex(Form &form, int index)
    {
        EXPECT_EQ(Skin_FindFormIndex(form.Handle()), index);
        EXPECT_EQ(Skin_GetPropIndex(form.Handle(), SkinProp::Hw_lbID), index);
        for (const char *name : {"按钮", "图片框", "框内按钮", "文本框"})
            EXPECT_EQ(Skin_GetPropIndex(form[name].Handle(), SkinProp::Hw_FuID), index) << name;
    }
};

TEST_F(SkinFormTeardownTest, SurvivorsAreRenumbered)
{
    // Destroyed in the order of the case; the survivors keep the order of attachment.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const std::vector<int> &order : orders)
    {
        SCOPED_TRACE(testing::Message() << "first destroyed " << order[0]);
        std::vector<Form *> forms = {&AddForm(20), &AddForm(320), &AddForm(620)};
        // The picture box is the first container of the third form, so the lookup must give 1
        // within form 3 before anything is removed.
        ASSERT_EQ(Skin_FindChildIndex(3, forms[2]->operator[]("图片框").Handle()), 1);
        std::vector<Form *> alive = forms;
        for (int victim : order)
        {
            // A victim is a position in the original vector, which never shrinks; alive is the
            // list that closes up. With the order 1, 2, 0 the forms left after the first step are
            // 0 and 2, numbered 1 and 2, and after the second just form 0, numbered 1.
            forms[static_cast<size_t>(victim)]->Destroy();
            alive.erase(std::find(alive.begin(), alive.end(), forms[static_cast<size_t>(victim)]));
            EXPECT_EQ(g_skinFormTable.Count(), static_cast<int>(alive.size()));
            for (size_t i = 0; i < alive.size(); ++i)
                ExpectIndex(*alive[i], static_cast<int>(i) + 1);
        }
    }
}

TEST_F(SkinFormTeardownTest, RepeatedOpeningsLeaveNoHandleAndNoWindow)
{
    g_skinChildControls = true;
    g_transparentChildren = true;
    g_veilAlpha = 160;
    // Taken once before the first round, so a window left behind in one round still shows in the
    // rounds after it.
    const int windowsBefore = Test_CountThreadWindows();
    for (int round = 0; round < 20; ++round)
    {
        Form &form = AddForm(40);
        HWND window = form.Handle();
        SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("标题"));
        // RDW_UPDATENOW paints before the call returns, so the handles made by painting exist when
        // the record is read next.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const SkinFormRecord &record = *Test_RecordOf(window);
        // Copies of the handles, since the record they come from does not outlast Destroy. Six
        // come from the form, and the loop below adds two for each of two controls, ten in total.
        std::vector<HGDIOBJ> made = {
            record.composedDc,   record.captionBandDc,    record.captionBandBitmap,
            record.statusBandDc, record.statusBandBitmap, Skin_GetPropHandle<HGDIOBJ>(window, SkinProp::Ck_wtjbdx)};
        for (const auto &[name, message] : {std::pair{"文本框", WM_CTLCOLOREDIT}, std::pair{"标签", WM_CTLCOLORSTATIC}})
        {
            HWND control = form[name].Handle();
            HDC dc = GetDC(control);
            // Sends the colour request a control would send its parent while painting, which makes
            // the background objects stored on the control.
            SendMessageA(window, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
            ReleaseDC(control, dc);
            made.push_back(Skin_GetPropHandle<HGDIOBJ>(control, SkinProp::Kj_dxjb));
            made.push_back(Skin_GetPropHandle<HGDIOBJ>(control, SkinProp::Kj_wtjb));
        }
        form.Destroy();
        for (size_t i = 0; i < made.size(); ++i)
        {
            // Needed beside the next check: GetObjectType also returns 0 for a null handle, so an
            // object never made would otherwise count as released.
            EXPECT_NE(made[i], nullptr) << "round " << round << ", handle " << i << " was made";
            EXPECT_EQ(GetObjectType(made[i]), 0u) << "round " << round << ", handle " << i << " was released";
        }
        EXPECT_EQ(Test_CountThreadWindows(), windowsBefore) << "round " << round;
        EXPECT_EQ(g_skinFormTable.Count(), 0);
    }
}

TEST_F(SkinFormTeardownTest, AFormNeverPaintedIsRemoved)
{
    Form form(FormDef{"未显示", 300, 200, FormBorder::Skinned, FormStart::Manual, 20, 20, FormFlag::NoTaskbar}, {});
    // Attaches directly, without the fixture's helper, and the form is neither shown nor painted
    // before it is destroyed. Teardown therefore meets a record whose composed DC is still null.
    form.OnCreated([&form] {
        SkinManager_AttachForm(form.Handle());
    });
    ASSERT_TRUE(form.Create());
    HWND window = form.Handle();
    ASSERT_EQ(Skin_FindFormIndex(window), 1);
    EXPECT_EQ(Test_RecordOf(window)->composedDc, nullptr);
    form.Destroy();
    // Index 0 means that no form is found, as real numbers start at 1.
    EXPECT_EQ(Skin_FindFormIndex(window), 0);
}

TEST_F(SkinFormTeardownTest, ExitHandsEveryFormItsOwnProcedureBack)
{
    Form &form = AddForm(40);
    HWND window = form.Handle();
    // Read before the release, which empties the table and takes the record with it.
    const LONG_PTR own = reinterpret_cast<LONG_PTR>(Test_RecordOf(window)->previousProc);
    HDC composed = Test_RecordOf(window)->composedDc;
    Skin_ReleaseSkinnedForms();
    EXPECT_EQ(g_skinFormTable.Count(), 0);
    // The window still exists here, unlike in the tests above, so its procedure can be compared
    // directly with the saved one.
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
    for (const char *property : {SkinProp::Hw_lbID, SkinProp::Hw_hProc, SkinProp::Ck_Ycjdx, SkinProp::Ck_wtjbdx})
        EXPECT_EQ(GetPropA(window, property), nullptr) << property;
    EXPECT_EQ(GetObjectType(composed), 0u);
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("之后"));
    EXPECT_EQ(form.Title(), "之后") << "the form works on without the skin";
}
} // namespace
