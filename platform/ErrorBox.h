#pragma once

#include <QString>

#include <functional>

namespace zelvo::platform {

// The title of the program as the error box and the task bar show it: the program
// file's name without its folder and without everything from its first full stop on,
// the first letter as it stands and every later one in lower case.
QString applicationTitle(const QString& programFile);
QString applicationTitle();

// The text of the error box for an error's message: a full stop is appended unless
// the message is empty or already ends in a character whose code is not above the
// full stop's (such as '.', '!' or ',').
QString errorBoxText(const QString& message);

// The standard error box, for a failure the player is told of: the message as
// errorBoxText makes it, the application title as caption, the error icon and OK.
void showErrorBox(const QString& message);

// Runs one handler of the toolkit. An error it raises ends the handler and is shown in
// the standard error box; the program goes on, and nothing is thrown back into Qt's
// event loop.
void guarded(const std::function<void()>& handler);

} // namespace zelvo::platform
