#pragma once

#include "platform/MessageBoxes.h"

#include <QString>

#include <vector>

namespace zelvo::test {

// Takes the place of the message boxes for one test and keeps what they would have shown.
class MessageSinkRecorder {
public:
    struct Box {
        platform::MessageIcon icon;
        QString caption;
        QString text;
    };

    MessageSinkRecorder()
    {
        platform::setMessageSink([this](platform::MessageIcon icon, const QString& caption, const QString& text) {
            boxes.push_back({icon, caption, text});
            return answer;
        });
    }
    ~MessageSinkRecorder() { platform::setMessageSink({}); }
    MessageSinkRecorder(const MessageSinkRecorder&) = delete;
    MessageSinkRecorder& operator=(const MessageSinkRecorder&) = delete;

    std::vector<Box> boxes;
    // What every question is answered: true for Yes.
    bool answer = false;
};

} // namespace zelvo::test
