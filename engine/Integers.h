#pragma once

#include "error/AppError.h"

#include <string>

namespace zelvo::engine {

// The integer error: "'12a' is not a valid integer value", quoting the text short.
AppError invalidIntegerError(const std::string& text);

// A piece of outside text fit to quote in a message: its first 40 characters, followed
// by "…" when it is longer. A whole damaged line could be megabytes long, and a message
// box takes seconds per megabyte to lay it out.
std::string shortQuote(const std::string& text);

// An optional sign followed by decimal digits, within signed 32 bits; anything else,
// blanks included, raises invalidIntegerError.
int parseInteger(const std::string& text);

} // namespace zelvo::engine
