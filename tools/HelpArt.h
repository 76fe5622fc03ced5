#pragma once

#include <QPainter>
#include <QString>

#include <vector>

// The words of the help window's picture: the rules, and under them the key rows.
namespace zelvo::tools::help {

struct Key {
    QString keys;
    QString action;
};

// Each row holds one key, which runs the whole width, or two, which make two columns.
using KeyRows = std::vector<std::vector<Key>>;

// The rows of the game's key table, each as the help shows it, and last the keys that
// change preferences.
KeyRows keyRows();

// Draws the rules and the rows under them into the help's box of text; words that do not
// fit the box, whether too wide or below its last line, overflow (kit::TextOverflow).
void drawRulesAndKeys(QPainter& painter, const KeyRows& rows);

} // namespace zelvo::tools::help
