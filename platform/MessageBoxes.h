#pragma once

#include <QString>

#include <functional>

namespace zelvo::platform {

enum class MessageIcon { Error, Question, Information };

// Receives every message box instead of the screen: the icon, the caption and the
// text; for a question its answer is the result (true for Yes).
using MessageSink = std::function<bool(MessageIcon icon, const QString& caption, const QString& text)>;

// Routes the boxes to the sink, for tests; an empty sink brings back the real boxes.
void setMessageSink(MessageSink sink);

// A modal question with the question icon and the buttons Yes and No; true for Yes.
bool askYesNo(const QString& caption, const QString& text);

// A modal message with the error icon and a single OK button.
void showError(const QString& caption, const QString& text);

// A modal message with the information icon and a single OK button.
void showInformation(const QString& caption, const QString& text);

} // namespace zelvo::platform
