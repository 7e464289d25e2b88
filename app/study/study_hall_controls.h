#pragma once
// Short access to the main form's controls for the study-hall sources.
#include <string>

#include "app/main/program_state.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"

inline Control StudyControl(const std::string &name)
{
    return MainWindow_Form()[name];
}

// A message box titled "温馨提示" with an OK button over the main window.
inline void StudyHall_ShowNotice(const std::string &text)
{
    Forms_MessageBoxes().Show(MainWindow_Form().Handle(), text, "温馨提示", MsgButtons::Ok);
}

inline constexpr char kStudyList[] = "全文学习列表框";
inline constexpr char kStudyCopyList[] = "内容暂存列表框";
inline constexpr char kStudyHint[] = "学习提示标签";
inline constexpr char kItemKeyBox[] = "编号内容框";
inline constexpr char kJapaneseRecallButton[] = "日文回想按钮";
inline constexpr char kChineseRecallButton[] = "中文回想按钮";
inline constexpr char kCancelRecallCaption[] = "取消回想";

// Columns of 全文学习列表框 (内容暂存列表框 holds columns 0 and 1).
inline constexpr int kColumnJapanese = 0;
inline constexpr int kColumnChinese = 1;
inline constexpr int kColumnSound = 2;
inline constexpr int kColumnReading = 3;
inline constexpr int kColumnItemKey = 5;
