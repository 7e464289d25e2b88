/*
 * Builds form records on plain pop-up windows, so that the composed frame can be tested without a
 * full attachment. A form is first entered in the table by the base fixture, then its record is
 * filled in by the engine's own builder. After each test the painting state is released while the
 * windows still exist, the saved globals are restored, and then the base class destroys the
 * windows and clears the table.
 */
#include "skin/tests/skin_form_fixture.h"

#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_table.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_properties.h"

namespace
{
void ReleasePaintState(SkinFormRecord &form)
{
    // A null DC means the band was never painted and there is nothing to release. Otherwise the
    // old bitmap goes back in first, since GDI does not delete a bitmap that is still selected
    // into a DC.
    auto releaseBand = [](HDC &dc, HBITMAP &oldBitmap, HBITMAP &ownBitmap) {
        if (dc == nullptr)
            return;
        SelectObject(dc, oldBitmap);
        DeleteObject(ownBitmap);
        DeleteDC(dc);
        dc = nullptr;
    };
    releaseBand(form.captionBandDc, form.captionBandOldBitmap, form.captionBandBitmap);
    releaseBand(form.statusBandDc, form.statusBandOldBitmap, form.statusBandBitmap);
    if (form.composedDc != nullptr)
    {
        // The composed frame's old and own bitmaps are read from window properties instead of the
        // record, so this has to run before the window is destroyed.
        SelectObject(form.composedDc, Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_Ycjdx));
        DeleteObject(Skin_GetPropHandle<HGDIOBJ>(form.window, SkinProp::Ck_wtjbdx));
        DeleteDC(form.composedDc);
        form.composedDc = nullptr;
    }
}
} // namespace

void Test_BuildFormRecord(int formIndex, const TestFormOptions &options)
{
    // With both boxes wanted the bits are 0x20000 | 0x10000 = 0x30000. The record must already
    // hold its window, which is read from it below.
    const LONG_PTR boxes = (options.minimizeBox ? WS_MINIMIZEBOX : 0) | (options.maximizeBox ? WS_MAXIMIZEBOX : 0);
    Skin_BuildFormRecord(formIndex, Skin_FormRecord(formIndex)->window, boxes, options.attach);
}

void SkinFormTest::SetUp()
{
    SkinWindowTest::SetUp();
    baseColour_ = g_baseColour;
    themeColour_ = g_themeColour;
    imageMode_ = g_skinImageMode;
    imageBytes_ = g_skinImageBytes;
    firstSizePending_ = g_firstSizePending;
    frameMargin_ = g_skinManager.frameMargin;
}

void SkinFormTest::TearDown()
{
    for (const auto &form : g_skinFormTable)
        ReleasePaintState(*form);
    g_baseColour = baseColour_;
    g_themeColour = themeColour_;
    g_skinImageMode = imageMode_;
    g_skinImageBytes = imageBytes_;
    g_firstSizePending = firstSizePending_;
    g_skinManager.frameMargin = frameMargin_;
    SkinWindowTest::TearDown();
}

int SkinFormTest::AddSkinnedForm(int x, int y, int width, int height, const TestFormOptions &options)
{
    const int formIndex = Skin_FindFormIndex(AddForm(x, y, width, height));
    Test_BuildFormRecord(formIndex, options);
    return formIndex;
}
