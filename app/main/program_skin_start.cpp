/*
 * Starts the skin and, on failure, shows an error box without an owner window before returning
 * false.
 */
#include "app/main/program_skin_start.h"

#include "platform/forms/message_boxes.h"
#include "skin/manager/skin_manager.h"

bool ProgramSkin_Start()
{
    if (Skin_Startup())
        return true;
    Forms_MessageBoxes().Show(nullptr, "图形组件 GDI+ 未能启动，程序无法绘制窗口，即将退出。", "温馨提示",
                              MsgButtons::Ok, MsgIcon::Error);
    return false;
}
