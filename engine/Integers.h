#pragma once

#include "error/AppError.h"

#include <optional>
#include <string>

namespace zelvo::engine {

// The largest score, and the largest hour count of the clock, that the game keeps: a find
// or a bonus past it leaves it there, so that whatever a saved game holds, the loader
// (which refuses more) reads it back.
constexpr int LargestCount = 999'999'999;

// The integer error: "'12a' is not a valid integer value", quoting the text short.
AppError invalidIntegerError(const std::string& text);

// A piece of outside text fit to quote in a message: its first 40 characters, followed
// by "…" when it is longer. A whole damaged line could be megabytes long, and a message
// box takes seconds per megabyte to lay it out.
std::string shortQuote(const std::string& text);

// An optional sign followed by decimal digits, within signed 32 bits; anything else,
// blanks included, is none.
std::optional<int> toInteger(const std::string& text);

// The same, raising invalidIntegerError for what is no integer.
int parseInteger(const std::string& text);

} // namespace zelvo::engine
