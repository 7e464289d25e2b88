/*
 * Dresses the main window in its skin by handing fixed tables and settings to the skin manager.
 * The frame set-up runs as part of MainWindow_SetupSkin, after the skin picture and theme colour
 * are set; the tab panel, the navigation bar and the study hall have entry points of their own.
 * Controls are found by their form names and passed on as window handles, so the main form and its
 * controls must exist before these functions run. The skin objects are shared globals, and later
 * selection calls go straight to the same navigation bar that was filled here.
 */
#include "app/main/main_window_skin.h"

#include <type_traits>
#include <vector>

#include "app/main/basics_window.h"
#include "app/main/main_window.h"
#include "app/main/program_state.h"
#include "app/main/tutor_objects.h"
#include "app/main/tutor_pictures.h"
#include "app/practice/practice_hall.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "skin/controls/skin_button.h"
#include "skin/controls/skin_button_paint.h"
#include "skin/controls/skin_control_records.h"
#include "skin/draw/skin_draw.h"
#include "skin/form/skin_form_attach.h"
#include "skin/form/skin_status_bar.h"
#include "skin/helpers/skin_docking.h"
#include "skin/manager/skin_changes.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_registration.h"
#include "skin/widgets/skin_nav_bar.h"
#include "skin/widgets/skin_panel.h"

// The handlers must have exactly the ControlCallback type, so a changed parameter or return type
// in one of them stops the build here.
static_assert(std::is_same_v<decltype(&MainWindow_OnNavItem), ControlCallback>);
static_assert(std::is_same_v<decltype(&BasicsWindow_OnTopic), ControlCallback>);
static_assert(std::is_same_v<decltype(&PracticeHall_OnMode), ControlCallback>);

namespace
{

const char kVersionText[] = "版本：1.0 第一册";
const char kPriceText[] = "价格：免费试用";
const char kStoreText[] = "购买：各大书店及网上书城有售";
const char kSiteText[] = "网址：www.example.com/quendle";

// Runs parallel to kNavigationIcons: the entry at index 0 belongs to the first icon, and
// reordering one array without the other would pair captions with the wrong pictures.
const char *const kNavCaptions[] = {"学习大厅", "练习大厅", "入门基础", "选择课程", "迷你学习", "在线更新", "帮助中心"};

struct StudyContainer
{
    const char *name;
    bool windowColour; // the window colour, else fillColour
    COLORREF fillColour;
    int fillAlpha;
    bool framed;
};

const StudyContainer kStudyContainers[] = {
    {"学习大厅分组框1", true, 0, 255, false},
    {"学习大厅分组框2", false, 0xFFFFFF, 255, true},
    {"学习大厅列表显示分组框", false, 0xFFFFFF, 255, true},
    {"学习大厅标题框1", false, 0xECECEC, 255, true},
    {"学习大厅功能按钮外形框", false, 0xFFFFFF, 255, false},
    {"学习控制外形框", false, 0xECECEC, 255, true},
    {"学习大厅功能按钮外形框2", false, 0xFFFFFF, 255, true},
    {"朗读对比分组框", false, 0xFFFFFF, 255, true},
    {"回想计时显示分组框", false, 0xFFFFFF, 255, false},
    {"朗读对比控制按钮框", false, 0, 0, true},
    {"生词本外形框", false, 0xFFFFFF, 255, true},
};

struct ImageButton
{
    const char *name;
    const TutorPicture *picture; // nullptr: no image
};

const ImageButton kStudyImageButtons[] = {
    {"关闭生词本", &kBookCloseMark},
    {"课程选择按钮", &kNavChooseCourseIcon},
    {"迷你学习模式按钮", &kNavCompactStudyIcon},
    {"一星难度生词本按钮", nullptr},
    {"二星难度生词本按钮", nullptr},
    {"三星难度生词本按钮", nullptr},
};

// Looks the control up on each call and keeps no handle, because the main form can be destroyed
// and created again with new handles.
HWND Window(const char *name)
{
    return MainWindow_Form()[name].Handle();
}

// Widens an image button with its picture left of the caption, never narrows it, so that the caption's
// extent in its font fits its caption box on one line.
void FitToCaption(Control button)
{
    const SkinButtonRecord *record = SkinButton_FindRecord(button.Handle());
    // A button without a skin record, a picture or a caption keeps the width it has.
    if (record == nullptr || record->normalImage.empty() || record->caption.empty())
        return;
    RECT client{};
    GetClientRect(button.Handle(), &client);
    const int box = static_cast<int>(SkinButton_SideCaptionBox(client).width);
    const int caption = Skin_MeasureTextWidth(record->caption, record->fontName, record->fontSize, record->fontStyle);
    // The part of the button outside the caption box stays as it is and the measured text takes
    // the place of the box. A button 100 wide with a box of 60 and a caption of 75 becomes 115;
    // with a caption of 50 the result is 90, which is not wider, so it stays at 100.
    const int width = button.Width() - box + caption;
    if (width > button.Width())
        button.SetWidth(width);
}

std::vector<StatusItemRecord> StatusItems()
{
    return {
        {150, kVersionText, TutorPicture_Bytes(kStatusVersionIcon)},
        {150, kPriceText, TutorPicture_Bytes(kStatusPriceIcon)},
        {250, kStoreText, TutorPicture_Bytes(kStatusStoreIcon)},
        {250, kSiteText, TutorPicture_Bytes(kStatusSiteIcon)},
    };
}

} // namespace

void MainWindow_SetupSkin()
{
    SkinManager_SetSkin("", TutorPicture_Bytes(kSkinPicture), std::nullopt, 0x51AE51, SkinImageMode::TopLeft);
    g_skinManager.SetTransparency(true, 0);
    MainWindow_SetupFrame();
    Forms_SetTextColourHook(SkinManager_SetControlTextColour);
}

void MainWindow_SetupFrame()
{
    HWND window = MainWindow_Form().Handle();
    SkinAttachOptions options;
    options.captionHeight = 110;
    options.hasCaption = true;
    options.resizable = true;
    options.helpButton = false;
    options.menuButton = true;
    options.drawsTitle = true;
    options.captionGloss = false;
    options.statusHeight = 25;
    options.statusItems = StatusItems();
    SkinManager_AttachForm(window, options);
    SkinManager_SetStatusItem(window, 1, kVersionText, TutorPicture_Bytes(kStatusVersionIcon));
    SkinManager_SetStatusBarStyle(window, 0, 1);
}

void MainWindow_AttachTabPanel()
{
    g_mainTabPanel->Attach(Window("主选择夹"), PanelShape_Rectangle, PanelEdgeSide_None, 1, 0, {},
                           PanelImageLayout_Stretch);
}

void MainWindow_SetupNavBar()
{
    NavBar &bar = *g_mainNavBar;
    bar.Attach(Window("图片框2"), 85, 65, 0, 0, 1);
    // The 7 must match the length of both kNavCaptions and kNavigationIcons. The last argument is
    // 1 for the first item alone, which makes it the one selected at the start.
    for (int item = 0; item < 7; ++item)
        bar.AddItem(TutorPicture_Bytes(*kNavigationIcons[item]), kNavCaptions[item], 0, "", 0, 0, item == 0 ? 1 : 0);
    bar.SetFont("宋体", 13, 0xFFFFFF, 0x0080FF, 1);
    bar.SetTextColourMode();
    // The bar receives the handler as an address, and the assertion at the top of the file is what
    // ties its signature to ControlCallback.
    bar.SetClickHandler(ControlCallback_Address(MainWindow_OnNavItem));
}

// Passes the bar's own result back unchanged; fire decides whether the bar is told to call its
// click handler for this selection.
int MainWindow_SelectNavItem(int item, bool fire)
{
    return g_mainNavBar->SelectItem(item, fire ? 1 : 0);
}

int MainWindow_SelectedNavItem()
{
    return g_mainNavBar->selectedItem;
}

void MainWindow_SkinStudyHall()
{
    for (const StudyContainer &c : kStudyContainers)
    {
        // An unframed container hands over no value at all, which is distinct from handing over 0.
        const std::optional<int> framed = c.framed ? std::optional<int>(1) : std::nullopt;
        // The window colour is asked for at this moment and not stored in the table, so the 0 in
        // the fillColour of 学习大厅分组框1 is never used.
        SkinManager_SkinContainer(Window(c.name), 1, c.windowColour ? Forms_WindowColour() : c.fillColour, c.fillAlpha,
                                  framed);
    }
    for (const ImageButton &button : kStudyImageButtons)
    {
        // A null picture becomes an empty byte vector, so the three star buttons go through the
        // same call as the others.
        SkinManager_SkinImageButton(Window(button.name),
                                    button.picture ? TutorPicture_Bytes(*button.picture) : std::vector<uint8_t>{}, 1);
        // Must follow the skinning, since the fit reads picture, caption and font from the
        // button's skin record and does nothing when there is none.
        FitToCaption(MainWindow_Form()[button.name]);
    }
}
