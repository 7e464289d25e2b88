#pragma once
// The bar window of the compact program: 629 x 80 at the top left of the screen, always on top at start.
#include "platform/forms/form.h"

inline constexpr char kBarPicture[] = "Pocketlet图片框";
inline constexpr char kJapaneseLabel[] = "日文显示标签";
inline constexpr char kChineseLabel[] = "中文显示标签";
inline constexpr char kRepeatCaption[] = "朗读进度标签1";
inline constexpr char kRepeatCombo[] = "朗读次数组合框";
inline constexpr char kOrderList[] = "逐句跟读顺序列表框";
inline constexpr char kNextTimer[] = "逐句跟读自动下一题时钟";
inline constexpr int kNextTimerMs = 1500;

// The bar form with its handlers attached; it lives for the whole run. Opening it runs Compact_OnCreate.
Form &Compact_BarForm();

// Creation of the bar: place, current course, part, repeat box, first load.
void Compact_OnCreate();
// Adds "1", "2", "3" to the repeat box and selects the first.
void Compact_FillRepeatCombo();
// Ends the compact program: stops the poll and the player, closes the database and the bar
// (the message loop ends with the bar).
void Compact_End();
