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

// One entry to a row, in the order they are read.
using KeyRows = std::vector<Key>;

// The help's key rows in the language of the texts installed: the game's key table in
// its order, and last the keys that change preferences.
KeyRows keyRows();

// Draws the rules into their box and the rows into the keys' box under them; words that
// do not fit, whether too wide, too many lines of rules or a row past the room the box
// has, overflow (kit::TextOverflow).
void drawRulesAndKeys(QPainter& painter, const KeyRows& rows);

} // namespace zelvo::tools::help
