#include "windows/KeyTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelvo::windows {
namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows of the README's key table, each as "keys | action".
std::vector<std::string> readmeKeyRows()
{
    std::ifstream readme(ZELVO_README);
    std::vector<std::string> rows;
    std::string line;
    // Past the table's head and the rule under it.
    while (std::getline(readme, line) && line != "| key | does |")
        continue;
    std::getline(readme, line);
    while (std::getline(readme, line) && line.starts_with('|')) {
        const auto middle = line.find('|', 1);
        rows.push_back(trimmed(line.substr(1, middle - 1)) + " | "
            + trimmed(line.substr(middle + 1, line.rfind('|') - middle - 1)));
    }
    return rows;
}

TEST(KeyTable, TheReadmeSaysWhatTheTableDoesRowByRow)
{
    std::vector<std::string> table;
    table.reserve(KeyTable.size());
    for (const KeyEntry& entry : KeyTable)
        table.push_back(std::string(entry.english.keys) + " | " + std::string(entry.english.action));
    EXPECT_EQ(readmeKeyRows(), table) << "README.md's rows under \"| key | does |\" follow windows/KeyTable.h";
}

// A key bound twice in one window would run only its first command, and two entries on
// one spot of the help would draw one over the other.
TEST(KeyTable, EachKeyRunsOneCommandAndEachEntryHasItsOwnSpotInTheHelp)
{
    std::set<std::pair<KeyWindow, int>> chords;
    std::set<KeyCommand> commands;
    std::set<std::pair<int, int>> spots;
    for (const KeyEntry& entry : KeyTable) {
        SCOPED_TRACE(entry.english.keys);
        EXPECT_TRUE(commands.insert(entry.command).second);
        for (const QKeyCombination chord : entry.chords.all())
            EXPECT_TRUE(chords.insert({windowOf(entry.command), chord.toCombined()}).second);
        EXPECT_TRUE(!entry.helpSpot.drawn() || spots.insert({entry.helpSpot.row, entry.helpSpot.column}).second);
        EXPECT_TRUE(entry.helpSpot.column == 0 || entry.helpSpot.column == 1);
    }
}

} // namespace
} // namespace zelvo::windows
