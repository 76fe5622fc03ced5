/*
 * Checks the options list of 288 lines and the nine-row records table it holds. A score is first
 * given a row by placeFor(), which may find none, and insert() then puts the name and score there.
 * The tests follow the default table through such insertions and make sure damaged data stops the
 * ranking with an error.
 */
#include "storage/Options.h"
#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelvo::storage {
namespace {

using test::messageOf;

TEST(OptionsList, DefaultsHoldNoPositionsAndTheStartingTable)
{
    const Options list;
    ASSERT_EQ(list.count(), 288);
    for (int line = 0; line < 270; ++line)
        EXPECT_TRUE(list.line(line).isEmpty()) << line;
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(list.nameText(row), QString::number(row + 1) + ". Неизвестный");
        EXPECT_EQ(list.scoreText(row), QString::number(405 - 45 * row));
    }
    EXPECT_EQ(list.bestResult(), "Неизвестный  -  405");
}

TEST(OptionsRecords, ScoreEntersAboveTheFirstLowerRow)
{
    // The scores run from 405 down to 45 in steps of 45. A tie goes below its equal, so 360 gets
    // row 2, while 45 ties with the last row and gets none.
    const struct {
        int score;
        std::optional<int> row;
    } cases[] = {{406, 0}, {405, 1}, {360, 2}, {46, 8}, {45, std::nullopt}, {0, std::nullopt}, {-3, std::nullopt}};
    const Options list;
    for (const auto& c : cases)
        EXPECT_EQ(list.placeFor(c.score), c.row) << c.score;
}

TEST(OptionsRecords, InsertingMovesTheRowsBelowDownAndDropsTheLast)
{
    Options list;
    list.insert(0, "Аня", 500);
    EXPECT_EQ(list.bestResult(), "Аня  -  500");
    EXPECT_EQ(list.scoreText(1), "405");
    EXPECT_EQ(list.scoreText(8), "90");

    // The table now ends in 135 and 90. Row 8 is the last, so 91 pushes out 90 and leaves 135
    // alone.
    list.insert(8, "Last", 91);
    EXPECT_EQ(list.nameText(8), "9. Last");
    EXPECT_EQ(list.scoreText(7), "135");
}

TEST(OptionsRecords, EqualScoresLineUpOldestFirst)
{
    Options list;
    for (const QString name : {"first", "second", "third"})
        list.insert(*list.placeFor(200), name, 200);
    EXPECT_EQ(list.nameText(5), "6. first");
    EXPECT_EQ(list.nameText(6), "7. second");
    EXPECT_EQ(list.nameText(7), "8. third");
    EXPECT_EQ(list.scoreText(4), "225");
}

TEST(OptionsRecords, DamagedScoreOrShortListStopsTheRanking)
{
    Options list;
    // 100 is below the first two scores, so the search gets as far as the damaged third.
    list.setLine(Options::FirstScoreLine + 2, "3l5");
    EXPECT_EQ(messageOf([&] { list.placeFor(100); }), "'3l5' is not a valid integer value");

    LineList shortLines;
    for (int line = 0; line < 280; ++line)
        shortLines.append("1");
    const Options shortList(shortLines);
    // A score of 0 beats none of the lines reading 1, so the search runs on to the first absent
    // line.
    EXPECT_EQ(messageOf([&] { shortList.placeFor(0); }), "List index out of bounds (280)");
}

} // namespace
} // namespace zelvo::storage
