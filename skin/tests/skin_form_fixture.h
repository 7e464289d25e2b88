#pragma once
// Skinned forms for the tests of the composed frame: WS_POPUP windows (client = window, as the region
// and the copies assume) whose records hold what attachment stores, built through the engine's own
// layout and status-bar set-up, without subclassing the window or skinning its children.
#include "skin/form/skin_form_attach.h"
#include "skin/manager/skin_form_record.h"
#include "skin/tests/skin_test_windows.h"

// What attachment takes, and the window's minimize and maximize boxes.
struct TestFormOptions
{
    SkinAttachOptions attach;
    bool minimizeBox = true;
    bool maximizeBox = true;
};

// Fills the record of a form as attachment does: frame margin 3, caption height at least 25, the caption
// buttons with their glyphs and tooltips, the strip and its layout, the form's own picture (average colour,
// faded copy), the title font, the status bar and its style, fullRedraw set.
void Test_BuildFormRecord(int formIndex, const TestFormOptions &options);

// Base of the composed-frame tests: the skin settings and the manager's frame margin are restored and the painting
// state of every record (composed frame, bands, their bitmaps) is released after each test.
class SkinFormTest : public SkinWindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible form of the test class with a built record; returns its form index.
    int AddSkinnedForm(int x, int y, int width, int height, const TestFormOptions &options = {});

private:
    COLORREF baseColour_ = 0;
    COLORREF themeColour_ = 0;
    SkinImageMode imageMode_ = SkinImageMode::TopLeft;
    std::vector<uint8_t> imageBytes_;
    bool firstSizePending_ = true;
    int frameMargin_ = 0;
};
