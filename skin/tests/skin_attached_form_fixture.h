#pragma once
// Skinned forms of the forms run time for the tests of the live skin: FormBorder::Skinned forms that
// attach themselves in OnCreated and are shown without being activated. The fixture keeps the skin
// settings and seams of each test to itself and destroys its forms before the window checks of
// SkinWindowTest run.
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_record.h"
#include "skin/tests/skin_test_windows.h"

// The record of a skinned window; nullptr when it is none.
SkinFormRecord *Test_RecordOf(HWND form);
// Sends a mouse message with a client point.
LRESULT Test_SendMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0);
// The centre of caption button `button` of a form, in client coordinates.
POINT Test_CaptionButtonCentre(HWND form, int button);
// A pixel (0x00BBGGRR) of the form's composed frame.
COLORREF Test_ComposedPixel(HWND form, int x, int y);

class SkinAttachedFormTest : public SkinWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the form, attaches it in OnCreated (after `beforeAttach`, when given), shows it without
    // activating it and paints it once. The fixture owns the Form.
    Form &AddSkinnedForm(int x, int y, int width, int height, std::vector<ControlDef> controls = {},
                         const SkinAttachOptions &options = {}, void (*beforeAttach)(Form &) = nullptr);

private:
    std::vector<std::unique_ptr<Form>> forms_;
    bool skinChildControls_ = true;
    int veilAlpha_ = 160;
    bool transparentChildren_ = false;
    COLORREF themeColour_ = 0;
    COLORREF baseColour_ = 0;
    SkinImageMode imageMode_ = SkinImageMode::TopLeft;
    std::vector<uint8_t> imageBytes_;
    bool firstSizePending_ = true;
};
