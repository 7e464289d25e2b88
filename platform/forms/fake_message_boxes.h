#pragma once
// A thin fake of MessageBoxes for tests: records every call and returns a set answer.
#include <string>
#include <vector>

#include "platform/forms/message_boxes.h"

class FakeMessageBoxes : public MessageBoxes
{
public:
    struct Call
    {
        HWND owner;
        std::string text;
        std::string title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    // The answer every call returns (Ok unless set).
    void SetAnswer(MsgAnswer answer)
    {
        answer_ = answer;
    }
    const std::vector<Call> &Calls() const
    {
        return calls_;
    }
    void ClearCalls()
    {
        calls_.clear();
    }

    MsgAnswer Show(HWND owner, const std::string &text, const std::string &title, MsgButtons buttons,
                   MsgIcon icon) override
    {
        calls_.push_back({owner, text, title, buttons, icon});
        return answer_;
    }

private:
    MsgAnswer answer_ = MsgAnswer::Ok;
    std::vector<Call> calls_;
};
