/*
 * Shows the notice in a borderless card that lives in one static form, filled anew each time its
 * window is created. Creation reads the settings, sets the texts and the face, cuts the window to
 * the face's shape, places it and starts the closing timer. From then on the timer, the close
 * label or a click on the text or the view label closes it, while a press on the picture drags it.
 * The settings read at creation are kept, because a later click needs their address.
 */
#include "app/main/notice_window.h"

#include "app/data/course_settings.h"
#include "app/main/notice_window_face.h"
#include "app/main/program_state.h"
#include "platform/forms/form.h"
#include "platform/forms/program_launcher.h"

namespace
{

using K = ControlKind;

constexpr int kWidth = 250;
constexpr int kHeight = 170;
constexpr int kAutoCloseMs = 6000;
// The card stands this far above the screen's bottom edge, clear of the task bar.
constexpr int kBottomOffset = 202;

// Read on each opening.
NoticeSettings g_notice;

std::vector<ControlDef> Controls()
{
    return {
        {K::PictureBox, "图片框1", "", 0, 0, kWidth, kHeight},
        {K::TransparentLabel,
         "公告窗口标题标签",
         "图片框1",
         24,
         1,
         120,
         24,
         "Quendle最新消息",
         0,
         {"宋体", 10, true},
         0x00FFFFFF},
        {K::TransparentLabel, "公告标题标签", "图片框1", 11, 32, 224, 24, "", 0, {"宋体", 11, true}, 0x00C98F1F},
        {K::TransparentLabel, "公告内容标签", "图片框1", 15, 56, 225, 80, "", 0, {"宋体", 10}},
        {K::TransparentLabel, "关闭标签", "图片框1", 216, 0, 31, 24},
        {K::TransparentLabel, "查看标签", "图片框1", 200, 152, 48, 16},
    };
}

// The handler outlives this call, so it holds its own copy of the function pointer; presses of
// other buttons are dropped.
void OnLeftDown(Form &form, const char *control, void (*action)())
{
    form.OnMouseDown(control, [action](const MouseEvent &event) {
        if (event.button == MouseButton::Left)
            action();
    });
}

void AttachHandlers(Form &form)
{
    form.OnCreated(NoticeWindow_OnCreate);
    form.OnTimer("自动销毁时钟", NoticeWindow_OnAutoCloseTimer);
    OnLeftDown(form, "查看标签", NoticeWindow_OnOpenAddress);
    OnLeftDown(form, "公告内容标签", NoticeWindow_OnOpenAddress);
    OnLeftDown(form, "关闭标签", [] {
        NoticeWindow_Form().Close();
    });
    OnLeftDown(form, "图片框1", NoticeWindow_OnPictureDown);
}

} // namespace

Form &NoticeWindow_Form()
{
    static Form form(FormDef{"", kWidth, kHeight, FormBorder::None, FormStart::Manual, 0, 0, FormFlag::NoTaskbar},
                     Controls());
    // Handlers are attached on the first call only. Without the flag, each later call would attach
    // them again.
    static bool attached = false;
    if (!attached)
    {
        attached = true;
        AttachHandlers(form);
    }
    return form;
}

void NoticeWindow_Open()
{
    NoticeWindow_Form().Show(MainWindow_Form().Handle());
    // Ends the ticks of the timer that led here, so that a further tick does not open the notice a
    // second time.
    MainWindow_Form().StopTimer("公告提示时钟");
}

void NoticeWindow_OnCreate()
{
    Form &form = NoticeWindow_Form();
    g_notice = NoticeSettings_Read();
    form["公告标题标签"].SetText(g_notice.title);
    form["公告内容标签"].SetText(g_notice.body);
    Control face = form["图片框1"];
    face.SetPicture(kNoticeFaceBytes, kNoticeFaceSize);
    // Needs the picture set just before, because the outline is taken from its pixels and those in
    // the outside colour are cut away.
    form.SetShapeFromPicture(face, kNoticeFaceOutside);
    // The offset is measured to the card's top edge. On a 1920 x 1080 screen the card goes to
    // 1670, 878 and ends at 1048, 32 pixels above the bottom.
    form.Move(Forms_ScreenWidth() - kWidth, Forms_ScreenHeight() - kBottomOffset);
    form.StartTimer("自动销毁时钟", kAutoCloseMs);
}

void NoticeWindow_OnAutoCloseTimer()
{
    Form &form = NoticeWindow_Form();
    form.StopTimer("自动销毁时钟");
    form.Close();
}

void NoticeWindow_OnOpenAddress()
{
    // The address comes from a settings file, so anything that is not a web address is not passed
    // to the launcher; the window closes in either case.
    if (Forms_IsWebAddress(g_notice.address))
        Forms_Launcher().OpenAddress(g_notice.address);
    NoticeWindow_Form().Close();
}

void NoticeWindow_OnPictureDown()
{
    NoticeWindow_Form().BeginDrag();
}
