/*
 * Pins down which texts parseInteger accepts and the exact wording of the errors players see. The
 * parser is driven by a table in which an absent value means that the call must raise. Messages
 * are compared in full, so any change of wording fails here.
 */
#include "AppError.h"
#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelvo {
namespace {

TEST(ParseInteger, AcceptsOnlySignedDecimalWithin32Bits)
{
    // Both ends of the 32-bit range appear with their first neighbour outside it. The lowest value
    // is spelled -2147483647 - 1 because 2147483648 alone does not fit an int.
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
        if (c.value) {
            EXPECT_EQ(parseInteger(c.text), *c.value);
        } else {
            // The message must quote the text unchanged, spaces and empty text included: "1 "
            // gives "'1 ' is not a valid integer value".
            EXPECT_EQ(test::messageOf([&] { parseInteger(c.text); }), "'" + c.text + "' is not a valid integer value");
        }
    }
}

TEST(AppError, MessagesReadAsPlayersKnowThem)
{
    // The index is shown as it was asked for: 288 is one past the last options line, and a
    // negative index keeps its sign.
    EXPECT_STREQ(listIndexError(288).what(), "List index out of bounds (288)");
    EXPECT_STREQ(listIndexError(-1).what(), "List index out of bounds (-1)");
    EXPECT_STREQ(cannotOpenFileError("/a/b.dat").what(), "Cannot open file /a/b.dat");
    EXPECT_STREQ(cannotCreateFileError("/a/b.dat").what(), "Cannot create file /a/b.dat");
    EXPECT_STREQ(noDeviceOpenError().what(), "No MCI device open");
    EXPECT_STREQ(visibleModalError().what(), "Cannot make a visible window modal");
}

} // namespace
} // namespace zelvo
