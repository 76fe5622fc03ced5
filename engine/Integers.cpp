#include "engine/Integers.h"

#include <charconv>
#include <cstdint>

namespace zelvo::engine {

AppError invalidIntegerError(const std::string& text)
{
    return AppError("'" + shortQuote(text) + "' is not a valid integer value");
}

std::string shortQuote(const std::string& text)
{
    constexpr int longest = 40;
    // Characters are counted in UTF-8, so that a cut never splits one.
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && ++characters > longest)
            return text.substr(0, at) + "…";
    }
    return text;
}

std::optional<int> toInteger(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus but no plus, so the plus is stepped over by hand;
    // a second sign after it must still fail.
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

int parseInteger(const std::string& text)
{
    const std::optional<int> value = toInteger(text);
    if (!value)
        throw invalidIntegerError(text);
    return *value;
}

} // namespace zelvo::engine
