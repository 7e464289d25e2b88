/*
 * Creates real forms, attaches the skin to them while they are being created, and lets tests send
 * them mouse messages and read their records and composed pixels. SetUp saves the global skin
 * settings and TearDown puts them back, so a test may change them freely. The forms must be
 * destroyed before the base class clears the form table, because the check for leftover records
 * depends on that order.
 */
#include "skin/tests/skin_attached_form_fixture.h"

#include "platform/forms/forms_program.h"
#include "skin/form/skin_taskbar.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_memory_trim.h"
#include "skin/manager/skin_settings.h"

SkinFormRecord *Test_RecordOf(HWND form)
{
    return Skin_FormRecord(Skin_FindFormIndex(form));
}

LRESULT Test_SendMouse(HWND window, UINT message, int x, int y, WPARAM keys)
{
    return SendMessageA(window, message, keys, MAKELPARAM(x, y));
}

POINT Test_CaptionButtonCentre(HWND form, int button)
{
    // Needs a skinned form and an existing button, as neither lookup is checked. The cast drops
    // fractions: x 100 and width 29 give 114.
    const GfxRectF &r = Test_RecordOf(form)->captionButtons.At(button)->rect;
    return POINT{static_cast<LONG>(r.x + r.width / 2), static_cast<LONG>(r.y + r.height / 2)};
}

COLORREF Test_ComposedPixel(HWND form, int x, int y)
{
    // GDI may hold drawing calls back in a batch, so they are finished before the pixel is read.
    GdiFlush();
    return GetPixel(Test_RecordOf(form)->composedDc, x, y);
}

void SkinAttachedFormTest::SetUp()
{
    SkinWindowTest::SetUp();
    // The static runs the start-up once for the whole program and keeps its result, so after a
    // failure each later test stops here as well.
    static const bool formsStarted = Forms_Startup();
    ASSERT_TRUE(formsStarted);
    skinChildControls_ = g_skinChildControls;
    veilAlpha_ = g_veilAlpha;
    transparentChildren_ = g_transparentChildren;
    themeColour_ = g_themeColour;
    baseColour_ = g_baseColour;
    imageMode_ = g_skinImageMode;
    imageBytes_ = g_skinImageBytes;
    firstSizePending_ = g_firstSizePending;
    g_firstSizePending = false;
}

void SkinAttachedFormTest::TearDown()
{
    forms_.clear();
    g_skinChildControls = skinChildControls_;
    g_veilAlpha = veilAlpha_;
    g_transparentChildren = transparentChildren_;
    g_themeColour = themeColour_;
    g_baseColour = baseColour_;
    g_skinImageMode = imageMode_;
    g_skinImageBytes = imageBytes_;
    g_firstSizePending = firstSizePending_;
    Skin_OverrideTaskbarHeight(std::nullopt);
    Skin_OverrideMemoryTrim(nullptr);
    // Must come before the base TearDown, which clears the table and would make this check pass
    // whatever the forms left behind.
    EXPECT_EQ(g_skinFormTable.Count(), 0) << "a destroyed form kept its record";
    SkinWindowTest::TearDown();
}

Form &SkinAttachedFormTest::AddSkinnedForm(int x, int y, int width, int height, std::vector<ControlDef> controls,
                                           const SkinAttachOptions &options, void (*beforeAttach)(Form &))
{
    forms_.push_back(std::make_unique<Form>(
        FormDef{"皮肤窗体", width, height, FormBorder::Skinned, FormStart::Manual, x, y, FormFlag::NoTaskbar},
        std::move(controls)));
    Form &form = *forms_.back();
    // Set before Create, which triggers it. The form is captured by reference, which stays valid
    // when forms_ grows because the vector moves the pointers and not the forms.
    form.OnCreated([&form, options, beforeAttach] {
        if (beforeAttach != nullptr)
            beforeAttach(form);
        SkinManager_AttachForm(form.Handle(), options);
    });
    EXPECT_TRUE(form.Create());
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(form.Handle());
    return form;
}
