#pragma once
// The main window's skin set-up, run at its numbered places of MainWindow_OnCreate: the skin picture and
// theme, the skinned frame, the tab panel, the navigation bar and the study hall's containers and image
// buttons. The objects are those of tutor_objects.h. GUI thread only.

// The skin picture with theme colour 0x51AE51, see-through children without veil, the frame
// (MainWindow_SetupFrame) and the text colour hook that carries a control's colour to its skin.
void MainWindow_SetupSkin();
// The skinned frame: caption 110, status bar 25 with its four items in glow text, the main-menu button.
void MainWindow_SetupFrame();
// g_mainTabPanel on 主选择夹, once the tab has been moved to its place.
void MainWindow_AttachTabPanel();
// g_mainNavBar on 图片框2: seven items with 学习大厅 selected, its font and MainWindow_OnNavItem.
void MainWindow_SetupNavBar();
// The eleven containers of the study hall and its six image buttons.
void MainWindow_SkinStudyHall();
