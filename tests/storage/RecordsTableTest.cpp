/*
 * Checks the records table through free functions that work on a plain list of lines handed to
 * them. Each test starts from a freshly filled list, asks placeFor() for a row where it needs one
 * and passes that row to insert(). The results are read back as display text, where names carry
 * their row number and scores stand alone.
 */
#include "RecordsTable.h"
#include "ErrorMessage.h"
#include "OptionsList.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using zelvo::test::messageOf;

// Returns a new list on each call, so a test can change its own without affecting another.
platform::LineList defaults()
{
    platform::LineList list;
    options::fillDefaults(list);
    return list;
}

TEST(OptionsList, DefaultsHoldNoPositionsAndTheStartingTable)
{
    const platform::LineList list = defaults();
    ASSERT_EQ(list.count(), 288);
    // The first 270 lines are empty; the remaining 18 are enough for nine names and nine scores.
    for (int line = 0; line < 270; ++line)
        EXPECT_TRUE(list.line(line).isEmpty()) << line;
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(records::nameText(list, row), QString::number(row + 1) + ". Неизвестный");
        EXPECT_EQ(records::scoreText(list, row), QString::number(405 - 45 * row));
    }
    EXPECT_EQ(options::bestResult(list), "Неизвестный  -  405");
}

TEST(RecordsTable, ScoreEntersAboveTheFirstLowerRow)
{
    // Only a strictly lower score gives way: 406 takes the top row, 405 goes below its equal, and
    // 46 still beats the final 45.
    const struct {
        int score;
        std::optional<int> row;
    } cases[] = {{406, 0}, {405, 1}, {360, 2}, {46, 8}, {45, std::nullopt}, {0, std::nullopt}, {-3, std::nullopt}};
    const platform::LineList list = defaults();
    for (const auto& c : cases)
        EXPECT_EQ(records::placeFor(list, c.score), c.row) << c.score;
}

TEST(RecordsTable, InsertingMovesTheRowsBelowDownAndDropsTheLast)
{
    platform::LineList list = defaults();
    records::insert(list, 0, "Аня", 500);
    EXPECT_EQ(options::bestResult(list), "Аня  -  500");
    EXPECT_EQ(records::scoreText(list, 1), "405");
    EXPECT_EQ(records::scoreText(list, 8), "90");

    // The first insertion moved 90 into the last row. It drops out in favour of 91, and 135 above
    // it stays.
    records::insert(list, 8, "Last", 91);
    EXPECT_EQ(records::nameText(list, 8), "9. Last");
    EXPECT_EQ(records::scoreText(list, 7), "135");
}

TEST(RecordsTable, EqualScoresLineUpOldestFirst)
{
    platform::LineList list = defaults();
    // The row is asked for again before each insertion. 200 falls below 225 in row 4, so the three
    // names take rows 5, 6 and 7. The result can be used unchecked because 200 beats the lowest
    // score each time.
    for (const QString name : {"first", "second", "third"})
        records::insert(list, *records::placeFor(list, 200), name, 200);
    EXPECT_EQ(records::nameText(list, 5), "6. first");
    EXPECT_EQ(records::nameText(list, 6), "7. second");
    EXPECT_EQ(records::nameText(list, 7), "8. third");
    EXPECT_EQ(records::scoreText(list, 4), "225");
}

TEST(RecordsTable, DamagedScoreOrShortListStopsTheRanking)
{
    platform::LineList list = defaults();
    list.setLine(options::FirstScoreLine + 2, "3l5");
    EXPECT_EQ(messageOf([&] { records::placeFor(list, 100); }), "'3l5' is not a valid integer value");

    platform::LineList shortList;
    for (int line = 0; line < 280; ++line)
        shortList.append("1");
    EXPECT_EQ(messageOf([&] { records::placeFor(shortList, 0); }), "List index out of bounds (280)");
}

} // namespace
