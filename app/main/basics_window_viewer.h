#pragma once
// The animation area of the basics window. The animations are Flash files and no Flash player exists on
// these machines, so this stand-in for the browser control takes the same navigate, redraw and move calls,
// shows the topic and the animation's file name with the hint that a Flash player is needed, and keeps the
// path it was pointed at.
#include <string>

#include "platform/forms/control.h"

class BasicsAnimationViewer
{
public:
    // Draws into a label of the basics window; the control stays the form's.
    void Attach(Control label)
    {
        label_ = label;
    }
    void SetTopic(const std::string &topic)
    {
        topic_ = topic;
    }
    // The window's face is dark above client y `top` (its caption band): the text keeps below it, centred
    // in the rest of the area where there is room.
    void KeepTextBelow(int top)
    {
        faceTop_ = top;
    }

    void Navigate(const std::string &path);
    void Redraw();
    void Move(int left, int top, int width, int height);

    // The last path navigated to, "" before the first.
    const std::string &NavigatedPath() const
    {
        return path_;
    }

private:
    // Shows the topic, the file name and the hint, moved down by empty lines as KeepTextBelow asks.
    void ShowText();

    Control label_;
    std::string topic_;
    std::string path_;
    int faceTop_ = 0;
};
