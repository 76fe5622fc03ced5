/*
 * Checks strict text-to-int conversion and the shortened quotation used in its error message.
 * Accepted text is an optional sign and decimal digits within the int range; the other texts tried
 * here must throw with the text quoted.
 */
#include "engine/Integers.h"
#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelvo::engine {
namespace {

TEST(ParseInteger, AcceptsOnlySignedDecimalWithin32Bits)
{
    const struct {
        std::string text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"27", 27},
        {"-0", 0},
        {"+5", 5},
        {"-17", -17},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"\xd9\xa3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        // This asks whether a value is expected, not whether it is nonzero, so the zero cases are
        // still compared.
        if (c.value) {
            EXPECT_EQ(parseInteger(c.text), *c.value);
        } else {
            EXPECT_EQ(test::messageOf([&] { parseInteger(c.text); }), "'" + c.text + "' is not a valid integer value");
        }
    }
}

TEST(ShortQuote, LongTextIsQuotedByItsFirstFortyCharacters)
{
    const std::string forty(40, '7');
    const std::string cyrillicForty = [] {
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "ж";
        return text;
    }();
    // The limit counts characters, not bytes: forty Cyrillic letters take 80 bytes in UTF-8 and
    // stay whole. Text of 41 characters loses its last one to the ellipsis, so one letter and
    // forty sevens keep the letter and 39 sevens.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {forty, forty},
        {forty + "8", forty + "…"},
        {forty + std::string(1'000'000, 'x'), forty + "…"},
        {cyrillicForty, cyrillicForty},
        {cyrillicForty + "ж", cyrillicForty + "…"},
        {"ж" + forty, "ж" + forty.substr(1) + "…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortQuote(c.text), c.quoted) << c.text.substr(0, 100);
    EXPECT_STREQ(invalidIntegerError(forty + "8").what(), ("'" + forty + "…' is not a valid integer value").c_str());
}

} // namespace
} // namespace zelvo::engine
