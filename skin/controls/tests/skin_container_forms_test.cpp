// Containers on skinned forms of the forms run time, which passes a container's child messages on to the
// form: an owner-drawn button is painted once per WM_DRAWITEM, and a window with labels in a container
// leaves no window or GDI handle behind when it closes.
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_program.h"
#include "skin/form/skin_form_attach.h"
#include "skin/helpers/skin_back_buffer.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_registration.h"
#include "skin/manager/skin_settings.h"
#include "skin/tests/skin_test_windows.h"

namespace
{
// Forms are built from control definitions around one picture box that is registered as a skin
// container, then checked for what gets painted and what stays behind. Open adds the picture box,
// attaches the skin from the creation callback and paints before it returns, so a test finds the
// form's record already filled. Close, or TearDown at the latest, destroys the form. One test
// counts blits in a metafile, and the other collects GDI handles while the form is open and
// queries them once it is closed.
constexpr char kBox[] = "图片框";

// Called for each metafile record, with the address of the counter in the last parameter. Other
// records are skipped, and the nonzero return keeps the enumeration going.
int CALLBACK CountBlit(HDC, HANDLETABLE *, const ENHMETARECORD *record, int, LPARAM count)
{
    if (record->iType == EMR_BITBLT || record->iType == EMR_STRETCHBLT || record->iType == EMR_STRETCHDIBITS ||
        record->iType == EMR_TRANSPARENTBLT)
        ++*reinterpret_cast<int *>(count);
    return 1;
}

// The blits recorded in a metafile DC; the DC is closed and its metafile deleted.
int CountBlitsAndClose(HDC metafileDc)
{
    HENHMETAFILE metafile = CloseEnhMetaFile(metafileDc);
    int count = 0;
    // Needs neither a DC nor a rectangle, as the callback only looks at the records and plays
    // none.
    EnumEnhMetaFile(nullptr, metafile, CountBlit, &count, nullptr);
    DeleteEnhMetaFile(metafile);
    return count;
}

class SkinContainerFormsTest : public SkinWindowTest
{
protected:
    void SetUp() override
    {
        SkinWindowTest::SetUp();
        // The static runs the start-up once per process and keeps its result for the later tests.
        static const bool formsStarted = Forms_Startup();
        ASSERT_TRUE(formsStarted);
        transparentChildren_ = g_transparentChildren;
    }

    void TearDown() override
    {
        // The form must go before the records are counted, as an open form still has one. After
        // Close this does nothing.
        form_.reset();
        g_transparentChildren = transparentChildren_;
        EXPECT_EQ(g_skinFormTable.Count(), 0) << "a closed form kept its record";
        SkinWindowTest::TearDown();
    }

    // A skinned form whose picture box kBox is registered as a framed white container once the form is
    // attached; shown without activation and painted.
    Form &Open(std::vector<ControlDef> controls)
    {
        // Goes to the front so that the picture box is defined before the controls that name it as
        // their parent.
        controls.insert(controls.begin(), ControlDef{ControlKind::PictureBox, kBox, "", 10, 40, 240, 140});
        form_ = std::make_unique<Form>(
            FormDef{"容器", 300, 220, FormBorder::Skinned, FormStart::Manual, 60, 60, FormFlag::NoTaskbar},
            std::move(controls));
        Form &form = *form_;
        // Set before Create, because the callback needs the window handles that Create makes. The
        // captured reference stays good, as form_ owns the object.
        form.OnCreated([&form] {
            SkinManager_AttachForm(form.Handle());
            SkinManager_SkinContainer(form[kBox].Handle(), 1, RGB(255, 255, 255), 255, 1);
        });
        // An ASSERT would not compile here, since it returns without a value from a function that
        // must return a form.
        EXPECT_TRUE(form.Create());
        ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return form;
    }

    void Close()
    {
        form_.reset();
    }

private:
    std::unique_ptr<Form> form_;
    bool transparentChildren_ = false;
};

TEST_F(SkinContainerFormsTest, AnOwnerDrawnButtonInARegisteredPictureBoxIsPaintedOncePerDrawItem)
{
    Form &form = Open({{ControlKind::Button, "按钮", kBox, 10, 10, 80, 26, "确定"}});
    HWND button = form["按钮"].Handle();
    // The definition asks for a plain button, so this style can only come from skinning. Button
    // types are values, not single flags, hence the mask.
    ASSERT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << "skinned with the container";

    // The metafile DC records drawing calls, so a second painter working on the same message would
    // show up as a second blit.
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(button));
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = button;
    item.hDC = metafile;
    GetClientRect(button, &item.rcItem);
    EXPECT_EQ(SendMessageA(form[kBox].Handle(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)), TRUE);
    EXPECT_EQ(CountBlitsAndClose(metafile), 1) << "the container paints it; the form it passes messages to does not";
}

TEST_F(SkinContainerFormsTest, AWindowWithLabelsInAContainerOpenedAndClosedTwentyTimesLeavesNothing)
{
    g_transparentChildren = true;
    const int windowsBefore = Test_CountThreadWindows();
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        Form &form = Open({{ControlKind::Label, "标签一", kBox, 10, 10, 100, 20, "第一"},
                           {ControlKind::Label, "标签二", kBox, 10, 40, 100, 20, "第二"},
                           {ControlKind::TransparentLabel, "标签三", kBox, 10, 70, 100, 20, "第三"}});
        const SkinFormRecord *record = Skin_FormRecord(Skin_FindFormIndex(form.Handle()));
        ASSERT_NE(record, nullptr);
        std::vector<HGDIOBJ> made;
        // Null handles and the stock hollow brush are left out: the system owns a stock object,
        // which outlives the form and would fail the check after closing.
        for (const SkinChildBrush &pair : record->childBrushes)
            for (HGDIOBJ handle : {static_cast<HGDIOBJ>(pair.brush), static_cast<HGDIOBJ>(pair.bitmap)})
                if (handle != nullptr && handle != GetStockObject(NULL_BRUSH))
                    made.push_back(handle);
        // Three labels with a brush and a bitmap each could give 6. The minimum keeps the later
        // loops from passing on an empty list.
        ASSERT_GE(made.size(), 4u) << "the labels painted with brushes of the skin";
        // The handles must be live now, or finding them dead after Close would prove nothing.
        for (HGDIOBJ handle : made)
            EXPECT_NE(GetObjectType(handle), 0u);

        // The record is not used beyond this point; the handle values were copied into the vector
        // for the checks that follow.
        Close();
        for (HGDIOBJ handle : made)
            EXPECT_EQ(GetObjectType(handle), 0u);
        EXPECT_EQ(g_skinFormTable.Count(), 0);
    }
    EXPECT_EQ(Test_CountThreadWindows(), windowsBefore);
    EXPECT_TRUE(g_backBufferRegistry.empty());
}
} // namespace
