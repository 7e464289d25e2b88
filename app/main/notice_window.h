#pragma once
// The notice pop-up: a shaped card at the screen's lower right with the notice of gonggao.ini, closing by
// itself after six seconds. GUI thread only.
class Form;

// First tick of the main window's 公告提示时钟: opens the window modeless over the main window, once a run.
void NoticeWindow_Open();

// The window's form (tests may create it themselves).
Form &NoticeWindow_Form();
void NoticeWindow_OnCreate();
void NoticeWindow_OnAutoCloseTimer();
// Opens the notice's address in the default browser when it is an http or https address; closes the window.
void NoticeWindow_OnOpenAddress();
void NoticeWindow_OnPictureDown();
