#pragma once

#include <stdexcept>
#include <string>

namespace zelvo {

// The one error the program knows. A failing operation raises it; the guard around
// the running handler shows its message in the standard error box and the program
// goes on. The messages are the ones players of the game have always seen.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

AppError listIndexError(int index);
AppError invalidIntegerError(const std::string& text);
AppError cannotOpenFileError(const std::string& path);
AppError cannotCreateFileError(const std::string& path);
AppError noDeviceOpenError();
AppError visibleModalError();

// A piece of outside text fit to quote in a message: its first 40 characters, followed
// by "…" when it is longer. A whole damaged line could be megabytes long, and a message
// box takes seconds per megabyte to lay it out.
std::string shortQuote(const std::string& text);

// An optional sign followed by decimal digits, within signed 32 bits; anything else,
// blanks included, raises invalidIntegerError.
int parseInteger(const std::string& text);

} // namespace zelvo
