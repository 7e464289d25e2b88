#pragma once
// The basics window: the animations of one basics topic, chosen by a row of radio buttons. GUI thread only.
#include <windows.h>

class BasicsAnimationViewer;
class Form;

constexpr int kBasicsTopicCount = 5;
// The five topic titles in list order (items 1 to 5).
const char *const *BasicsWindow_TopicTitles();

// The topic list's callback with the 1-based item: opens the window modal over the main window. Returns 0.
INT_PTR CALLBACK BasicsWindow_OnTopic(INT_PTR item);
// Start-up step of the main window: the five topics on g_basicsTopicList with their click routine.
void BasicsWindow_SetupTopicList();

// The window's form (created on each opening; tests may create it themselves) and its animation area.
Form &BasicsWindow_Form();
BasicsAnimationViewer &BasicsWindow_Viewer();
void BasicsWindow_OnCreate();
void BasicsWindow_Setup();
void BasicsWindow_OnResize();
// A click on the radio of animation `name` (the file name without ".swf").
void BasicsWindow_OnAnimationRadio(const char *name);
